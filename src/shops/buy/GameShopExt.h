#pragma once

#include <cstdint>

#include "core/data/GoodsInfo.h"
#include "windows/DialogFrame.h"
#include "windows/Window.h"

namespace nimbo {

class CountPicker;
class SkButton;
class SkLabelExtHTML;

/// The modal dialog in which the player buys a count of one offer: the goods, its unit price and the total, the count
/// row and a buy button. The NPC shop opens it over itself; the cash shop and the windows that sell a missing item
/// open it as the mall's, which tags its parts otherwise. It keeps a copy of the offer, so that no later reply
/// changes what it buys.
class GameShopExt : public Window {
public:
    enum class Seller { npcShop, mall };
    /// The tags of the dialog node's children, by which lessons find them.
    struct Tags {
        int picker, buy;
    };
    static constexpr int mostOnWire = 99;
    static constexpr int unitPriceTag = 3, totalTag = 4;

    GameShopExt(const sGoods& offer, int32_t shopId, Seller seller);

    static const Tags& tags(Seller seller);

    const sGoods& goods() const { return goods_; }
    int32_t ShopID() const { return ShopID_; }
    int64_t total() const;
    /// The dialog node, which holds every part by its tag.
    DialogFrame& panel() const { return *panel_; }
    CountPicker& picker() const { return *picker_; }
    SkButton& buyButton() const { return *buy_; }
    SkButton& closeButton() const { return *close_; }
    SkLabelExtHTML& totalLabel() const { return *totalLabel_; }

private:
    void onBuyButtonCallBack();
    void showTotal();

    sGoods goods_;
    int32_t ShopID_;
    Seller seller_;
    DialogFrame* panel_ = nullptr;
    CountPicker* picker_ = nullptr;
    SkButton* buy_ = nullptr;
    SkButton* close_ = nullptr;
    SkLabelExtHTML* totalLabel_ = nullptr;
};

}  // namespace nimbo
