#include "rewards/welfare/GameWelfare.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "core/wire/Outcome.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/FeatureSeams.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{420, 296};
constexpr Size bodySize{frameSize.width - 14, frameSize.height - 44};
constexpr Size offlinePanelSize{128, 244}, rewardPanelSize{268, 244};
constexpr Size optionSize{offlinePanelSize.width, 55};
constexpr float goodsAreaHeight = 110;
constexpr Size vipTableSize{240, 55};
constexpr int goodsPerRow = 5;

ButtonCaptions takeCaptions(bool received) {
    return ButtonCaptions::pair(1626, received ? 1656 : 1654);
}

ButtonCaptions vipCaptions() {
    return ownVipLevel() > 0 ? ButtonCaptions{.normal = npic(1632), .pressed = npic(1633), .disabled = npic(1656)}
                             : ButtonCaptions{.normal = npic(1250), .pressed = npic(1251), .disabled = npic(1251)};
}

std::vector<Node*> goodsCells(const std::vector<CommonGoodsInfo>& goods) {
    std::vector<Node*> cells;
    for (const CommonGoodsInfo& each : goods) cells.push_back(make<GoodsCell>(GoodsLook::ofIcon(each)));
    return cells;
}

}  // namespace

GameWelfare::GameWelfare() : events_(*this) {
    claimTouches(priority::window);
    onReply(msg::offlineView, &GameWelfare::onGetVipExpGiftCallBack);
    onReply(msg::offlineClaim, &GameWelfare::onGetVipExpGetCallBack);
    onReply(msg::vipGiftList, &GameWelfare::onGetVipGiftCallBack);
    onReply(msg::vipGiftGet, &GameWelfare::onGetVipGiftGetCallBack);
    onReply(msg::announcement, &GameWelfare::onGetUpdateInsCallBack);
}

void GameWelfare::gameInit() {
    addVeil();
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .title = npic(1620), .inner = bodySize, .onClose = [this] { close(); }});
    const Node& inner = frame_->inner();
    body_ = frame_->add(make<Node>(), {.z = 3, .tag = 3});
    body_->setSize(bodySize);
    body_->setPosition(frame_->toLocal(inner.worldBounds().origin));
    tabs_ = frame_->add(make<TabBar>(TabBarOptions{.captions = {Tab(1643, 1644, 1642), Tab(1646, 1647, 1645)},
                                                   .look = TabLook::wide,
                                                   .onSelect = [this](int tab) { onSelectSignCallback(tab); }}),
                        {.at = {14, frameSize.height - 14 - 24}, .z = 2, .tag = 2});
    // The opener asks for the page's view.
    makeWelfareReceivePanel();
}

void GameWelfare::showPage(int page) {
    onSelectSignCallback(page);
}

void GameWelfare::onSelectSignCallback(int tab) {
    clearMemory();
    body_->removeChildren();
    switch (tab) {
        case 0:
            page_ = WelfarePage::welfare;
            makeWelfareReceivePanel();
            askAndWait(msg::offlineView);
            break;
        case 1:
            page_ = WelfarePage::giftCode;
            makeGiftReceivePanel();
            break;
        case 2:
            page_ = WelfarePage::newestEvents;
            events_.request();
            break;
        default: break;
    }
}

void GameWelfare::clearMemory() {
    receiveInfo_.reset();
    WelfareVtr_.clear();
    VipWelfareVtr_.clear();
    events_.forget();
    minutes_ = nullptr;
    rows_ = {};
    goodsArea_ = vipPlate_ = nullptr;
    welfareTable_ = vipGiftTable_ = nullptr;
    vipButton_ = nullptr;
    field_ = nullptr;
    codeButton_ = nullptr;
}

// The welfare page.

