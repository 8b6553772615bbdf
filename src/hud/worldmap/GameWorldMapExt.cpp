/*
 * Serves as the map window's pop-up in one of two forms: a village's text with its walk and
 * transfer buttons, or the list of lines to switch to. The map creates it and then calls one of
 * the two make methods, which hangs the form on a base node the size of the window. The village
 * form starts with its buttons disabled and is completed by the server's reply. Choices go back
 * through the map, except a line switch, which is sent from here after checks on the cooldown and
 * the current line.
 */
#include "hud/worldmap/GameWorldMapExt.h"

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/texts/HudTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/quest/QuestForms.h"
#include "hud/worldmap/GameWorldMap.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/Window.h"
#include "world/Countdowns.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/TextNotices.h"

namespace nimbo {
namespace {

constexpr int8_t sameMap = -1;  // 255 on the wire: the switch reloads the map the player is on.
constexpr float lineRowHeight = 25;

}  // namespace

GameWorldMapExt::GameWorldMapExt(GameWorldMap& map, bool swallows) : map_(map) {
    setSize(windowSize());
    // The caller decides whether a touch taken here goes on to what lies beneath: the line list
    // swallows it, the village form does not.
    listenForTouches({.priority = touchPriority, .swallows = swallows});
    base_ = add(make<Node>(), {.tag = 0});
    base_->setSize(size());
    // Registered in the constructor, so the wait is already in place when gotoVillage sends its
    // request.
    awaitReply<VillageInfo>(*this, msg::villageInfo,
                            [this](const VillageInfo& village) { onGetVillageInfoCallBack(village); });
}

bool GameWorldMapExt::touchBegan(const Touch& touch) {
    if (!shown()) return false;
    // The list's rows do not swallow, so a touch on them must not close what they lie in.
    if (lines_ && lines_->worldBounds().contains(touch.location)) return false;
    // A touch that gets this far closes the pop-up. The village form has no line list, so there
    // the test above lets every touch through to this.
    detach();
    return true;
}

Node* GameWorldMapExt::villageContent() const {
    Node* village = base_->child(villageTag);
    // The nesting matches makeOptionForm: base, tile under villageTag, content under tag 0. In the
    // line form there is no such tile, so this and the two lookups below give null.
    return village ? village->child(0) : nullptr;
}

SkButton* GameWorldMapExt::villageButton(int tag) const {
    Node* content = villageContent();
    return content ? content->childAs<SkButton>(tag) : nullptr;
}

SkLabelExtHTML* GameWorldMapExt::villageText() const {
    Node* content = villageContent();
    return content ? content->childAs<SkLabelExtHTML>(textTag) : nullptr;
}

void GameWorldMapExt::makeOptionForm(Point at) {
    // Below the village, or above it where there is no room below: the village's flag and name stay in sight.
    constexpr Size box{140, 80};
    constexpr float clearance = 22;
    Node* village = getSkScale9Tile(npic(1220), box);
    // With the village at y = 120, 120 - 22 - 80 = 18 leaves room, and the box hangs from y = 98.
    // At y = 90 the sum is -12, so the box stands above, its lower edge at 112.
    const bool below = at.y - clearance - box.height >= 0;
    village->setAnchor(below ? anchor::top : anchor::bottom);
    base_->add(village, {.at = base_->toLocal(at + Point{0, below ? -clearance : clearance}), .tag = villageTag});
    auto* content = village->add(make<Node>(), {.tag = 0});
    content->setSize(village->size());
    for (int i = 0; i < 2; ++i) {
        // The first button takes pictures 1488 and 1490, the second 1491 and 1493.
        const int caption = 1488 + 3 * i;
        SkButton* button = makeCaptionedButton(
            ButtonLook::plain, ButtonCaptions::pair(caption, caption + 2),
            [this, tag = i + 1] { onSelectBtnCallBack(tag); }, touchPriority);
        // Half a button plus 5 to each side of the middle leaves a gap of 10. For buttons 50 wide
        // in a box of 140 the centres lie at 40 and 100.
        const float half = button->width() / 2 + 5;
        content->add(button, {.at = {content->width() / 2 + (i == 0 ? -half : half), button->height() / 2 + 5},
                              .z = i + 1,
                              .tag = i + 1});
        // Neither way is open until the reply says whether the village may be entered.
        button->setDisable(true);
    }
    // Empty until the reply fills it. The wrap of 120 is the box's 140 less a margin of 10 on each
    // side.
    auto* text = getRichLabel("", {.size = 10, .wrap = {120, 0}});
    content->add(text, {.at = {10, content->height() - 10}, .anchor = anchor::topLeft, .tag = textTag});
}

void GameWorldMapExt::onGetVillageInfoCallBack(const VillageInfo& village) {
    // Status 1 alone closes the village; any other value enables both buttons.
    const bool closed = village.status == 1;
    for (int tag : {walkTag, transferTag}) {
        if (SkButton* button = villageButton(tag)) button->setDisable(closed);
    }
    if (SkLabelExtHTML* label = villageText()) {
        label->setString(village.text + std::string(closed ? text::cannotEnter : text::canEnter));
    }
}

void GameWorldMapExt::onSelectBtnCallBack(int tag) {
    const int32_t mapId = map_.curSelectMapId();
    if (tag == walkTag) {
        map_.autoGotoVillage(mapId);
        // Done even if autoGotoVillage sent nothing because the player is already on that map.
        detach();
    } else if (tag == transferTag) {
        // This closes the whole map window, so the pop-up needs no detach of its own.
        map_.quickGotoVillage(mapId);
    }
}

void GameWorldMapExt::makeCircuitForm(Point at, LineTable lines) {
    // The pop-up keeps its own table, so a later reply that refills the map's leaves the rows on
    // show as they are.
    lineTable_ = std::move(lines);
    Sprite* ground = getSprite("npic/CircuitBg");
    // Without the background picture a plain node takes its place, so that the list still has a
    // parent.
    Node* back = ground ? static_cast<Node*>(ground) : make<Node>();
    base_->add(back, {.at = base_->toLocal(at), .z = linesTag, .tag = linesTag});
    // Together with the list's place at (2, 8) this leaves 2 free at each side and 8 above and
    // below.
    const Size view{back->width() - 4, back->height() - 16};
    lines_ = back->add(make<ScrollList>(ScrollListOptions{
                           .size = view, .priority = touchPriority, .onTap = [this](int row) { onLineChosen(row); }}),
                       {.at = {2, 8}, .z = 1, .tag = 1});
    std::vector<Node*> rows;
    int number = 0;
    for (const auto& [index, status] : lineTable_) {
        auto* row = make<Node>();
        row->setSize({view.width, lineRowHeight});
        // Any status other than normalLine is shown as busy.
        const std::string_view load = status == normalLine ? text::lineNormal : text::lineBusy;
        row->add(getRichLabel(text::fill(text::lineWithState, ++number, load), {.size = 10}),
                 {.at = row->size().center(), .anchor = anchor::center});
        rows.push_back(row);
    }
    // A tap reports the row's position, which onLineChosen takes for the line's index. The rows
    // must therefore keep the table's order from 0, although the first is labelled 1.
    lines_->setRows(rows);
}

void GameWorldMapExt::onLineChosen(int line) {
    GameWorld* world = liveWorld();
    if (!world) return;
    const int32_t cooldown = world->countdowns().restTime.seconds;
    // Tested first, so during the cooldown a tap on any line, even the current one, shows the
    // seconds left and sends nothing.
    if (cooldown >= 1) {
        world->notices().playTextPopupWithContent(text::fill(text::lineSwitchCooldown, cooldown), TextNotices::text);
        return;
    }
    if (line == map_.circuitId() || world->isLoading()) {
        world->notices().playTextPopupWithContent(text::fill(text::alreadyOnLine, map_.circuitId() + 1),
                                                  TextNotices::text);
        return;
    }
    const MapInfoStruct* info = world->getCurMapInfoStruct();
    // The request below needs the current map's id, so without it neither command is sent and no
    // cooldown starts.
    if (!info) return;
    GameApp::send_PIPE_SWITCH(static_cast<int8_t>(line));
    askAndWait(msg::mapSwitch, &GameApp::send_Request_Switch, static_cast<int32_t>(info->mapId), sameMap);
    // The cooldown starts with the sending, not with the reply, so a second tap right after is
    // already held back.
    world->countdowns().restTime.seconds = Countdowns::lineCooldownSeconds;
}

}  // namespace nimbo
