/*
 * Fills a map when the player enters it, keeps the town's walkers moving, answers talk with NPCs,
 * and builds the messages that show creatures and the own role to the client. enterMap copies a
 * fixed layout into the session's Population, which walk and the message builders then read or
 * change. It clears the old map's lists first, pushes the new monsters, NPCs and gatherings at
 * once, and leaves pets, walkers and the own figures to a delayed call. Other features add NPC
 * answers through npcOptionMakers.
 */
#include "sandbox/server/features/Creatures.h"

#include <algorithm>
#include <map>

#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Quests.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int32_t town = 40001, field = 40002, dungeon = 40003;

// Columns follow MonsterKind: type, model, name, level, maxHp, rank, height, reach, damage, exp.
// Types are the lookup key and must differ, while models may repeat, as 7 does for the golem and
// the statue.
constexpr MonsterKind kinds[] = {
    {1, 1, "史莱姆", 2, 60, 0, 44, 80, 6, 20},
    {2, 2, "蘑菇怪", 4, 90, 0, 44, 80, 9, 30},
    {4, 4, "灰狼", 6, 140, 0, 44, 96, 14, 45},
    {6, 6, "幽灵", 8, 180, 0, 44, 96, 18, 60},
    // The cave's golem, the first dungeon's boss: a role of its level, alone, brings it down by the sword and a skill
    // in half a minute, and comes out hurt but standing.
    {7, 7, "石魔像", 12, 600, 3, 84, 112, 20, 300},
    // The event maps' bosses: a statue that strikes no one, and a dragon that all may fight.
    {8, 7, "黄金石像", 20, 240, 3, 84, 0, 0, 0},
    {9, 8, "洛图", 40, 300, 4, 84, 112, 8, 500},
};

// Its type needs a row in kinds, because enterMap takes maxHp straight from the kind it finds.
struct Spawn {
    int16_t type;
    int col;
    int row;
};
// Ids must be unique over all maps, not just within one, since talk takes the first match in any
// layout.
struct NpcPlace {
    int16_t id;
    const char* name;
    int col;
    int row;
    int8_t model;
    const char* greeting = "旅途辛苦了，年轻人。";
};
struct Herb {
    uint16_t model;
    const char* name;
    int col;
    int row;
};
struct Layout {
    int columns;
    int ground;
    std::vector<Spawn> monsters;
    std::vector<NpcPlace> npcs;
    std::vector<Herb> herbs;
    bool walkers = false;
};

const std::map<int32_t, Layout>& layouts() {
    static const std::map<int32_t, Layout> all{
        {town,
         {48,
          11,
          {},
          {{1, "村长", 8, 11, 1, "欢迎来到小镇！野外的史莱姆越来越多了，去看看吧。"},
           {2, "铁匠", 14, 11, 2, "好钢要用在刀刃上。"},
           {5, "治疗师", 31, 11, 5, "受伤了就来找我。"}},
          {},
          true}},
        {field,
         {60,
          13,
          {{1, 5, 13}, {1, 12, 13}, {1, 16, 13}, {2, 26, 11}, {2, 30, 11}, {4, 44, 13}, {4, 50, 13}},
          {{4, "守卫", 2, 13, 4, "小心前面的灰狼。"}},
          {{1, "灵草", 38, 13}, {2, "矿脉", 57, 13}}}},
        {dungeon, {40, 11, {{6, 8, 11}, {6, 24, 11}, {6, 29, 11}, {7, 34, 11}}, {}, {{3, "宝箱", 18, 7}}}},
        {goldMap, {23, 7, {{8, 10, 7}}, {}, {}}},
        {worldBossMap, {23, 7, {{9, 10, 7}}, {}, {}}},
    };
    return all;
}

/// The pet at a role's side.
Fields petOut(int32_t owner, const Pet& pet) {
    return Fields().i8(6).i32(owner).i32(pet.id).str(pet.name).i8(pet.model).i8(80).i8(2).i16(0).i16(1055);
}

