#include "sandbox/server/features/World.h"

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, options = 1203, mapSwitch = 1220, mapData = 1221, mapExitList = 1225;
constexpr int countdown = 1603;
constexpr int32_t instanceSeconds = 10 * 60;
constexpr int hudReady = 1246, systemTime = 1280, dungeonDialogue = 1730;
constexpr int featureMenu = 1750, requestFailed = 1102, serverData = 1290;
constexpr int32_t zoneId = 3;
constexpr int8_t noExit = -1;
constexpr int16_t keepPosition = -1;

/// The features that the sandbox's players have beyond those that every player has, and the level at which each opens,
/// as a server opens them: a young role sees the wings, the soul stars, the guild, the gems and the enhancement
/// locked.
struct OpeningLevel {
    int8_t feature;
    int8_t level;
};
constexpr std::array<OpeningLevel, 24> openingLevels{
    {{4, 1},  {6, 1},  {7, 1},  {8, 1},   {16, 1}, {17, 1}, {18, 16}, {19, 1},  {20, 25}, {21, 18}, {23, 1}, {24, 1},
     {25, 1}, {26, 1}, {27, 1}, {28, 30}, {29, 1}, {30, 1}, {32, 1},  {33, 15}, {34, 1},  {35, 1},  {36, 1}, {37, 1}}};

void enter(Session& session, FieldReader&) {
    Role& role = session.state<Role>();
    Whereabouts& place = session.state<Whereabouts>();
    place.entered = true;
    session.reply(checkInReply(session.id(), role.playerId, role.name.empty() ? "无名" : role.name, role.career,
                               role.sex, place));
}

void switchMap(Session& session, FieldReader& in) {
    const int32_t mapId = in.i32();
    const int8_t exitIndex = in.i8();
    Whereabouts& place = session.state<Whereabouts>();
    const Atlas& atlas = session.server().state<Atlas>();

    const MapLayout* next = nullptr;
    int16_t entry = keepPosition;
    if (exitIndex == noExit) {
        next = atlas.find(mapId);
    } else if (const MapLayout* here = atlas.find(place.mapId); here && exitIndex < std::ssize(here->exits)) {
        // A portal names the map it stands on, and the exit's place in that map's list.
        const Exit& exit = here->exits[static_cast<size_t>(exitIndex)];
        next = atlas.find(exit.to);
        entry = exit.arrival;
    }
    if (!place.entered || !next) return session.push(requestFailed, requestError(mapSwitch, "此路不通"));

    place.mapId = next->id;
    if (entry != keepPosition) {
        place.x = entry % next->cols * mapCell + mapCell / 2;
        place.y = (entry / next->cols + 1) * mapCell;
    }
    session.server().log(fmt::format("{} enters {}", session.id(), next->name));
    session.reply(mapRecord(*next, entry));
    session.push(mapExitList, mapExits(*next));
}

void sendMapData(Session& session, FieldReader& in) {
    const int8_t stage = in.i8();
    const MapLayout* map = session.server().state<Atlas>().find(in.i32());
    // The client asks for the second page and has no use for it.
    if (stage == 0 && map) session.reply(mapPage());
}

Fields features(Session& session) {
    const int level = session.state<Character>().level;
    std::vector<int8_t> open;
    for (const auto& [id, opensAt] : openingLevels) {
        if (opensAt <= level) open.push_back(id);
    }
    Fields fields;
    fields.i8(std::ssize(open));
    for (const int8_t id : open) fields.i8(id);
    return fields;
}

const Feature world([](Handlers& on) {
    on.message(checkIn, enter);
    on.ignore(options);
    on.message(mapSwitch, switchMap);
    on.message(mapData, sendMapData);
    on.ignore(hudReady);
    on.ignore(systemTime);
    on.ignore(dungeonDialogue);
    on.message(serverData, [](Session& session, FieldReader&) { session.reply(Fields().i32(zoneId)); });
    on.message(featureMenu, [](Session& session, FieldReader&) { session.reply(features(session)); });
});

}  // namespace

void openFeaturesOnTheWay(Session& session, int oldLevel, int newLevel) {
    constexpr int featureOpened = 1751;
    for (const auto& [id, opensAt] : openingLevels) {
        if (opensAt > oldLevel && opensAt <= newLevel) session.push(featureOpened, Fields().i8(id));
    }
}

