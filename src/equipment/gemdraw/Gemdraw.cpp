/*
 * Shows two chest cards in a window frame and rebuilds the whole frame from data_ whenever a new
 * state arrives. Before the first state the frame stands without cards. A timer counts data_ down
 * each second and rewrites the labels in place, without a rebuild. A tap on a chest either asks
 * for a free draw at once or puts up a question, and the reply to a draw opens a result window
 * over this one.
 */
#include "equipment/gemdraw/Gemdraw.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/FeatureSeams.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{300, 210};
constexpr Size chestSize{136, 180};
/// The highest VIP level, which no further level gives another free draw.
constexpr int vipForEveryDraw = 10;
constexpr float chestScale = 1.1f;
constexpr int closePriority = priority::window - 1;
constexpr int countdownTag = 9;
constexpr Rgb lineOutline{64, 38, 18};

// Without an own player the level counts as 0.
int ownVipLevel() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? own->vipLevel : 0;
}

/// A picture centred across the chest, its centre at that height; null without the picture.
Sprite* addAcross(Node& chest, int picture, float y, int tag = -1) {
    Sprite* sprite = getSprite(npic(picture));
    // A tag of -1 means none. As the tag also gives the drawing order, it is raised to 0 there.
    if (sprite) chest.add(sprite, {.at = {chest.width() / 2, y}, .z = std::max(tag, 0), .tag = tag});
    return sprite;
}

float heightOf(const Node* node) {
    return node ? node->height() : 0;
}

/// Lays pictures from the top down below a height, a few points apart; gives the height below the last.
float stack(Node& chest, float top, std::initializer_list<std::pair<int, int>> pictures) {
    // From a top of 100, pictures 30 and 20 high are centred at 85 and 58, and 46 is returned. A
    // picture that can't be had takes up no room.
    for (const auto& [picture, tag] : pictures) {
        Sprite* sprite = getSprite(npic(picture));
        if (!sprite) continue;
        chest.add(sprite, {.at = {chest.width() / 2, top - sprite->height() / 2}, .z = std::max(tag, 0), .tag = tag});
        top -= sprite->height() + 2;
    }
    return top;
}

}  // namespace

Gemdraw::Gemdraw() {
    onReply(msg::gemDraw, &Gemdraw::onLdStoneExeCallBack);
    onReply(msg::gemDrawView, &Gemdraw::setLdStoneViewData);
    makeModal(priority::window);
}

void Gemdraw::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

void Gemdraw::gameInit() {
    setSize(windowSize());
    add(make<ColorLayer>(Rgba{255, 0, 0, 0}, size()), {.z = 0, .tag = 0});
    // freeTotal is still -1 here unless a state has already come, so this normally makes the bare
    // frame, which can already be closed.
    makeGemdrawLayer();
}

void Gemdraw::setLdStoneViewData(const Gem_Draw_Data& data) {
    data_ = data;
    makeGemdrawLayer();
}

void Gemdraw::makeGemdrawLayer() {
    // The labels and the recharge button stand inside the frame, so the pointers to them are
    // dropped along with it. Otherwise the countdown would write to labels of the removed frame.
    removeTagged(frameTag);
    countdownLabels_.clear();
    recharge_ = nullptr;
    auto* frame = addWindowFrame(*this, {.size = frameSize,
                                         .title = npic(10005),
                                         .inner = {frameSize.width - 13, frameSize.height - 23},
                                         .innerBottom = 6,
                                         .offset = {0, -10},
                                         .priority = closePriority,
                                         .onClose = [this] { onCloseLayerCallback(); }});
    frame->setTag(frameTag);
    frame_ = frame;
    close_ = frame->closeButton();

    // Stopped at every rebuild and started again at the end only if there is time left, so a new
    // state without a wait leaves no old timer running.
    stopTimer("countdown");
    if (!data_.known()) return;

    const auto chestButton = [this](Node* normal, Node* selected, int tag) {
        auto* button = make<SkButton>(priority::window, [this, tag] { onOpenChestCallBack(tag); });
        // A button shows its looks around its origin, where it takes its touches: both looks stand there, so that
        // the whole card answers and the pressed one grows about its middle.
        for (Node* look : {normal, selected}) {
            look->setAnchor(anchor::center);
            look->setPosition({});
        }
        selected->setScale(chestScale);
        button->setImageForState(normal, ButtonState::normal);
        button->setImageForState(selected, ButtonState::pressed);
        return button;
    };
    // The normal and the pressed look are separate nodes, so the card is built twice. Both pass
    // true, which puts both labels into countdownLabels_ and keeps the time right in either look.
    SkButton* left = chestButton(CreateLeftLayer(true), CreateLeftLayer(true), leftChestTag);
    // The centres come to x 78 and 222. With cards 136 wide the left one spans 10 to 146 and the
    // right one 154 to 290, which leaves 8 between them.
    frame_->add(
        left, {.at = {frameSize.width * 0.25f + 3, frameSize.height / 2 - 5}, .z = leftChestTag, .tag = leftChestTag});
    guide().mark({2}, guideBox(left));
    guide().reach({26, 4});

    SkButton* right = chestButton(CreateRightLayer(), CreateRightLayer(), rightChestTag);
    frame_->add(
        right,
        {.at = {frameSize.width * 0.75f - 3, frameSize.height / 2 - 5}, .z = rightChestTag, .tag = rightChestTag});
    if (Sprite* bottom = getSprite(npic(10018))) {
        frame_->add(bottom, {.at = {frameSize.width / 2, 5 + bottom->height() / 2}, .z = 4, .tag = 4});
    }
    if (data_.counting()) every("countdown", 1, [this] { GemdrawtimeCallBcak(); });
}

