#include "world/MapLoader.h"

#include <algorithm>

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

constexpr std::string_view sectionTimer = "loading section";
constexpr int16_t portalEffect = 1002;

/// Feet that lie inside the ground (a kept position, or a cell where someone else's feet are) come up onto the top of
/// the floor above them, where the role can walk; from the air the role falls by itself, and on a slope it stands
/// within the cell.
int16_t onTheFloor(const GameMap& map, int x, int y) {
    const int tile = map.tile();
    if (x < 0 || y < 0) return static_cast<int16_t>(y);
    const int col = x / tile;
    int row = y / tile;
    const auto solid = [&](int at) {
        const CellAttribute cell = map.cell(at, col);
        return cell.floor() && cell.floorKind() != CellAttribute::slopeFloor;
    };
    if (!solid(row)) return static_cast<int16_t>(y);
    while (row > 0 && solid(row - 1)) --row;
    return static_cast<int16_t>(std::min(y, row * tile));
}
constexpr int8_t ignoreSidewaysMapType = 20;

struct Section {
    std::string_view text;
    int percent;
    float nextAfter;
};

constexpr std::array<Section, 6> sections{{
    {text::loadingMap, 20, 0.2F},
    {text::loadingSprites, 60, 0.2F},
    {text::loadingPets, 80, 0.2F},
    {text::loadingMapInfo, 90, 0.2F},
    {text::loadingSettings, 99, 0.5F},
    {text::loadingDone, 100, 0},
}};

struct BackgroundScrolling {
    bool on = false;
    int8_t direction = 0;
    int8_t speed = 10;
};

BackgroundScrolling scrollingOf(int32_t mapFileId) {
    switch (mapFileId) {
        case 40015: return {true, 4, 1};
        case 40013: return {true, 2, 5};
        default: return {};
    }
}

MemberOfNpc readNpc(BuffPacket& packet) {
    MemberOfNpc npc;
    npc.npcId = packet.ReadInt16();
    npc.name = packet.ReadString();
    npc.level = packet.ReadInt8();
    npc.extraByte1 = packet.ReadInt8();
    npc.block = static_cast<uint16_t>(packet.ReadInt16());
    npc.extraByte2 = packet.ReadUInt8();
    npc.extraByte3 = packet.ReadUInt8();
    npc.model = packet.ReadInt8();
    npc.hidden = packet.ReadInt8();
    npc.extraByte4 = packet.ReadInt8();
    npc.namePrefix = packet.ReadString();
    return npc;
}

DynamicObject readDynamicObject(BuffPacket& packet) {
    DynamicObject effect;
    effect.effectID = packet.ReadInt16();
    effect.x = packet.ReadInt16();
    effect.y = packet.ReadInt16();
    effect.mirrored = packet.ReadInt8() != 0;
    effect.layer = packet.ReadInt8();
    effect.scale = packet.ReadInt8();
    return effect;
}

/// A monster of the page: its kind and where it stands.
struct PlacedMonster {
    int16_t typeId = 0;
    MapPosition position;

    static PlacedMonster read(BuffPacket& packet) {
        PlacedMonster placed{.typeId = packet.ReadInt16()};
        placed.position = MapPosition::fromWord(packet.ReadUInt32());
        return placed;
    }
};

template <class T = Node>
T* child(WorldChild which) {
    return dynamic_cast<T*>(worldChild(which));
}

GameSpriteManage* spriteManager() {
    return child<GameSpriteManage>(WorldChild::sprites);
}

GameRole* ownRole() {
    GameSpriteManage* sprites = spriteManager();
    return sprites ? sprites->childAs<GameRole>(GameSpriteManage::ownRoleTag) : nullptr;
}

}  // namespace

MapInfoStruct MapInfoStruct::read(BuffPacket& packet) {
    MapInfoStruct map;
    map.mapId = packet.ReadUInt32();
    map.mapName = packet.ReadString();
    map.extraByte = packet.ReadInt8();
    map.extraValue = packet.ReadInt64();
    map.extraShort = packet.ReadInt16();
    map.safeZone = packet.ReadInt8();
    map.entryBlock = packet.ReadInt16();
    map.mapType = packet.ReadInt8();
    map.extraText = packet.ReadString();
    map.mapFileId = packet.ReadInt32();
    map.pkMode = packet.ReadInt8();
    return map;
}

