#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/EventDungeons.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

// The world boss: a dragon that the player fights beside two strangers, ranked by their shares of its HP.

namespace sandbox {
namespace {

constexpr int ranking = 1775, result = 1776, leave = 1705, attack = 1300, skillAttack = 1303;
constexpr int32_t worldBoss = 40022;
constexpr int ranked = 3;

struct Fighter {
    std::string name;    ///< Empty for the own role.
    int64_t damage = 0;  ///< HP taken off the dragon.
    int share = 0;       ///< Of all the damage dealt so far, in tenths of a per cent.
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

/// Shares of the damage dealt so far, in tenths of a per cent, which add up to the whole: the rounding's remainder goes
/// to the one who dealt the most.
void shareOut(std::vector<Fighter>& fighters) {
    int64_t total = 0;
    for (const Fighter& each : fighters) total += each.damage;
    int given = 0;
    for (Fighter& each : fighters) {
        each.share = total > 0 ? static_cast<int>(each.damage * 1000 / total) : 0;
        given += each.share;
    }
    std::ranges::stable_sort(fighters, std::ranges::greater{}, &Fighter::damage);
    if (total > 0) fighters.front().share += 1000 - given;
}

/// The own damage is what the player has taken off the dragon; the strangers strike a little each time he does.
void rank(Session& session) {
    BossFight& fight = session.state<BossFight>();
    const auto& monsters = session.state<Population>().monsters;
    if (fight.over || monsters.empty() || !onBossMap(session)) return;
    const Monster& dragon = monsters.front();
    for (Fighter& each : fight.fighters) {
        each.damage = each.name.empty() ? dragon.maxHp - dragon.hp
                                        : each.damage + int64_t{dragon.maxHp} * (each.name == "剑圣" ? 9 : 4) / 1000;
    }
    shareOut(fight.fighters);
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
    const int32_t silver = reward::bossSilver / place;
    Fields fields = Fields().i32(static_cast<int32_t>(own->damage)).i32(place).i32(silver);
    fields.i8(std::ssize(reward::bossSpoils));
    for (const Goods& each : reward::bossSpoils) resultGoods(fields, each);
    payWinnings(session, 0, silver, reward::bossSpoils);
    session.push(result, fields);
}

const bool worldBossOpens = [] {
    describe(reward::bossSpoils, "世界BOSS的战利品");
    eventEntrances()[worldBoss] = [](Session& session) {
        session.state<BossFight>() = {.fighters = {{.name = "剑圣"}, {.name = "铁拳"}, {.name = ""}}};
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
