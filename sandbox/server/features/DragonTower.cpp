#include "sandbox/server/features/DragonTower.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

// A tower of twelve floors, climbed one at a time.

namespace sandbox {
namespace {

constexpr int battle = 1707, reset = 1708, sweep = 1709;
constexpr int floorCount = 12;
constexpr int8_t swept = 2, nothingToSweep = 1;

struct Tower {
    int reached = 0;  ///< Floors beaten since the last reset.
    int best = 0;     ///< The most floors ever beaten, which a sweep beats again without a fight.
};

int32_t floorId(int floor) {
    return 3001 + floor;
}
int32_t experienceOf(int floor) {
    return 120 + 30 * floor;
}
int32_t silverOf(int floor) {
    return 300 + 50 * floor;
}
/// What every floor gives besides experience and silver, as its box names it and the bag then holds it.
constexpr int8_t potionsAFloor = 2, scalesAFloor = 1;
std::array<Goods, 2> spoilsOf(int floors) {
    return {ware::potion.goods(501, static_cast<int8_t>(potionsAFloor * floors)),
            ware::dragonScale.goods(610, static_cast<int8_t>(scalesAFloor * floors))};
}

}  // namespace

void payFor(Session& session, int32_t experience, int32_t silver) {
    Character& character = session.state<Character>();
    character.exp += experience;
    session.push(1228, Fields().i8(4).i32(session.state<Role>().playerId).i32(character.exp));
    session.state<Character>().money += silver;
    pushAssets(session);
}

Fields dragonTowerView(Session& session) {
    const int reached = session.state<Tower>().reached;
    Fields fields = Fields().i8(dragonTowerKind).i8(floorCount);
    for (int floor = 0; floor < floorCount; ++floor) {
        fields.i32(floorId(floor)).i16(0).str(fmt::format("第{}层", floor + 1)).i8(floor == reached ? 1 : 0).i8(2);
        for (const Goods& spoil : spoilsOf(1)) {
            const Ware* ware = wareNamed(spoil.name);
            fields.i32(spoil.id).str(spoil.name).i16(0).i8(spoil.count).i16(spoil.icon).i8(spoil.quality).i8(0).i16(0);
            fields.str(ware ? ware->description : "");
        }
    }
    return fields;
}

void challengeDragonTower(Session& session, const Command& command) {
    Tower& tower = session.state<Tower>();
    if (tower.reached >= floorCount || command.number(1) != floorId(tower.reached)) {
        return session.push(1102, requestError(battle, "无法挑战该层"));
    }
    payFor(session, experienceOf(tower.reached), silverOf(tower.reached));
    pay(session, spoilsOf(1));
    ++tower.reached;
    tower.best = std::max(tower.best, tower.reached);
    session.push(battle, Fields().i8(1));
    session.push(1706, dragonTowerView(session));
}

void resetDragonTower(Session& session) {
    session.state<Tower>().reached = 0;
    session.push(reset, Fields().i8(1));
}

/// The floors beaten before and climbed anew since a reset are passed at once, each paying as a fight would.
void sweepDragonTower(Session& session) {
    Tower& tower = session.state<Tower>();
    if (tower.reached >= tower.best) {
        session.push(1102, requestError(sweep, "没有可扫荡的楼层，请先挑战"));
        return session.push(sweep, Fields().i8(nothingToSweep).i32(0));
    }
    int32_t experience = 0, silver = 0;
    for (int floor = tower.reached; floor < tower.best; ++floor) {
        experience += experienceOf(floor);
        silver += silverOf(floor);
    }
    const auto spoils = spoilsOf(tower.best - tower.reached);
    tower.reached = tower.best;
    payFor(session, experience, silver);
    pay(session, spoils);
    session.push(sweep, Fields()
                            .i8(swept)
                            .i32(floorId(tower.best - 1))
                            .i32(experience)
                            .i32(silver)
                            .str(fmt::format("获得物品：\n{}x{}\n{}x{}", spoils[0].name, spoils[0].count,
                                             spoils[1].name, spoils[1].count)));
}

}  // namespace sandbox
