#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int openWindow = 1100, mapSwitch = 1220;
constexpr int statistics = 1703, lottery = 1704, leave = 1705, clear = 1710, runInfo = 1718;
constexpr int resultScreen = 15;
constexpr int16_t bossType = 7;
constexpr int chestsToOpen = 2;
constexpr int32_t silverPerKill = 15;
constexpr int32_t secondChestGold = 5;
constexpr int notice = 1601;

// What the cave gives: a potion from each chest, and the golem's heart with a potion when it falls. The cloak is
// offered among the rewards that the lobby's detail shows.
const Item potion = ware::potion.item(7301);
const Item golemHeart{.id = 7302,
                      .name = "石魔之心",
                      .icon = 430,
                      .quality = 4,
                      .price = 200,
                      .category = 3,
                      .description = "石魔像的核心"};
const Item shadowCloak{.id = 7303, .name = "幽影披风", .icon = 290, .quality = 3, .description = "幽影洞中所得的披风"};
const std::vector<Item> foundAtTheEnd{potion, golemHeart};

Fields& goodsFound(Fields& fields, const Item& item) {
    return fields.i32(item.id).str(item.name).i16(item.icon).i8(item.quality).i8(0).i16(0);
}

const bool caveGoodsDescribed = [] {
    for (const Item& each : {potion, golemHeart, shadowCloak}) catalogue().try_emplace(each.id, each);
    return true;
}();

/// The run through the dungeon that the player is in.
struct Run {
    double startedAt = 0;
    bool finished = false;
    int chestsOpened = 0;
};

/// Takes the player to a map, as a portal would.
void moveTo(Session& session, int32_t mapId, int col) {
    travelTo(session, mapId, col);
    if (mapId == dungeonMap) session.state<Run>() = Run{.startedAt = session.now()};
}

bool inDungeon(Session& session) {
    return session.state<Whereabouts>().mapId == dungeonMap && session.state<Population>().mapId == dungeonMap;
}

/// What the run has brought so far: the blows that felled its monsters, the experience that their falls gave, and the
/// silver that the run pays at its end.
struct Gains {
    int killed = 0;
    int32_t damage = 0;
    int32_t experience = 0;
    int32_t silver = 0;
};

Gains gainsOf(const Population& population) {
    Gains gains;
    for (const Monster& each : population.monsters) {
        if (!each.dead) continue;
        const MonsterKind* kind = monsterKind(each.type);
        ++gains.killed;
        gains.damage += each.maxHp;
        gains.experience += kind ? kind->exp : 0;
        gains.silver += silverPerKill;
    }
    return gains;
}

/// How the run on the map that the player is on stands: the dungeon's boss and finds, or an event map's bare figures.
Fields runSoFar(Session& session) {
    const Population& population = session.state<Population>();
    const Gains gains = gainsOf(population);
    const bool bossDown = std::ranges::any_of(population.monsters,
                                              [](const Monster& each) { return each.type == bossType && each.dead; });
    const MapLayout* here = session.server().state<Atlas>().find(session.state<Whereabouts>().mapId);
    Fields fields;
    if (!here || here->id != dungeonMap) {
        // An event map's boss is the monster of a boss's rank on it, the world boss's dragon; its fall clears the map.
        const auto boss = std::ranges::find_if(population.monsters, [](const Monster& each) {
            const MonsterKind* kind = monsterKind(each.type);
            return kind && kind->rank > 2;
        });
        const bool hasBoss = boss != population.monsters.end();
        fields.str(here ? here->name : "").i16(gains.killed).i16(std::ssize(population.monsters));
        fields.i8(hasBoss && boss->dead ? 1 : 0).i8(hasBoss ? 1 : 0);
        // Their falls paid experience as they came; the events pay their silver with their results.
        return fields.str(hasBoss ? monsterKind(boss->type)->name : "无").i32(gains.experience).i32(0).i8(0);
    }
    fields.str(here->name).i16(gains.killed).i16(std::ssize(population.monsters)).i8(bossDown ? 1 : 0).i8(1);
    fields.str("石魔像").i32(gains.experience).i32(gains.silver);
    // The finds are the golem's, and come with its fall.
    const bool found = session.state<Run>().finished;
    fields.i8(found ? std::ssize(foundAtTheEnd) : 0);
    if (found) {
        for (const Item& each : foundAtTheEnd) goodsFound(fields, each);
    }
    return fields;
}

