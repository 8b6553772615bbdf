#pragma once

#include <array>

#include "rewards/lottery/LotteryLadder.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class GoodsCell;
class SkButton;
class SkLabelExtHTML;
class Sprite;
class WindowFrame;

/// The prize ladder: seven floors of prizes. A spin runs the highlight along the floor, slowing, to the prize that the
/// server chose; the player then climbs to the next floor, where the chance falls, or ends the run and takes the prize.
/// The server opens it and sends the ladder after; it holds every touch.
class GameLottery : public Window {
public:
    enum class Control { spin = 0, next = 1, end = 2 };

    GameLottery();

    void gameInit() override;

    const LotteryLadder& ladder() const { return ladder_; }
    SkButton* button(Control control) const { return buttons_[static_cast<size_t>(control)]; }
    SkButton* closeButton() const;
    Sprite* title() const { return title_; }
    /// A prize's cell on the board; null past the floor's end.
    GoodsCell* prizeCell(int floor, int index) const;
    Node* highlight() const { return highlight_; }
    /// The prize won, in the reward slot; null while it is empty.
    GoodsCell* rewardCell() const;
    SkLabelExtHTML* rewardName() const { return rewardName_; }
    SkLabelExtHTML* floorLabel() const { return floorLabel_; }
    SkLabelExtHTML* rateLabel() const { return rateLabel_; }
    /// The synopsis of the prize tapped; null while none is shown.
    Node* synopsis() const;

private:
    void onGetLdStepViewCallback(const LotteryView& view);
    void onGetLdStepExeCallback(const SpinResult& result);
    void onGetLdStepEndCallback();
    void onCloseLotteryCallback();
    void onButtonCallback(Control control);
    void playLotteryCartoon(float seconds);
    void loadLotteryGoods();
    void changeHighLightPosition(int cell);
    void setReward();
    void updateLabels();
    void setButtonState();
    void notifyForIndex(int previous, int current);
    static void setGoodsState(GoodsCell* cell, bool selected);
    Node* makeSynopsisForm(const LotteryInfo& info) const;

    LotteryLadder ladder_;
    WindowFrame* frame_ = nullptr;
    Sprite* title_ = nullptr;
    GameTableView* board_ = nullptr;
    Node* rewardSlot_ = nullptr;
    SkLabelExtHTML* rewardName_ = nullptr;
    SkLabelExtHTML* floorLabel_ = nullptr;
    SkLabelExtHTML* rateLabel_ = nullptr;
    std::array<SkButton*, 3> buttons_{};
    Node* synopsisHolder_ = nullptr;
    Node* highlight_ = nullptr;
};

}  // namespace nimbo
