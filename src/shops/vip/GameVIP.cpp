/*
 * Runs the VIP window: a title strip with the progress and a toggle, above a body that holds
 * either the privileges or the top-up offers. The view replies are stored in vipView_ and
 * RechargeViewVtr_, and the parts that depend on them are built anew from there. The toggle turns
 * the tab and asks the server, and the reply draws the new page. A tapped offer asks for an order;
 * a payable one goes to the payment SDK and closes the window. gameInit() must have made frame_
 * and strip_ before a reply is drawn.
 */
#include "shops/vip/GameVIP.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/services/Value.h"
#include "shops/vip/VipPrivilegesPage.h"
#include "shops/vip/VipRechargePage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{380, 260};
/// Between the body's panels and the frame's top.
constexpr float stripBottom = 191, stripHeight = 61;
constexpr Size sidePanel{180, 180};
constexpr Size cardSize{sidePanel.width - 10, sidePanel.height};
constexpr int levels = GameVIP::topLevel + 1;

enum StripChild { badgeTag = 0, barTag = 1, linesTag = 2, toggleTag = 4 };
enum FrameChild { stripTag = 20, bodyTag = 21 };

RichTextStyle smallText(float width = 0) {
    return {.size = 10, .color = color::white, .wrap = {width, 0}};
}

StripLabel* levelDigits(int level) {
    return makeNumberFrame("npic/digit04", level);
}

}  // namespace

GameVIP::GameVIP(const WindowArguments& arguments)
    : TabHost(arguments.tab == 1 ? Page::recharge : Page::privileges),
      KSkMenuHandlerPriorityAsButton_(arguments.priority) {
    // On its own it lets the touches it does not use through; inside another window it takes every touch that its
    // controls leave, so none reaches the host's buttons.
    if (KSkMenuHandlerPriorityAsButton_ == priority::window) {
        claimTouches(KSkMenuHandlerPriorityAsButton_);
    } else {
        // create() gives a priority one below its host's, so a window held by one at
        // priority::window comes through here.
        makeModal(KSkMenuHandlerPriorityAsButton_);
    }
    onReply(msg::vipView, &GameVIP::onGetVipViewCallBack);
    onReply(msg::rechargeView, &GameVIP::onGetRechargeViewCallBack);
    onReply(msg::recharge, &GameVIP::onGetRechargeCallBack);
}

GameVIP* GameVIP::create(int hostPriority, Page page) {
    // A lower number is more urgent here. The page is not passed as the tab but waits in turnTo_
    // until gameInit() has drawn the privileges.
    auto* vip = make<GameVIP>(WindowArguments{.priority = hostPriority - 1});
    vip->turnTo_ = page;
    return vip;
}

void GameVIP::gameInit() {
    frame_ = add(make<WindowFrame>(FrameOptions{.size = frameSize,
                                                .title = npic(1249),
                                                .priority = KSkMenuHandlerPriorityAsButton_,
                                                .onClose = [this] { close(); }}),
                 {.at = frameSize.center(), .z = 1});
    strip_ = frame_->add(make<Node>(), {.z = stripTag, .tag = stripTag});
    strip_->setSize({frameSize.width, stripHeight});
    strip_->setPosition({0, stripBottom});
    makeVipBasicPanel();
    placeFrame();
    // Comes after makeVipBasicPanel(), so the privileges stay up while currentTab() already names
    // the new page. For the top-up page it is the reply with the offers that replaces the body; a
    // VIP view only redraws the strip.
    if (turnTo_) setCurType(*std::exchange(turnTo_, std::nullopt));
}

void GameVIP::entered() {
    Window::entered();
    placeFrame();
}

void GameVIP::placeFrame() {
    // Near the top of the screen and across its middle, wherever the window that holds it stands.
    if (frame_) frame_->setPosition(toLocal({windowSize().width / 2, 10 + frameSize.height / 2}));
}

// The kind of page is found from the node drawn and not from currentTab(), which runs ahead of it
// between a turn and the reply. A null page casts to null.
Node* GameVIP::offerCell(int index) const {
    auto* recharge = dynamic_cast<VipRechargePage*>(page_.get());
    return recharge ? recharge->offers().cell(index) : nullptr;
}

PagedGrid* GameVIP::cards() const {
    auto* privileges = dynamic_cast<VipPrivilegesPage*>(page_.get());
    return privileges ? &privileges->cards() : nullptr;
}

Node* GameVIP::currentCard() const {
    auto* privileges = dynamic_cast<VipPrivilegesPage*>(page_.get());
    return privileges ? &privileges->current() : nullptr;
}

// The offers do not depend on the VIP level, so on the top-up page only the strip is redrawn and
// the body is left alone. The privileges' cards do depend on it and are built again.
void GameVIP::onGetVipViewCallBack(const VipViewInfo& view) {
    vipView_ = view;
    if (currentTab() == Page::recharge) {
        makeTitlePanel();
    } else {
        makeVipBasicPanel();
    }
}