/// The figures of a run of the player's own team, which he leads in alone: the walkers keep to their team.
Fields result(Session& session) {
    const Role& role = session.state<Role>();
    const Run& run = session.state<Run>();
    const int seconds = static_cast<int>(session.now() - run.startedAt);
    const Gains gains = gainsOf(session.state<Population>());
    Fields fields = Fields().i8(1).i16(gains.killed).i32(gains.damage).i8(0).i32(seconds).i8(seconds < 180 ? 0 : 1);
    fields.i32(gains.silver).i32(gains.experience).i8(1);
    return fields.i32(role.playerId).str(role.name).str("输出第一").i16(gains.killed).i8(role.career).i8(role.sex);
}

/// The run ends when the boss falls; the server opens the result on its own and then sends the figures.
void watchRun(Session& session, float) {
    Run& run = session.state<Run>();
    if (run.finished || !inDungeon(session)) return;
    const auto& monsters = session.state<Population>().monsters;
    if (std::ranges::none_of(monsters, [](const Monster& each) { return each.type == bossType && each.dead; })) return;
    run.finished = true;
    session.state<Character>().money += gainsOf(session.state<Population>()).silver;
    pushAssets(session);
    for (const Item& each : foundAtTheEnd) giveItem(session, each);
    session.push(openWindow, Fields().i16(resultScreen));
    session.push(statistics, result(session));
}

// The lobby. The town's walkers have signed up a team of their own.

constexpr int teamList = 1711, teamView = 1712, signUp = 1713, quit = 1714, enter = 1715, join = 1716, autoJoin = 1717,
              invite = 1719, detail = 1763, leaveTeam = 1461, disband = 1465;
constexpr int32_t shadowCave = 1;

/// The player's own team, and whether he has joined the walkers'.
struct TeamDesk {
    bool leads = false;
    bool joined = false;
};

Fields member(int32_t id, std::string_view name, int level, bool leader) {
    return Fields().i32(id).str(name).i8(0).i8(0).i8(level).i8(0).i8(leader ? 1 : 0);
}

Fields walkersTeam(Session& session, bool withPlayer) {
    const Role& role = session.state<Role>();
    Fields team = Fields().i8(withPlayer ? 3 : 2);
    team.add(member(9002, "小法师", 24, true)).add(member(9001, "流浪剑客", 22, false));
    if (withPlayer) team.add(member(role.playerId, role.name, session.state<Character>().level, false));
    return team;
}

Fields teamsOf(Session& session) {
    const Role& role = session.state<Role>();
    const TeamDesk& desk = session.state<TeamDesk>();
    Fields fields = Fields().i8(desk.leads ? 2 : 1);
    fields.add(walkersTeam(session, desk.joined)).i8(0);
    if (desk.leads) fields.i8(1).add(member(role.playerId, role.name, session.state<Character>().level, true)).i8(0);
    return fields.i8(1).i8(desk.joined ? 1 : 0).i8(desk.leads ? 1 : 0);
}

