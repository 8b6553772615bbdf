/*
 * Carries the player from one map to the next and watches for the exits that lead there. A switch
 * reply takes the old map down, stores the new one in current_ and asks for its first page; that
 * page fills the records in GameData and starts six timed sections, which build the map, the
 * actors, the pet and the HUD and finally remove the loading screen. awaitingFirstPage_ lets one
 * first page per switch start the sections. The world's transfer flag keeps an exit from being
 * asked for twice, and a new switch may break off a loading at whatever point it has reached.
 */
#include "world/MapLoader.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/texts/LoginTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/draw/Pages.h"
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
#include "world/actors/MapSheets.h"
#include "world/map/GameMap.h"
#include "world/map/GameMapObject.h"
#include "world/map/GameMapObjectCache.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

// Both timers are stopped by these names in takeDown, so a loading step started under another name
// would run on into the next map.
constexpr std::string_view sectionTimer = "loading section";
constexpr std::string_view sheetTimer = "unpacking sheets";

struct Section {
    std::string_view text;
    int percent;
    float nextAfter;
};

// Indexed by section number, in step with the functions in runSection. The waits before sections 1
// to 5 come to 1.3 in all, four times 0.2 and once 0.5; the 0 of the last entry starts nothing,
// since no section follows.
constexpr std::array<Section, 6> sections{{
    {text::loadingMap, 20, 0.2F},
    {text::loadingSprites, 60, 0.2F},
    {text::loadingPets, 80, 0.2F},
    {text::loadingMapInfo, 90, 0.2F},
    {text::loadingSettings, 99, 0.5F},
    {text::loadingDone, 100, 0},
}};

MemberOfNpc readNpc(BuffPacket& packet) {
    MemberOfNpc npc;
    npc.npcId = packet.ReadInt16();
    npc.name = packet.ReadString();
    npc.level = packet.ReadInt8();
    npc.extraByte1 = packet.ReadInt8();
    // Read as signed and turned back to unsigned, so block 40000, which arrives as -25536, is
    // 40000 again.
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

    // The kind comes first, then one 32-bit word that holds the whole position; MapPosition takes
    // it apart.
    static PlacedMonster read(BuffPacket& packet) {
        PlacedMonster placed{.typeId = packet.ReadInt16()};
        placed.position = MapPosition::fromWord(packet.ReadUInt32());
        return placed;
    }
};

}  // namespace

// Every read moves the packet on, so the order of these lines is the format of the reply: a field
// left out or swapped would spoil those after it.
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
        // The count is an argument of readList and so leaves the packet before the entries do. As
        // a signed byte it names at most 127 of them.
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

    // Reads no further than the stage byte when the stage is neither 0 nor 2. The lists then stay
    // empty, and the callback does nothing with such a page.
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
        // An entry carries neither the map's id nor its own place in the list;
        // onGetMapExitsCallBack fills in both.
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
    return worldChildAs<GameLoading>(WorldChild::loading);
}

void MapLoader::setLoading() {
    GameLoading::putUp(worldLayer());
}

void MapLoader::removeLoading() {
    removeFromWorld(WorldChild::loading);
}

// The screen itself is the state, with no flag beside it to keep in step. setReconnecting, cutMap
// and isCutMap all hold back while it is up.
bool MapLoader::isLoading() const {
    return worldChild(WorldChild::loading) != nullptr;
}

void MapLoader::setLoadingRatio(int percent) {
    if (GameLoading* screen = loading()) screen->setLoadingForm(percent);
}

void MapLoader::setLoadingStr(std::string_view text) {
    if (GameLoading* screen = loading()) screen->setLoadingStr(text);
}

