#pragma once

#include "equipment/gemdraw/GemDrawRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GemdrawExt;
class SkButton;
class SkLabelExtHTML;

/// The gem draw: two chests, the left one free a few times a day with a wait between free draws and otherwise for
/// 50 gold, the right one for 500. The server decides what each brings; the result opens over the window, and the
/// recharge button opens the VIP window's top-up page over it.
class Gemdraw : public Window {
public:
    /// The child that the lessons walk: the frame of the chests.
    static constexpr int frameTag = 1;
    static constexpr int leftChestTag = 2, rightChestTag = 3;
    /// What 1635 asks for.
    enum DrawKind : int8_t { freeDraw = 1, smallDraw = 2, largeDraw = 3 };

    Gemdraw();

    void gameInit() override;

    const Gem_Draw_Data& getGemDrawViewData() const { return data_; }
    SkButton* chest(int tag) const;
    SkButton* rechargeButton() const { return recharge_; }
    SkButton* closeButton() const { return close_; }
    /// The result layer, while it is open.
    GemdrawExt* result() const;

protected:
    void left() override;

private:
    void setLdStoneViewData(const Gem_Draw_Data& data);
    void onLdStoneExeCallBack(const GemDrawResult& result);
    void makeGemdrawLayer();
    Node* CreateLeftLayer(bool countdownLabels);
    Node* CreateRightLayer();
    void onOpenChestCallBack(int tag);
    void onRechargeBtnCallback();
    void onCloseLayerCallback();
    void setGemDrawTimeLable();
    void GemdrawtimeCallBcak();

    Gem_Draw_Data data_;
    Node* frame_ = nullptr;
    SkButton* close_ = nullptr;
    SkButton* recharge_ = nullptr;
    std::vector<SkLabelExtHTML*> countdownLabels_;
};

}  // namespace nimbo