Node* Gemdraw::CreateLeftLayer(bool countdownLabels) {
    Node* chest = getSkScale9Tile(npic(10022), chestSize);
    chest->setSize(chestSize);
    const int vip = ownVipLevel();
    // The badge, the level and the count of draws share this height. The badge's size stays 0
    // without its picture, and the places worked out from it still hold.
    float badgeY = chestSize.height - 15;
    float badgeWidth = 0, badgeHeight = 0;
    if (Sprite* badge = getSprite(npic(10006))) {
        badgeWidth = badge->width();
        badgeHeight = badge->height();
        chest->add(badge, {.at = {5 + badgeWidth / 2, badgeY}});
    }
    if (auto* level = makeStripLabel(digitStrip(18), fmt::format("{}", vip), 10)) {
        chest->add(level, {.at = {41, badgeY}, .anchor = anchor::center, .z = 1, .tag = 1});
    }
    const std::string draws = fmt::format("{}:{}", int{data_.freeUsed}, int{data_.freeTotal});
    if (auto* count = makeStripLabel(digitStrip(19), draws, 11)) {
        // Starts 18 to the right of the badge, whose right edge is at badgeWidth + 5, and grows
        // rightwards from there.
        chest->add(count, {.at = {badgeWidth + 23, badgeY}, .anchor = {0, 0.5f}, .z = 2, .tag = 2});
    }
    addAcross(*chest, 10007, chestSize.height - (badgeHeight + 25), 3);
    Sprite* box = addAcross(*chest, 10008, chestSize.height / 2 + 8, 2);
    // Begins 2 below the box, whose centre is at 98: a box 60 high gives 98 - 30 - 2 = 66. Each
    // later stack call goes on from the height the one before returned, so leaving out the marker
    // closes the gap.
    float below = stack(*chest, chestSize.height / 2 + 8 - heightOf(box) / 2 - 2, {{10009, 4}, {10011, 6}});
    if (data_.markFlag == 0) below = stack(*chest, below, {{10013, 7}});
    below = stack(*chest, below, {{10014, 8}});

    // The line under the pictures: the wait for the next free draw, else how a higher VIP draws once more. It is
    // white and green on the pale card, which a dark outline keeps readable.
    const float lineY = std::min(below - 6, 14.0f);
    const RichTextStyle style{.size = 10, .outline = lineOutline};
    const RichTextStyle green{.size = 10, .color = color::green, .outline = lineOutline};
    if (data_.counting()) {
        auto* wait =
            make<SkLabelExtHTML>(text::fill(text::minutesAndSeconds, data_.waitMinutes, data_.waitSeconds), style);
        // The time ends at the card's middle and the words after it begin there, so a time that
        // changes its width needs no new layout.
        chest->add(wait, {.at = {chestSize.width / 2, lineY}, .anchor = {1, 0.5f}, .tag = countdownTag});
        if (countdownLabels) countdownLabels_.push_back(wait);
        auto* after = make<SkLabelExtHTML>(text::untilFreeDraw, green);
        chest->add(after, {.at = {chestSize.width / 2, lineY}, .anchor = {0, 0.5f}, .tag = 11});
    } else if (vip < vipForEveryDraw) {
        // Names the next level: at VIP 3 it speaks of 4. At level 10 and above, with no wait
        // running, the line stays empty.
        auto* hint = make<SkLabelExtHTML>(text::fill(text::vipForAnotherDraw, vip + 1), green);
        chest->add(hint, {.at = {chestSize.width / 2, lineY}, .anchor = anchor::center, .tag = 10});
    }
    return chest;
}