void installLobby(Handlers& on) {
    on.message(teamList, [](Session& session, FieldReader&) {
        session.reply(Fields().i8(1).i32(shadowCave).str("<html><t>幽影洞<t/><c>80,29,12<c/><html/>").i8(0));
    });
    on.message(teamView, [](Session& session, FieldReader&) { session.reply(teamsOf(session)); });
    on.message(signUp, [](Session& session, FieldReader&) {
        TeamDesk& desk = session.state<TeamDesk>();
        const Role& role = session.state<Role>();
        desk.leads = !desk.joined;
        session.reply(Fields().i8(1).add(member(role.playerId, role.name, session.state<Character>().level, true)));
        session.push(teamView, teamsOf(session));
    });
    on.message(quit, [](Session& session, FieldReader&) {
        session.state<TeamDesk>().leads = false;
        session.reply();
        session.push(teamView, teamsOf(session));
    });
    on.command(disband, [](Session& session, const Command&) {
        session.state<TeamDesk>().leads = false;
        session.push(teamView, teamsOf(session));
    });
    const auto joinWalkers = [](Session& session) {
        TeamDesk& desk = session.state<TeamDesk>();
        if (desk.leads) return;
        desk.joined = true;
        session.push(join, walkersTeam(session, true).i8(1).i8(0));
    };
    on.command(join, [joinWalkers](Session& session, const Command&) { joinWalkers(session); });
    on.message(autoJoin, [joinWalkers](Session& session, FieldReader&) {
        session.reply();
        joinWalkers(session);
    });
    on.command(leaveTeam, [](Session& session, const Command&) {
        session.state<TeamDesk>().joined = false;
        session.push(teamView, teamsOf(session));
    });
    // The walkers hear the call; none of them comes, as they have a team of their own.
    on.message(invite, [](Session& session, FieldReader&) {
        session.reply();
        session.push(notice, Fields().str("已向附近的玩家发出组队邀请"));
    });
    on.command(enter, [](Session& session, const Command&) {
        const TeamDesk& desk = session.state<TeamDesk>();
        if (!desk.leads && !desk.joined) return session.push(1102, requestError(enter, "请先创建或加入队伍"));
        session.reply();
        moveTo(session, dungeonMap, 4);
    });
    on.message(detail, [](Session& session, FieldReader& in) {
        // The cave's level is its golem's.
        Fields fields = Fields().i32(in.i32()).str("<html><t>幽影洞 (12级)<t/><c>255,255,13<c/><html/>");
        fields.str("洞穴深处的石魔像守护着宝藏，击败它即可通关。").i8(3);
        for (const Item& each : {potion, shadowCloak, golemHeart}) goodsFound(fields, each);
        session.reply(fields);
    });
}

const Feature dungeons([](Handlers& on) {
    installLobby(on);
    on.message(runInfo, [](Session& session, FieldReader&) { session.reply(runSoFar(session)); });
    on.command(leave, [](Session& session, const Command&) {
        // Home to the town, where the lobby that sends teams in stands.
        if (session.state<Whereabouts>().mapId == dungeonMap) moveTo(session, townMap, 8);
    });
    // The first chest is free and the second costs five gold, as the result says; each holds a potion.
    on.message(lottery, [](Session& session, FieldReader&) {
        Run& run = session.state<Run>();
        Character& character = session.state<Character>();
        const int32_t price = run.chestsOpened == 0 ? 0 : secondChestGold;
        const bool left = run.finished && run.chestsOpened < chestsToOpen;
        const bool affords = character.gold >= price;
        const bool opens = left && affords;
        if (opens) {
            ++run.chestsOpened;
            character.gold -= price;
            if (price > 0) pushAssets(session);
            giveItem(session, potion);
        }
        session.reply(Fields().i8(opens ? 1 : 0));
        if (left && !affords) session.push(notice, Fields().str("金币不足"));
    });
    on.message(statistics, [](Session& session, FieldReader&) {
        if (session.state<Run>().finished) session.reply(result(session));
    });
    on.ignore(clear);
    on.after(mapSwitch, [](Session& session) {
        if (session.state<Whereabouts>().mapId == dungeonMap) session.state<Run>() = Run{.startedAt = session.now()};
    });
    on.tick(watchRun);
});

}  // namespace
}  // namespace sandbox
