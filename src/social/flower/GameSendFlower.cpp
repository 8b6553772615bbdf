/*
 * Shows a player's charm, the flowers he has been given and cards of the kinds to send, and sends
 * a flower or offers its purchase. gameInit builds the holders that the reply handlers fill, so it
 * has to run before a reply arrives. onGetPlayerFlowerCallBack clears and refills the window,
 * keeping the flowers in flowerVtr_ and the receiver in playerID_. A card's button looks its
 * flower up there: one still in the bag is sent at once, one that is used up opens
 * GameSendFlowerExt. The flowerSent reply plays the cartoon.
 */
#include "social/flower/GameSendFlower.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/Fill.h"
#include "core/texts/SocialTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "social/flower/GameSendFlowerExt.h"
#include "social/ranking/GameRanking.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/CaptionedButton.h"
#include "windows/FeatureSeams.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size panelSize{480, 290};
constexpr float formHeight = 130;
constexpr Size historySize{298, 122};
/// The receiver's panel is wider than the history's share would leave it, so that "他的魅力值：" and a charm of four
/// digits fit inside it beside the portrait.
constexpr float panelsWidth = 460, rolePanelWidth = 150, roleTextX = 66;
// Row n has its top at 122 - 23n, so five rows fit: the fifth ends at 122 - 4 * 23 - 21 = 9, and a
// sixth would end at -14.
constexpr float historyRowHeight = 21, historyRowPitch = 23;
constexpr Size cardSize{153, 132};
constexpr float cardGap = 2;
constexpr int firstFlowerIcon = 3090;
constexpr int sendButtonTag = 5;
constexpr int8_t flowerGift = 1;
constexpr float flowerSeconds = 2;
/// The links of the window: the charm ranking, and a player named in the history.
constexpr int rankingLinkId = 0, playerLinkId = 1;
constexpr int charmGroup = 0, charmList = 4;

// Plain text takes the defaults; a label whose links are to work passes the window as delegate,
// with priority::window.
RichTextStyle formText(SkLabelExtHTMLDelegate* delegate = nullptr, int priority = priority::window + 2) {
    return {.size = 10, .color = color::black, .priority = priority, .delegate = delegate};
}

/// A player's id as a history line's link carries it; 0 for anything else.
int32_t linkedPlayer(std::string_view value) {
    int32_t id = 0;
    // The whole value has to be a number: "12" gives 12, while "12a", an empty value and one too
    // large for 32 bits give 0. "-5" does parse, so the caller tests for ids under 1.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
    return error == std::errc() && end == value.data() + value.size() ? id : 0;
}

}  // namespace

GameSendFlower::GameSendFlower() {
    makeModal(priority::window);
    onReply(msg::playerFlowers, &GameSendFlower::onGetPlayerFlowerCallBack);
    onReply(msg::flowerSent, &GameSendFlower::onGetSendCharmCallBack);
}

void GameSendFlower::gameInit() {
    frame_ = addWindowFrame(*this, {.size = panelSize,
                                    .title = npic(5253),
                                    .inner = {panelSize.width - 12, panelSize.height - 22},
                                    .innerBottom = 6,
                                    .onClose = [this] { close(); }});
    frame_->setTag(2);
    // The form's bottom lies at 290 - 14 - 130 = 146, clear of the cards, which stand at 9 and
    // reach 9 + 132 = 141.
    const Size form{panelSize.width - 18, formHeight};
    roleForm_ = frame_->add(
        make<Node>(),
        {.at = {panelSize.width / 2, panelSize.height - 14 - form.height}, .anchor = anchor::bottom, .z = 1, .tag = 1});
    roleForm_->setSize(form);
    cards_ = frame_->add(make<Node>(), {.at = {panelSize.width / 2, 9}, .anchor = anchor::bottom, .z = 1, .tag = 2});
    flowerStage_ = add(make<Node>(), {.z = 4, .tag = flowerStageTag});
    flowerStage_->setSize(windowSize());
    makeRoleDetailsForm();
}

Node* GameSendFlower::card(int index) const {
    // Cards are tagged with their flower's index, which is what is looked up here; cards_ may be
    // unset before gameInit.
    return cards_ ? cards_->child(index) : nullptr;
}

SkButton* GameSendFlower::sendButton(int index) const {
    Node* kind = card(index);
    return kind ? kind->childAs<SkButton>(sendButtonTag) : nullptr;
}