/// What an NPC says when he is talked to: 1310.
void talk(Session& session, FieldReader& in) {
    in.i32();
    const int16_t id = in.i16();
    // All maps are searched, whichever one the player is on. An id found in none gets no reply
    // from here.
    for (const auto& [mapId, layout] : layouts()) {
        for (const NpcPlace& npc : layout.npcs) {
            if (npc.id != id) continue;
            std::vector<NpcOption> options;
            for (const NpcOptionMaker& make : npcOptionMakers()) {
                for (NpcOption& option : make(session, id)) options.push_back(std::move(option));
            }
            options.push_back({.text = "再见"});
            Fields talk;
            const std::string greeting = questGreeting(session, id);
            talk.i16(id).str(npc.name).i8(0).str(greeting.empty() ? npc.greeting : greeting).i8(std::ssize(options));
            for (const NpcOption& option : options) {
                talk.str(option.text).str(option.command).i16(option.waitId).i8(option.guide);
            }
            return session.reply(talk);
        }
    }
}

}  // namespace

// The list sits inside the function so that it exists by the first call, whatever order files are
// initialised in. Features push their makers from static initialisers, as the convoy does.
std::vector<NpcOptionMaker>& npcOptionMakers() {
    static std::vector<NpcOptionMaker> makers;
    return makers;
}

