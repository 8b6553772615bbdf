/*
 * Builds the window's welfare page and its gift-code page as node trees and passes button presses
 * to callbacks given by the window. The welfare page starts with zero amounts and disabled take
 * buttons; show() then fills in the amounts and decides what can be taken. Its goods tables are
 * built from lists the page only refers to, so after a list changes, showGoods() or showVipGoods()
 * must be called to bring the table up to date. The gift-code page holds just the field, its
 * button and a tip, and the typed code is read through code().
 */
#include "rewards/welfare/WelfarePanel.h"

#include "core/texts/Fill.h"
#include "core/texts/RewardTexts.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/RewardTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{420, 296};
// This comes to 406 by 252. The two panels of the welfare page fill it side by side: the left from
// 4 to 132, the right from 134 to 402, with 4 above and below.
constexpr Size bodySize{frameSize.width - 14, frameSize.height - 44};
constexpr Size offlinePanelSize{128, 244}, rewardPanelSize{268, 244};
constexpr Size optionSize{offlinePanelSize.width, 55};
constexpr float goodsAreaHeight = 110;
constexpr Size vipTableSize{240, 55};
constexpr int goodsPerRow = 5;

ButtonCaptions takeCaptions(bool received) {
    return ButtonCaptions::pair(1626, received ? 1656 : 1654);
}

// The VIP level is read when the button is made, so a level gained later shows only once the page
// is built again. Without a VIP level, the pressed picture also serves as the disabled one.
ButtonCaptions vipCaptions() {
    return ownVipLevel() > 0 ? ButtonCaptions{.normal = npic(1632), .pressed = npic(1633), .disabled = npic(1656)}
                             : ButtonCaptions{.normal = npic(1250), .pressed = npic(1251), .disabled = npic(1251)};
}

// The cells keep the order of the goods, so the index of a tapped cell is also the index in the
// list.
std::vector<Node*> goodsCells(const std::vector<CommonGoodsInfo>& goods) {
    std::vector<Node*> cells;
    for (const CommonGoodsInfo& each : goods) cells.push_back(make<GoodsCell>(GoodsLook::ofIcon(each)));
    return cells;
}

}  // namespace

// Both actions must be set, as the buttons call them without a check and an empty std::function
// throws when called.
WelfarePanel::WelfarePanel(const std::vector<CommonGoodsInfo>& goods, const std::vector<CommonGoodsInfo>& vipGoods,
                           Actions actions)
    : goods_(goods), vipGoods_(vipGoods), actions_(std::move(actions)) {
    setSize(bodySize);
    Node* body_ = this;
    Node* offline = body_->add(makePanel(Panel::content, offlinePanelSize),
                               {.at = {4 + offlinePanelSize.width / 2, bodySize.height / 2}, .tag = 0});
    // Tracks the lowest edge used so far, from the panel's top down. A missing title picture takes
    // no room, and the minutes move up.
    float top = offlinePanelSize.height - 4;
    if (Sprite* title = offline->add(getSprite(npic(1624)), {.tag = 0})) {
        title->setPosition({offlinePanelSize.width / 2, top - title->height() / 2});
        top -= title->height() + 2;
    }
    minutes_ = offline->add(make<SkLabelExtHTML>(text::fill(text::offlineMinutes, 0),
                                                 RichTextStyle{.size = 10, .wrap = {offlinePanelSize.width - 20, 0}}),
                            {.tag = 1});
    placeCorner(minutes_, {10, top - minutes_->height()});
    // The three rows of 55 fill 165, from 33 up to 198, which leaves 46 above for the title and
    // the minutes. Option 0 is the top row at 110, then come 55 and 0.
    auto* options = offline->add(make<Node>(), {.at = {0, 33}, .tag = 2});
    options->setSize({offlinePanelSize.width, optionSize.height * offlineOptions});
    for (int option = 0; option < offlineOptions; ++option) {
        options->add(
            getLeftCellNode(option),
            {.at = {0, options->height() - static_cast<float>(option + 1) * optionSize.height}, .tag = option});
    }
    auto* note = offline->add(
        make<SkLabelExtHTML>(text::offlineGoldHint,
                             RichTextStyle{.size = 8, .wrap = {offlinePanelSize.width - 8, 0}, .align = Align::center}),
        {.tag = 3});
    // The note hangs from 31, just below the rows, so a text of more lines grows towards the
    // panel's bottom edge.
    placeCorner(note, {4, 31 - note->height()});

    Node* reward = body_->add(makePanel(Panel::content, rewardPanelSize),
                              {.at = {bodySize.width - 4 - rewardPanelSize.width / 2, bodySize.height / 2}, .tag = 1});
    top = rewardPanelSize.height - 4;
    if (Sprite* title = reward->add(getSprite(npic(1625)), {.tag = 0})) {
        title->setPosition({rewardPanelSize.width / 2, top - title->height() / 2});
        top -= title->height();
    }
    goodsArea_ = reward->add(make<Node>(), {.at = {0, top - goodsAreaHeight}, .tag = 1});
    goodsArea_->setSize({rewardPanelSize.width, goodsAreaHeight});
    vipPlate_ = reward->add(getSprite(npic(1621)), {.tag = 2});
    // The hint, the button and the VIP table all stand on this plate. Without its picture none of
    // them is made, which is why the other methods check for the plate or the button first.
    if (vipPlate_) {
        vipPlate_->setPosition({rewardPanelSize.width / 2, 4 + vipPlate_->height() / 2});
        auto* hint = vipPlate_->add(
            make<SkLabelExtHTML>(
                text::vipExtraDrawHint,
                RichTextStyle{
                    .size = 10, .color = color::black, .wrap = {vipPlate_->width() - 16, 0}, .align = Align::center}),
            {.tag = 0});
        placeCorner(hint, {8, vipPlate_->height() - 2 - hint->height()});
        vipButton_ = makeCaptionedButton(ButtonLook::plain, vipCaptions(), [this] { actions_.vip(); });
        vipPlate_->add(vipButton_, {.at = {vipPlate_->width() / 2, 4 + vipButton_->height() / 2}, .tag = 2});
    }
    // Fills both tables with what the lists hold now; they may still be empty and be shown again
    // later.
    showGoods();
    showVipGoods();
}