struct MapLoader::Monsters {
    std::vector<MemberOfMonster> kinds;
    std::vector<PlacedMonster> placed;

    static Monsters read(BuffPacket& packet) {
        Monsters monsters{.kinds = readList(packet, packet.ReadInt8(), &MemberOfMonster::readKind)};
        monsters.placed = readList(packet, packet.ReadInt8(), &PlacedMonster::read);
        return monsters;
    }
};

struct MapLoader::MapPage {
    /// 0 is the first page, 2 the monsters again; the rest carry nothing here.
    int8_t stage = 0;
    Monsters monsters;
    std::vector<MemberOfNpc> npcs;
    std::vector<DynamicObject> effects;

    static MapPage read(BuffPacket& packet) {
        MapPage page{.stage = packet.ReadInt8()};
        if (page.stage == 0) {
            page.monsters = Monsters::read(packet);
            page.npcs = readList(packet, packet.ReadUInt8(), readNpc);
            // Unlike the other counts of the page, this one is unsigned.
            page.effects = readList(packet, packet.ReadUInt8(), readDynamicObject);
        } else if (page.stage == 2) {
            page.monsters = Monsters::read(packet);
        }
        return page;
    }
};

struct MapLoader::MapExits {
    int32_t mapId = 0;
    std::vector<MemberOfMapExit> exits;

    static MapExits read(BuffPacket& packet) {
        MapExits reply{.mapId = packet.ReadInt32()};
        reply.exits = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
            MemberOfMapExit exit;
            exit.block = in.ReadInt16();
            exit.extraShort = in.ReadInt16();
            exit.extraByte = in.ReadInt8();
            exit.name = in.ReadString();
            exit.extraByte2 = in.ReadInt8();
            return exit;
        });
        return reply;
    }
};

MapLoader::MapLoader(GameWorld& world) : WorldConcern(world) {
    onReply(msg::mapSwitch, &MapInfoStruct::read, &MapLoader::onGetRequestSwitchCallBack, &MapLoader::switchCutShort);
    onReply(msg::mapData, &MapLoader::onGetRequestDataCallBack, &MapLoader::pageCutShort);
    onReply(msg::mapExits, &MapLoader::onGetMapExitsCallBack);
}

// The loading and reconnect screens.

GameLoading* MapLoader::loading() const {
    return child<GameLoading>(WorldChild::loading);
}

void MapLoader::setLoading() {
    GameLoading::putUp(worldLayer());
}

void MapLoader::removeLoading() {
    removeFromWorld(WorldChild::loading);
}

bool MapLoader::isLoading() const {
    return worldChild(WorldChild::loading) != nullptr;
}

void MapLoader::setLoadingRatio(int percent) {
    if (GameLoading* screen = loading()) screen->setLoadingForm(percent);
}

void MapLoader::setLoadingStr(std::string_view text) {
    if (GameLoading* screen = loading()) screen->setLoadingStr(text);
}

void MapLoader::setReconnecting() {
    const auto& makeReconnect = worldPlugins().makeReconnect;
    if (isLoading() || isReconnecting() || !makeReconnect) return;
    addToWorld(makeReconnect(), WorldChild::reconnect);
}

void MapLoader::removeReconnecting() {
    removeFromWorld(WorldChild::reconnect);
}

bool MapLoader::isReconnecting() const {
    return worldChild(WorldChild::reconnect) != nullptr;
}

// The switch.

void MapLoader::takeDown() {
    // A switch that comes while the previous map still loads ends that loading where it is.
    world().stopTimer(sectionTimer);
    awaitingFirstPage_ = false;
    setLoading();
    spriteClear();
    if (current_) forEventDuplicateClear(current_->mapType);
    mapClear();
    forGuiClear();
    forEffectClear();
    otherGuiClear();
    forTouchControlClear();
    exitInstanceDialogue();
    world().forEachConcern([](WorldConcern& concern) { concern.mapLeaving(); });
    if (const auto& clear = worldPlugins().features.clear) clear();
    removeReconnecting();
}

