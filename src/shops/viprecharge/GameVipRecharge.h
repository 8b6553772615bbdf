#pragma once

#include <cstdint>
#include <string>

#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class SkButton;

/// The server's answer to an order: its kind and state, and the order for the channel, which this window leaves to
/// the VIP window's top-up page.
struct RechargeAnswer {
    int8_t kind = 0;
    int8_t state = 0;
    int16_t code = 0;
    std::string order;

    static RechargeAnswer read(BuffPacket& packet);
};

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
