// The rewards window's offline experience, growth fund, VIP gifts and gift code.

#include <cmath>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "rewards/recieve/GameRewardRecieve.h"
#include "rewards/recieve/RewardLayout.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/FeatureSeams.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr int16_t fundPurchase = 1621, giftCodeCommand = 1490;
// Sizes the colours and the rows' holder and bounds the loops over the options. A further option
// needs a colour here and a picture numbered on from 1635.
constexpr int options = 3;
constexpr Size optionSize{330, 55};
constexpr Size fundBoxSize{310, 86};
constexpr Size fundListView{300, 150};
constexpr Size fundRowSize{300, 64};
constexpr Size vipBoxSize{310, 145};
constexpr Size vipGiftView{300, 110};
constexpr float vipRewardHeight = 55;
constexpr int placeholderFundRows = 3;
constexpr int placeholderVipGifts = 10;
constexpr int placeholderVipRewards = 4;
constexpr std::string_view refusedCode = "兑换码无效";

enum OptionChild { optionPictureTag = 0, optionTextTag = 1, optionLabelTag = 2, optionDividerTag = 3 };
// The panel's other children take 0, 1, 2, 4, 6 and 7 as plain numbers, so a new child needs a tag
// outside all of these.
enum OfflineChild { minutesTag = 3, optionsTag = 5 };
enum FundRowChild { fundLevelTag = 0, fundGoodsTag = 1, fundButtonTag = 3, fundLineTag = 4 };
enum FundTitleChild { priceCellTag = 0 };

constexpr std::array<Rgb, options> optionColours{Rgb{0, 0, 255}, Rgb{0, 255, 0}, Rgb{255, 0, 0}};

RichTextStyle richText(int size, Rgb colour = color::white, float wrap = 0) {
    return {.size = size, .color = colour, .wrap = {wrap, 0}, .priority = priority::window + 2};
}

/// The label's top `gap` points under `top`, centred across the node or from `left`; returns its bottom.
float placeUnder(Node& node, SkLabelExtHTML* label, float top, std::optional<float> left = {}) {
    // Heights count up from the node's bottom: a label 14 high under a top of 252 has its corner
    // at 238, which the caller takes as the next top.
    const float bottom = top - label->height();
    placeCorner(label, {left.value_or((node.width() - label->width()) / 2), bottom});
    return bottom;
}

// ldexp(1.0, option) is 2 to the power of the option: 1500 of experience at option 2 reads 6000.
// The double holds even 4 times 2147483647 exactly. The option indexes the colours unchecked, so
// it must be 0 to 2.
std::string offlineAmount(int32_t exp, int option) {
    const Rgb colour = optionColours[static_cast<size_t>(option)];
    // Computed wide: four times the largest experience does not fit 32 bits.
    return text::fill(text::offlineExperienceAmount, static_cast<double>(exp) * std::ldexp(1.0, option), colour.r,
                      colour.g, colour.b);
}

// Picks the picture of a disabled button: 1654 for a level not reached, 1656 for the others. A
// receivable row gets 1656 as well, ready for when it is received.
int fundDisabledCaption(int8_t state) {
    return state != FundLevelInfo::notReached ? 1656 : 1654;
}

}  // namespace

// Without its picture the line takes no room: the given top comes back as the bottom, so callers
// can go on stacking. The height needs no scaling because just the width is stretched.
float addDivider(Node& node, float top, int tag) {
    Sprite* line = getSprite(npic(1062));
    if (!line) return top;
    line->setScale(1.3f, 1);
    node.add(line, {.at = {node.width() / 2, top}, .anchor = anchor::top, .tag = tag});
    return top - line->height();
}

// Offline experience.