void MapLoader::onGetRequestSwitchCallBack(const MapInfoStruct& next) {
    GameGc::disappear();
    takeDown();

    GameData& data = GameData::getInstance();
    if (data.ownPlayer) data.ownPlayer->pkMode = next.pkMode;

    // What was chosen on the map left behind is not on this one, though an actor here may bear its number; only a
    // route that runs across maps carries its aim over.
    if (!world().crossMap()) {
        data.select = SelectKind::none;
        data.selectID = GameData::noTarget;
        data.selectStatus = false;
    }
    const std::optional<MapInfoStruct> previous = current_;
    clearMemory();
    current_ = next;
    world().forEachConcern(
        [&](WorldConcern& concern) { concern.mapEntering(previous ? &*previous : nullptr, *current_); });

    forTouchControlInit();
    addToWorld(make<GameSpriteManage>(), WorldChild::sprites)->gameInit();

    awaitingFirstPage_ = true;
    firstPageAskedAgain_ = false;
    GameApp::send_Request_Data(0, static_cast<int32_t>(next.mapId));
}

// The map's data.

void MapLoader::onGetRequestDataCallBack(const MapPage& page) {
    GameData& data = GameData::getInstance();
    if (page.stage == 0) {
        if (!awaitingFirstPage_ || !current_) return;
        awaitingFirstPage_ = false;
        data.npcs.DelAll();
        behindTiles_.clear();
        keepMonsters(page.monsters);
        for (MemberOfNpc npc : page.npcs) {
            npc.mapId = static_cast<int32_t>(current_->mapId);
            data.npcs.AddToMap(npc.npcId, std::move(npc));
        }
        for (const DynamicObject& effect : page.effects) {
            (effect.layer == 0 ? behindTiles_ : effect.layer == 2 ? beforeTiles_ : aboveActors_).push_back(effect);
        }
        runSection(0);
        GameApp::send_Request_Data(1, static_cast<int32_t>(current_->mapId));
    } else if (page.stage == 2) {
        keepMonsters(page.monsters);
        if (GameSpriteManage* sprites = spriteManager()) {
            sprites->delMonster();
            sprites->addMonster();
        }
        if (WorldHud* hud = worldHud()) hud->resetMonsterInSmallMapPaenel();
    }
}

void MapLoader::switchCutShort() {
    // A switch cut short is no switch: the player stays where he is, and may take an exit again. The world's first map
    // has nowhere to stay, so its switch is asked for once more, and a second one cut short takes the player back to
    // the log-in menu rather than leave him behind the loading screen.
    switchRefused();
    const auto& own = GameData::getInstance().ownPlayer;
    if (current_ || !own) return;
    if (firstSwitchAskedAgain_) return WorldEntry::leaveWorld(std::string(text::connectionFailed));
    firstSwitchAskedAgain_ = true;
    GameApp::send_Request_Switch(own->mapId, -1);
}

void MapLoader::pageCutShort() {
    // Without its first page the map would never load and the loading screen would hold the game: the page is asked
    // for again once, and a second one cut short lets the map load without what it held.
    if (!awaitingFirstPage_ || !current_) return;
    if (!firstPageAskedAgain_) {
        firstPageAskedAgain_ = true;
        GameApp::send_Request_Data(0, static_cast<int32_t>(current_->mapId));
        return;
    }
    onGetRequestDataCallBack({});
}

void MapLoader::keepMonsters(const Monsters& monsters) {
    GameData& data = GameData::getInstance();
    data.monsters.DelAll();
    data.monsterKinds = monsters.kinds;

    for (int16_t id = 0; id < static_cast<int16_t>(monsters.placed.size()); ++id) {
        const auto& [typeId, position] = monsters.placed[static_cast<size_t>(id)];
        const auto kind = std::ranges::find(data.monsterKinds, typeId, &MemberOfMonster::typeId);
        MemberOfMonster monster = kind != data.monsterKinds.end() ? *kind : MemberOfMonster{};
        monster.monsterId = id;
        monster.dir = static_cast<int8_t>(position.dir);
        monster.x = static_cast<int16_t>(position.x);
        monster.y = static_cast<int16_t>(position.y);
        data.monsters.AddToMap(id, std::move(monster));
    }
}