void GameWelfare::makeWelfareReceivePanel() {
    Node* offline = body_->add(makePanel(Panel::content, offlinePanelSize),
                               {.at = {4 + offlinePanelSize.width / 2, bodySize.height / 2}, .tag = 0});
    float top = offlinePanelSize.height - 4;
    if (Sprite* title = offline->add(getSprite(npic(1624)), {.tag = 0})) {
        title->setPosition({offlinePanelSize.width / 2, top - title->height() / 2});
        top -= title->height() + 2;
    }
    minutes_ = offline->add(make<SkLabelExtHTML>(text::fill(text::offlineMinutes, 0),
                                                 RichTextStyle{.size = 10, .wrap = {offlinePanelSize.width - 20, 0}}),
                            {.tag = 1});
    placeCorner(minutes_, {10, top - minutes_->height()});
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
    if (vipPlate_) {
        vipPlate_->setPosition({rewardPanelSize.width / 2, 4 + vipPlate_->height() / 2});
        auto* hint = vipPlate_->add(
            make<SkLabelExtHTML>(
                text::vipExtraDrawHint,
                RichTextStyle{
                    .size = 10, .color = color::black, .wrap = {vipPlate_->width() - 16, 0}, .align = Align::center}),
            {.tag = 0});
        placeCorner(hint, {8, vipPlate_->height() - 2 - hint->height()});
        vipButton_ = makeCaptionedButton(ButtonLook::plain, vipCaptions(), [this] { onSelectReChargeBtnCallBack(); });
        vipPlate_->add(vipButton_, {.at = {vipPlate_->width() / 2, 4 + vipButton_->height() / 2}, .tag = 2});
    }
    makeWelfareMiddleBgPanel();
    makeWelfareRightPanel();
}

Node* GameWelfare::getLeftCellNode(int option) {
    auto* row = make<Node>();
    row->setSize(optionSize);
    OptionRow& shown = rows_[static_cast<size_t>(option)];
    Sprite* picture = row->add(getSprite(npic(1635 + option)), {.tag = 0});
    float right = 20;
    if (picture) {
        picture->setPosition({20 + picture->width() / 2, optionSize.height - 2 - picture->height() / 2});
        right += picture->width() + 2;
    }
    shown.experience =
        row->add(make<SkLabelExtHTML>(offlineExperienceText(0, option), RichTextStyle{.size = 10}), {.tag = 1});
    placeCorner(shown.experience, {right, optionSize.height - 2 - shown.experience->height()});
    if (Node* line = makeDivider(optionSize.width - 8)) row->add(line, {.at = {optionSize.width / 2, 0}, .tag = 2});
    auto* vip = row->add(
        make<SkLabelExtHTML>(text::fill(text::vipExperienceMultiple, ownVipLevel() / 10.0 + 1),
                             RichTextStyle{.size = 8, .wrap = {optionSize.width - 4, 0}, .align = Align::center}),
        {.tag = 3});
    placeCorner(vip, {2, 28});
    shown.take = makeCaptionedButton(ButtonLook::accept, takeCaptions(false),
                                     [this, option] { onSelectReceiveOfflineExpBtnCallBack(option); });
    shown.take->setDisable(true);
    row->add(shown.take, {.at = {optionSize.width / 2, 3 + shown.take->height() / 2}, .tag = 1000 + option});
    return row;
}

void GameWelfare::makeWelfareMiddleBgPanel() {
    if (!goodsArea_) return;
    discard(welfareTable_);
    welfareTable_ = goodsArea_->add(
        make<CellGrid>(CellGridOptions{
            .width = goodsArea_->width(),
            .viewHeight = goodsAreaHeight,
            .columns = goodsPerRow,
            .onTap = [this](int index) { chooseGoods(*welfareTable_, vipGiftTable_, WelfareVtr_, index); }}),
        {.tag = 0});
    welfareTable_->setCells(goodsCells(WelfareVtr_));
}

void GameWelfare::makeWelfareRightPanel() {
    if (!vipPlate_) return;
    discard(vipGiftTable_);
    // One row, as many columns as goods, spread evenly across the table.
    vipGiftTable_ = vipPlate_->add(
        make<CellGrid>(CellGridOptions{
            .width = vipTableSize.width,
            .viewHeight = vipTableSize.height,
            .columns = std::max(static_cast<int>(VipWelfareVtr_.size()), 1),
            .onTap = [this](int index) { chooseGoods(*vipGiftTable_, welfareTable_, VipWelfareVtr_, index); }}),
        {.at = vipPlate_->size().center() - vipTableSize.center(), .tag = 1});
    vipGiftTable_->setCells(goodsCells(VipWelfareVtr_));
}

void GameWelfare::updateLeftAndRightPanel() {
    if (!receiveInfo_ || page_ != WelfarePage::welfare || !minutes_) return;
    const WelfareReceiveInfo& info = *receiveInfo_;
    minutes_->setString(text::fill(text::offlineMinutes, info.offlineMinutes));
    for (int option = 0; option < offlineOptions; ++option) {
        const OptionRow& row = rows_[static_cast<size_t>(option)];
        row.experience->setString(offlineExperienceText(info.offlineExp, option));
        if (info.offlineReceived) recaption(*row.take, ButtonLook::accept, takeCaptions(true));
        row.take->setDisable(info.offlineReceived || info.offlineExp == 0);
    }
    if (vipButton_ && info.vipGiftTaken) vipButton_->setDisable(true);
}