void GameRewardRecieve::makeOfflineExpPanel() {
    // Lays the tab out from the top down, with bottom carried from part to part, so a taller label
    // pushes down all that follows. The amounts start at zero; the reply to offlineView fills them
    // in.
    Node& panel = *tabPanel_;
    // The offline tab has no node of its own; this pointer to the shared panel marks it as shown
    // until forgetPanels clears it.
    offlinePanel_ = tabPanel_;
    panel.add(makePanel(Panel::sheet, sheetSize), {.at = tabPanelSize.center(), .tag = 0});
    auto* title =
        panel.add(make<SkLabelExtHTML>(text::claimOfflineExperience, richText(12, color::yellow)), {.tag = 1});
    float bottom = placeUnder(panel, title, tabPanelSize.height - 14);
    bottom = addDivider(panel, bottom - 2, 2);
    auto* minutes =
        panel.add(make<SkLabelExtHTML>(text::fill(text::offlineMinutes, 0), richText(10)), {.tag = minutesTag});
    bottom = placeUnder(panel, minutes, bottom - 2, 25);
    bottom = addDivider(panel, bottom - 2, 4);

    auto* rows = panel.add(make<Node>(), {.tag = optionsTag});
    rows->setSize({optionSize.width, optionSize.height * options});
    // The holder is 3 times 55 = 165 high, plus a gap of 2, so a bottom of 200 becomes 33.
    bottom -= 2 + rows->height();
    rows->setPosition({0, bottom});
    for (int option = 0; option < options; ++option) {
        // Option 0 is on top: the rows stand at 110, 55 and 0 within the holder. The tag is what
        // offlineButton and updateOfflineExpPanel look rows up by.
        rows->add(getOfflineExpCellNode(option),
                  {.at = {0, rows->height() - (option + 1) * optionSize.height}, .tag = option});
    }
    auto* note = panel.add(make<SkLabelExtHTML>(text::offlineGoldHint, richText(10, color::red)), {.tag = 6});
    bottom = placeUnder(panel, note, bottom - 2, 30);
    // Each VIP level adds a tenth: level 3 gives 1.3, and level 0 gives 1. The divisor is 10.0
    // since whole numbers would lose the fraction.
    auto* vip = panel.add(
        make<SkLabelExtHTML>(text::fill(text::vipExperienceMultiple, vipLevel() / 10.0 + 1), richText(12)), {.tag = 7});
    placeUnder(panel, vip, bottom - 2);
}

// Makes a row with no experience and a disabled button; updateOfflineExpPanel later changes its
// amount and button in place, found by their tags.
Node* GameRewardRecieve::getOfflineExpCellNode(int option) {
    auto* row = make<Node>();
    row->setSize(optionSize);
    Sprite* picture = row->add(getSprite(npic(1635 + option)),
                               {.at = {40, 10}, .anchor = anchor::bottomLeft, .tag = optionPictureTag});
    // A missing picture counts as having no width, and the text is then centred at half the row's
    // height, 27.5.
    const float pictureRight = picture ? 40 + picture->width() : 40;
    const float pictureMiddle = picture ? 10 + picture->height() / 2 : optionSize.height / 2;
    auto* amount = row->add(make<SkLabelExtHTML>(offlineAmount(0, option), richText(10)), {.tag = optionTextTag});
    placeCorner(amount, {pictureRight + 5, pictureMiddle - amount->height() / 2});
    auto* label = row->add(make<SkLabelExtHTML>(text::recoverExperience, richText(12)), {.tag = optionLabelTag});
    placeCorner(label, {45, optionSize.height - 2 - label->height()});
    if (Sprite* line = getSprite(npic(1062))) {
        row->add(line, {.at = {optionSize.width / 2, 0}, .anchor = anchor::bottom, .tag = optionDividerTag});
    }
    // The factor sent is 1, 2 or 4. It must keep step with the doubling in offlineAmount, or the
    // row would show another amount than it asks for.
    const int factor = 1 << option;
    SkButton* take = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1626, 1654),
                                         [factor] { GameApp::sendCommand(offlineClaim, 0, factor); });
    take->setDisable(true);
    row->add(take, {.at = {optionSize.width - 40 - take->width() / 2, 12 + take->height() / 2}, .tag = 1000 + option});
    return row;
}

// Walks from panel to holder to row to button, and gives null as soon as one is missing, as on the
// other tabs.
SkButton* GameRewardRecieve::offlineButton(int option) const {
    Node* rows = offlinePanel_ ? offlinePanel_->child(optionsTag) : nullptr;
    Node* row = rows ? rows->child(option) : nullptr;
    return row ? row->childAs<SkButton>(1000 + option) : nullptr;
}

