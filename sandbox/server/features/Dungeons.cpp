#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int openWindow = 1100, mapSwitch = 1220, mapExitList = 1225, addCharm = 1207;
constexpr int statistics = 1703, lottery = 1704, leave = 1705, clear = 1710, runInfo = 1718;
constexpr int resultScreen = 15;
constexpr int16_t bossType = 7;
constexpr int chestsToOpen = 2;

/// The run through the dungeon that the player is in.
struct Run {
    double startedAt = 0;
    bool finished = false;
    int chestsOpened = 0;
};

/// Takes the player to a map, as a portal would.
void moveTo(Session& session, int32_t mapId, int col) {
    const MapSpec* map = session.server().state<Atlas>().find(mapId);
    if (!map) return;
    Whereabouts& place = session.state<Whereabouts>();
    const int16_t entry = map->standingBlock(col);
    place.mapId = mapId;
    place.x = entry % map->cols * mapCell + mapCell / 2;
    place.y = (entry / map->cols + 1) * mapCell;
    if (mapId == dungeonMap) session.state<Run>() = Run{.startedAt = session.now()};
    session.push(mapSwitch, mapRecord(*map, entry));
    session.push(mapExitList, mapExits(*map));
}

bool inDungeon(Session& session) {
    return session.state<Whereabouts>().mapId == dungeonMap && session.state<Population>().mapId == dungeonMap;
}

Fields runSoFar(Session& session) {
    const Population& population = session.state<Population>();
    const int killed = static_cast<int>(std::ranges::count_if(population.monsters, &Monster::dead));
    const bool bossDown = std::ranges::any_of(population.monsters,
                                              [](const Monster& each) { return each.type == bossType && each.dead; });
    Fields fields;
    fields.str("幽影洞").i16(killed).i16(std::ssize(population.monsters)).i8(bossDown ? 1 : 0).i8(1).str("石魔像");
    fields.i32(20 * killed).i32(15 * killed);
    const std::vector<std::tuple<int32_t, std::string, int16_t, int8_t>> found{{501, "回春丹", 380, 1},
                                                                               {903, "幽影披风", 340, 3}};
    fields.i8(killed > 0 ? std::ssize(found) : 0);
    if (killed > 0) {
        for (const auto& [id, name, icon, quality] : found) fields.i32(id).str(name).i16(icon).i8(quality).i8(0).i16(0);
    }
    return fields;
}

/// The figures of a run: the player's team, or the player alone.
Fields result(Session& session) {
    const Role& role = session.state<Role>();
    const Run& run = session.state<Run>();
    const int seconds = static_cast<int>(session.now() - run.startedAt);
    const Population& population = session.state<Population>();
    const int killed = static_cast<int>(std::ranges::count_if(population.monsters, &Monster::dead));
    Fields fields = Fields().i8(1).i16(killed).i32(300 * killed).i8(0).i32(seconds).i8(seconds < 180 ? 0 : 1);
    fields.i32(15 * killed).i32(20 * killed).i8(2);
    fields.i32(role.playerId).str(role.name).str("输出第一").i16(killed).i8(role.career).i8(role.sex);
    return fields.i32(9001).str("流浪剑客").str("").i16(0).i8(0).i8(0);
}

/// The run ends when the boss falls; the server opens the result on its own and then sends the figures.
void watchRun(Session& session, float) {
    Run& run = session.state<Run>();
    if (run.finished || !inDungeon(session)) return;
    const auto& monsters = session.state<Population>().monsters;
    if (std::ranges::none_of(monsters, [](const Monster& each) { return each.type == bossType && each.dead; })) return;
    run.finished = true;
    session.push(openWindow, Fields().i16(resultScreen));
    session.push(statistics, result(session));
}

const Feature dungeons([](Handlers& on) {
    on.message(runInfo, [](Session& session, FieldReader&) { session.reply(runSoFar(session)); });
    on.command(leave, [](Session& session, const Command&) {
        if (session.state<Whereabouts>().mapId == dungeonMap) moveTo(session, fieldMap, 13);
    });
    on.message(lottery, [](Session& session, FieldReader&) {
        Run& run = session.state<Run>();
        const bool opens = run.finished && run.chestsOpened < chestsToOpen;
        if (opens) ++run.chestsOpened;
        session.reply(Fields().i8(opens ? 1 : 0));
    });
    on.message(statistics, [](Session& session, FieldReader&) {
        if (session.state<Run>().finished) session.reply(result(session));
    });
    on.ignore(clear);
    on.command(addCharm,
               [](Session& session, const Command& command) { session.reply(Fields().i32(command.number(0)).i32(1)); });
    on.after(mapSwitch, [](Session& session) {
        if (session.state<Whereabouts>().mapId == dungeonMap) session.state<Run>() = Run{.startedAt = session.now()};
    });
    on.tick(watchRun);
});

}  // namespace
}  // namespace sandbox
