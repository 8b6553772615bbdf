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

constexpr int8_t pathToNpc = 1, pathToMap = 3;
constexpr float npcRowHeight = 30;
/// The names stand clear of the list's rim.
constexpr float nameInset = 8;
constexpr float titleRoom = 8;
constexpr int contentTag = 3;
constexpr Rgb rowColour{80, 29, 12};

/// Where a cell of the map lies on its picture; rows count from the top.
Point cellOnPicture(int col, int row, const GameMap& map, Size picture) {
    return {static_cast<float>(col) / static_cast<float>(map.cols()) * picture.width,
            (1 - static_cast<float>(row) / static_cast<float>(map.rows())) * picture.height};
}

const GameMap* groundMap() {
    const GameMap* map = GameData::getInstance().getMap<GameMap>();
    return map && !map->empty() ? map : nullptr;
}

}  // namespace

Point pointFromString(std::string_view text) {
    const size_t open = text.find('{'), comma = text.find(','), close = text.find('}');
    if (open == std::string_view::npos || comma == std::string_view::npos || close == std::string_view::npos) return {};
    const auto number = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        float value = 0;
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
    makeCurrentMapPanel();
}

Node* GameWorldMap::picture() const {
    return mapPanel_ ? mapPanel_->child(pictureTag) : nullptr;
}

GameWorldMapExt* GameWorldMap::popup() const {
    return childAs<GameWorldMapExt>(popupTag);
}

Node* GameWorldMap::lineButton() const {
    return mapPanel_ ? mapPanel_->child(lineTag) : nullptr;
}

Node* GameWorldMap::npcRow(int16_t npcId) const {
    for (int row = 0; row < static_cast<int>(npcIds_.size()); ++row) {
        if (npcIds_[row] == npcId) return npcs_->row(row);
    }
    return nullptr;
}

void GameWorldMap::onSelectSignCallback(int tab) {
    clearMapPanel();
    if (tab == currentMap) makeCurrentMapPanel();
    if (tab == world) makeWorldMapPanel();
}

void GameWorldMap::clearMapPanel() {
    content_->removeChildren();
    mapPanel_ = nullptr;
    npcs_ = nullptr;
    npcIds_.clear();
}

void GameWorldMap::makeCurrentMapPanel() {
    const GameWorld* world = liveWorld();
    const MapInfoStruct* info = world ? world->getCurMapInfoStruct() : nullptr;
    mapPanel_ = content_->add(getSkScale9Tile(npic(1053), {334, 248}), {.at = {10, 10}, .tag = mapPanelTag});
    if (info) {
        Sprite* map = getSkSprite(FIT_STR(fmt::format("mapData/{}", info->mapFileId), "jpg"));
        mapPanel_->add(map, {.at = mapPanel_->size().center(), .z = pictureTag, .tag = pictureTag});
    }
    loadNpcTableList();
    setMarkers();
    if (info && info->mapType < 6) GameApp::send_PIPE_SWITCH_LIST();
}

void GameWorldMap::loadNpcTableList() {
    const GameData& data = GameData::getInstance();
    Node* panel = content_->add(getSkScale9Tile(npic(1053), {124, 248}),
                                {.at = {content_->width() - 124 - 10, 10}, .z = npcPanelTag, .tag = npcPanelTag});
    if (data.npcs.empty()) return;
    const Size view{panel->width() - 4, panel->height() - 4};
    npcs_ = panel->add(make<ScrollList>(ScrollListOptions{.size = view, .priority = priority::window}),
                       {.at = {2, 2}, .z = 1, .tag = 1});
    std::vector<Node*> rows;
    for (const auto& [id, npc] : data.npcs) {
        if (npc.hidden != 0) continue;
        auto* row = make<Node>();
        row->setSize({view.width, npcRowHeight});
        // A light rim lets the blue link read on the brown list.
        auto* name =
            getRichLabel(fmt::format("{}<html><t>{}<t/><c>0,0,255<c/><m>255,255,255<m/><u>1<u/><i>{}<i/><html/>",
                                     npc.namePrefix, npc.name, npc.npcId),
                         {.size = 10, .color = rowColour, .priority = priority::window, .delegate = this});
        row->add(name, {.at = {nameInset, npcRowHeight / 2}, .anchor = anchor::left});
        SkButton* go = getButton({.normal = pic(1226), .onClick = [this, npcId = npc.npcId] { quickGoToNPC(npcId); }});
        // The pin keeps its own size, so that it is drawn and answers where the row's end places it.
        row->add(go, {.at = {view.width - go->width() / 2 - 4, npcRowHeight / 2}, .z = 1, .tag = 1});
        if (Node* line = makeDivider(view.width / 2)) row->add(line, {.at = {view.width / 2, 1}, .z = 2, .tag = 2});
        rows.push_back(row);
        npcIds_.push_back(npc.npcId);
    }
    npcs_->setRows(rows);
}