// Needs both the shown tab and a record, since a reply may come after the tab has been left. The
// nodes are changed in place.
void GameRewardRecieve::updateOfflineExpPanel() {
    if (!offlinePanel_ || !offline_) return;
    if (auto* minutes = offlinePanel_->childAs<SkLabelExtHTML>(minutesTag)) {
        minutes->setString(text::fill(text::offlineMinutes, offline_->Minutes));
    }
    Node* rows = offlinePanel_->child(optionsTag);
    for (int option = 0; option < options && rows; ++option) {
        Node* row = rows->child(option);
        if (!row) continue;
        if (auto* amount = row->childAs<SkLabelExtHTML>(optionTextTag))
            amount->setString(offlineAmount(offline_->Exp, option));
        SkButton* take = row->childAs<SkButton>(1000 + option);
        if (!take) continue;
        if (offline_->Claimed != 0) recaption(*take, ButtonLook::accept, ButtonCaptions::pair(1626, 1656));
        // One claim closes all three options; with no experience earned there is nothing to claim
        // either.
        take->setDisable(offline_->Exp == 0 || offline_->Claimed != 0);
    }
}

void GameRewardRecieve::onGetVipExpGiftCallBack(BuffPacket& packet) {
    // emplace starts from a fresh record, so nothing of an earlier reply stays. The reads follow
    // the packet: the claimed byte, the minutes, then the experience.
    OfflineExpInfo& info = offline_.emplace();
    info.Claimed = packet.ReadInt8();
    info.Minutes = packet.ReadInt32();
    info.Exp = packet.ReadInt32();
    updateOfflineExpPanel();
}

void GameRewardRecieve::onGetVipExpGetCallBack(BuffPacket& packet) {
    // A zero in the first byte leaves the record and the buttons as they are.
    if (packet.ReadInt8() == 0 || !offline_) return;
    offline_->Claimed = 1;
    updateOfflineExpPanel();
}

// The growth fund.

void GameRewardRecieve::makeGrowupFundsPanel() {
    Node& panel = *tabPanel_;
    // The box's centre is at 266 - 10 - 43 = 213, so its bottom is at 170.
    const Point boxCentre{tabPanelSize.width / 2, tabPanelSize.height - 10 - fundBoxSize.height / 2};
    panel.add(makePanel(Panel::sheet, fundBoxSize), {.at = boxCentre, .tag = 0});
    fundTitle_ = panel.add(make<Node>(), {.at = boxCentre, .anchor = anchor::center, .tag = 1});
    fundTitle_->setSize(fundBoxSize);
    fundTitle_->add(makeGoodsForm(nullptr),
                    {.at = {45, GoodsCell::side / 2 + 25}, .anchor = anchor::center, .tag = priceCellTag});
    fundTitle_->add(make<SkLabelExtHTML>(text::growthFund, richText(14)),
                    {.at = {45, 20}, .anchor = anchor::top, .tag = 1});
    fundTitle_->add(make<SkLabelExtHTML>(text::growthFundHint, richText(14, color::white, 168)),
                    {.at = {75, 76}, .anchor = anchor::topLeft, .tag = 2});
    fundBuy_ = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1318), [this] {
        // The purchase needs the fund's id, so a press before the first reply does nothing.
        if (fund_) askAndWait(fundPurchase, fund_->FundID, 0);
    });
    fundTitle_->add(fundBuy_,
                    {.at = {fundBoxSize.width - 20 - fundBuy_->width() / 2, 10 + fundBuy_->height() / 2}, .tag = 3});

    // The list hangs straight under the box: its bottom is at 170 - 150 = 20.
    fundList_ = panel.add(make<ScrollList>(ScrollListOptions{.size = fundListView}),
                          {.at = {15, boxCentre.y - fundBoxSize.height / 2 - fundListView.height}, .tag = 2});
    std::vector<Node*> rows;
    for (int row = 0; row < placeholderFundRows; ++row) rows.push_back(getGrowupTableNode(nullptr, row));
    fundList_->setRows(rows);
}