// Fills rows_[option] as well as building the row, so that show() can reach the text and the
// button without searching the nodes.
Node* WelfarePanel::getLeftCellNode(int option) {
    auto* row = make<Node>();
    row->setSize(optionSize);
    OptionRow& shown = rows_[static_cast<size_t>(option)];
    Sprite* picture = row->add(getSprite(npic(1635 + option)), {.tag = 0});
    // The experience text starts 2 after the picture, or at the picture's own left edge when there
    // is none.
    float right = 20;
    if (picture) {
        picture->setPosition({20 + picture->width() / 2, optionSize.height - picture->height() / 2});
        right += picture->width() + 2;
    }
    shown.experience =
        row->add(make<SkLabelExtHTML>(offlineExperienceText(0, option), RichTextStyle{.size = 10}), {.tag = 1});
    placeCorner(shown.experience, {right, optionSize.height - 2 - shown.experience->height()});
    if (Node* line = makeDivider(optionSize.width - 8)) row->add(line, {.at = {optionSize.width / 2, 0}, .tag = 2});
    // Each VIP level adds a tenth: level 3 gives 1.3, level 0 gives 1. Dividing by 10.0 matters,
    // as whole-number division would lose the tenths. Like the button's captions, this is worked
    // out only when the page is built.
    auto* vip = row->add(
        make<SkLabelExtHTML>(text::fill(text::vipExperienceMultiple, ownVipLevel() / 10.0 + 1),
                             RichTextStyle{.size = 8, .wrap = {optionSize.width - 4, 0}, .align = Align::center}),
        {.tag = 3});
    shown.take =
        makeCaptionedButton(ButtonLook::accept, takeCaptions(false), [this, option] { actions_.take(option); });
    // Nothing can be taken until show() has the real amounts and enables the button.
    shown.take->setDisable(true);
    // The offset keeps the button's tag apart from the row's other children, which use 0 to 3.
    row->add(shown.take, {.at = {optionSize.width / 2, 1 + shown.take->height() / 2}, .tag = 1000 + option});
    // The note stands between the button and the picture, touching neither: the row has just the room for the three.
    placeCorner(vip, {2, 1 + shown.take->height()});
    return row;
}