namespace {

void enterMap(Session& session, int32_t mapId) {
    Population& population = session.state<Population>();
    // Set before the early return and before gathering(), which takes the column count from it. A
    // map without a layout still gets its id, but with empty lists and no messages from here.
    population.mapId = mapId;
    population.monsters.clear();
    population.gatherings.clear();
    population.walkers.clear();
    const auto found = layouts().find(mapId);
    if (found == layouts().end()) return;
    const Layout& layout = found->second;

    for (const Spawn& spawn : layout.monsters) {
        const MonsterKind* kind = monsterKind(spawn.type);
        // The list's size before the push is the new monster's index, so the field's seven get ids
        // 0 to 6. Messages name a monster by this id, so the list must keep its order while the
        // map stands.
        population.monsters.push_back({.id = static_cast<int16_t>(population.monsters.size()),
                                       .type = spawn.type,
                                       .col = spawn.col,
                                       .row = spawn.row,
                                       .hp = kind->maxHp,
                                       .maxHp = kind->maxHp});
    }
    uint16_t nextId = 1;
    for (const Herb& herb : layout.herbs) {
        population.gatherings.push_back(
            {.id = nextId++, .model = herb.model, .name = herb.name, .col = herb.col, .row = herb.row});
    }
    if (layout.walkers) {
        // Their beats keep three cells from the town's NPCs, so that their names never cover one another.
        population.walkers = {
            {.id = 9001, .name = "流浪剑客", .sex = 0, .job = 0, .col = 18, .row = 11, .fromCol = 17, .toCol = 27},
            {.id = 9002, .name = "小法师", .sex = 1, .job = 2, .col = 38, .row = 11, .fromCol = 35, .toCol = 44}};
    }

    // The page goes out before the states, which refer to monsters by their place in it. A map
    // with no monsters sends neither.
    if (!population.monsters.empty()) session.push(1221, monsterPage(population));
    for (const Monster& monster : population.monsters) session.push(1223, monsterState(monster));
    for (const NpcPlace& npc : layout.npcs) {
        session.push(1249, Fields()
                               .i16(npc.id)
                               .str(npc.name)
                               .i8(30)
                               .i8(0)
                               .i16(npc.row * layout.columns + npc.col)
                               .i8(0)
                               .i8(0)
                               .i8(npc.model)
                               .i8(0));
    }
    for (const Gathering& each : population.gatherings) session.push(1229, gathering(population, each));

    // Once the map stands, the players who are about and the pets.
    session.after(2, [mapId](Session& later) {
        Population& now = later.state<Population>();
        // The player may have left during the delay; what follows would then describe the wrong
        // map's company.
        if (now.mapId != mapId) return;
        const int32_t own = later.state<Role>().playerId;
        later.push(1228, ownStats(later));
        if (const Pet* pet = later.state<Kennel>().fighting()) later.push(1228, petOut(own, *pet));
        for (const Walker& walker : now.walkers) later.push(1231, walkerComes(walker, guildOf(later, walker.id)));
        if (!now.walkers.empty()) later.push(1228, petOut(now.walkers.front().id, strangersPet()));
    });
}

/// Every two seconds each walker takes a few steps toward the end of his beat, and turns there.
void walk(Session& session) {
    Population& population = session.state<Population>();
    if (population.walkers.empty() || session.now() < population.nextWalk) return;
    population.nextWalk = session.now() + 2;
    Fields moves;
    moves.i32(population.mapId).i8(static_cast<int64_t>(population.walkers.size()));
    for (Walker& walker : population.walkers) {
        // toCol is the end he is heading for. From 18 on a beat of 17 to 27 he goes to 21, 24 and
        // 27, turns, and comes back by 24, 21 and 18 to 17, where the clamp cuts the last step
        // short.
        const int step = walker.toCol > walker.col ? 3 : -3;
        // After a turn fromCol may be the greater, and clamp requires its bounds in order, hence
        // min and max.
        walker.col = std::clamp(walker.col + step, std::min(walker.fromCol, walker.toCol),
                                std::max(walker.fromCol, walker.toCol));
        if (walker.col == walker.toCol) std::swap(walker.fromCol, walker.toCol);
        moves.i32(walker.id).i32(positionWord(walker.col, walker.row, step > 0 ? 1 : 0)).i64(0).i32(200);
    }
    session.push(1224, moves);
}

const Feature creatures([](Handlers& on) {
    on.after(1221, [](Session& session, FieldReader& in) {
        if (in.i8() == 0) enterMap(session, in.i32());
    });
    on.message(1236, [](Session& session, FieldReader& in) {
        Population& population = session.state<Population>();
        population.x = in.i16();
        population.y = in.i16();
    });
    on.message(1310, talk);
    // A pet sent to fight walks out beside the role at once, as the one who fought before comes with it to each map.
    // One called back leaves it (a pet of id 0).
    on.after(1501, [](Session& session) {
        const int32_t own = session.state<Role>().playerId;
        const Pet* pet = session.state<Kennel>().fighting();
        session.push(1228, pet ? petOut(own, *pet) : Fields().i8(6).i32(own).i32(0));
    });
    on.tick([](Session& session, float) { walk(session); });
});

}  // namespace

// Every kind in the table is sent, whatever the map holds, then the map's own monsters in list
// order. Each count stands before its entries.
Fields monsterPage(const Population& population) {
    Fields page;
    page.i8(2).i8(std::size(kinds));
    for (const MonsterKind& kind : kinds) {
        page.i16(kind.type).i8(kind.model).str(kind.name).i16(kind.level).i32(kind.maxHp).i8(0).i8(kind.rank).i8(0);
        page.i16(kind.height).i8(kind.rank > 2 ? 1 : 0).i16(kind.reach).i8(0).i16(0);
    }
    page.i8(static_cast<int64_t>(population.monsters.size()));
    for (const Monster& monster : population.monsters) {
        // For a slime at column 5, row 13, x is 352 and y is 864, so the word is 352 + 864 * 4096
        // = 3539296 with direction 0.
        page.i16(monster.type).i32(positionWord(monster.col, monster.row, 0));
    }
    return page;
}

// Points into the constant table, so the result stays valid; null for a type without a row.
const MonsterKind* monsterKind(int16_t type) {
    const auto found = std::ranges::find(kinds, type, &MonsterKind::type);
    return found == std::end(kinds) ? nullptr : found;
}