// Makes one level's row, or a placeholder when the level is null: level 0, no goods and a disabled
// button. The row's place goes into the button and is what the command sends, so rows must stay in
// the order of Levels.
Node* GameRewardRecieve::getGrowupTableNode(const FundLevelInfo* level, int row) {
    auto* node = make<Node>();
    node->setSize(fundRowSize);
    // The rows lie on the window's light backing rather than on a dark sheet, so their text is dark like the VIP
    // tab's note on the same backing.
    auto* reach = node->add(
        make<SkLabelExtHTML>(text::fill(text::reachLevel, level ? level->Level : 0), richText(10, color::black)),
        {.tag = fundLevelTag});
    placeCorner(reach, {10, 54 - reach->height()});
    node->add(makeGoodsForm(level ? &level->Goods : nullptr),
              {.at = {100, 32}, .anchor = anchor::center, .tag = fundGoodsTag});
    const int8_t state = level ? level->State : int8_t{FundLevelInfo::notReached};
    SkButton* receive =
        makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1563, fundDisabledCaption(state)), [this, row] {
            // The fund's id is read at the press, not when the row is made, so it belongs to the
            // latest reply.
            if (!fund_) return;
            GameGc::show(msg::levelFundGet);
            GameApp::send_FundLevelGet(fund_->FundID, static_cast<int8_t>(row));
        });
    // State 1 alone opens the button; levels not reached or already received keep it shut.
    receive->setDisable(state != FundLevelInfo::receivable);
    node->add(receive,
              {.at = {fundRowSize.width - 20 - receive->width() / 2, fundRowSize.height / 2}, .tag = fundButtonTag});
    node->add(getSprite(npic(1062)), {.at = {fundRowSize.width / 2, 0}, .anchor = anchor::bottom, .tag = fundLineTag});
    return node;
}

void GameRewardRecieve::updateGrowupTitleIcon() {
    if (!fundTitle_ || !fund_) return;
    // The old cell must go first, or two cells would lie on one spot under one tag.
    fundTitle_->removeTagged(priceCellTag);
    fundTitle_->add(makeGoodsForm(&fund_->PriceGoods),
                    {.at = {45, GoodsCell::side / 2 + 25}, .anchor = anchor::center, .tag = priceCellTag});
}

void GameRewardRecieve::updateGrowupTablePanel() {
    if (!fundList_ || !fund_) return;
    std::vector<Node*> rows;
    for (size_t row = 0; row < fund_->Levels.size(); ++row) {
        rows.push_back(getGrowupTableNode(&fund_->Levels[row], static_cast<int>(row)));
    }
    fundList_->setRows(rows);
}

// The record changes even with the tab closed; the button, if there is one, is changed in place. A
// place outside Levels, negative ones included, is ignored.
void GameRewardRecieve::updateGrowupTableNodeWith(int row) {
    if (!fund_ || row < 0 || row >= static_cast<int>(fund_->Levels.size())) return;
    // Received, whatever the row said before.
    fund_->Levels[static_cast<size_t>(row)].State = 2;
    if (SkButton* receive = fundButton(row)) {
        recaption(*receive, ButtonLook::plain, ButtonCaptions::pair(1563, 1656));
        receive->setDisable(true);
    }
}

Node* GameRewardRecieve::fundRow(int row) const {
    return fundList_ ? fundList_->row(row) : nullptr;
}

SkButton* GameRewardRecieve::fundButton(int row) const {
    Node* node = fundRow(row);
    return node ? node->childAs<SkButton>(fundButtonTag) : nullptr;
}

void GameRewardRecieve::onGetFundLevelCallBack(BuffPacket& packet) {
    fund_ = GrowupFundInfo::read(packet);
    updateGrowupTitleIcon();
    updateGrowupTablePanel();
}

void GameRewardRecieve::onGetFundLevelGetCallBack(BuffPacket& packet) {
    updateGrowupTableNodeWith(packet.ReadInt8());
}

// VIP gifts.

