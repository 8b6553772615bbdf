/*
 * Builds the dialog for buying a count of one offer and sends the purchase. The constructor lays
 * out goods, prices, count picker and button on one DialogFrame; each change of the count then
 * runs showTotal, which multiplies it by the copied offer's price. The buy button sends at most
 * one request and closes the dialog.
 */
#include "shops/buy/GameShopExt.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/texts/CommonTexts.h"
#include "core/texts/Palette.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

// Together with unitPriceTag and totalTag in the header these take 1 to 4, so the picker and buy
// tags must stay clear of them.
enum PanelChild { formTag = 1, nameTag = 2 };

constexpr float pickerMiddle = 64;

/// A price template takes the amount twice.
std::string priceMarkup(std::string_view price, int64_t amount) {
    return text::fill(price, amount, amount);
}

RichTextStyle labelStyle(float width) {
    return {.size = 14,
            .color = palette::darkBrown,
            .outline = {255, 255, 254},
            .wrap = {width / 2, 0},
            .priority = priority::dialog};
}

}  // namespace

// The tables are static, so the returned reference stays valid.
const GameShopExt::Tags& GameShopExt::tags(Seller seller) {
    static constexpr Tags npcShop{.picker = 7, .buy = 11};
    static constexpr Tags mall{.picker = 8, .buy = 12};
    return seller == Seller::npcShop ? npcShop : mall;
}

GameShopExt::GameShopExt(const sGoods& offer, int32_t shopId, Seller seller)
    : goods_(offer), ShopID_(shopId), seller_(seller) {
    const Tags& tag = tags(seller);

    panel_ = add(make<DialogFrame>(DialogOptions{.title = 5059, .onClose = [this] { close(); }}), {.z = 1, .tag = 1});
    close_ = panel_->closeButton();
    const Size size = panel_->size();

    auto* form = panel_->add(make<GoodsCell>(GoodsLook::of(goods_)), {.z = formTag, .tag = formTag});
    placeCorner(form, {25, 90});

    auto* unit = panel_->add(make<SkLabelExtHTML>(priceMarkup(text::unitPrice, goods_.price), labelStyle(size.width)),
                             {.z = unitPriceTag, .tag = unitPriceTag});
    placeCorner(unit, {95, 110});
    // In the colour of its quality, like the shop's card, under the title's strip and clear of the price below it.
    RichTextStyle nameStyle = labelStyle(size.width);
    nameStyle.color = palette::nameColour(goods_.quality);
    auto* name = panel_->add(make<SkLabelExtHTML>(goods_.name, nameStyle), {.z = nameTag, .tag = nameTag});
    const Sprite* title = panel_->title();
    const float stripBottom = title ? title->position().y - title->height() / 2 - 2 : size.height - 20;
    // Takes the higher of two places: right under the strip, or 2 above the unit price. With the
    // strip's bottom at 170 and a unit price 18 high, a name of 20 stands at 150, but one wrapped
    // to 50 stands at 130, not 120.
    placeCorner(name, {95, std::max(stripBottom - name->height(), 110 + unit->height() + 2)});
    // Starts as the price of one, since total() needs the picker, which is made next.
    totalLabel_ = panel_->add(make<SkLabelExtHTML>(priceMarkup(text::totalPrice, goods_.price), labelStyle(size.width)),
                              {.z = totalTag, .tag = totalTag});
    placeCorner(totalLabel_, {95, 90});

    picker_ = panel_->add(make<CountPicker>(CountPickerOptions{.maximum = mostOnWire,
                                                               .plusTen = PlusTen::whileTenFit,
                                                               .digits = 2,
                                                               .width = size.width,
                                                               .lifted = Weak<Node>(panel_),
                                                               .onChange = [this](int64_t) { showTotal(); }}),
                          {.z = tag.picker, .tag = tag.picker});
    placeCorner(picker_, {0, pickerMiddle - picker_->height() / 2});

    buy_ = makeDialogButton(1318, ButtonLook::refuse, [this] { onBuyButtonCallBack(); });
    panel_->add(buy_, {.at = {size.width / 2, buy_->height() / 2 + 10}, .z = tag.buy, .tag = tag.buy});
}

int64_t GameShopExt::total() const {
    // Widened before multiplying: 99 at 50,000,000 make 4,950,000,000, more than 32 bits hold.
    return int64_t{goods_.price} * picker_->count();
}

void GameShopExt::showTotal() {
    totalLabel_->setString(priceMarkup(text::totalPrice, total()));
}

void GameShopExt::onBuyButtonCallBack() {
    // With the keyboard still up the field holds what was typed: nothing, or 0, buys nothing.
    if (picker_->typedCount() > 0) {
        // Settled only after the typed count has passed, so an empty field can't turn into a
        // purchase.
        const int64_t count = picker_->settledCount();
        askAndWait(msg::shopBuy, ShopID_, goods_.id, count);
    }
    // Closes in either case, without waiting here for the server's answer.
    close();
}

}  // namespace nimbo