Node* Gemdraw::CreateRightLayer() {
    Node* chest = getSkScale9Tile(npic(10022), chestSize);
    chest->setSize(chestSize);
    Sprite* title = addAcross(*chest, 10015, chestSize.height - 20);
    if (data_.markFlag == 0) stack(*chest, chestSize.height - 20 - heightOf(title) / 2 - 2, {{10013, 1}});
    Sprite* box = addAcross(*chest, 10008, chestSize.height / 2 + 8);
    stack(*chest, chestSize.height / 2 + 8 - heightOf(box) / 2 - 2, {{10010, 4}, {10012, 6}, {10016, 8}});
    auto* recharge = make<SkButton>(priority::window, [this] { onRechargeBtnCallback(); });
    // The button goes onto the card only if its picture is there; otherwise recharge_ keeps the
    // null that makeGemdrawLayer gave it.
    if (Sprite* look = getSprite(npic(10017))) {
        recharge->setImageForState(look, ButtonState::normal);
        recharge->setAnchor(anchor::center);
        look->setPosition(look->size().center());
        chest->add(recharge, {.at = {chestSize.width / 2, 2 + look->height() / 2}, .z = 9, .tag = 9});
        recharge_ = recharge;
    }
    return chest;
}

void Gemdraw::onOpenChestCallBack(int tag) {
    // Free only on the left chest, with draws left and no wait: 1 of 3 used at 0:00 is sent at
    // once, while 1 of 3 with 0:20 to go, or 3 of 3, leads to the offer below.
    if (tag == leftChestTag && data_.freeUsed < data_.freeTotal && !data_.counting()) {
        askAndWait(msg::gemDraw, &GameApp::send_Ld_Stone_Exe, freeDraw);
        return;
    }
    const DrawKind kind = tag == leftChestTag ? smallDraw : largeDraw;
    // No draw is sent from here. The question's left command carries the draw kind and the message
    // id as text, and waitId names that same message.
    GamePopUp::add({.type = CueType::question,
                    .message = std::string(kind == smallDraw ? text::smallGemDrawOffer : text::largeGemDrawOffer),
                    .commandL = fmt::format("2{}&4{}", int{kind}, msg::gemDraw),
                    .commandM = " ",
                    .commandR = " ",
                    .waitId = msg::gemDraw,
                    .listCommand = true});
}

void Gemdraw::onRechargeBtnCallback() {
    openNestedVip(*this, VipPage::recharge);
}

void Gemdraw::onLdStoneExeCallBack(const GemDrawResult& result) {
    // The result window is put over this one before it builds its content. The chests' own numbers
    // stay as they are until setLdStoneViewData brings a new state.
    putOver(make<GemdrawExt>(result))->gameInit();
}

void Gemdraw::onCloseLayerCallback() {
    close();
}

GemdrawExt* Gemdraw::result() const {
    return overAs<GemdrawExt>();
}

SkButton* Gemdraw::chest(int tag) const {
    return frame_ ? frame_->childAs<SkButton>(tag) : nullptr;
}

void Gemdraw::setGemDrawTimeLable() {
    const std::string shown = text::fill(text::minutesAndSeconds, data_.waitMinutes, data_.waitSeconds);
    // Covers the label of the normal look and that of the pressed one.
    for (SkLabelExtHTML* label : countdownLabels_) label->setString(shown);
}

void Gemdraw::GemdrawtimeCallBcak() {
    // The timer stops on the tick that reaches 0:00, and the labels are still written after it, so
    // 0:01 turns into a visible 0:00. The card isn't rebuilt then, but onOpenChestCallBack reads
    // the same data_, so a remaining free draw can be taken at once.
    if (!data_.tick()) stopTimer("countdown");
    setGemDrawTimeLable();
}

}  // namespace nimbo