void GameSendFlower::makeRoleDetailsForm() {
    // The receiver's panel takes 0 to 150 and the history the other 310, up to 460 of the form's
    // 462.
    const float historyPanelWidth = panelsWidth - rolePanelWidth;
    roleForm_->add(makePanel(Panel::content, {rolePanelWidth, formHeight}),
                   {.at = {rolePanelWidth / 2, formHeight / 2}});
    roleForm_->add(makePanel(Panel::content, {historyPanelWidth, formHeight}),
                   {.at = {rolePanelWidth + historyPanelWidth / 2, formHeight / 2}});
    portraitHolder_ = roleForm_->add(getSprite(npic(1057)), {.at = {roleTextX - 30, 68}, .z = 1, .tag = 1});
    name_ = roleForm_->add(make<SkLabelExtHTML>("", formText()), {.at = {roleTextX, 64}, .z = 1, .tag = 2});
    charm_ = roleForm_->add(make<SkLabelExtHTML>("", formText()), {.at = {roleTextX, 52}, .z = 1, .tag = 3});
    rankingLink_ = roleForm_->add(
        make<SkLabelExtHTML>(text::fill(text::charmRankingLink, "Rank"), formText(this, priority::window)),
        {.at = {roleTextX, 40}, .z = 1, .tag = 4});
    // A few words to go with the flowers: a whisper to the receiver.
    message_ = roleForm_->add(makeCaptionedButton(ButtonLook::accept, {.normal = npic(5254), .pressed = npic(5255)},
                                                  [this] { onMessageButtonCallBack(); }),
                              {.z = 1, .tag = 5});
    message_->setPosition({roleTextX + message_->width() / 2, 18});
    history_ = roleForm_->add(make<Node>(), {.at = {rolePanelWidth + 6, 4}, .z = 1, .tag = 6});
    history_->setSize(historySize);
    // Until the server names the receiver.
    showRole("abcdef", 999, 1);
}

void GameSendFlower::onMessageButtonCallBack() {
    // An id of zero or less names no receiver, and the whisper opener may be unset; in both cases
    // the button does nothing.
    if (playerID_ <= 0) return;
    if (const auto& whisper = featureSeams().openWhisper) whisper(*this, playerID_, receiverName_, priority::dialog);
}

void GameSendFlower::showRole(std::string_view name, int32_t charm, int portrait) {
    receiverName_ = name;
    name_->setString(name);
    charm_->setString(text::fill(text::theirCharm, charm));
    // Without a holder the name and charm are still shown. Otherwise the last portrait is removed
    // first, since this runs again with each player reply and portraits would pile up. Portrait 7
    // is looked up as portrait_07.
    if (!portraitHolder_) return;
    portraitHolder_->removeChildren();
    addCentered(portraitHolder_, getSprite(fmt::format("portrait/portrait_{:02d}", portrait)));
}

Node* GameSendFlower::makeRoleDetailsHistoryOne(const std::string& line, bool separator) {
    auto* row = make<Node>();
    row->setSize({historySize.width, historyRowHeight});
    auto* label = row->add(make<SkLabelExtHTML>(line, formText(this, priority::window)));
    label->setPosition({4, historyRowHeight / 2 - label->height() / 2});
    if (separator) row->add(makeDivider(historySize.width), {.at = {historySize.width / 2, 0}});
    return row;
}

Node* GameSendFlower::makeFlowerDetailOne(const FlowerInfo& flower) {
    auto* card = make<Node>();
    card->setSize(cardSize);
    card->add(makePanel(Panel::content, cardSize), {.at = cardSize.center()});
    if (Sprite* frame = card->add(getSprite(npic(1057)), {.at = {41, 105}, .z = 1})) {
        // Index 2 gives icon 3090 + 2 = 3092.
        addCentered(frame, getSprite(fmt::format("props/{}", firstFlowerIcon + flower.index)));
        frame->add(getSprite(npic(5252)), {.at = {frame->width() - 6, frame->height() - 6}, .z = 2});
    }
    // Needs an index that flowerBundles has: the caller stops at drawnKinds before making a card.
    const auto index = static_cast<size_t>(flower.index);
    card->add(
        make<SkLabelExtHTML>(text::flowerBundles[index], RichTextStyle{.size = 10, .priority = priority::window + 2}),
        {.at = {79, 101}, .z = 1});
    const auto line = [&](std::string text, Point at, int tag) {
        card->add(make<SkLabelExtHTML>(text, formText()), {.at = at, .z = 1, .tag = tag});
    };
    line(text::fill(text::ownCharmGain, flower.selfCharm), {79, 86}, 1);
    line(text::fill(text::theirCharmGain, flower.targetCharm), {79, 71}, 2);
    line(text::fill(text::flowerCost, flower.name), {79, 56}, 3);
    line(text::fill(text::flowersLeft, flower.ownedCount), {15, 15}, 4);
    // The kind is captured by value because the button outlives this call's reference; the flower
    // is looked up anew at the click.
    SkButton* send = card->add(makeCaptionedButton(ButtonLook::plain, {.normal = npic(5256), .pressed = npic(5257)},
                                                   [this, kind = flower.index] { onSendFlowerButtonCallBack(kind); }),
                               {.z = 1, .tag = sendButtonTag});
    send->setPosition({cardSize.width - 10 - send->width() / 2, 10 + send->height() / 2});
    return card;
}