void GameWelfare::onGetVipExpGiftCallBack(const WelfareView& view) {
    receiveInfo_ = view.info;
    // A second view is the day as it is now, never more goods.
    WelfareVtr_ = view.goods;
    if (page_ != WelfarePage::welfare) return;
    makeWelfareMiddleBgPanel();
    updateLeftAndRightPanel();
}

void GameWelfare::onGetVipExpGetCallBack(const Outcome& claim) {
    if (!claim.success || !receiveInfo_) return;
    receiveInfo_->offlineReceived = true;
    updateLeftAndRightPanel();
}

void GameWelfare::onGetVipGiftCallBack(const VipGiftDraw& draw) {
    // Each draw of the day adds to the goods drawn, until the page is chosen again.
    VipWelfareVtr_.insert(VipWelfareVtr_.end(), draw.goods.begin(), draw.goods.end());
    if (page_ != WelfarePage::welfare) return;
    makeWelfareRightPanel();
    if (draw.drawn && vipButton_) vipButton_->setDisable(true);
}

void GameWelfare::onGetVipGiftGetCallBack() {
    // Nothing to read: the reply only takes the wait down.
}

void GameWelfare::onGetUpdateInsCallBack(const WelfareAnnouncement&) {
    // No page shows the announcement.
}

void GameWelfare::onSelectReceiveOfflineExpBtnCallBack(int option) {
    if (option < 0 || option >= offlineOptions) return;
    GameApp::sendCommand(msg::offlineClaim, 0, 1 << option);
}

void GameWelfare::onSelectReChargeBtnCallBack() {
    if (ownVipLevel() > 0) {
        askAndWait(msg::vipGiftList, &GameApp::send_Vip_Gift);
        return;
    }
    openNestedVip(*this, VipPage::recharge);
}

// The gift-code page.

void GameWelfare::makeGiftReceivePanel() {
    const Point middle = bodySize.center();
    body_->add(getSprite(npic(1622)), {.at = middle, .tag = 0});
    field_ = make<SkTextFieldExt>(TextFieldOptions{.background = npic(1638), .priority = priority::window});
    body_->add(field_, {.at = {middle.x - field_->width() / 2, middle.y}, .tag = 2});
    codeButton_ =
        makeCaptionedButton(ButtonLook::plain, {.normal = npic(1629)}, [this] { onSelectReceiveGiftBtnCallBack(); });
    body_->add(codeButton_, {.at = middle - Point{0, 40}, .tag = 3});
    Node* box = body_->add(makePanel(Panel::content, {200, 60}), {.at = middle + Point{0, 70}, .tag = 4});
    auto* hint = box->add(make<SkLabelExtHTML>(text::giftCodeHint, RichTextStyle{.size = 10, .wrap = {192, 0}}));
    placeCorner(hint, {4, (box->height() - hint->height()) / 2});
}

void GameWelfare::onSelectReceiveGiftBtnCallBack() {
    if (page_ != WelfarePage::giftCode || !field_) return;
    sendGiftCode(field_->getTextFieldString());
}

// What tests and lessons look at.

SkLabelExtHTML* GameWelfare::minutesText() const {
    return page_ == WelfarePage::welfare ? minutes_ : nullptr;
}

SkLabelExtHTML* GameWelfare::experienceText(int option) const {
    if (page_ != WelfarePage::welfare || option < 0 || option >= offlineOptions) return nullptr;
    return rows_[static_cast<size_t>(option)].experience;
}

SkButton* GameWelfare::offlineButton(int option) const {
    if (page_ != WelfarePage::welfare || option < 0 || option >= offlineOptions) return nullptr;
    return rows_[static_cast<size_t>(option)].take;
}

CellGrid* GameWelfare::welfareTable() const {
    return page_ == WelfarePage::welfare ? welfareTable_ : nullptr;
}

CellGrid* GameWelfare::vipGiftTable() const {
    return page_ == WelfarePage::welfare ? vipGiftTable_ : nullptr;
}

SkButton* GameWelfare::vipButton() const {
    return page_ == WelfarePage::welfare ? vipButton_ : nullptr;
}

SkTextFieldExt* GameWelfare::codeField() const {
    return page_ == WelfarePage::giftCode ? field_ : nullptr;
}

SkButton* GameWelfare::codeButton() const {
    return page_ == WelfarePage::giftCode ? codeButton_ : nullptr;
}

}  // namespace nimbo
