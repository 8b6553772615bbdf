#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/EventDungeons.h"
#include "sandbox/server/features/World.h"

// The world boss: a dragon that the player fights beside two strangers, ranked by their shares of its HP.

namespace sandbox {
namespace {

constexpr int ranking = 1775, result = 1776, leave = 1705, attack = 1300, skillAttack = 1303;
constexpr int32_t worldBoss = 40022;
constexpr int ranked = 3;

struct Fighter {
    std::string name;  ///< Empty for the own role.
    int share = 0;     ///< Of the boss's HP, in tenths of a per cent.
};

struct BossFight {
    std::vector<Fighter> fighters;
    bool over = false;
    int32_t lastHp = -1;
    double nextLook = 0;
};

bool onBossMap(Session& session) {
    return session.state<Whereabouts>().mapId == worldBossMap && session.state<Population>().mapId == worldBossMap;
}

/// The own share is what the player has taken off the dragon; the strangers strike a little each time he does.
void rank(Session& session) {
    BossFight& fight = session.state<BossFight>();
    const auto& monsters = session.state<Population>().monsters;
    if (fight.over || monsters.empty() || !onBossMap(session)) return;
    const Monster& dragon = monsters.front();
    for (Fighter& each : fight.fighters) {
        each.share = each.name.empty() ? (dragon.maxHp - dragon.hp) * 1000 / std::max(dragon.maxHp, 1)
                                       : each.share + (each.name == "剑圣" ? 9 : 4);
    }
    std::ranges::stable_sort(fight.fighters, std::ranges::greater{}, &Fighter::share);
    for (int place = 1; place <= std::ssize(fight.fighters); ++place) {
        const Fighter& each = fight.fighters[static_cast<size_t>(place - 1)];
        if (!each.name.empty() && place <= ranked)
            session.push(ranking, Fields().i8(place).str(each.name).i16(each.share));
        if (each.name.empty()) session.push(ranking, Fields().i8(place).str("").i16(each.share));
    }
    if (!dragon.dead) return;
    fight.over = true;
    const auto own = std::ranges::find(fight.fighters, std::string(), &Fighter::name);
    const int place = static_cast<int>(own - fight.fighters.begin()) + 1;
    Fields fields = Fields().i32(own->share * dragon.maxHp / 1000).i32(place).i32(5000 / place);
    fields.i8(2);
    fields.i32(610).str("龙鳞").i16(445).i8(0).i8(3).i16(0);
    fields.i32(501).str("回春丹").i16(380).i8(0).i8(2).i16(0);
    session.push(result, fields);
}

const bool worldBossOpens = [] {
    eventEntrances()[worldBoss] = [](Session& session) {
        session.state<BossFight>() = {.fighters = {{"剑圣", 0}, {"铁拳", 0}, {"", 0}}};
        travelTo(session, worldBossMap, 4);
        return true;
    };
    return true;
}();

const Feature worldBossFight([](Handlers& on) {
    on.after(attack, rank);
    on.after(skillAttack, rank);
    // Whatever struck it, a dragon that has lost HP moves the ranking on.
    on.tick([](Session& session, float) {
        BossFight& fight = session.state<BossFight>();
        const auto& monsters = session.state<Population>().monsters;
        if (fight.over || monsters.empty() || session.now() < fight.nextLook || !onBossMap(session)) return;
        fight.nextLook = session.now() + 1;
        if (monsters.front().hp == fight.lastHp && !monsters.front().dead) return;
        fight.lastHp = monsters.front().hp;
        rank(session);
    });
    on.after(leave, [](Session& session) {
        if (session.state<Whereabouts>().mapId == worldBossMap) travelTo(session, townMap, 8);
    });
});

}  // namespace
}  // namespace sandbox