void GameSendFlower::clearMemory() {
    // Without this a second reply would add its cards and rows on top of the first's. The
    // receiver's id and name stay until they are overwritten.
    flowerVtr_.clear();
    cards_->removeChildren();
    cards_->setSize({});
    history_->removeChildren();
}

void GameSendFlower::onGetPlayerFlowerCallBack(const PlayerFlowers& player) {
    clearMemory();
    flowerVtr_ = player.flowers;
    playerID_ = player.playerID;
    // A fourth kind is kept for its purchase, but has no bundle to show it by.
    float width = 0;
    for (const FlowerInfo& flower : flowerVtr_) {
        // PlayerFlowers::read numbers the kinds in order, so the first one at drawnKinds ends the
        // row and no drawable kind after it is missed.
        if (flower.index >= drawnKinds) break;
        cards_->add(makeFlowerDetailOne(flower), {.at = {width + cardGap / 2, 0}, .tag = flower.index});
        width += cardSize.width + cardGap;
    }
    // Each card takes 153 + 2, so three make 465. The row is anchored at its bottom centre, so it
    // needs its full width for the cards to stand in the middle.
    cards_->setSize({width, cardSize.height});
    for (size_t index = 0; index < player.history.size(); ++index) {
        Node* row = makeRoleDetailsHistoryOne(player.history[index], index + 1 < player.history.size());
        // Lines that do not fit lie below the table, which does not scroll.
        history_->add(row, {.at = {0, historySize.height - historyRowPitch * static_cast<float>(index) - row->height()},
                            .tag = static_cast<int>(index)});
    }
    showRole(player.name, player.charm, player.portrait());
}

void GameSendFlower::onGetSendCharmCallBack() {
    // Only the cartoon is started here: the counts and the charm on show are left as they are, to
    // be renewed by the next player reply.
    GameEffectCache::playCartoon_Flower_Recycle(flowerStage_, 1, "pic/pic_6394", flowerSeconds);
}

void GameSendFlower::onSendFlowerButtonCallBack(int index) {
    // Searched by index among the kept flowers, not among the cards, so a kind kept without a card
    // is found too.
    const auto flower = std::ranges::find(flowerVtr_, index, &FlowerInfo::index);
    if (flower == flowerVtr_.end()) return;
    if (flower->ownedCount != 0) {
        // The server answers with the flower, and no wait is shown.
        GameApp::sendCommand(msg::addCharm, playerID_, flowerGift, flower->id, 0);
        return;
    }
    putOver(make<GameSendFlowerExt>(playerID_, *flower), overZ);
}

void GameSendFlower::skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) {
    // The ranking link and the history rows share this delegate and are told apart by the run's id
    // alone.
    if (run.itemId == rankingLinkId) {
        // The window goes with the others; it lives to the end of the frame, which this call finishes.
        otherGuiClear();
        // The cast gives null when gotoRanking returns no GameRanking; no list is switched then.
        if (auto* ranking = dynamic_cast<GameRanking*>(gotoRanking())) ranking->switchMenuItem(charmGroup, charmList);
        return;
    }
    if (run.itemId != playerLinkId) return;
    const int32_t id = linkedPlayer(run.value);
    // Catches both the 0 for an unreadable id and a negative one that did parse.
    if (id < 1 || !featureSeams().otherPlayerSheet) return;
    putOver(featureSeams().otherPlayerSheet(id, priority::dialog), overZ);
}

}  // namespace nimbo