void GameRewardRecieve::makeVipGiftPanel() {
    Node& panel = *tabPanel_;
    // The box is 145 high from a top of 256, so its bottom is at 111 and the hint starts there.
    const float boxTop = tabPanelSize.height - 10;
    panel.add(makePanel(Panel::sheet, vipBoxSize),
              {.at = {tabPanelSize.width / 2, boxTop - vipBoxSize.height / 2}, .tag = 0});
    Sprite* title =
        panel.add(getSprite(npic(1932)),
                  {.at = {tabPanelSize.width / 2, tabPanelSize.height - 14}, .anchor = anchor::top, .tag = 1});
    const float titleBottom = tabPanelSize.height - 14 - (title ? title->height() : 0);
    const float dividerBottom = addDivider(panel, titleBottom - 2, 2);
    vipGifts_ = panel.add(make<CellGrid>(CellGridOptions{.width = vipGiftView.width,
                                                         .viewHeight = vipGiftView.height,
                                                         .onTap = [this](int index) { onTapVipGoods(false, index); }}),
                          {.at = {15, dividerBottom - 2 - vipGiftView.height}, .tag = 3});
    auto* hint = panel.add(make<SkLabelExtHTML>(text::vipExtraDrawHint, richText(10, color::black, 300)), {.tag = 4});
    // The wrapped hint's height sets the rest: at 24 high its bottom is at 87 and the rewards' at
    // 32, where the button's top meets it.
    const float hintBottom = placeUnder(panel, hint, boxTop - vipBoxSize.height, 15);
    vipRewards_ = panel.add(make<CellGrid>(CellGridOptions{.width = vipGiftView.width,
                                                           .viewHeight = vipRewardHeight,
                                                           .columns = 4,
                                                           .onTap = [this](int index) { onTapVipGoods(true, index); }}),
                            {.at = {15, hintBottom - vipRewardHeight}, .tag = 5});
    // Hidden until onGetVipGiftCallBack shows it; a new visit to the tab hides it again, though
    // the goods are kept.
    vipRewards_->setVisible(false);
    // The level picks just the caption here; what a press does is decided at the press.
    const bool member = vipLevel() > 0;
    vipDraw_ = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(member ? 1632 : 1250, 1656),
                                   [this] { onSelectReChargeBtnCallBack(); });
    panel.add(vipDraw_,
              {.at = {tabPanelSize.width / 2, hintBottom - vipRewardHeight - vipDraw_->height() / 2}, .tag = 6});
    upDateVipGiftTablePanel();
    upDateVipRewardTablePanel();
}

void GameRewardRecieve::upDateVipGiftTablePanel() {
    if (!vipGifts_) return;
    std::vector<Node*> cells;
    // An empty list has two meanings: no view has come, which draws ten empty cells, or a view
    // came without goods, which leaves the grid empty.
    if (VipGiftViewVtr_.empty() && !vipDrawnKnown_) {
        for (int cell = 0; cell < placeholderVipGifts; ++cell) cells.push_back(makeGoodsForm(nullptr));
    }
    for (const CommonGoodsInfo& goods : VipGiftViewVtr_) cells.push_back(makeGoodsForm(&goods));
    vipGifts_->setCells(cells);
}

void GameRewardRecieve::upDateVipRewardTablePanel() {
    if (!vipRewards_) return;
    std::vector<Node*> cells;
    if (VipGiftRewardVtr_.empty()) {
        for (int cell = 0; cell < placeholderVipRewards; ++cell) cells.push_back(makeGoodsForm(nullptr));
    }
    for (const CommonGoodsInfo& goods : VipGiftRewardVtr_) cells.push_back(makeGoodsForm(&goods));
    vipRewards_->setCells(cells);
}

// A made draw disables the button, whose disabled picture was set when it was made. Otherwise the
// caption follows the VIP level of the moment, which may have changed since the panel was drawn.
void GameRewardRecieve::upDateVipRewardBtn(bool drawn) {
    if (!vipDraw_) return;
    if (drawn) {
        vipDraw_->setDisable(true);
        return;
    }
    recaption(*vipDraw_, ButtonLook::plain, ButtonCaptions::pair(vipLevel() > 0 ? 1632 : 1250, 1656));
}