void GameVIP::onGetRechargeViewCallBack(const RechargeOffers& offers) {
    RechargeViewVtr_ = offers.offers;
    // On the privileges page the offers wait for the toggle.
    if (currentTab() == Page::recharge) makeVipBasicPanel();
}

void GameVIP::onGetRechargeCallBack(const RechargeOrder& order) {
    IsSending_ = false;
    // The order names the account and the order: it stays out of the log.
    if (!order.payable()) {
        GameGc::disappear();
        return;
    }
    const GameData& data = GameData::getInstance();
    // The role goes over as text, and the nickname is empty while ownPlayer is null. The payment's
    // outcome is not awaited: the window closes right after this call.
    SDKCenter_Android::NimboSdk_Pay(order.amount, order.serverId, std::to_string(order.roleId),
                                    data.ownPlayer ? data.ownPlayer->nickname : std::string(), order.orderId);
    close();
}

void GameVIP::onSelectReChargeBtnCallBack() {
    // The tab turns before the request, because the reply handlers look at currentTab() to choose
    // what to draw. Until the reply the old page and the old toggle stay up.
    if (currentTab() != Page::privileges) {
        turnTo(Page::privileges);
        askAndWait(msg::vipView, &GameApp::send_Vip_View);
    } else {
        turnTo(Page::recharge);
        askAndWait(msg::rechargeView, &GameApp::send_Recharge_CommonView);
    }
}

void GameVIP::notifyForIndex(int current) {
    // The cells are in the order of RechargeViewVtr_, so a tap's index is an index into it once it
    // is in range.
    if (current < 0 || current >= static_cast<int>(RechargeViewVtr_.size())) return;
    // The same offer again asks anew only while the last order has not come.
    if (current == lastOffer_ && !IsSending_) return;
    lastOffer_ = current;
    IsSending_ = true;
    askAndWait(msg::recharge, &GameApp::send_Recharge_Common, 0, RechargeViewVtr_[current].rechargeId);
}

// Replaces both the strip and the body from the state held now. The old page is removed by its
// tag, and page_ is weak, so it does not keep that page alive.
void GameVIP::makeVipBasicPanel() {
    makeTitlePanel();
    frame_->removeTagged(bodyTag);
    page_ = frame_->add(currentTab() == Page::recharge ? makeRechargePage() : makePrivilegesPage(),
                        {.z = bodyTag, .tag = bodyTag});
}

void GameVIP::makeTitlePanel() {
    strip_->removeChildren();
    // Before the first view everything counts as 0: the bar is full at 1 of 1, the line about
    // staying online is left out, and the first line speaks of level 1.
    const VipViewInfo view = vipView_.value_or(VipViewInfo{});
    const float middle = stripHeight / 2;
    if (Sprite* badge = strip_->add(getSprite(npic(1248)), {.at = {40, middle}, .tag = badgeTag})) {
        if (StripLabel* digits = levelDigits(view.vipLevel)) {
            badge->add(digits, {.at = {badge->width() + 2, badge->height() / 2}, .anchor = {0, 0.5f}});
        }
    }
    auto* bar = strip_->add(make<Gauge>(GaugeOptions{.trough = pic(1074), .bar = pic(1075), .textSize = 10}),
                            {.at = {frameSize.width / 2, middle + 16}, .tag = barTag});
    // Nothing more to reach fills the bar.
    bar->setValue(view.rechargeNeed > 0 ? view.rechargeNow : 1, view.rechargeNeed > 0 ? view.rechargeNeed : 1);

    const bool atTop = view.vipLevel >= topLevel;
    // Widened to 64 bits before the subtraction, so the difference of two 32-bit values cannot
    // overflow. At level 2 with 30 of 100 reached, the line names 70 to go and level 3.
    const std::string first = atTop ? std::string(text::vipAtTopLevel)
                                    : text::fill(text::topUpForNextVip, int64_t{view.rechargeNeed} - view.rechargeNow,
                                                 npic(1869), npic(1868), view.vipLevel + 1);
    auto* firstLine = strip_->add(make<SkLabelExtHTML>(first, smallText()), {.tag = linesTag});
    placeCorner(firstLine, {(frameSize.width - firstLine->width()) / 2, middle + 7 - firstLine->height()});
    if (view.vipLevel > 0) {
        const std::string second =
            atTop ? ""
                  : text::fill(text::stayOnlineForNextVip, int64_t{view.onlineNeed} - view.onlineNow, npic(1868),
                               view.vipLevel + 1);
        auto* secondLine = strip_->add(make<SkLabelExtHTML>(second, smallText()), {.tag = linesTag});
        placeCorner(secondLine, {(frameSize.width - secondLine->width()) / 2,
                                 middle + 6 - firstLine->height() - secondLine->height()});
    }

    // The normal picture depends on the tab, so the strip has to be rebuilt with the page.
    // removeChildren() above took the old button, and toggle_ must be set anew.
    toggle_ = makeCaptionedButton(
        ButtonLook::accept, {.normal = npic(currentTab() != Page::privileges ? 1867 : 1250), .pressed = npic(1251)},
        [this] { onSelectReChargeBtnCallBack(); }, KSkMenuHandlerPriorityAsButton_);
    strip_->add(toggle_, {.at = {frameSize.width - 10 - toggle_->width() / 2, middle}, .tag = toggleTag});
}