void MapLoader::onGetMapExitsCallBack(const MapExits& reply) {
    int8_t index = 0;
    for (MemberOfMapExit exit : reply.exits) {
        exit.mapId = reply.mapId;
        exit.index = index++;
        exits_.push_back(std::move(exit));
    }
}

// The sections.

void MapLoader::runSection(int section) {
    using Step = void (MapLoader::*)();
    static constexpr std::array<Step, sections.size()> steps{
        &MapLoader::oneSectionLoading0, &MapLoader::oneSectionLoading1, &MapLoader::oneSectionLoading2,
        &MapLoader::oneSectionLoading3, &MapLoader::oneSectionLoading4, &MapLoader::oneSectionLoading5,
    };
    (this->*steps[static_cast<size_t>(section)])();
    const size_t next = static_cast<size_t>(section) + 1;
    if (next < sections.size()) {
        world().after(
            sections[static_cast<size_t>(section)].nextAfter, [this, next] { runSection(static_cast<int>(next)); },
            sectionTimer);
    }
}

void MapLoader::oneSectionLoading0() {
    setLoadingStr(sections[0].text);
    setLoadingRatio(sections[0].percent);
    mapInit();
}

void MapLoader::oneSectionLoading1() {
    setLoadingStr(sections[1].text);
    setLoadingRatio(sections[1].percent);
    GameModelCache::purgeInstance();
    if (const auto& addDefaults = worldPlugins().features.addDefaults) addDefaults();
    spriteInit();
}

void MapLoader::oneSectionLoading2() {
    setLoadingStr(sections[2].text);
    setLoadingRatio(sections[2].percent);
    petInit();
}

void MapLoader::oneSectionLoading3() {
    setLoadingStr(sections[3].text);
    setMapXY();
    forGuiInit();
    forEffectInit();
    setLoadingRatio(sections[3].percent);
    if (current_) forEventDuplicateInit(current_->mapType);
}

void MapLoader::oneSectionLoading4() {
    setLoadingStr(sections[4].text);
    setLoadingRatio(sections[4].percent);
    GameData::getInstance().monsterTargets.clear();
    world().setTransfer(false);
    world().forEachConcern([](WorldConcern& concern) { concern.mapReady(); });
    GameApp::send_ControlPanel_Init_End();
    GameApp::send_Menu();
    if (current_ && current_->isInstance()) GameApp::send_Guide_InstanceDialogue(0);
}

void MapLoader::oneSectionLoading5() {
    GameApp::send_Guide(0, 0);
    setLoadingStr(sections[5].text);
    setLoadingRatio(sections[5].percent);
    clearDynamicObjectDate();
    GameMapObjectCache::purgeInstance();
    removeLoading();
    world().forEachConcern([](WorldConcern& concern) { concern.mapShown(); });
}

// Building.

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
    exportInit(map->cols(), map->tile());
    map->analyticDynamicObject(behindTiles_, beforeTiles_);
    addToWorld(map, WorldChild::map);

    auto* foreground = make<GameMapObject>(map->data());
    foreground->analyticMap(view);
    foreground->analyticDynamicObject(aboveActors_);
    addToWorld(foreground, WorldChild::foreground);

    mapWidth = static_cast<int16_t>(map->mapWidth());
    mapHeight = static_cast<int16_t>(map->mapHeight());
    mapTile = static_cast<uint8_t>(map->tile());

    auto& player = GameData::getInstance().ownPlayer;
    if (player && current_->entryBlock != MapInfoStruct::keepPosition) {
        const Point entry = coverBlockToPostion(current_->entryBlock, map->cols(), map->tile(), true);
        player->x = static_cast<int16_t>(entry.x);
        player->y = static_cast<int16_t>(entry.y);
    }
    if (player) player->y = onTheFloor(*map, player->x, player->y);
}

