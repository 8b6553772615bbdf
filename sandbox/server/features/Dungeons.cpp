#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int openWindow = 1100, mapSwitch = 1220;
constexpr int statistics = 1703, lottery = 1704, leave = 1705, clear = 1710, runInfo = 1718;
constexpr int resultScreen = 15;
constexpr int16_t bossType = 7;
constexpr int chestsToOpen = 2;
constexpr int32_t silverPerKill = 15;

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
        fields.str(here ? here->name : "").i16(gains.killed).i16(std::ssize(population.monsters)).i8(0).i8(0);
        return fields.str("无").i32(0).i32(0).i8(0);
    }
    fields.str(here->name).i16(gains.killed).i16(std::ssize(population.monsters)).i8(bossDown ? 1 : 0).i8(1);
    fields.str("石魔像").i32(gains.experience).i32(gains.silver);
    const std::vector<std::tuple<int32_t, std::string, int16_t, int8_t>> found{{501, "回春丹", 380, 1},
                                                                               {903, "幽影披风", 340, 3}};
    fields.i8(gains.killed > 0 ? std::ssize(found) : 0);
    if (gains.killed > 0) {
        for (const auto& [id, name, icon, quality] : found) fields.i32(id).str(name).i16(icon).i8(quality).i8(0).i16(0);
    }
    return fields;
}

/// The figures of a run of the player's team, which only its leader can take in: he alone, at his level.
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
    on.ignore(invite);
    on.command(enter, [](Session& session, const Command&) {
        const TeamDesk& desk = session.state<TeamDesk>();
        if (!desk.leads && !desk.joined) return session.push(1102, requestError(enter, "请先创建或加入队伍"));
        session.reply();
        moveTo(session, dungeonMap, 4);
    });
    on.message(detail, [](Session& session, FieldReader& in) {
        Fields fields = Fields().i32(in.i32()).str("<html><t>幽影洞 (20级)<t/><c>255,255,13<c/><html/>");
        fields.str("洞穴深处的石魔像守护着宝藏，击败它即可通关。").i8(3);
        fields.i32(501).str("回春丹").i16(380).i8(1).i8(0).i16(0);
        fields.i32(903).str("幽影披风").i16(340).i8(3).i8(0).i16(0);
        fields.i32(904).str("石魔之心").i16(60).i8(4).i8(0).i16(0);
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
    on.after(mapSwitch, [](Session& session) {
        if (session.state<Whereabouts>().mapId == dungeonMap) session.state<Run>() = Run{.startedAt = session.now()};
    });
    on.tick(watchRun);
});

}  // namespace
}  // namespace sandbox