void GameWorldMap::setMarkers() {
    Node* map = picture();
    const GameMap* ground = groundMap();
    if (!map || !ground) return;
    const Size size = map->size();
    const int tile = std::max(ground->tile(), 1);
    const auto atPoint = [&](int x, int y) {
        return cellOnPicture(static_cast<int16_t>(x / tile), static_cast<int16_t>(y / tile), *ground, size);
    };
    const auto atBlock = [&](int block) {
        return cellOnPicture(block % ground->cols(), block / ground->cols(), *ground, size);
    };
    const GameData& data = GameData::getInstance();
    for (const auto& [id, npc] : data.npcs) {
        Sprite* marker = map->add(getSprite(pic(1234)), {.at = atBlock(npc.block)});
        if (!marker) continue;
        marker->setVisible(npc.hidden == 0);
        const std::string mark = questMarkPicture(npc.taskStatus);
        if (Sprite* sign = mark.empty() ? nullptr : getSprite(mark)) {
            marker->add(
                sign,
                {.at = {marker->width() / 2, marker->height() + sign->height() * 0.4f / 2}, .tag = 0, .scale = 0.4f});
        }
    }
    if (const auto* role = data.getPlayer<GameRole>())
        map->add(getSprite(pic(1235)), {.at = atPoint(role->x, role->y)});
    for (const auto& [id, player] : data.otherPlayers)
        map->add(getSprite(pic(1235)), {.at = atPoint(player.x, player.y)});
    for (const auto& [id, monster] : data.monsters) {
        if (Sprite* marker = map->add(getSprite(pic(1233)), {.at = atPoint(monster.x, monster.y)})) {
            marker->setVisible(monster.isPresent());
        }
    }
    if (const GameWorld* world = liveWorld()) {
        for (const MemberOfMapExit& exit : world->maps().getMapExit()) {
            map->add(getSprite(pic(1232)), {.at = atBlock(exit.block) - Point{0, 4}});
        }
    }
}

void GameWorldMap::makeWorldMapPanel() {
    mapPanel_ = content_->add(getSkScale9Tile(npic(1053), {content_->width() - 20, content_->height() - 50}),
                              {.at = {10, 10}, .tag = mapPanelTag});
    mapPanel_->add(getSkSprite(FIT_STR(npic(1479), "jpg")), {.at = mapPanel_->size().center()});
    mapPanel_->add(getSkSprite(FIT_STR(npic(1487), "jpg")),
                   {.at = mapPanel_->size().center(), .z = pictureTag, .tag = pictureTag});
    makeVillageBtnsPanel(0);
}

void GameWorldMap::makeVillageBtnsPanel(int zone) {
    Node* world = picture();
    if (!world) return;
    world->removeChildren();
    const Value zones = readPropertyList("pic/worldMapLocation.plist");
    if (!zones.isArray()) return;
    const Value* villages = nullptr;
    for (const Value& entry : zones.items()) {
        if (entry["zoneId"].asInt() == zone) {
            villages = &entry["data"];
            break;
        }
    }
    if (!villages || !villages->isArray()) return;
    for (const Value& village : villages->items()) {
        const int32_t mapId = village["mapId"].asInt();
        const Point at = pointFromString(village["point"].asString());
        auto* button = make<SkButton>(priority::window);
        button->setSize({30, 30});
        button->onClick = [this, mapId, button] { gotoVillage(mapId, button->parent()->toWorld(button->position())); };
        world->add(button, {.at = at, .z = mapId, .tag = mapId});
    }
    const GameWorld* game = liveWorld();
    const MapInfoStruct* info = game ? game->getCurMapInfoStruct() : nullptr;
    Node* here = info ? world->child(static_cast<int>(info->mapId)) : nullptr;
    if (!here || !frameCache().addSheet(HD_NAME("Icon_1017", "plist"))) return;
    Sprite* flag = Sprite::fromFrame("Icon_1017_00.png");
    if (!flag) return;
    world->add(flag, {.at = here->position() + Point{0, 15}, .z = flagTag, .tag = flagTag});
    std::vector<SpriteFrame> frames;
    for (int index = 0; index < 5; ++index) {
        if (const SpriteFrame* frame = frameCache().find(fmt::format("Icon_1017_{:02}.png", index))) {
            frames.push_back(*frame);
        }
    }
    flag->run(act::forEver(act::flipBook(std::move(frames), 0.2f)));
}