// May decline without a word: while the loading screen is up, when the overlay is there already,
// or when no plugin makes one. LinkWatch therefore asks isReconnecting afterwards and tries again
// from its mapShown.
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
    world().stopTimer(sheetTimer);
    // Goes together with its timer, or the next map would begin by unpacking the sheets of the one
    // left behind.
    sheetsToUnpack_.clear();
    awaitingFirstPage_ = false;
    setLoading();
    spriteClear();
    // current_ still describes the old map here, and its type decides whether there is an instance
    // panel to remove.
    if (current_) forEventDuplicateClear(current_->mapType);
    mapClear();
    forGuiClear();
    forEffectClear();
    otherGuiClear();
    forTouchControlClear();
    exitInstanceDialogue();
    // The concerns are told once the layers are gone but before clearMemory, so the old map's
    // records can still be read in mapLeaving.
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
    // A copy, because clearMemory empties current_. On the world's first map it holds nothing, and
    // the concerns get null for the previous map.
    const std::optional<MapInfoStruct> previous = current_;
    clearMemory();
    current_ = next;
    world().forEachConcern(
        [&](WorldConcern& concern) { concern.mapEntering(previous ? &*previous : nullptr, *current_); });

    forTouchControlInit();
    // Made now and still without an own role; spriteInit fills it in section 1. Until then ownRole
    // finds no role in it.
    addToWorld(make<GameSpriteManage>(), WorldChild::sprites)->gameInit();

    awaitingFirstPage_ = true;
    firstPageAskedAgain_ = false;
    GameApp::send_Request_Data(0, static_cast<int32_t>(next.mapId));
}

// The map's data.

void MapLoader::onGetRequestDataCallBack(const MapPage& page) {
    GameData& data = GameData::getInstance();
    if (page.stage == 0) {
        // A first page that nobody waits for is dropped, since it would start the sections a
        // second time over a map already being built.
        if (!awaitingFirstPage_ || !current_) return;
        awaitingFirstPage_ = false;
        data.npcs.DelAll();
        behindTiles_.clear();
        keepMonsters(page.monsters);
        for (MemberOfNpc npc : page.npcs) {
            npc.mapId = static_cast<int32_t>(current_->mapId);
            data.npcs.AddToMap(npc.npcId, std::move(npc));
        }
        // Layer 0 goes behind the tiles and 2 before them; any other value, 1 included, ends up
        // above the actors. The sorting has to be finished before section 0, which hands the lists
        // to the map.
        for (const DynamicObject& effect : page.effects) {
            (effect.layer == 0 ? behindTiles_ : effect.layer == 2 ? beforeTiles_ : aboveActors_).push_back(effect);
        }
        // Section 0 runs inside this call, not by timer, so the map stands before stage 1 is asked
        // for.
        runSection(0);
        GameApp::send_Request_Data(1, static_cast<int32_t>(current_->mapId));
    } else if (page.stage == 2) {
        // The records are replaced first, then the monsters on screen are removed and added anew
        // to match them.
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
    // No exit led here, so -1 goes where cutMap sends an exit's index; those count from 0.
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
    // An empty page has stage 0 and so takes the path of a first page: no monsters, NPCs or
    // effects, but the sections run and the loading screen comes down in the end.
    onGetRequestDataCallBack({});
}

// Replaces all monsters with copies of their kinds, numbered by their place in the list. With
// kinds 3 and 7 and the placed list 7, 3, 7, monsters 0 and 2 are separate copies of kind 7, and
// monster 1 is a copy of kind 3.
void MapLoader::keepMonsters(const Monsters& monsters) {
    GameData& data = GameData::getInstance();
    data.monsters.DelAll();
    data.monsterKinds = monsters.kinds;

    for (int16_t id = 0; id < static_cast<int16_t>(monsters.placed.size()); ++id) {
        const auto& [typeId, position] = monsters.placed[static_cast<size_t>(id)];
        const auto kind = std::ranges::find(data.monsterKinds, typeId, &MemberOfMonster::typeId);
        // A kind that the page doesn't describe gives a blank monster, which still gets its
        // number, direction and place, so the numbers of those after it don't shift.
        MemberOfMonster monster = kind != data.monsterKinds.end() ? *kind : MemberOfMonster{};
        monster.monsterId = id;
        monster.dir = static_cast<int8_t>(position.dir);
        monster.x = static_cast<int16_t>(position.x);
        monster.y = static_cast<int16_t>(position.y);
        data.monsters.AddToMap(id, std::move(monster));
    }
}

// Adds to exits_; clearMemory empties the list at a switch. Three exits in a reply get the indices
// 0, 1 and 2, which cutMap later sends back to name the one taken.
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
    // Tells unpackNextSheet to sit out its next call, so that a sheet is not unpacked on top of
    // the work of a section.
    sectionRan_ = true;
    (this->*steps[static_cast<size_t>(section)])();
    const size_t next = static_cast<size_t>(section) + 1;
    // The next section is booked after this one has run, so one at most is pending, and takeDown
    // can end the chain by stopping a single timer.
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
    if (current_) {
        sheetsToUnpack_ =
            MapSheets::getInstance().entering(current_->mapId, GameModelCache::getInstance().shownTextureIds());
    }
    // Comes after the shown texture ids were taken from this cache, and before spriteInit makes
    // the new map's actors.
    GameModelCache::purgeInstance();
    if (!sheetsToUnpack_.empty()) world().everyFrame(sheetTimer, [this](float) { unpackNextSheet(); });
    if (const auto& addDefaults = worldPlugins().features.addDefaults) addDefaults();
    spriteInit();
}

