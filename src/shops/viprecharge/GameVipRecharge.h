#pragma once

#include <cstdint>
#include <string>

#include "shops/viprecharge/VipRechargeRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class SkButton;

/// Six fixed top-up amounts as pictures, a way to the VIP window and a close button, over a grey veil. A tap on an
/// amount marks it and asks for an order; nothing is paid from here. Nothing in the game opens it yet: whoever does
/// adds it as a window.
class GameVipRecharge : public Window {
public:
    static constexpr int amountCount = 6;
    /// Of the window and its controls, over the windows beneath it.
    static constexpr int touchPriority = priority::dialog;

    GameVipRecharge();

    void gameInit() override;

    GameTableView* amounts() const { return amounts_; }
    Node* amount(int index) const;
    SkButton* vipButton() const { return vipButton_; }
    SkButton* closeButton() const { return closeButton_; }

private:
    void onGetRechargeCallBack(const RechargeAnswer& answer);
    void notifyForIndex(int previous, int current);
    void onOpenVipPanelBtn();
    void mark(int index, bool chosen);

    GameTableView* amounts_ = nullptr;
    SkButton* vipButton_ = nullptr;
    SkButton* closeButton_ = nullptr;
};

}  // namespace nimbo