void GameWorldMap::gotoVillage(int32_t mapId, Point at) {
    curSelectMapId_ = mapId;
    Node* world = picture();
    if (Node* flag = world ? world->child(flagTag) : nullptr; flag && world->child(mapId)) {
        flag->setPosition(world->child(mapId)->position() + Point{0, 15});
    }
    auto* village = add(make<GameWorldMapExt>(*this, false), {.z = popupTag, .tag = popupTag});
    village->makeOptionForm(at);
    GameApp::send_Map_Mini_Info(mapId);
}

void GameWorldMap::autoGotoVillage(int32_t mapId) {
    const GameWorld* world = liveWorld();
    const MapInfoStruct* info = world ? world->getCurMapInfoStruct() : nullptr;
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
    if (run.itemId == 0) return;
    askAndWait(msg::mapPath, &GameApp::send_Map_Path, pathToNpc, run.itemId, 0);
}

void GameWorldMap::onGetCircuitInfoCallBack(const MapLines& reply) {
    lines_.clear();
    for (int index = 0; index < static_cast<int>(reply.statuses.size()); ++index) lines_[index] = reply.statuses[index];
    circuitId_ = reply.current;
    // The lines belong to the map's own tab; on the world tab they are kept for when it comes back.
    if (tabs_->selected() == currentMap) loadSwitchingCircuit();
}

void GameWorldMap::loadSwitchingCircuit() {
    if (!mapPanel_) return;
    mapPanel_->removeTagged(lineTag);
    mapPanel_->removeTagged(lineTag + 1);
    const Size panel = mapPanel_->size();
    auto* caption = getRichLabel(text::currentLocation, {.size = 12, .color = color::black, .wrap = {56, 0}});
    mapPanel_->add(caption, {.at = {0.7f * panel.width, panel.height / 10 - 12},
                             .anchor = anchor::center,
                             .z = lineTag + 1,
                             .tag = lineTag + 1});
    auto* button = make<SkButton>(priority::window, [this] { onShowLinesCallBack(); });
    if (Sprite* ground = getSprite(npic(1608))) {
        ground->setOpacity(80);
        ground->setColor({119, 81, 44});
        ground->setScale(1.5f, 1);
        auto* face = make<Node>();
        face->setSize({ground->width() * 1.5f, ground->height()});
        face->setAnchor(anchor::center);
        face->add(ground, {.at = face->size().center()});
        button->setImageForState(face, ButtonState::normal);
    }
    button->add(getRichLabel(text::fill(text::lineNumber, circuitId_ + 1), {.size = 12, .color = color::green}),
                {.anchor = anchor::center, .z = 5});
    mapPanel_->add(
        button, {.at = {0.7f * panel.width + caption->width(), panel.height / 10 - 13}, .z = lineTag, .tag = lineTag});
}

void GameWorldMap::onShowLinesCallBack() {
    if (lines_.empty() || !mapPanel_) return;
    const Size panel = mapPanel_->size();
    const Point at = mapPanel_->toWorld({0.87f * panel.width - 1, panel.height / 2.7f - 11});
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
    if (size.width <= 0 || size.height <= 0) return;
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return;
    const auto col = static_cast<int16_t>(local.x / size.width * static_cast<float>(ground->cols()));
    const auto row = static_cast<int16_t>((1 - local.y / size.height) * static_cast<float>(ground->rows()));
    if (auto* manage = GameData::getInstance().getManage<GameSpriteManage>()) {
        manage->findingRoutePoint({static_cast<float>(col), static_cast<float>(row)}, false);
    }
    close();
}

}  // namespace nimbo