Atlas::Atlas() {
    MapLayout town{.id = townMap, .name = "云砂镇", .type = 5, .cols = 48, .groundRow = 11};
    MapLayout field{.id = fieldMap, .name = "落霞原", .type = 1, .cols = 60, .groundRow = 13};
    MapLayout dungeon{.id = dungeonMap, .name = "幽影洞", .type = 6, .cols = 40, .groundRow = 11};
    // The exits at the ends stand a few cells in, where their glow is clear of the joystick and the jump button once
    // the view has stopped at the map's end; each way arrives beside the other's exit, out of its reach.
    town.exits = {{town.standingBlock(44), fieldMap, field.standingBlock(6), "落霞原"}};
    field.exits = {{field.standingBlock(3), townMap, town.standingBlock(41), "云砂镇"},
                   {field.standingBlock(18), dungeonMap, dungeon.standingBlock(4), "幽影洞"}};
    dungeon.exits = {{dungeon.standingBlock(1), fieldMap, field.standingBlock(13), "落霞原"}};
    for (MapLayout& map : {std::ref(town), std::ref(field), std::ref(dungeon)}) maps.emplace(map.id, std::move(map));
    // The event maps have no exits: their games or the dungeon's exit take the player back.
    for (MapLayout event : {MapLayout{.id = brawlMap, .name = "大乱斗", .type = 12, .resource = 40015},
                            MapLayout{.id = fallingTreasureMap, .name = "天降宝箱", .type = 20, .resource = 40015},
                            MapLayout{.id = duelMap, .name = "竞技场", .type = 23, .resource = 40013},
                            MapLayout{.id = giftBubbleMap, .name = "欢乐泡泡", .type = 19, .resource = 40013},
                            MapLayout{.id = goldMap, .name = "金币副本", .type = 21, .resource = 40015},
                            MapLayout{.id = worldBossMap, .name = "世界BOSS", .type = 22, .resource = 40015},
                            MapLayout{.id = colosseumMap, .name = "斗兽场", .type = 6, .resource = 40013}}) {
        event.cols = 23;
        event.groundRow = 7;
        // The arenas are fought player against player.
        if (event.type == 12 || event.type == 23) event.pkMode = -1;
        maps.emplace(event.id, std::move(event));
    }
    // The tower's monsters walk left, to the exit that they must not reach.
    MapLayout tower{
        .id = towerDefenceMap, .name = "守卫边疆", .type = 18, .resource = 40015, .cols = 23, .groundRow = 7};
    tower.exits = {{tower.standingBlock(1), townMap, maps.at(townMap).standingBlock(8), "云砂镇"}};
    maps.emplace(tower.id, std::move(tower));
}

const MapLayout* Atlas::find(int32_t id) const {
    const auto found = maps.find(id);
    return found == maps.end() ? nullptr : &found->second;
}

Fields checkInReply(std::string_view sessionId, int32_t playerId, std::string_view name, int8_t job, int8_t sex,
                    const Whereabouts& place) {
    // Positions travel doubled.
    return Fields()
        .str(sessionId)
        .i32(playerId)
        .str(name)
        .i8(job)
        .i8(sex)
        .i8(0)
        .i32(place.mapId)
        .i16(place.x * 2)
        .i16(place.y * 2)
        .raw(std::string(8, '\0'))
        .i16(0);
}

Fields mapRecord(const MapLayout& map, int16_t entryBlock) {
    return Fields()
        .i32(map.id)
        .str(map.name)
        .i8(0)
        .i64(0)
        .i16(0)
        .i8(map.type == 5 ? 1 : 0)
        .i16(entryBlock)
        .i8(map.type)
        .str("")
        .i32(map.resource != 0 ? map.resource : map.id)
        .i8(map.pkMode);
}

void travelTo(Session& session, int32_t mapId, int col) {
    const MapLayout* map = session.server().state<Atlas>().find(mapId);
    if (!map) return;
    Whereabouts& place = session.state<Whereabouts>();
    const int16_t entry = map->standingBlock(col);
    place.mapId = mapId;
    place.x = entry % map->cols * mapCell + mapCell / 2;
    place.y = (entry / map->cols + 1) * mapCell;
    session.push(mapSwitch, mapRecord(*map, entry));
    session.push(mapExitList, mapExits(*map));
    // An instance runs against its clock, which the HUD counts down beside the way out; elsewhere none runs.
    constexpr int dungeonClock = 2;
    session.push(countdown, Fields().i8(dungeonClock).i16(0).i32(map->type > 5 ? instanceSeconds : 0));
}

Fields mapExits(const MapLayout& map) {
    Fields fields;
    fields.i32(map.id).i8(std::ssize(map.exits));
    for (const Exit& exit : map.exits) fields.i16(exit.block).i16(0).i8(0).str(exit.name).i8(0);
    return fields;
}

Fields mapPage() {
    return Fields().i8(0).i8(0).i8(0).i8(0).i8(0);
}

}  // namespace sandbox
