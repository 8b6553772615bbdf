/*
 * Builds the two tab pages of the map window, each filled by its constructor. The current map's
 * page reads GameData and the live world, first for the NPC rows and then for the markers; the
 * markers are children of the map picture, so they share its coordinates and are left out where it
 * is missing. Its line button comes later through showLine, which may be called again for another
 * line. The world page reads its villages from a property list and tags each button with its map
 * id, by which it then finds the village to flag. Taps leave the pages through the callbacks given
 * to the constructors.
 */
#include "hud/worldmap/WorldMapPages.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/texts/Fill.h"
#include "core/texts/HudTexts.h"
#include "engine/draw/Caches.h"
#include "engine/services/Value.h"
#include "hud/SmallMap.h"
#include "hud/quest/QuestForms.h"
#include "hud/worldmap/GameWorldMap.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"

namespace nimbo {
namespace {

constexpr float npcRowHeight = 30;
/// The names stand clear of the list's rim.
constexpr float nameInset = 8;
constexpr Rgb rowColour{80, 29, 12};
constexpr Size mapPanelSize{334, 248}, npcPanelSize{124, 248};
constexpr float panelInset = 10;

/// Where a cell of the map lies on its picture; rows count from the top.
Point cellOnPicture(int col, int row, const GameMap& map, Size picture) {
    // The casts matter: whole-number division would give 0 for nearly every cell. On a map of 40
    // by 20 cells and a picture of 200 by 100, cell (10, 5) comes to x = 10 / 40 * 200 = 50 and y
    // = (1 - 5 / 20) * 100 = 75.
    return {static_cast<float>(col) / static_cast<float>(map.cols()) * picture.width,
            (1 - static_cast<float>(row) / static_cast<float>(map.rows())) * picture.height};
}

// Null stands for a missing map as well as an empty one, so a caller makes one test before it
// divides by the columns and rows.
const GameMap* groundMap() {
    const GameMap* map = GameData::getInstance().getMap<GameMap>();
    return map && !map->empty() ? map : nullptr;
}

}  // namespace

CurrentMapPage::CurrentMapPage(Size size, const MapInfoStruct* info, Actions actions) : actions_(std::move(actions)) {
    setSize(size);
    mapPanel_ = add(getSkScale9Tile(npic(1053), mapPanelSize), {.at = {panelInset, panelInset}, .tag = mapPanelTag});
    if (info) {
        Sprite* map = getSkSprite(FIT_STR(fmt::format("mapData/{}", info->mapFileId), "jpg"));
        mapPanel_->add(map, {.at = mapPanel_->size().center(), .z = pictureTag, .tag = pictureTag});
    }
    // The rows take `actions_.names` as they are built, so `actions_` has to be set by now;
    // setMarkers in turn finds the picture by its tag, so it must follow the lines above.
    makeNpcList();
    setMarkers();
}

// Relies on `npcIds_` holding the ids in the order of the list's rows. Without a list there are no
// ids either, so the loop does not run and `npcs_` is not touched while null.
Node* CurrentMapPage::npcRow(int16_t npcId) const {
    for (int row = 0; row < static_cast<int>(npcIds_.size()); ++row) {
        if (npcIds_[row] == npcId) return npcs_->row(row);
    }
    return nullptr;
}

void CurrentMapPage::makeNpcList() {
    const GameData& data = GameData::getInstance();
    Node* panel =
        add(getSkScale9Tile(npic(1053), npcPanelSize),
            {.at = {width() - npcPanelSize.width - panelInset, panelInset}, .z = npcPanelTag, .tag = npcPanelTag});
    // The empty panel stays and `npcs_` remains null. Where there are NPCs but all are hidden, the
    // list does exist, with no rows.
    if (data.npcs.empty()) return;
    const Size view{panel->width() - 4, panel->height() - 4};
    npcs_ = panel->add(make<ScrollList>(ScrollListOptions{.size = view, .priority = priority::window}),
                       {.at = {2, 2}, .z = 1, .tag = 1});
    std::vector<Node*> rows;
    for (const auto& [id, npc] : data.npcs) {
        // A hidden NPC gets neither row nor id, which keeps the indices of `npcIds_` and the rows
        // equal.
        if (npc.hidden != 0) continue;
        auto* row = make<Node>();
        row->setSize({view.width, npcRowHeight});
        // A light rim lets the blue link read on the brown list.
        auto* name =
            getRichLabel(fmt::format("{}<html><t>{}<t/><c>0,0,255<c/><m>255,255,255<m/><u>1<u/><i>{}<i/><html/>",
                                     npc.namePrefix, npc.name, npc.npcId),
                         {.size = 10, .color = rowColour, .priority = priority::window, .delegate = actions_.names});
        row->add(name, {.at = {nameInset, npcRowHeight / 2}, .anchor = anchor::left});
        // The id is copied into the callback, so a tap does not depend on the NPC's record still
        // being there.
        SkButton* go =
            getButton({.normal = pic(1226), .onClick = [this, npcId = npc.npcId] { actions_.goToNpc(npcId); }});
        // The pin keeps its own size, so that it is drawn and answers where the row's end places it.
        row->add(go, {.at = {view.width - go->width() / 2 - 4, npcRowHeight / 2}, .z = 1, .tag = 1});
        if (Node* line = makeDivider(view.width / 2)) row->add(line, {.at = {view.width / 2, 1}, .z = 2, .tag = 2});
        rows.push_back(row);
        npcIds_.push_back(npc.npcId);
    }
    npcs_->setRows(rows);
}

void CurrentMapPage::setMarkers() {
    Node* map = picture();
    const GameMap* ground = groundMap();
    if (!map || !ground) return;
    const Size size = map->size();
    // Keeps the divisions below from dividing by zero where the map gives no tile size.
    const int tile = std::max(ground->tile(), 1);
    // Actors stand at map points, which whole division turns into cells: with tiles of 24, x = 100
    // falls in column 4.
    const auto atPoint = [&](int x, int y) {
        return cellOnPicture(static_cast<int16_t>(x / tile), static_cast<int16_t>(y / tile), *ground, size);
    };
    // A block numbers the cells row by row: with 40 columns, block 85 is column 5 of row 2.
    const auto atBlock = [&](int block) {
        return cellOnPicture(block % ground->cols(), block / ground->cols(), *ground, size);
    };
    const GameData& data = GameData::getInstance();
    for (const auto& [id, npc] : data.npcs) {
        Sprite* marker = map->add(getSprite(pic(1234)), {.at = atBlock(npc.block)});
        if (!marker) continue;
        // A hidden NPC still gets its marker, which is only made invisible, unlike in the list,
        // where it has no row.
        marker->setVisible(npc.hidden == 0);
        const std::string mark = questMarkPicture(npc.taskStatus);
        // An empty name means that the NPC has no quest sign. The sign's y allows for its scale:
        // one of height 20 is placed 20 * 0.4 / 2 = 4 above the marker's top.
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

// The caption and the button carry two neighbouring tags, and both old ones are removed first, so
// repeated calls replace them and do not pile them up.
void CurrentMapPage::showLine(int8_t circuitId) {
    mapPanel_->removeTagged(lineTag);
    mapPanel_->removeTagged(lineTag + 1);
    const Size panel = mapPanel_->size();
    auto* caption = getRichLabel(text::currentLocation, {.size = 12, .color = color::black, .wrap = {56, 0}});
    mapPanel_->add(caption, {.at = {0.7f * panel.width, panel.height / 10 - 12},
                             .anchor = anchor::center,
                             .z = lineTag + 1,
                             .tag = lineTag + 1});
    auto* button = make<SkButton>(priority::window, [this] { actions_.showLines(); });
    if (Sprite* ground = getSprite(npic(1608))) {
        ground->setOpacity(80);
        ground->setColor({119, 81, 44});
        ground->setScale(1.5f, 1);
        // The button gets a node of the stretched size as its face, because the scale is set on
        // the picture alone and its width has to be multiplied by hand.
        auto* face = make<Node>();
        face->setSize({ground->width() * 1.5f, ground->height()});
        face->setAnchor(anchor::center);
        face->add(ground, {.at = face->size().center()});
        button->setImageForState(face, ButtonState::normal);
    }
    button->add(getRichLabel(text::fill(text::lineNumber, circuitId + 1), {.size = 12, .color = color::green}),
                {.anchor = anchor::center, .z = 5});
    mapPanel_->add(
        button, {.at = {0.7f * panel.width + caption->width(), panel.height / 10 - 13}, .z = lineTag, .tag = lineTag});
}

WorldMapPage::WorldMapPage(Size size, std::function<void(int32_t mapId, Point at)> chooseVillage)
    : chooseVillage_(std::move(chooseVillage)) {
    setSize(size);
    panel_ = add(getSkScale9Tile(npic(1053), {size.width - 2 * panelInset, size.height - 50}),
                 {.at = {panelInset, panelInset}, .tag = CurrentMapPage::mapPanelTag});
    panel_->add(getSkSprite(FIT_STR(npic(1479), "jpg")), {.at = panel_->size().center()});
    panel_->add(getSkSprite(FIT_STR(npic(1487), "jpg")),
                {.at = panel_->size().center(), .z = CurrentMapPage::pictureTag, .tag = CurrentMapPage::pictureTag});
    makeVillageButtons(0);
}

Node* WorldMapPage::picture() const {
    return panel_->child(CurrentMapPage::pictureTag);
}

void WorldMapPage::makeVillageButtons(int zone) {
    Node* world = picture();
    if (!world) return;
    // The list is an array of zones, each with a `zoneId` and a `data` array of villages, which
    // give a `mapId` and a `point` written as a string.
    const Value zones = readPropertyList("pic/worldMapLocation.plist");
    if (!zones.isArray()) return;
    // Points into `zones`, which therefore has to live until the buttons are made.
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
        // The world point is worked out at the tap and not here, since the page is still being
        // built and has no place in the window yet.
        button->onClick = [this, mapId, button] {
            chooseVillage_(mapId, button->parent()->toWorld(button->position()));
        };
        // The map id as tag is what the search for the player's village relies on further down.
        world->add(button, {.at = at, .z = mapId, .tag = mapId});
    }
    const GameWorld* game = liveWorld();
    const MapInfoStruct* info = game ? game->getCurMapInfoStruct() : nullptr;
    // Null where there is no live world or the player's map has no button in this zone; the page
    // then goes without a flag.
    Node* here = info ? world->child(static_cast<int>(info->mapId)) : nullptr;
    if (!here || !frameCache().addSheet(HD_NAME("Icon_1017", "plist"))) return;
    // The frame can be found by name only after its sheet has been added, which the test above
    // does.
    Sprite* flag = Sprite::fromFrame("Icon_1017_00.png");
    if (!flag) return;
    world->add(flag, {.at = here->position() + Point{0, 15}, .z = GameWorldMap::flagTag, .tag = GameWorldMap::flagTag});
    // Frames that are not found are skipped. With all five, one round of the flag takes 5 * 0.2 =
    // 1 second.
    std::vector<SpriteFrame> frames;
    for (int index = 0; index < 5; ++index) {
        if (const SpriteFrame* frame = frameCache().find(fmt::format("Icon_1017_{:02}.png", index))) {
            frames.push_back(*frame);
        }
    }
    flag->run(act::forEver(act::flipBook(std::move(frames), 0.2f)));
}

}  // namespace nimbo
