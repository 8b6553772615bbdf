/*
 * Runs the map window: a frame with two tabs whose page is rebuilt at each change of tab, and a
 * pop-up for a village or for the choice of line. The pages report taps through callbacks, which
 * end here in a route request, a transfer command or a new pop-up. The line list comes as a reply
 * and is kept in the window, so it outlives the page that shows it. The village last tapped is
 * kept as well, for the pop-up's buttons to read.
 */
#include "hud/worldmap/GameWorldMap.h"

#include <charconv>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/HudTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/draw/Caches.h"
#include "engine/scene/Stage.h"
#include "engine/services/Value.h"
#include "hud/SmallMap.h"
#include "hud/quest/QuestForms.h"
#include "hud/worldmap/WorldMapPages.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

// First argument of the route request, telling what the id after it names: an NPC or a map.
constexpr int8_t pathToNpc = 1, pathToMap = 3;
constexpr float titleRoom = 8;
constexpr int contentTag = 3;

// A map without content counts as none, so touchEnded needs only a null test before it scales by
// columns and rows.
const GameMap* groundMap() {
    const GameMap* map = GameData::getInstance().getMap<GameMap>();
    return map && !map->empty() ? map : nullptr;
}

}  // namespace

Point pointFromString(std::string_view text) {
    // For "{12,34}" the marks are at 0, 3 and 6, so the parts are two characters from 1 and two
    // from 4.
    const size_t open = text.find('{'), comma = text.find(','), close = text.find('}');
    if (open == std::string_view::npos || comma == std::string_view::npos || close == std::string_view::npos) return {};
    const auto number = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        float value = 0;
        // from_chars skips no leading blanks, hence the loop above; "{12, 34}" reads like
        // "{12,34}". A part that is no number leaves the value at 0.
        std::from_chars(part.data(), part.data() + part.size(), value);
        return value;
    };
    return {number(text.substr(open + 1, comma - open - 1)), number(text.substr(comma + 1, close - comma - 1))};
}

GameWorldMap::GameWorldMap() {
    claimTouches(priority::window);
    onReply(msg::mapPath, [] {});
    onReply(msg::lineList, &GameWorldMap::onGetCircuitInfoCallBack);
}

void GameWorldMap::gameInit() {
    setSize(windowSize());
    // A little below the middle: the title plate stands above the frame's top, and would be cut by the screen's.
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(1486),
                                    .inner = {frameSize.width - 14, frameSize.height - 44},
                                    .offset = {0, -titleRoom},
                                    .onClose = [this] { close(); }});
    tabs_ = addTabBar(*frame_, {.captions = {nimbo::Tab(1481, 1482, 1480), nimbo::Tab(1483, 1484, 1482)},
                                .look = TabLook::wide,
                                .at = Point{14, frameSize.height - 14},
                                .onSelect = [this](int tab) { onSelectSignCallback(tab); }});
    content_ = frame_->add(make<Node>(), {.z = contentTag, .tag = contentTag});
    content_->setSize(frameSize);
    // The first page is made directly, and last, because it is hung in content_ and takes its size
    // from it.
    makeCurrentMapPanel();
}

Node* GameWorldMap::picture() const {
    // The page is held weakly, since content_ owns it, so it may be null; the casts then fail too
    // and the result is null.
    Node* page = page_.get();
    if (const auto* current = dynamic_cast<CurrentMapPage*>(page)) return current->picture();
    if (const auto* world = dynamic_cast<WorldMapPage*>(page)) return world->picture();
    return nullptr;
}

CurrentMapPage* GameWorldMap::currentMapPage() const {
    // Null on the world tab, which is why the accessors below that go through the page give null
    // there.
    return dynamic_cast<CurrentMapPage*>(page_.get());
}

GameWorldMapExt* GameWorldMap::popup() const {
    return childAs<GameWorldMapExt>(popupTag);
}

Node* GameWorldMap::lineButton() const {
    const CurrentMapPage* page = currentMapPage();
    return page ? page->lineButton() : nullptr;
}

ScrollList* GameWorldMap::npcList() const {
    const CurrentMapPage* page = currentMapPage();
    return page ? page->npcList() : nullptr;
}

Node* GameWorldMap::npcRow(int16_t npcId) const {
    const CurrentMapPage* page = currentMapPage();
    return page ? page->npcRow(npcId) : nullptr;
}

void GameWorldMap::onSelectSignCallback(int tab) {
    // The old page goes first, so content_ holds one page at a time.
    content_->removeChildren();
    if (tab == currentMap) makeCurrentMapPanel();
    if (tab == world) makeWorldMapPanel();
}

void GameWorldMap::makeCurrentMapPanel() {
    const GameWorld* world = liveWorld();
    const MapInfoStruct* info = world ? world->getCurMapInfoStruct() : nullptr;
    // The page is built even without a live world; it is then given a null info.
    page_ = content_->add(
        make<CurrentMapPage>(content_->size(), info,
                             CurrentMapPage::Actions{.goToNpc = [this](int16_t npcId) { quickGoToNPC(npcId); },
                                                     .names = this,
                                                     .showLines = [this] { onShowLinesCallBack(); }}));
    // Asked for each time this page is made, for map types below 6. The answer arrives later, in
    // onGetCircuitInfoCallBack, which has the page show the line.
    if (info && info->mapType < 6) GameApp::send_PIPE_SWITCH_LIST();
}

