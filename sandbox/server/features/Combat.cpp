#include <algorithm>
#include <cstdlib>
#include <limits>

#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

// The player strikes monsters, which strike back while he is near, die, drop a chest and come back; he dies too, and
// is revived in the town, or where he fell for gold. What lies about is gathered and grows again.

namespace sandbox {
namespace {

enum Kind { playerKind = 1, monsterKind_ = 2, ownTarget = 0 };
constexpr double respawnSeconds = 8, regrowSeconds = 12, blowSeconds = 1.6;
constexpr int criticalType = 3;
constexpr int8_t levelUpKind = 20, maxLevel = 100;
constexpr int inTown = 0, onTheSpot = 1;
constexpr int32_t reviveGold = 10;
/// Beside the healer.
constexpr int townRevivalCol = 29;

Monster* monsterAt(Population& population, int32_t id) {
    for (Monster& monster : population.monsters) {
        if (monster.id == id) return &monster;
    }
    return nullptr;
}

/// 1301: a blow of the own player or of a monster.
Fields blow(int attackerKind, int32_t attacker, int targetKind, int32_t target, int type, int32_t damage,
            int32_t skill = 0) {
    Fields fields;
    fields.i8(attackerKind).i32(attacker).i8(targetKind).i32(target).i8(skill ? 1 : 0).i8(type).i32(-damage).i8(1);
    if (skill) fields.i32(skill);
    return fields;
}

/// Into the bag's first free cell, when there is one.
void giveItem(Session& session, std::string_view name, int16_t icon) {
    Inventory& inventory = session.state<Inventory>();
    const auto slot = inventory.freeSlot(Place::bag);
    if (!slot) return;
    Item& item = inventory.bag[*slot] = {
        .id = inventory.newId(), .name = std::string(name), .icon = icon, .price = 10, .description = "野外所得。"};
    pushAdded(session, Place::bag, *slot, item);
}

void strike(Session& session, int32_t target, int32_t skill) {
    Population& population = session.state<Population>();
    Monster* monster = monsterAt(population, target);
    if (!monster || monster->dead || population.dead) return;
    const MonsterKind* kind = monsterKind(monster->type);
    const int32_t own = session.state<Role>().playerId;
    const bool critical = ++population.blows % 4 == 0;
    const int32_t damage = (skill ? 24 : 12) + population.blows % 5 + (critical ? 10 : 0);
    const int type = critical ? criticalType : 0;

    monster->hp = std::max(monster->hp - damage, 0);
    monster->angry = true;
    if (skill) {
        session.push(1301, blow(playerKind, own, monsterKind_, target, type, damage, skill));
        session.push(1302, Fields().i8(monsterKind_).i32(target).i8(type).i32(-damage).i16(0));
    } else {
        session.push(1301, blow(playerKind, own, monsterKind_, target, type, damage));
    }
    if (monster->hp > 0) return session.push(1223, monsterState(*monster));

    monster->dead = true;
    monster->angry = false;
    // What falls in the dungeon or to an event falls once a run: the cave's ghosts and golem, the statue and the
    // dragon do not stand up again behind the run's result. The field's monsters come back.
    const bool onceARun =
        population.mapId == dungeonMap || population.mapId == goldMap || population.mapId == worldBossMap;
    monster->respawnAt = onceARun ? std::numeric_limits<double>::infinity() : session.now() + respawnSeconds;
    session.push(1223, monsterState(*monster));
    Character& character = session.state<Character>();
    character.exp += kind ? kind->exp : 10;
    session.push(1600, Fields().i8(10).str("").i32(0).i32(0).str(std::to_string(kind ? kind->exp : 10)));
    session.push(1228, Fields().i8(4).i32(own).i32(character.exp));
    if (character.exp >= character.maxExp && character.level < maxLevel) {
        character.exp -= character.maxExp;
        session.push(1228, Fields().i8(levelUpKind).i32(own).i16(0));
        raiseLevel(session, static_cast<int8_t>(character.level + 1));
    }
    // What it leaves, to be gathered where it fell: two cells toward the player, so that the monster that stands up
    // again on its spot, with its word over its head, covers neither the chest nor its name.
    const int toPlayer = population.x < pixelOf(monster->col) ? -2 : 2;
    const int chestCol = std::clamp(monster->col + toPlayer, 0, columnsOf(population.mapId) - 1);
    Gathering chest{.id = static_cast<uint16_t>(100 + population.gatherings.size()),
                    .model = 3,
                    .name = "宝箱",
                    .col = chestCol,
                    .row = monster->row,
                    .regrows = false};
    population.gatherings.push_back(chest);
    session.push(1229, gathering(population, chest));
}

void gather(Session& session, uint16_t id) {
    Population& population = session.state<Population>();
    for (Gathering& each : population.gatherings) {
        if (each.id != id || each.state != 0) continue;
        each.state = 1;
        each.regrowAt = session.now() + regrowSeconds;
        session.push(1430, Fields().i16(id).i8(1));
        constexpr int16_t icons[] = {0, 585, 445, 385};
        giveItem(session, each.model == 3 ? "生命药水" : each.name, icons[each.model % 4]);
        return;
    }
}

/// Angry monsters near the player strike him; the dead come back, and what was gathered grows again.
void live(Session& session) {
    Population& population = session.state<Population>();
    const int32_t own = session.state<Role>().playerId;
    for (Monster& monster : population.monsters) {
        if (monster.dead) {
            if (session.now() < monster.respawnAt) continue;
            monster.dead = false;
            monster.hp = monster.maxHp;
            session.push(1223, monsterState(monster, "我回来了！"));
            continue;
        }
        const MonsterKind* kind = monsterKind(monster.type);
        // The player strikes from up to three cells away.
        const bool near = std::abs(pixelOf(monster.col) - population.x) <= (kind ? kind->reach : 80) + 3 * 64 &&
                          std::abs(pixelOf(monster.row) - population.y) <= 64;
        if (!monster.angry || !near || population.dead || session.now() < monster.nextBlow) continue;
        monster.nextBlow = session.now() + blowSeconds;
        const int32_t damage = kind ? kind->damage : 5;
        Character& character = session.state<Character>();
        character.hp = std::max(character.hp - damage, 0);
        population.dead = character.hp == 0;
        session.push(1301, blow(monsterKind_, monster.id, ownTarget, own, 0, damage));
        session.push(1222, ownState(session));
        if (population.dead) {
            for (Monster& calmed : population.monsters) calmed.angry = false;
        }
    }
    for (Gathering& each : population.gatherings) {
        if (each.state != 1 || !each.regrows || session.now() < each.regrowAt) continue;
        each.state = 0;
        session.push(1430, Fields().i16(each.id).i8(0));
    }
}

/// 1212: the dead player rises in the town (the choice 0, which the countdown makes too), where he fell for ten gold
/// (1), or where the map begins (what the event maps offer).
void revive(Session& session, int choice) {
    Population& population = session.state<Population>();
    if (!population.dead) return;
    Character& character = session.state<Character>();
    const bool paid = choice == onTheSpot && character.gold >= reviveGold;
    population.dead = false;
    character.hp = character.maxHp;
    session.push(1222, ownState(session));
    if (choice == inTown || (choice == onTheSpot && !paid)) return travelTo(session, townMap, townRevivalCol);
    if (paid) {
        character.gold -= reviveGold;
        pushAssets(session);
    }
    const int x = paid ? population.x : pixelOf(3);
    const int y = paid ? population.y : pixelOf(groundOf(population.mapId));
    session.push(1228, Fields().i8(5).i32(session.state<Role>().playerId).i32(x).i32(y));
}

const Feature combat([](Handlers& on) {
    on.message(1300, [](Session& session, FieldReader& in) {
        const int kind = in.i8();
        const int32_t target = in.i32();
        if (kind == monsterKind_) strike(session, target, 0);
    });
    on.message(1303, [](Session& session, FieldReader& in) {
        const int32_t skill = in.i32();
        const int kind = in.i8();
        const int32_t target = in.i32();
        if (kind == monsterKind_) strike(session, target, skill);
    });
    on.message(1431, [](Session& session, FieldReader& in) { gather(session, in.u16()); });
    on.command(1212, [](Session& session, const Command& command) { revive(session, command.number(1)); });
    on.tick([](Session& session, float) { live(session); });
});

}  // namespace
}  // namespace sandbox
