#pragma once

#include <cstdint>

#include "social/flower/FlowerRecords.h"
#include "windows/Window.h"

namespace nimbo {

class CountPicker;
class DialogFrame;
class SkButton;
class SkLabelExtHTML;

/// Buys flowers of a kind that the bag lacks, and sends them to the receiver: the kind's icon, its price and the total,
/// the count, a buy and a cancel button. It keeps a copy of the kind, so that a new reply to the window beneath
/// changes nothing of what it buys.
class GameSendFlowerExt : public Window {
public:
    static constexpr int mostFlowers = 99;
    static constexpr int8_t flowerPurchase = 6;

    GameSendFlowerExt(int32_t playerID, const FlowerInfo& flower);

    const FlowerInfo& getFlower() const { return flower_; }
    int32_t getPlayerID() const { return playerID_; }
    int64_t total() const;

    DialogFrame& panel() const { return *panel_; }
    CountPicker& picker() const { return *picker_; }
    SkButton& buyButton() const { return *buy_; }
    SkButton& cancelButton() const { return *cancel_; }
    SkLabelExtHTML& totalLabel() const { return *totalLabel_; }

private:
    void onBuyFlowerButtonCallBack();
    void showTotal();

    FlowerInfo flower_;
    int32_t playerID_;
    DialogFrame* panel_ = nullptr;
    CountPicker* picker_ = nullptr;
    SkButton* buy_ = nullptr;
    SkButton* cancel_ = nullptr;
    SkLabelExtHTML* totalLabel_ = nullptr;
    Node* totalCoin_ = nullptr;
};

}  // namespace nimbo
