/*
 * Builds the buy dialog for one kind of flower: its icon and unit price, a count picker, the
 * running total and two buttons. The picker holds the only record of the count; as it changes,
 * `showTotal` writes price times count and moves the coin to the new end of the text. Buying reads
 * the picker again, sends a single request with the receiver's id and closes the window, while
 * cancelling just closes it.
 */
#include "social/flower/GameSendFlowerExt.h"

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/Fill.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/CurrencyStrip.h"
#include "windows/DialogFrame.h"

namespace nimbo {
namespace {

constexpr int firstFlowerIcon = 3090;
constexpr float pickerMiddle = 74;
constexpr int buyTitle = 5059;
constexpr float coinGap = 3;

// The label is placed by its lower left corner and the coin by its middle, hence the half width. A
// price at x 130 that is 40 wide, with a coin 16 wide, puts the coin's middle at 130 + 40 + 3 + 8
// = 181.
void followWithCoin(const Node& price, Node* coin) {
    if (!coin) return;
    coin->setPosition(
        {price.position().x + price.width() + coinGap + coin->width() / 2, price.position().y + price.height() / 2});
}
constexpr RichTextStyle priceStyle{.size = 12, .priority = priority::dialog + 3};

}  // namespace

GameSendFlowerExt::GameSendFlowerExt(int32_t playerID, const FlowerInfo& flower)
    : flower_(flower), playerID_(playerID) {
    panel_ = add(make<DialogFrame>(DialogOptions{.title = buyTitle}), {.z = 2, .tag = 2});
    const Size size = panel_->size();

    if (Sprite* cell = panel_->add(getSprite(npic(1057)), {.at = {60, 116}, .z = 1})) {
        // The kind's index picks the icon: index 2 shows picture 3092.
        addCentered(cell, getSprite(fmt::format("props/{}", firstFlowerIcon + flower_.index)));
    }
    auto* unit =
        panel_->add(make<SkLabelExtHTML>(text::fill(text::unitPrice, flower_.price, flower_.price), priceStyle),
                    {.at = {130, 132}, .z = 1});
    totalLabel_ = panel_->add(make<SkLabelExtHTML>("", priceStyle), {.at = {130, 106}, .z = 1, .tag = 1});
    // The flowers are paid in gold, which the coin after each price says.
    followWithCoin(*unit, panel_->add(getSprite(coinPicture(Currency::gold)), {.z = 1}));
    totalCoin_ = panel_->add(getSprite(coinPicture(Currency::gold)), {.z = 1});

    picker_ = panel_->add(make<CountPicker>(CountPickerOptions{.maximum = mostFlowers,
                                                               .plusTen = PlusTen::whileTenFit,
                                                               .digits = 3,
                                                               .width = size.width,
                                                               .lifted = Weak<Node>(this),
                                                               .onChange = [this](int64_t) { showTotal(); }}),
                          {.z = 3, .tag = 3});
    picker_->setPosition({0, pickerMiddle - picker_->height() / 2});
    // Runs only now because it reads the picker's count and moves the total's coin, so the label,
    // coin and picker must all exist. Until this call the total is an empty text.
    showTotal();

    buy_ = panel_->add(makeDialogButton(1107, ButtonLook::plain, [this] { onBuyFlowerButtonCallBack(); }),
                       {.z = 4, .tag = 9});
    buy_->setPosition({70, 10 + buy_->height() / 2});
    cancel_ = panel_->add(makeDialogButton(1105, ButtonLook::refuse, [this] { close(); }), {.z = 4, .tag = 10});
    cancel_->setPosition({size.width - 70, 10 + cancel_->height() / 2});
}

int64_t GameSendFlowerExt::total() const {
    // Widened before the multiplication, so the product is worked out in 64 bits: a price of
    // 30,000,000 times 99 is 2,970,000,000, more than 32 signed bits hold.
    return int64_t{flower_.price} * picker_->count();
}

void GameSendFlowerExt::showTotal() {
    totalLabel_->setString(text::fill(text::totalPrice, total(), total()));
    followWithCoin(*totalLabel_, totalCoin_);
}

void GameSendFlowerExt::onBuyFlowerButtonCallBack() {
    // With the keyboard still up the field holds what was typed: nothing, or 0, buys nothing, and more than the most
    // buys the most, which is all that the request can carry.
    if (picker_->typedCount() > 0) {
        // The request carries the count in eight signed bits, which end at 127. `mostFlowers`, 99,
        // fits; a larger maximum than 127 would not survive this cast.
        const auto count = static_cast<int8_t>(picker_->settledCount());
        GameApp::send_Forgeware_Buy(flowerPurchase, playerID_, {{.goodsId = flower_.id, .count = count}});
    }
    // Closes whether or not a request went out, and does not wait for the server's answer.
    close();
}

}  // namespace nimbo