void MapLoader::exportInit(int cols, int tile) {
    for (const MemberOfMapExit& exit : exits_) {
        const Point at = coverBlockToPostion(exit.block, cols, tile, true);
        beforeTiles_.push_back({.effectID = portalEffect,
                                .x = static_cast<int16_t>(at.x * 2),
                                .y = static_cast<int16_t>(at.y * 2),
                                .mirrored = false,
                                .layer = 2,
                                .scale = 1});
    }
}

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

    sprites->addNpc();
    sprites->addMonster();
    for (const auto& [id, player] : GameData::getInstance().otherPlayers) sprites->addOtherPlayer(player);
}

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
    const GameMap* map = child<GameMap>(WorldChild::map);
    sprites->updataActionPos(*pet, map ? map->view().x : 0, map ? map->view().y : 0);
    sprites->add(pet, {.z = GameSpriteManage::ownPetTag, .tag = GameSpriteManage::ownPetTag});
}

void MapLoader::petClear() {
    if (GameSpriteManage* sprites = spriteManager()) sprites->removeTagged(GameSpriteManage::ownPetTag);
}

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
    escort->x = static_cast<int>(role->dir() == Direction::left ? role->x + behind : role->x - behind);
    escort->y = role->y;
    const GameMap* map = child<GameMap>(WorldChild::map);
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
    if (addToWorld(found->second(), WorldChild::instanceHud)) GameData::getInstance().instancePanel = mapType;
}

void MapLoader::forEventDuplicateClear(int8_t mapType) {
    if (worldPlugins().instancePanels.contains(mapType)) removeFromWorld(WorldChild::instanceHud);
    GameData::getInstance().instancePanel.reset();
}

// Exits and the view.

const MemberOfMapExit* MapLoader::exitAtOwnRole() const {
    const GameRole* role = ownRole();
    const GameMap* map = child<GameMap>(WorldChild::map);
    if (!role || !map) return nullptr;
    for (const MemberOfMapExit& exit : exits_) {
        const Point at = coverBlockToPostion(exit.block, map->cols(), map->tile(), true);
        if (role->x >= at.x - exitHalfWidth && role->x <= at.x + exitHalfWidth && role->y >= at.y - exitHalfHeight &&
            role->y <= at.y + exitHalfHeight) {
            return &exit;
        }
    }
    return nullptr;
}

void MapLoader::cutMap() {
    if (world().transfer() || isLoading()) return;
    const MemberOfMapExit* exit = exitAtOwnRole();
    if (!exit) return;
    world().setTransfer(true);
    GameApp::send_Request_Switch(exit->mapId, exit->index);
}

bool MapLoader::isCutMap() const {
    return !isLoading() && exitAtOwnRole() != nullptr;
}

void MapLoader::switchRefused() {
    world().setTransfer(false);
}

void MapLoader::MapMove(int dx, int dy) {
    auto* map = child<GameMap>(WorldChild::map);
    if (!map) return;
    const Size window = windowSize();
    const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
    const int x = std::clamp(map->view().x + dx, 0, std::max(0, map->mapWidth() - width));
    const int y = std::clamp(map->view().y + dy, 0, std::max(0, map->mapHeight() - height));
    map->upDataMapCoordinate(x, y, width, height);
    if (auto* foreground = child<GameMapObject>(WorldChild::foreground)) {
        foreground->upDataMapCoordinate(x, y, width, height);
    }
}

void MapLoader::setMapXY() {
    const GameMap* map = child<GameMap>(WorldChild::map);
    GameRole* role = ownRole();
    if (!map || !role) return;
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

void MapLoader::clearDynamicObjectDate() {
    behindTiles_.clear();
    beforeTiles_.clear();
    aboveActors_.clear();
}

void MapLoader::clearMemory_Player() {
    GameData::getInstance().otherPlayers.DelAll();
}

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

MapLoader* mapLoader() {
    GameWorld* world = gameWorld();
    return world ? &world->maps() : nullptr;
}

}  // namespace nimbo