// The button has two uses, by VIP level: from 1 up it draws, at 0 it opens the VIP window on its
// privileges page.
void GameRewardRecieve::onSelectReChargeBtnCallBack() {
    if (vipLevel() > 0) {
        GameGc::show(msg::vipGiftList);
        GameApp::send_Vip_Gift();
        return;
    }
    openNestedVip(*this, VipPage::privileges);
}

void GameRewardRecieve::onTapVipGoods(bool rewards, int index) {
    const std::vector<CommonGoodsInfo>& goods = rewards ? VipGiftRewardVtr_ : VipGiftViewVtr_;
    CellGrid* grid = rewards ? vipRewards_ : vipGifts_;
    CellGrid* other = rewards ? vipGifts_ : vipRewards_;
    // A tap on an empty placeholder has no goods at its index and is dropped.
    if (!grid || index >= static_cast<int>(goods.size())) return;
    // One goods is chosen over both grids.
    grid->select(index);
    if (other) other->select(-1);
    askItemDetails(goods[static_cast<size_t>(index)]);
}

void GameRewardRecieve::onGetVipGiftViewCallBack(BuffPacket& packet) {
    vipDrawn_ = packet.ReadInt8() != 0;
    // Must be set before the table is drawn, which reads it to tell an empty view from none.
    vipDrawnKnown_ = true;
    VipGiftViewVtr_ = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        CommonGoodsInfo goods = CommonGoodsInfo::readFull(in);
        goods.kind = CommonGoodsInfo::itemKind;
        return goods;
    });
    upDateVipGiftTablePanel();
    upDateVipRewardBtn(vipDrawn_);
}

void GameRewardRecieve::onGetVipGiftCallBack(BuffPacket& packet) {
    // The goods precede the flag in this reply, the other way round from the view's, so the list
    // must be read in full before vipDrawn_.
    VipGiftRewardVtr_ = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        CommonGoodsInfo goods = CommonGoodsInfo::readFull(in);
        goods.kind = CommonGoodsInfo::itemKind;
        return goods;
    });
    vipDrawn_ = packet.ReadInt8() != 0;
    if (vipRewards_) vipRewards_->setVisible(true);
    upDateVipRewardTablePanel();
    upDateVipRewardBtn(vipDrawn_);
}

// The gift code.

void GameRewardRecieve::makeGiftReceivePanel() {
    Node& panel = *tabPanel_;
    const Point middle = tabPanelSize.center();
    panel.add(getSprite(npic(1622)), {.at = middle, .tag = 0});
    codeField_ = make<SkTextFieldExt>(TextFieldOptions{.background = npic(1638), .priority = priority::window});
    panel.add(codeField_, {.at = {middle.x - codeField_->width() / 2, middle.y}, .tag = 1});
    codeButton_ =
        makeCaptionedButton(ButtonLook::plain, {.normal = npic(1629)}, [this] { onSelectReceiveGiftBtnCallBack(); });
    panel.add(codeButton_, {.at = middle - Point{0, 40}, .tag = 2});
    Node* box = panel.add(makePanel(Panel::content, {200, 60}), {.at = middle + Point{0, 70}, .tag = 3});
    auto* hint = box->add(make<SkLabelExtHTML>(text::giftCodeHint, RichTextStyle{.size = 12,
                                                                                 .color = color::white,
                                                                                 .outline = {76, 33, 13},
                                                                                 .wrap = {192, 0},
                                                                                 .priority = 0,
                                                                                 .swallows = true}),
                          {.tag = 3});
    placeCorner(hint, {4, (box->height() - hint->height()) / 2});
}

void GameRewardRecieve::onSelectReceiveGiftBtnCallBack() {
    if (!codeField_) return;
    // The length is counted in bytes, not characters: in UTF-8, 39 Chinese characters of three
    // bytes fill the 117. That leaves ten of the command's 127 bytes for the rest.
    const std::string& code = codeField_->getTextFieldString();
    // A code that would not fit the command, or that would add arguments to it, is not sent.
    if (code.size() > longestCode || !GameApp::sendCommand(giftCodeCommand, 0, TypedText{code})) {
        // Shown for both refusals: a code that is too long never reaches sendCommand, and a false
        // from sendCommand means that it was not sent.
        GamePopUp::toast(refusedCode);
    }
}

}  // namespace nimbo