// A map without a layout counts as 48 columns wide, the same as the town.
int columnsOf(int32_t mapId) {
    const auto found = layouts().find(mapId);
    return found == layouts().end() ? 48 : found->second.columns;
}

int groundOf(int32_t mapId) {
    const auto found = layouts().find(mapId);
    return found == layouts().end() ? 11 : found->second.ground;
}

Fields walkerComes(const Walker& walker, std::string_view guild) {
    const Person* person = findPerson(walker.id);
    const int level = person ? person->level : 20;
    // A life set on the walker wins and is shown whole. Otherwise it follows the level, 640 + 30 *
    // 20 = 1240 at level 20, and the person's hp counts as a percentage of it: 50 shows 620.
    const int32_t life = walker.life > 0 ? walker.life : 640 + 30 * level;
    const Look look = careerLook(walker.job, walker.sex, 1 + walker.id % 3);
    return Fields()
        .i32(walker.id)
        .str(walker.name)
        .i8(walker.sex)
        .i8(walker.job)
        .i8(static_cast<int8_t>(level))
        .i32(person && walker.life == 0 ? life * person->hp / 100 : life)
        .i32(life)
        .i16(0)
        .i8(look.weapon)
        .i8(look.cloth)
        .i8(walker.id % 2 ? 1 : 0)
        .i8(look.hair)
        .i8(look.face)
        .i8(0)
        .i8(0)
        .i8(0)
        .i16(pixelOf(walker.col))
        .i16(pixelOf(walker.row))
        .i8(1)
        .i8(0)
        .i64(0)
        .str(guild)
        .i8(guild.empty() ? 0 : 4);
}

// teamBits and tradeBits are merged in as they stand, so they must keep clear of bits 0, 11 and
// 12. A dead player with an escort reads 1 + 4096 = 4097 when nothing else is set.
int64_t stateBits(const Population& population) {
    constexpr int64_t deadBit = 1, autoCombatBit = int64_t{1} << 11, escortBit = int64_t{1} << 12;
    return (population.dead ? deadBit : 0) | (population.autoCombat ? autoCombatBit : 0) |
           (population.escorting ? escortBit : 0) | population.teamBits | population.tradeBits;
}

// Reads the flags as they are now, so change Population before calling it, as the convoy does when
// it sets out and arrives.
Fields ownState(Session& session) {
    const Character& character = session.state<Character>();
    return Fields().i32(character.hp).i32(character.mp).i64(stateBits(session.state<Population>()));
}

Fields ownStats(Session& session) {
    // A level reached elsewhere brings its figures with it.
    Character& character = session.state<Character>();
    character.grow();
    return Fields()
        .i8(0)
        .i32(session.state<Role>().playerId)
        .i8(character.level)
        .i32(character.hp)
        .i32(character.maxHp)
        .i32(character.mp)
        .i32(character.maxMp)
        .i32(character.exp)
        .i32(character.maxExp)
        .i32(character.rating(session));
}

// The top bit of the 16-bit id marks death: monster 3 goes out as 0x8003 once dead. Ids must
// therefore stay below 0x8000.
Fields monsterState(const Monster& monster, std::string_view shout) {
    Fields fields =
        Fields().i16(monster.id | (monster.dead ? 0x8000 : 0)).i32(0).i32(monster.hp).i8(0).str(shout).i8(0);
    // On the tower's map each update also says where the monster has walked to.
    if (monster.towerX >= 0) fields.i16(monster.towerX);
    return fields;
}

// The cell depends on the current map's width: column 38, row 13 in the 60-column field gives 13 *
// 60 + 38 = 818.
Fields gathering(const Population& population, const Gathering& each) {
    return Fields()
        .i8(each.state)
        .i16(population.mapId)
        .i16(each.id)
        .i16(each.model)
        .str(each.name)
        .i16(each.row * columnsOf(population.mapId) + each.col)
        .i8(0)
        .i32(0);
}

}  // namespace sandbox
