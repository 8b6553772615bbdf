#pragma once

#include "equipment/gemdraw/GemDrawRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;

/// What a gem draw brought, over the draw window: the best gem as the main prize, and the others beside it; a draw
/// of one shows the first gem above the prize, a draw of ten a grid of them. A tap outside its panel closes it.
class GemdrawExt : public Window {
public:
    /// Fewer than this many gems is a draw of one.
    static constexpr size_t tenDrawFrom = 6;
    static constexpr int gridPlaces = 10;
    enum Child { backgroundTag, titleTag, mainPrizeTag, bannerTag, firstOtherTag };

    explicit GemdrawExt(GemDrawResult result);

    void gameInit() override;
    void touchEnded(const Touch& touch) override;

    const std::vector<sGems>& getGemDataVtr() const { return gems_; }
    /// The panel, whose children are the cells by `Child`.
    Node* panel() const { return frame_; }
    SkButton* closeButton() const { return close_; }
    void onCloseGemdrawExtCallBack();

protected:
    void left() override;

private:
    void makeGemdrawExtLayer();
    void makeOneGemdrawExtLayer();
    void makeTenGemdrawExtLayer();
    Node* MakeGenFrom(const sGems* gem, bool withEffect) const;
    /// Loops an effect over a cell, centred.
    static void setGemEffct(Node& cell, int effectId, int tag, float frameTime = 0.1f);
    void placeMainPrize(const sGems& gem);

    std::vector<sGems> gems_;
    Node* frame_ = nullptr;
    Node* background_ = nullptr;
    SkButton* close_ = nullptr;
};

}  // namespace nimbo