void WelfarePanel::showGoods() {
    if (!goodsArea_) return;
    discard(welfareTable_);
    // The tap handler reads both table members when the tap comes, not now, so it also finds a VIP
    // table that was built or replaced later. That other table is passed as a pointer because it
    // is null without the VIP plate.
    welfareTable_ =
        goodsArea_->add(make<CellGrid>(CellGridOptions{
                            .width = goodsArea_->width(),
                            .viewHeight = goodsAreaHeight,
                            .columns = goodsPerRow,
                            .onTap = [this](int index) { chooseGoods(*welfareTable_, vipGiftTable_, goods_, index); }}),
                        {.tag = 0});
    welfareTable_->setCells(goodsCells(goods_));
}

// The table is made anew each time because its column count depends on the goods: four goods in a
// width of 240 get 60 each. An empty list still counts as one column, so the grid is never given
// zero.
void WelfarePanel::showVipGoods() {
    if (!vipPlate_) return;
    discard(vipGiftTable_);
    // One row, as many columns as goods, spread evenly across the table.
    vipGiftTable_ = vipPlate_->add(
        make<CellGrid>(CellGridOptions{
            .width = vipTableSize.width,
            .viewHeight = vipTableSize.height,
            .columns = std::max(static_cast<int>(vipGoods_.size()), 1),
            .onTap = [this](int index) { chooseGoods(*vipGiftTable_, welfareTable_, vipGoods_, index); }}),
        {.at = vipPlate_->size().center() - vipTableSize.center(), .tag = 1});
    vipGiftTable_->setCells(goodsCells(vipGoods_));
}

// Can be called again with newer info: the texts and the take buttons' state are set afresh each
// time.
void WelfarePanel::show(const WelfareReceiveInfo& info) {
    if (!minutes_) return;
    minutes_->setString(text::fill(text::offlineMinutes, info.offlineMinutes));
    for (int option = 0; option < offlineOptions; ++option) {
        const OptionRow& row = rows_[static_cast<size_t>(option)];
        row.experience->setString(offlineExperienceText(info.offlineExp, option));
        // The captions change only towards received. A page built anew starts with the others, so
        // nothing here sets them back.
        if (info.offlineReceived) recaption(*row.take, ButtonLook::accept, takeCaptions(true));
        // One flag covers all three options, so taking any of them closes the other two as well.
        // With no experience gathered there is nothing to take, and the buttons stay disabled
        // under their first caption.
        row.take->setDisable(info.offlineReceived || info.offlineExp == 0);
    }
    // Only ever disables the button. Info that says the gift is not taken leaves it as it is, so
    // it does not undo vipDrawn().
    if (vipButton_ && info.vipGiftTaken) vipButton_->setDisable(true);
}

// Closes the button straight after a draw, without needing a new WelfareReceiveInfo.
void WelfarePanel::vipDrawn() {
    if (vipButton_) vipButton_->setDisable(true);
}

// An option outside 0 to 2 gives null instead of reading past the array.
SkLabelExtHTML* WelfarePanel::experienceText(int option) const {
    return option >= 0 && option < offlineOptions ? rows_[static_cast<size_t>(option)].experience : nullptr;
}

SkButton* WelfarePanel::offlineButton(int option) const {
    return option >= 0 && option < offlineOptions ? rows_[static_cast<size_t>(option)].take : nullptr;
}

// Everything is placed from the body's middle, at 203 by 126: the field starts at that height, the
// button is centred 40 below it, and the tip goes to the banner's top edge.
GiftCodePanel::GiftCodePanel(std::function<void()> send) {
    setSize(bodySize);
    Node* body_ = this;
    const Point middle = bodySize.center();
    Sprite* banner = body_->add(getSprite(npic(1622)), {.at = middle, .tag = 0});
    field_ = make<SkTextFieldExt>(TextFieldOptions{.background = npic(1638), .priority = priority::window});
    body_->add(field_, {.at = {middle.x - field_->width() / 2, middle.y}, .tag = 2});
    // The callback gets no code with the press; whoever handles it reads the field through code().
    codeButton_ = makeCaptionedButton(ButtonLook::plain, {.normal = npic(1629)}, std::move(send));
    body_->add(codeButton_, {.at = middle - Point{0, 40}, .tag = 3});
    tip_ = addGiftCodeTip(*body_, middle.x, middle.y + sizeOf(banner).height / 2, {.size = 10});
}

// Returns the field's text as it is at the moment of the call, with no check or change made here.
std::string GiftCodePanel::code() const {
    return field_->getTextFieldString();
}

}  // namespace nimbo