// Unpacks one sheet per call, to spread the work over frames. With three sheets and no section in
// between, the first call passes because section 1 has just run, the next three unpack one each,
// and the fifth stops the timer.
void MapLoader::unpackNextSheet() {
    if (std::exchange(sectionRan_, false)) return;
    if (sheetsToUnpack_.empty()) return world().stopTimer(sheetTimer);
    // The actors made since may have loaded it already; it is unpacked all the same before they are drawn.
    GameModelCache::getInstance().prepareTexture(sheetsToUnpack_.back());
    sheetsToUnpack_.pop_back();
}

void MapLoader::oneSectionLoading2() {
    setLoadingStr(sections[2].text);
    setLoadingRatio(sections[2].percent);
    petInit();
}

void MapLoader::oneSectionLoading3() {
    setLoadingStr(sections[3].text);
    // Needs the map from section 0 and the role from section 1; without either the view would stay
    // where it is.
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
    // The switch is complete, so an exit may be asked for again, though cutMap still waits until
    // the loading screen has gone.
    world().setTransfer(false);
    // mapReady comes while the loading screen still covers the map; mapShown follows in the last
    // section, once it is removed.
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
    giveBackFreeMemory();
    // Has to come before mapShown: LinkWatch puts up the reconnect overlay from there if the
    // session was lost during loading, and setReconnecting declines while this screen is up.
    removeLoading();
    world().forEachConcern([](WorldConcern& concern) { concern.mapShown(); });
}

GameSpriteManage* MapLoader::spriteManager() {
    return worldChildAs<GameSpriteManage>(WorldChild::sprites);
}

// Null while there is no sprite manager, and also between the switch reply and section 1, when the
// manager has no role yet.
GameRole* MapLoader::ownRole() {
    GameSpriteManage* sprites = spriteManager();
    return sprites ? sprites->role() : nullptr;
}

// Exits and the view.

const MemberOfMapExit* MapLoader::exitAtOwnRole() const {
    const GameRole* role = ownRole();
    const GameMap* map = worldChildAs<GameMap>(WorldChild::map);
    if (!role || !map) return nullptr;
    for (const MemberOfMapExit& exit : exits_) {
        const Point at = coverBlockToPostion(exit.block, map->cols(), map->tile(), true);
        // The exit's area is a rectangle round its block's centre, edges included. Where two areas
        // overlap, the exit stored first wins. The pointer leads into exits_, so it must not be
        // kept beyond a change of that list.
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
    // Set before the request goes out, so that further calls while the role stands in the exit
    // send nothing more. It is cleared in section 4 of the new map or by switchRefused.
    world().setTransfer(true);
    GameApp::send_Request_Switch(exit->mapId, exit->index);
}

// Tells whether the role stands in an exit and sends nothing. It doesn't look at the transfer
// flag, so it stays true while a switch is awaited.
bool MapLoader::isCutMap() const {
    return !isLoading() && exitAtOwnRole() != nullptr;
}

// Lets cutMap ask again after a switch that did not happen; without it the flag would hold the
// exits shut.
void MapLoader::switchRefused() {
    world().setTransfer(false);
}

MapLoader* mapLoader() {
    GameWorld* world = gameWorld();
    return world ? &world->maps() : nullptr;
}

}  // namespace nimbo
