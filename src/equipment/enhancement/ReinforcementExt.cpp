/*
 * Builds two alternative forms in one modal dialog as large as the window: a two-way choice beside
 * a piece's name, and a purchase panel with a count. Each builder copies its records into members,
 * clears the children and builds anew, so the button callbacks work from the members and not from
 * the caller's records. In the purchase form a changed count runs through showTotal into the total
 * label, and the buy button settles the count, sends the request and closes.
 */
#include "equipment/enhancement/ReinforcementExt.h"

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "engine/scene/Stage.h"
#include "equipment/enhancement/Reinforcement.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/GoodsCell.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

enum DialogChild { shadeTag = 1, panelTag = 2 };
// Counting on from 0, totalTag is 1. The name label of the panel has no tag.
enum PanelChild { unitPriceTag, totalTag, iconTag = 2, pickerTag = 5, buyTag = 9, closeTag = 10 };
constexpr float pickerMiddle = 74;

std::string priceMarkup(std::string_view pattern, int64_t amount) {
    // Both arguments of the pattern get the same number.
    return text::fill(pattern, amount, amount);
}

}  // namespace

ReinforcementExt::ReinforcementExt(Reinforcement& window) : window_(window) {
    makeModal(priority::dialog, StrayTap::closes);
    setSize(windowSize());
}

void ReinforcementExt::makeInheritChoiceForm(const CharmGoods& record) {
    good_ = record;
    type_ = 1;
    removeChildren();
    const Size screen = windowSize();
    // With an alpha of 0 the layer shows nothing itself. It is the screen-sized parent of the
    // column and the name, whose positions are therefore worked out in screen measures.
    auto* shade = add(make<ColorLayer>(Rgba{128, 128, 128, 0}, screen), {.tag = shadeTag});
    column_ = shade->add(make<OptionColumn>(std::vector<ColumnOption>{
                             {1163, 1164, [this] { onInheritButtonCallBack(chooseTag); }},
                             {1153, 1154, [this] { onInheritButtonCallBack(viewTag); }},
                         }),
                         {.tag = 0});
    // Centres the column vertically, 60 right of the screen's middle. On a screen 320 high, a
    // column of 80 gets y 160 - 40 = 120. A name 20 high then goes to 120 + 80 - 20 = 180, so that
    // both tops meet at 200.
    const Point corner = screen.center() + Point{60, -column_->height() / 2};
    column_->setPosition(corner);
    Node* name = shade->add(makeNameTag(record.name), {.tag = 1});
    name->setPosition({corner.x + column_->width(), corner.y + column_->height() - name->height()});
}

void ReinforcementExt::onInheritButtonCallBack(InheritButton which) {
    // The record is copied and the window's reference taken before close(). Nothing after it reads
    // a member, so the rest still works if closing destroys this dialog.
    const CharmGoods record = good_;
    Reinforcement& window = window_;
    close();
    if (which == chooseTag) {
        window.onGetInheritDataFromExt(record);
    } else {
        askItemDetails(record.isWorn ? ItemSource::worn : ItemSource::bag, record.slot, record.goodsId);
    }
}

Node* ReinforcementExt::makeIconForm(const CharmGoods& record) {
    auto* cell = make<GoodsCell>();
    const Point middle = cell->size().center();
    // A quality of 0 or less has no backdrop. The icon's z of 2 keeps it above the backdrop.
    if (record.quality > 0) cell->add(getSprite(propsPicture(record.quality)), {.at = middle, .tag = 0});
    cell->add(getSprite(propsPicture(record.icon)), {.at = middle, .z = 2, .tag = 2});
    // An effect of 0 is none.
    GameEffectCache::playCartoon_UnRecycle(cell, record.effectId, {.tag = 3});
    return cell;
}

void ReinforcementExt::buyDialog(const CharmGoods& equip, const CharmGoods& good, int8_t type) {
    equip_ = equip;
    good_ = good;
    type_ = type;
    removeChildren();
    auto* panel =
        add(make<DialogFrame>(DialogOptions{.title = 5059, .onStrayTap = [this] { close(); }}), {.tag = panelTag});
    const Size size = panel->size();
    Node* icon = panel->add(makeIconForm(good_), {.tag = iconTag});
    // Measured from the top: in a panel 200 high an icon of 40 gets y 130, which leaves its top
    // edge 30 below the panel's.
    placeCorner(icon, {25, size.height - 30 - icon->height()});
    auto* name = panel->add(make<SkLabelExtHTML>(good_.name, RichTextStyle{.size = 14, .wrap = {size.width / 2, 0}}));
    placeCorner(name, {95, size.height - 30 - name->height()});

    const RichTextStyle priceStyle{.size = 12};
    auto* unit = panel->add(make<SkLabelExtHTML>(priceMarkup(text::unitPrice, good_.inlayValue), priceStyle),
                            {.tag = unitPriceTag});
    placeCorner(unit, {30, 40});
    // Starts empty because the total depends on the picker, which is made next. The showTotal call
    // at the end of buyDialog fills it.
    total_ = panel->add(make<SkLabelExtHTML>("", priceStyle), {.tag = totalTag});
    placeCorner(total_, {130, 40});

    picker_ = panel->add(make<CountPicker>(CountPickerOptions{.maximum = mostToBuy,
                                                              .plusTen = PlusTen::whileTenFit,
                                                              .digits = 3,
                                                              .width = size.width,
                                                              .lifted = Weak<Node>(panel),
                                                              .onChange = [this](int64_t) { showTotal(); }}),
                         {.z = 1, .tag = pickerTag});
    placeCorner(picker_, {0, pickerMiddle - picker_->height() / 2});

    buy_ = makeDialogButton(1107, ButtonLook::plain, [this] { onBuyButtonCallBack(); });
    panel->add(buy_, {.at = {size.width / 2 - 45, buy_->height() / 2 + 10}, .tag = buyTag});
    SkButton* closer = makeDialogButton(1105, ButtonLook::refuse, [this] { close(); });
    panel->add(closer, {.at = {size.width / 2 + 45, closer->height() / 2 + 10}, .tag = closeTag});
    showTotal();
}

void ReinforcementExt::showTotal() {
    // The price is widened before it is multiplied, so the product is formed in 64 bits:
    // 30,000,000 times 99 is 2,970,000,000, more than 32 signed bits hold.
    if (total_ && picker_)
        total_->setString(priceMarkup(text::totalPrice, int64_t{good_.inlayValue} * picker_->count()));
}

void ReinforcementExt::onBuyButtonCallBack() {
    // What was typed with the keyboard still up counts, held to what can be sent.
    const auto count = picker_->settledCount();
    showTotal();
    // The cast to a signed byte keeps the count because the picker's maximum, mostToBuy, is 99 and
    // the byte holds up to 127. A higher maximum must stay within that.
    GameApp::send_Forgeware_Buy(type_, equip_.goodsId, {{good_.goodsId, static_cast<int8_t>(count)}});
    close();
}

}  // namespace nimbo
