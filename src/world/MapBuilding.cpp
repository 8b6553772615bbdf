// Building the map and its layers as the loading sections come, and taking them down; the view over the map.

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/texts/LoginTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/popup/GameGc.h"
#include "world/GameLoading.h"
#include "world/GameTouchControl.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"
#include "world/WorldEntry.h"
#include "world/WorldHud.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/actors/GameModelCache.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/map/GameMapObject.h"
#include "world/map/GameMapObjectCache.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int16_t portalEffect = 1002;

/// The centre of a block that the server names, times `scale`, where the block lies on the map: the place of one off
/// its blocks would not even fit the records' 16-bit coordinates.
std::optional<std::pair<int16_t, int16_t>> blockCentre(int block, const GameMap& map, int scale) {
    // Blocks count the map's cells from 0, so on a map of 100 by 20 cells block 1999 still passes
    // and 2000 is refused, as is a negative one.
    if (block < 0 || block >= map.cols() * map.rows()) return std::nullopt;
    const Point at = coverBlockToPostion(block, map.cols(), map.tile(), true);
    // The fraction is cut off before the scaling, so 36.5 at scale 2 gives 72 and not 73.
    const int x = static_cast<int>(at.x) * scale;
    const int y = static_cast<int>(at.y) * scale;
    // Checked before the casts, which would wrap round: at scale 2 a centre at pixel 16383 gives
    // 32766 and fits, while 16384 gives 32768, one more than an int16_t holds.
    if (!std::in_range<int16_t>(x) || !std::in_range<int16_t>(y)) return std::nullopt;
    return std::pair{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

/// Feet that lie inside the ground (a kept position, or a cell where someone else's feet are) come up onto the top of
/// the floor above them, where the role can walk; from the air the role falls by itself, and on a slope it stands
/// within the cell.
int16_t onTheFloor(const GameMap& map, int x, int y) {
    const int tile = map.tile();
    // Integer division rounds towards zero, so x = -5 would pass for column 0. A position left of
    // the map or above it is handed back as it came.
    if (x < 0 || y < 0) return static_cast<int16_t>(y);
    const int col = x / tile;
    int row = y / tile;
    // A slope does not count as solid: feet in a slope cell stay where they are, and the climb
    // below ends under a slope as it does under open air.
    const auto solid = [&](int at) {
        const CellAttribute cell = map.cell(at, col);
        return cell.floor() && cell.floorKind() != CellAttribute::slopeFloor;
    };
    if (!solid(row)) return static_cast<int16_t>(y);
    while (row > 0 && solid(row - 1)) --row;
    // With tiles of 36, y = 100 lies in row 2. If rows 2 and 1 are solid and row 0 is open, the
    // climb ends at row 1 and the feet come up to 36, the top edge of that cell.
    return static_cast<int16_t>(std::min(y, row * tile));
}

// The same number as MapInfoStruct::fallingTreasure. On such a map spriteInit sets ignoreMapXmove
// on the own role, and setMapXY then shifts the view up and down but not sideways.
constexpr int8_t ignoreSidewaysMapType = 20;

struct BackgroundScrolling {
    bool on = false;
    int8_t direction = 0;
    int8_t speed = 10;
};

// Goes by the number of the map's file, not by its mapId, so maps built from one file scroll
// alike. File 40013 gives direction 2 at speed 5; a file not named here gives a background that
// stands still.
BackgroundScrolling scrollingOf(int32_t mapFileId) {
    switch (mapFileId) {
        case 40015: return {true, 4, 1};
        case 40013: return {true, 2, 5};
        default: return {};
    }
}

}  // namespace

// Section 0 of the loading. It needs the switch reply in current_ and the first page's effects
// already sorted into their lists, and it leaves behind what the later sections build on: the two
// map layers, the map's measures and the player's corrected position.
void MapLoader::mapInit() {
    if (!current_) return;
    const BackgroundScrolling scrolling = scrollingOf(current_->mapFileId);
    // Numbered as the scroll directions are, from 1 up to 4 right.
    const BackgroundScroll scroll{
        .direction = scrolling.on ? static_cast<DriftDirection>(scrolling.direction) : DriftDirection::none,
        .speed = scrolling.on ? scrolling.speed : 0};
    auto* map = make<GameMap>(MapOptions{.scroll = scroll});
    const Size window = windowSize();
    const MapRect view{0, 0, static_cast<int>(window.width), static_cast<int>(window.height)};
    map->analyticMapDataOther(FIT_STR(fmt::format("mapData/{}", current_->mapFileId), "dat"));
    map->analyticMap(view);
    // Has to come between reading the map and the next line: the portals need the map's columns
    // and tile size to find their place, and they go into beforeTiles_, which is handed over right
    // after.
    exportInit(*map);
    map->analyticDynamicObject(behindTiles_, beforeTiles_);
    addToWorld(map, WorldChild::map);

    // The foreground works from the data the map has just read, so it can't be made first. It
    // takes the effects that belong above the actors.
    auto* foreground = make<GameMapObject>(map->data());
    foreground->analyticMap(view);
    foreground->analyticDynamicObject(aboveActors_);
    addToWorld(foreground, WorldChild::foreground);

    // Kept for spriteInit, which runs a section later and copies the three into the own role.
    mapWidth = static_cast<int16_t>(map->mapWidth());
    mapHeight = static_cast<int16_t>(map->mapHeight());
    mapTile = static_cast<uint8_t>(map->tile());

    // What moves here is the record, not an actor: the role is made in the next section and takes
    // its place from this record.
    auto& player = GameData::getInstance().ownPlayer;
    // An entry block off the map keeps the position, as the block that says so does.
    const auto entry = player && current_->entryBlock != MapInfoStruct::keepPosition
                           ? blockCentre(current_->entryBlock, *map, 1)
                           : std::nullopt;
    if (entry) std::tie(player->x, player->y) = *entry;
    // Done for a kept position as well as for an entry block, since either may lie inside the
    // ground of this map.
    if (player) player->y = onTheFloor(*map, player->x, player->y);
}

// Turns the exits known so far into portal effects. Their reply merely stores them in exits_, so
// it has to be in before section 0 runs for its portals to be among the effects handed to the map.
void MapLoader::exportInit(const GameMap& map) {
    for (const MemberOfMapExit& exit : exits_) {
        // An exit off the map's blocks stands no portal.
        const auto at = blockCentre(exit.block, map, 2);
        if (!at) continue;
        // Effects take doubled coordinates, hence scale 2 above: a block centred on (54, 90) puts
        // its portal at (108, 180). Layer 2 agrees with the list, as the first page's effects of
        // layer 2 go there too.
        beforeTiles_.push_back(
            {.effectID = portalEffect, .x = at->first, .y = at->second, .mirrored = false, .layer = 2, .scale = 1});
    }
}

// Builds the own role out of the player's record, then lets the sprite manager add the other
// actors. The manager was made when the switch reply came; without it or without a record nothing
// is built.
void MapLoader::spriteInit() {
    GameSpriteManage* sprites = spriteManager();
    const auto& record = GameData::getInstance().ownPlayer;
    if (!sprites || !record) return;
    sprites->setPosition({});

    auto* role = make<GameRole>(roleModel(record->sex, record->job), record->nickname, record->label, false, 0);
    role->player = true;
    role->mapWidth = mapWidth;
    role->mapHeight = mapHeight;
    role->mapTile = mapTile;
    role->playerID = static_cast<int16_t>(record->playerId);
    role->actionID = static_cast<int16_t>(record->playerId);
    role->gold = record->gold;
    role->label = record->label;
    role->vipLv = record->vipLevel;
    role->money = record->money;
    role->point = record->point;
    role->repute = record->repute;
    role->hp = record->hp;
    role->maxHp = record->maxHp;
    role->mp = record->mp;
    role->maxMp = record->maxMp;
    role->exp = record->exp;
    role->maxExp = record->maxExp;
    role->level = record->level;
    role->sex = record->sex;
    role->job = record->job;
    // The record's position was already settled by mapInit, so the role starts on the entry block
    // or the kept place, lifted out of the ground.
    role->setXY(record->x, record->y);
    sprites->addOwnRole(role);

    role->setAvatar(record->body, AvatarPart::body);
    role->setAvatar(record->wings, AvatarPart::wings);
    role->setAvatar(record->weapon, AvatarPart::weapon);
    role->setAvatar(record->hair, AvatarPart::hair);
    role->setAvatar(record->face, AvatarPart::face);
    role->setAvatar(record->tiara, AvatarPart::tiara);
    role->setAvatar(record->mask, AvatarPart::mask);
    role->setConfName(record->confName);
    if (current_ && current_->mapType == ignoreSidewaysMapType) {
        role->ignoreMapXmove = true;
        role->ignoreMapYmove = false;
    }

    // The first page's NPCs and monsters were put into GameData before the sections began, so
    // their records are complete here.
    sprites->addNpc();
    sprites->addMonster();
    for (const auto& [id, player] : GameData::getInstance().otherPlayers) sprites->addOtherPlayer(player);
}

// Puts the pet at the own role's place, facing the same way. Without a pet record it returns
// before petClear, so a pet already shown stays; without an own role the old pet goes and no new
// one comes.
void MapLoader::petInit() {
    const auto& record = GameData::getInstance().ownPet;
    GameSpriteManage* sprites = spriteManager();
    if (!record || !sprites) return;
    petClear();
    const GameRole* role = ownRole();
    if (!role) return;
    auto* pet = make<GamePet>(monsterModel(record->model), record->name);
    pet->setDirection(role->dir());
    pet->attEffectID = record->attEffectId;
    pet->modelID = record->model;
    pet->x = role->x;
    pet->y = role->y;
    const GameMap* map = worldChildAs<GameMap>(WorldChild::map);
    // The pet's place on screen depends on where the view stands; without a map the view counts as
    // starting at 0, 0.
    sprites->updataActionPos(*pet, map ? map->view().x : 0, map ? map->view().y : 0);
    // The tag is what petClear looks for, so a pet added under another one would outlive the next
    // petInit.
    sprites->add(pet, {.z = GameSpriteManage::ownPetTag, .tag = GameSpriteManage::ownPetTag});
}

void MapLoader::petClear() {
    if (GameSpriteManage* sprites = spriteManager()) sprites->removeTagged(GameSpriteManage::ownPetTag);
}

// Replaces an escort already there, so calling it again leaves one and not two. Without an own
// role the old one is still taken away.
void MapLoader::convoyInit() {
    GameSpriteManage* sprites = spriteManager();
    if (!sprites) return;
    convoyClear();
    const GameRole* role = ownRole();
    if (!role) return;
    constexpr float behind = 57.6F;
    auto* escort = make<GameAction>(monsterModel(3));
    escort->disposable = true;
    escort->effectID = 1032;
    escort->playTime = 240;
    escort->actionType = ActorKind::pet;
    escort->setDirection(role->dir());
    // Behind means against the way the role faces. At x = 500 a role facing left gets its escort
    // at 557, and one facing another way at 442, the fraction being cut off.
    escort->x = static_cast<int>(role->dir() == Direction::left ? role->x + behind : role->x - behind);
    escort->y = role->y;
    const GameMap* map = worldChildAs<GameMap>(WorldChild::map);
    sprites->updataActionPos(*escort, map ? map->view().x : 0, map ? map->view().y : 0);
    sprites->add(escort, {.z = GameSpriteManage::convoyTag, .tag = GameSpriteManage::convoyTag});
}

void MapLoader::convoyClear() {
    if (GameSpriteManage* sprites = spriteManager()) sprites->removeTagged(GameSpriteManage::convoyTag);
}

void MapLoader::forGuiInit() {
    const auto& makeHud = worldPlugins().makeHud;
    if (!makeHud) return;
    Node* hud = addToWorld(makeHud(world()), WorldChild::hud);
    // The HUD is set up after it has joined the world. If nothing was added, the cast of a null
    // pointer gives null and both steps are passed over.
    if (auto* panel = dynamic_cast<WorldHud*>(hud)) panel->gameInit();
    if (hud) hud->setPosition({});
}

void MapLoader::forGuiClear() {
    removeFromWorld(WorldChild::hud);
}

void MapLoader::forGuiExtClear() {
    if (WorldHud* hud = worldHud()) hud->closeMorePanel();
}

void MapLoader::forEffectInit() {
    addToWorld(make<ColorLayer>(), WorldChild::effects);
}

void MapLoader::forEventDuplicateInit(int8_t mapType) {
    const auto& panels = worldPlugins().instancePanels;
    const auto found = panels.find(mapType);
    if (found == panels.end() || !found->second) return;
    // The panel is recorded in GameData on condition that it really was added, so instancePanel
    // does not name one that isn't there.
    if (addToWorld(found->second(), WorldChild::instanceHud)) GameData::getInstance().instancePanel = mapType;
}

// Wants the type of the map being left, so takeDown calls it while current_ still describes that
// map. The record is reset even for a type that has no panel.
void MapLoader::forEventDuplicateClear(int8_t mapType) {
    if (worldPlugins().instancePanels.contains(mapType)) removeFromWorld(WorldChild::instanceHud);
    GameData::getInstance().instancePanel.reset();
}

// Shifts the view by a distance and keeps it on the map. With a map 2000 wide, a window of 960 and
// the view at 1000, dx = 100 ends at 1040, the last place that still fills the window.
void MapLoader::MapMove(int dx, int dy) {
    auto* map = worldChildAs<GameMap>(WorldChild::map);
    if (!map) return;
    const Size window = windowSize();
    const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
    // On a map smaller than the window the difference is negative; the inner max turns it into 0,
    // because std::clamp must not get an upper bound below its lower one.
    const int x = std::clamp(map->view().x + dx, 0, std::max(0, map->mapWidth() - width));
    const int y = std::clamp(map->view().y + dy, 0, std::max(0, map->mapHeight() - height));
    map->upDataMapCoordinate(x, y, width, height);
    // Gets the very same place as the map, or the two layers would drift apart.
    if (auto* foreground = worldChildAs<GameMapObject>(WorldChild::foreground)) {
        foreground->upDataMapCoordinate(x, y, width, height);
    }
}

// Centres the view on the own role. With the role at 700, the view at 100 and a window 960 wide,
// dx is 120 and the view moves to 220, which is 700 - 480; MapMove then holds it at the map's
// edges.
void MapLoader::setMapXY() {
    const GameMap* map = worldChildAs<GameMap>(WorldChild::map);
    GameRole* role = ownRole();
    if (!map || !role) return;
    // A role below the bottom edge is put back at the top. This comes before dy is worked out, so
    // the view follows it there.
    if (role->y >= map->mapHeight()) role->setXY(role->x, 0);
    const Size window = windowSize();
    const int dx = role->x - map->view().x - static_cast<int>(window.width / 2);
    const int dy = role->y - map->view().y - static_cast<int>(window.height / 2);
    MapMove(role->ignoreMapXmove ? 0 : dx, role->ignoreMapYmove ? 0 : dy);
}

void MapLoader::mapClear() {
    removeFromWorld(WorldChild::map);
    removeFromWorld(WorldChild::foreground);
}

void MapLoader::spriteClear() {
    removeFromWorld(WorldChild::sprites);
}

void MapLoader::forEffectClear() {
    removeFromWorld(WorldChild::effects);
}

void MapLoader::forTouchControlInit() {
    addToWorld(make<GameTouchControl>(), WorldChild::touchFilter);
}

void MapLoader::forTouchControlClear() {
    removeFromWorld(WorldChild::touchFilter);
}

// The lists serve the building of the map in section 0. They are emptied once loading is done, and
// also at a switch, so that effects of a map whose loading was broken off don't appear on the
// next.
void MapLoader::clearDynamicObjectDate() {
    behindTiles_.clear();
    beforeTiles_.clear();
    aboveActors_.clear();
}

void MapLoader::clearMemory_Player() {
    GameData::getInstance().otherPlayers.DelAll();
}

// Forgets the map and those who stood on it. The own player's record is left alone, since the next
// map is built around it. A caller that still needs the old map's description has to copy it
// first, as the switch does.
void MapLoader::clearMemory() {
    current_.reset();
    exits_.clear();
    clearDynamicObjectDate();
    GameData& data = GameData::getInstance();
    data.monsterKinds.clear();
    data.monsters.DelAll();
    data.npcs.DelAll();
    data.collectables.DelAll();
    clearMemory_Player();
}

}  // namespace nimbo
