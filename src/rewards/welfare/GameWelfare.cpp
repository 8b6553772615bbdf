/*
 * Runs a window whose pages are built one at a time inside body_. Choosing a page clears the
 * stored data and the old nodes, notes the new page in page_, then builds its panel or hands over
 * to events_. Replies store their data first and then refresh the welfare panel, but only if
 * welfarePanel() still finds it open, so an answer that comes after a change of page draws
 * nothing.
 */
#include "rewards/welfare/GameWelfare.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "core/wire/Outcome.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"
#include "rewards/welfare/WelfarePanel.h"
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
// Gives a body of 406 by 252.
constexpr Size bodySize{frameSize.width - 14, frameSize.height - 44};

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
    // The body is a child of the frame, not of its inner panel, so the inner panel's world origin
    // is turned into the frame's own coordinates to lay one over the other.
    body_->setPosition(frame_->toLocal(inner.worldBounds().origin));
    // Two captions give the tabs 0 and 1; page 2 has none and is reached through showPage.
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
    // Cleared before the new panel is made, so that the welfare page starts with empty lists
    // rather than the goods of its last visit.
    clearMemory();
    body_->removeChildren();
    switch (tab) {
        case 0:
            page_ = WelfarePage::welfare;
            makeWelfareReceivePanel();
            // Asked for once the panel stands, so that the reply has a page to fill.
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
    // With this empty, a claim's reply that arrives after a change of page is dropped until a new
    // view comes.
    receiveInfo_.reset();
    WelfareVtr_.clear();
    VipWelfareVtr_.clear();
    events_.forget();
}

// The welfare page.

void GameWelfare::makeWelfareReceivePanel() {
    // The panel is given both goods lists here, and its show calls for goods pass none. Handlers
    // therefore update these members first and call the panel after.
    pageNode_ = body_->add(make<WelfarePanel>(
        WelfareVtr_, VipWelfareVtr_,
        WelfarePanel::Actions{.take = [this](int option) { onSelectReceiveOfflineExpBtnCallBack(option); },
                              .vip = [this] { onSelectReChargeBtnCallBack(); }}));
}

void GameWelfare::makeGiftReceivePanel() {
    pageNode_ = body_->add(make<GiftCodePanel>([this] { onSelectReceiveGiftBtnCallBack(); }));
}

void GameWelfare::onGetVipExpGiftCallBack(const WelfareView& view) {
    receiveInfo_ = view.info;
    // A second view is the day as it is now, never more goods.
    WelfareVtr_ = view.goods;
    if (WelfarePanel* panel = welfarePanel()) {
        panel->showGoods();
        // The info is optional: a view without it still refreshes the goods and leaves the rest of
        // the panel alone.
        if (receiveInfo_) panel->show(*receiveInfo_);
    }
}

void GameWelfare::onGetVipExpGetCallBack(const Outcome& claim) {
    if (!claim.success || !receiveInfo_) return;
    // A successful claim is marked in the stored info and drawn from there, without asking for
    // another view.
    receiveInfo_->offlineReceived = true;
    if (WelfarePanel* panel = welfarePanel()) panel->show(*receiveInfo_);
}

void GameWelfare::onGetVipGiftCallBack(const VipGiftDraw& draw) {
    // Each draw of the day adds to the goods drawn, until the page is chosen again.
    VipWelfareVtr_.insert(VipWelfareVtr_.end(), draw.goods.begin(), draw.goods.end());
    WelfarePanel* panel = welfarePanel();
    if (!panel) return;
    // The goods are redrawn on each reply, drawn or not. After draws of 2 and then 3 goods the
    // list holds 5.
    panel->showVipGoods();
    if (draw.drawn) panel->vipDrawn();
}

void GameWelfare::onGetVipGiftGetCallBack() {
    // Nothing to read: the reply only takes the wait down.
}

void GameWelfare::onGetUpdateInsCallBack(const WelfareAnnouncement&) {
    // No page shows the announcement.
}

void GameWelfare::onSelectReceiveOfflineExpBtnCallBack(int option) {
    // Checked before the shift below, since shifting by a negative count is undefined.
    if (option < 0 || option >= offlineOptions) return;
    // The option travels as a single bit: option 0 is sent as 1, option 1 as 2.
    GameApp::sendCommand(msg::offlineClaim, 0, 1 << option);
}

void GameWelfare::onSelectReChargeBtnCallBack() {
    // A player with a VIP level draws the gift, and onGetVipGiftCallBack takes the answer; at
    // level 0 the same button opens the recharge page instead.
    if (ownVipLevel() > 0) {
        askAndWait(msg::vipGiftList, &GameApp::send_Vip_Gift);
        return;
    }
    openNestedVip(*this, VipPage::recharge);
}

// The gift-code page.

void GameWelfare::onSelectReceiveGiftBtnCallBack() {
    if (GiftCodePanel* panel = giftCodePanel()) sendGiftCode(panel->code());
}

// What tests and lessons look at.

WelfarePanel* GameWelfare::welfarePanel() const {
    // page_ is tested before the cast, so pageNode_ is not consulted while another page is open.
    // On the events page, which sets no node here, both panel lookups give null.
    return page_ == WelfarePage::welfare ? dynamic_cast<WelfarePanel*>(pageNode_.get()) : nullptr;
}

GiftCodePanel* GameWelfare::giftCodePanel() const {
    return page_ == WelfarePage::giftCode ? dynamic_cast<GiftCodePanel*>(pageNode_.get()) : nullptr;
}

// This and the other lookups of the welfare page's parts give null while another page is open.
SkLabelExtHTML* GameWelfare::minutesText() const {
    return welfarePanel() ? welfarePanel()->minutesText() : nullptr;
}

SkLabelExtHTML* GameWelfare::experienceText(int option) const {
    return welfarePanel() ? welfarePanel()->experienceText(option) : nullptr;
}

SkButton* GameWelfare::offlineButton(int option) const {
    return welfarePanel() ? welfarePanel()->offlineButton(option) : nullptr;
}

CellGrid* GameWelfare::welfareTable() const {
    return welfarePanel() ? welfarePanel()->welfareTable() : nullptr;
}

CellGrid* GameWelfare::vipGiftTable() const {
    return welfarePanel() ? welfarePanel()->vipGiftTable() : nullptr;
}

SkButton* GameWelfare::vipButton() const {
    return welfarePanel() ? welfarePanel()->vipButton() : nullptr;
}

// The gift-code parts follow the same rule, and are there only while that page is open.
SkTextFieldExt* GameWelfare::codeField() const {
    return giftCodePanel() ? &giftCodePanel()->field() : nullptr;
}

SkButton* GameWelfare::codeButton() const {
    return giftCodePanel() ? &giftCodePanel()->button() : nullptr;
}

Node* GameWelfare::codeTip() const {
    return giftCodePanel() ? giftCodePanel()->tip() : nullptr;
}

}  // namespace nimbo