void GameWorldMap::makeWorldMapPanel() {
    page_ = content_->add(
        make<WorldMapPage>(content_->size(), [this](int32_t mapId, Point at) { gotoVillage(mapId, at); }));
}

void GameWorldMap::gotoVillage(int32_t mapId, Point at) {
    // Set before the pop-up opens: its buttons carry no map id and read this one when pressed.
    curSelectMapId_ = mapId;
    Node* world = picture();
    // The village's node is found by its map id, used as a tag. The flag moves to 15 above it, and
    // stays where it is if the page has no such node.
    if (Node* flag = world ? world->child(flagTag) : nullptr; flag && world->child(mapId)) {
        flag->setPosition(world->child(mapId)->position() + Point{0, 15});
    }
    auto* village = add(make<GameWorldMapExt>(*this, false), {.z = popupTag, .tag = popupTag});
    village->makeOptionForm(at);
    // Sent last, because the pop-up's constructor is what starts waiting for this reply.
    GameApp::send_Map_Mini_Info(mapId);
}

void GameWorldMap::autoGotoVillage(int32_t mapId) {
    const GameWorld* world = liveWorld();
    const MapInfoStruct* info = world ? world->getCurMapInfoStruct() : nullptr;
    // Where the current map is unknown this test cannot hold, and the route is still asked for.
    if (info && static_cast<int32_t>(info->mapId) == mapId) return;
    askAndWait(msg::mapPath, &GameApp::send_Map_Path, pathToMap, mapId, 0);
}

void GameWorldMap::quickGotoVillage(int32_t mapId) {
    GameApp::sendCommand(msg::transfer, 1, mapId, 0, 0, 0);
    close();
}

void GameWorldMap::quickGoToNPC(int16_t npcId) {
    GameWorld* world = liveWorld();
    if (!world || world->transfer()) return;
    world->stop_FindPoint();
    const MemberOfNpc* npc = GameData::getInstance().npcs.GetFromMap(npcId);
    const MapInfoStruct* info = world->getCurMapInfoStruct();
    if (!npc || !info) return;
    GameApp::sendCommand(msg::transfer, 0, info->mapId, npc->block, 0, 0, 4, npcId);
    close();
}

void GameWorldMap::skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) {
    // A run with item id 0 names no target, so touching it does nothing.
    if (run.itemId == 0) return;
    askAndWait(msg::mapPath, &GameApp::send_Map_Path, pathToNpc, run.itemId, 0);
}

void GameWorldMap::onGetCircuitInfoCallBack(const MapLines& reply) {
    // Cleared first, so that a reply with fewer lines leaves no old ones behind. Keys count from
    // 0, as does circuitId_; the pop-up adds 1 for display.
    lines_.clear();
    for (int index = 0; index < static_cast<int>(reply.statuses.size()); ++index) lines_[index] = reply.statuses[index];
    circuitId_ = reply.current;
    // The lines belong to the map's own tab; on the world tab they are kept for when it comes back.
    if (tabs_->selected() == currentMap) loadSwitchingCircuit();
}

void GameWorldMap::loadSwitchingCircuit() {
    if (CurrentMapPage* page = currentMapPage()) page->showLine(circuitId_);
}

void GameWorldMap::onShowLinesCallBack() {
    const CurrentMapPage* page = currentMapPage();
    // Until the first list has arrived there is nothing to choose from, and the world tab has no
    // line button to open beside.
    if (lines_.empty() || !page) return;
    const Node& panel = page->mapPanel();
    // The place is taken from the panel's size and turned into stage coordinates, which the pop-up
    // expects. A panel of 200 by 270 gives x = 174 - 1 = 173 and y = 100 - 11 = 89.
    const Point at = panel.toWorld({0.87f * panel.width() - 1, panel.height() / 2.7f - 11});
    // Both kinds of pop-up share this tag, and popup() looks up just one child by it, so an open
    // one is removed before the next is added.
    removeTagged(popupTag);
    auto* lines = add(make<GameWorldMapExt>(*this, true), {.z = popupTag, .tag = popupTag});
    lines->makeCircuitForm(at, lines_);
}

bool GameWorldMap::touchBegan(const Touch&) {
    // A touch that a pop-up lets through, onto its own rows, is not one on the map beneath.
    touchOnPopup_ = popup() != nullptr;
    return shown();
}

void GameWorldMap::touchEnded(const Touch& touch) {
    Node* map = picture();
    const GameMap* ground = groundMap();
    if (!map || !ground || touchOnPopup_ || tabs_->selected() != currentMap) return;
    const Point local = map->toLocal(touch.location);
    const Size size = map->size();
    // The size is divided by below, so a picture without extent is turned away here.
    if (size.width <= 0 || size.height <= 0) return;
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return;
    // The share of the picture's width becomes a column: x = 100 on a picture 400 wide, over 100
    // columns, gives 25. Rows count from the top while y grows upwards, hence the 1 minus: y = 150
    // of 200, over 50 rows, gives 0.25 * 50 = 12.5, cut to 12.
    const auto col = static_cast<int16_t>(local.x / size.width * static_cast<float>(ground->cols()));
    const auto row = static_cast<int16_t>((1 - local.y / size.height) * static_cast<float>(ground->rows()));
    if (auto* manage = GameData::getInstance().getManage<GameSpriteManage>()) {
        manage->findingRoutePoint({static_cast<float>(col), static_cast<float>(row)}, false);
    }
    close();
}

}  // namespace nimbo
