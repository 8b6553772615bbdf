/*
 * Counts the entries into the gold map and pays once for each run. The entrance checks the count
 * and clears the paid mark, and payOut then looks on each tick for a fallen monster on that map.
 */
#include <algorithm>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/EventDungeons.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

// The gold dungeon: a statue to strike for silver, twice a day.

namespace sandbox {
namespace {

constexpr int entries = 1765, enter = 1700, result = 1764, leave = 1705;
constexpr int32_t goldDungeonId = 40003;
constexpr int8_t allowedToday = 2;
constexpr int silverPerHp = 30;

struct GoldRun {
    int8_t enteredToday = 0;
    bool paid = false;
};

// Both states must name the gold map, so that the dead of another map's population are never taken
// for the statue.
bool onGoldMap(Session& session) {
    return session.state<Whereabouts>().mapId == goldMap && session.state<Population>().mapId == goldMap;
}

/// The statue has fallen: what the run has earned.
void payOut(Session& session, float) {
    GoldRun& run = session.state<GoldRun>();
    // The tick goes on while the statue lies dead; without this mark it would pay each time.
    if (run.paid || !onGoldMap(session)) return;
    const auto& monsters = session.state<Population>().monsters;
    const auto statue = std::ranges::find_if(monsters, [](const Monster& each) { return each.dead; });
    if (statue == monsters.end()) return;
    run.paid = true;
    // Pay follows the statue's full health: 1000 points bring 30000 silver.
    const int32_t silver = statue->maxHp * silverPerHp;
    payWinnings(session, 0, silver);
    session.push(result, Fields().i32(silver).i32(statue->maxHp));
}

const bool goldDungeonOpens = [] {
    eventEntrances()[goldDungeonId] = [](Session& session) {
        GoldRun& run = session.state<GoldRun>();
        if (run.enteredToday >= allowedToday) {
            session.push(1102, requestError(enter, "今日进入次数已用完"));
            return false;
        }
        // Counted only once the entrance is granted, so a refused try uses up nothing.
        ++run.enteredToday;
        // Cleared for the new run, or the second entry would earn nothing.
        run.paid = false;
        travelTo(session, goldMap, 4);
        return true;
    };
    return true;
}();

const Feature goldDungeon([](Handlers& on) {
    on.message(entries, [](Session& session, FieldReader&) {
        session.reply(Fields().i8(session.state<GoldRun>().enteredToday).i8(allowedToday));
    });
    on.after(leave, [](Session& session) {
        if (session.state<Whereabouts>().mapId == goldMap) travelTo(session, townMap, 8);
    });
    on.tick(payOut);
});

}  // namespace
}  // namespace sandbox