Node* GameVIP::makeRechargePage() {
    Sprite* probe = getSprite(npic(5150));
    // Must be the size that getRechargeTableCellNode() gives its cells, with the same 170 by 80
    // when the picture is missing, or the grid would not fit them.
    const Size cell = probe ? sizeOf(probe) : Size{170, 80};
    std::vector<Node*> cells;
    for (const rechargeViewInfo& offer : RechargeViewVtr_) cells.push_back(getRechargeTableCellNode(offer));
    return make<VipRechargePage>(frameSize, cells, cell, KSkMenuHandlerPriorityAsButton_,
                                 [this](int index) { notifyForIndex(index); });
}

// The right side gets a card for each level from 0 to 10, and the left a second card of the
// current level, since a node has one place in the scene. At level 3 the right side opens at card
// 4; at level 10, min(11, 10) keeps it at card 10.
Node* GameVIP::makePrivilegesPage() {
    std::vector<Node*> all;
    for (int shown = 0; shown < levels; ++shown) all.push_back(getTableCellNode(shown));
    // The next level's card, or the top one's once it is reached.
    return make<VipPrivilegesPage>(frameSize, sidePanel, getTableCellNode(level()), all,
                                   std::min(level() + 1, topLevel), KSkMenuHandlerPriorityAsButton_);
}

Node* GameVIP::getTableCellNode(int shown) const {
    auto* card = make<Node>();
    card->setSize(cardSize);
    // Until a view comes each card has the reached header. At level 3, card 3 gets picture 1077
    // and card 4 gets 1078.
    const bool reached = !vipView_ || vipView_->vipLevel >= shown;
    if (Sprite* header =
            card->add(getSprite(pic(reached ? 1077 : 1078)), {.at = {cardSize.width / 2 - 12, cardSize.height - 15}})) {
        if (StripLabel* digits = levelDigits(shown))
            header->add(digits, {.at = {42, header->height() / 2}, .anchor = {0, 0.5f}});
    }
    // The list needs an entry for each level, in order from 0, as the level is the index.
    const Value lines = readPropertyList("pic/vipIntroduce.plist").at(static_cast<size_t>(shown));
    // Lines stack downwards from 155: a label 12 high puts its lower corner at 142, and the next
    // one starts from there.
    float y = cardSize.height - 25;
    int tag = 1;
    for (const Value& line : lines.items()) {
        auto* label = card->add(make<SkLabelExtHTML>(line.asString(), smallText(cardSize.width - 10)), {.tag = tag++});
        y -= label->height() + 1;
        placeCorner(label, {5, y});
    }
    return card;
}

Node* GameVIP::getRechargeTableCellNode(const rechargeViewInfo& offer) const {
    auto* cell = make<Node>();
    Sprite* background = getSprite(npic(5150));
    const Size size = background ? sizeOf(background) : Size{170, 80};
    cell->setSize(size);
    cell->add(background, {.at = size.center(), .tag = 0});
    auto* icon = cell->add(make<GoodsCell>(GoodsLook{.picture = propsPicture(offer.iconId)}), {.tag = 1});
    placeCorner(icon, {5, (size.height - GoodsCell::side) / 2});
    if (offer.markFlag != 0) icon->add(getSprite(npic(1861)), {.at = {GoodsCell::side / 2, GoodsCell::side}, .z = 9});
    const float textLeft = 5 + GoodsCell::side + 4;
    auto* name = cell->add(make<SkLabelExtHTML>(offer.goodsName, smallText(60)), {.z = 3, .tag = 3});
    placeCorner(name, {textLeft, size.height - 15 - name->height() / 2});
    // Made after the name because its height follows the name's, with 2 to spare above and below;
    // z 2 keeps it behind the text at 3.
    Node* plate = cell->add(getSkScale9Tile(npic(1859), {64, name->height() + 4}), {.z = 2, .tag = 2});
    placeCorner(plate, {textLeft - 2, name->position().y - 2});
    auto* price = cell->add(make<SkLabelExtHTML>(offer.canBuy != 0 ? text::fill(text::priceInYuan, offer.price)
                                                                   : std::string(text::alreadyBought),
                                                 smallText(40)),
                            {.z = 4, .tag = 4});
    placeCorner(price, {size.width - 40, size.height - 10 - price->height()});
    auto* description = cell->add(make<SkLabelExtHTML>(offer.description, smallText(70)), {.z = 5, .tag = 5});
    placeCorner(description, {textLeft, 30 - description->height()});
    return cell;
}

}  // namespace nimbo
