#include <limits>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/DragonTower.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

// The colosseum's two ladders of stages, whose monsters are fought one after another, each on a map of its own. It
// answers the dragon tower's requests too, which come under the same ids.

namespace sandbox {
namespace {

constexpr int stageView = 1706, battle = 1707, reset = 1708, sweep = 1709;
constexpr int8_t swept = 2;

struct Foe {
    const char* name;
    int16_t portrait;
};

/// The monsters of each stage of the two ladders.
const std::vector<std::vector<Foe>>& stagesOf(int kind) {
    static const std::vector<std::vector<Foe>> common{
        {{"史莱姆王", 1}, {"蘑菇长老", 2}, {"灰狼首领", 4}, {"蝙蝠群", 5}, {"幽灵骑士", 6}, {"石魔像", 7}},
        {{"狼王", 4}, {"夜枭", 5}, {"怨灵", 6}, {"岩石巨人", 7}},
        {{"毒蘑菇", 2}, {"冰狼", 4}, {"吸血蝠", 5}, {"亡灵法师", 6}, {"赤龙", 8}}};
    static const std::vector<std::vector<Foe>> elite{
        {{"精英石魔", 7}, {"精英幽灵", 6}, {"精英狼王", 4}, {"精英赤龙", 8}}, {{"深渊守卫", 7}, {"远古赤龙", 8}}};
    return kind == 0 ? common : elite;
}

constexpr std::string_view rewardLine = "斗兽场的奖励";

/// What a monster may leave, at most five kinds: the beast king's chests, which the pack draws as chests, each with a
/// record that its card reads.
const std::array<Prize, 5>& rewardPrizes() {
    static const std::array<Prize, 5> prizes{{{700, "兽王木箱", 500, 1},
                                              {701, "兽王铜箱", 501, 2},
                                              {702, "兽王银箱", 502, 3},
                                              {703, "兽王金箱", 503, 1},
                                              {704, "兽王宝箱", 504, 2}}};
    return prizes;
}

const bool rewardsHaveDetails = [] {
    describe(rewardPrizes(), rewardLine);
    return true;
}();

/// How many monsters of each ladder have fallen, in order over its stages.
struct Arena {
    std::array<int, 2> beaten{};
};

int32_t foeId(int kind, int stage, int index) {
    return 5000 + kind * 1000 + stage * 10 + index;
}

/// The place of a monster in its ladder's order.
int orderOf(int kind, int stage, int index) {
    int order = index;
    for (int before = 0; before < stage; ++before) order += static_cast<int>(stagesOf(kind)[before].size());
    return order;
}

Fields stage(Session& session, int kind, int number) {
    const auto& stages = stagesOf(kind);
    const int at = std::clamp(number, 1, static_cast<int>(stages.size())) - 1;
    const int beaten = session.state<Arena>().beaten[static_cast<size_t>(kind)];
    const auto& foes = stages[static_cast<size_t>(at)];
    Fields fields = Fields().i8(at + 1).i8(std::ssize(foes));
    for (int index = 0; index < std::ssize(foes); ++index) {
        const Foe& foe = foes[static_cast<size_t>(index)];
        const bool open = orderOf(kind, at, index) == beaten;
        fields.i32(foeId(kind, at, index)).i16(foe.portrait).str(foe.name).i8(open ? 1 : 0);
        const int rewards = std::min<int>(2 + index % 2 + at, std::ssize(rewardPrizes()));
        fields.i8(rewards);
        for (int reward = 0; reward < rewards; ++reward) {
            const Prize& prize = rewardPrizes()[static_cast<size_t>(reward)];
            fields.i32(prize.id).str(prize.name).i16(0).i8(prize.quality);
            fields.i16(prize.icon).i8(0).i8(1 + (reward + index) % 5).i16(0).str(rewardLine);
        }
    }
    return fields.i8(std::ssize(stages));
}

/// The id of a ladder's monster by its place in the order, or 0.
int32_t foeAt(int kind, int order) {
    const auto& stages = stagesOf(kind);
    for (int at = 0; at < std::ssize(stages); ++at) {
        const int size = static_cast<int>(stages[static_cast<size_t>(at)].size());
        if (order < size) return foeId(kind, at, order);
        order -= size;
    }
    return 0;
}

int kindOf(const Command& command) {
    return std::clamp(command.number(0), 0, 1);
}

/// The colosseum's fight under way: the monster stands alone on the colosseum's map until the player fells it, which
/// beats it, pays, and takes him back to the colosseum, where the next one is open. A player who leaves or falls
/// first has beaten nothing.
struct Bout {
    int kind = 0;
    int32_t foe = 0;
    int16_t portrait = 0;
    std::string name;
    bool fighting = false;
};

constexpr int notice = 1601, openScreen = 1100, leave = 1705;
constexpr int16_t colosseumScreen = 17;
constexpr int foeCol = 10, arrivalCol = 4;
constexpr double backToTheColosseum = 3;
constexpr int32_t boutExperience = 150, boutSilver = 400;

/// The field's kind of monster that each portrait stands for on the map.
int16_t monsterTypeOf(int16_t portrait) {
    switch (portrait) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 4;
        case 7: return 7;
        case 8: return 9;
        default: return 6;
    }
}

const Foe* foeOf(int kind, int32_t id) {
    const auto& stages = stagesOf(kind);
    for (int at = 0; at < std::ssize(stages); ++at) {
        for (int index = 0; index < std::ssize(stages[static_cast<size_t>(at)]); ++index) {
            if (foeId(kind, at, index) == id) return &stages[static_cast<size_t>(at)][static_cast<size_t>(index)];
        }
    }
    return nullptr;
}

void startBout(Session& session, int kind, int32_t foe) {
    const Foe* found = foeOf(kind, foe);
    session.state<Bout>() = {
        .kind = kind, .foe = foe, .portrait = found->portrait, .name = found->name, .fighting = true};
    session.reply(Fields().i8(1));
    travelTo(session, colosseumMap, arrivalCol);
}

/// The monster stands on the map as it loads, as a map's own monsters do; `told` is false where the map's monsters
/// have been cleared after the client heard of it, and only the sandbox's record is made again.
void foeStands(Session& session, bool told) {
    const Bout& bout = session.state<Bout>();
    Population& population = session.state<Population>();
    if (!bout.fighting) return;
    population.mapId = colosseumMap;
    const int16_t type = monsterTypeOf(bout.portrait);
    const MonsterKind* kind = monsterKind(type);
    const int32_t life = kind ? kind->maxHp : 100;
    const MapLayout* map = session.server().state<Atlas>().find(colosseumMap);
    const int ground = map ? map->groundRow : 7;
    population.monsters = {{.id = 0, .type = type, .col = foeCol, .row = ground, .hp = life, .maxHp = life}};
    if (!told) return;
    session.push(1221, monsterPage(population));
    session.push(1223, monsterState(population.monsters.front(), bout.name));
}

/// The fallen monster stays down: the bout is won, paid, and the colosseum shows the ladder again.
void watchBout(Session& session) {
    Bout& bout = session.state<Bout>();
    Population& population = session.state<Population>();
    if (!bout.fighting) return;
    if (session.state<Whereabouts>().mapId != colosseumMap) {
        bout.fighting = false;
        return;
    }
    // The map's arrival clears who stands on it, whichever hears of it first.
    if (population.mapId == colosseumMap && population.monsters.empty()) foeStands(session, false);
    if (population.mapId != colosseumMap || population.monsters.empty() || !population.monsters.front().dead) return;
    population.monsters.front().respawnAt = std::numeric_limits<double>::infinity();
    bout.fighting = false;
    ++session.state<Arena>().beaten[static_cast<size_t>(bout.kind)];
    payFor(session, boutExperience, boutSilver);
    session.push(notice,
                 Fields().str(fmt::format("挑战{}成功！获得经验{}，银币{}", bout.name, boutExperience, boutSilver)));
    session.after(backToTheColosseum, [](Session& later) {
        if (later.state<Whereabouts>().mapId != colosseumMap) return;
        travelTo(later, townMap, 8);
        later.push(openScreen, Fields().i16(colosseumScreen));
    });
}

const Feature colosseum([](Handlers& on) {
    on.message(stageView, [](Session& session, FieldReader& in) {
        const int8_t kind = static_cast<int8_t>(in.i8());
        const int8_t number = static_cast<int8_t>(in.i8());
        if (kind == dragonTowerKind) return session.reply(dragonTowerView(session));
        session.reply(stage(session, std::clamp<int>(kind, 0, 1), number));
    });
    on.command(battle, [](Session& session, const Command& command) {
        if (command.number(0) == dragonTowerKind) return challengeDragonTower(session, command);
        const int kind = kindOf(command);
        const int beaten = session.state<Arena>().beaten[static_cast<size_t>(kind)];
        if (command.number(1) != foeAt(kind, beaten)) return session.push(1102, requestError(battle, "无法挑战"));
        startBout(session, kind, command.number(1));
    });
    on.command(reset, [](Session& session, const Command& command) {
        if (command.number(0) == dragonTowerKind) return resetDragonTower(session);
        session.state<Arena>().beaten[static_cast<size_t>(kindOf(command))] = 0;
        session.reply(Fields().i8(1));
    });
    on.command(sweep, [](Session& session, const Command& command) {
        if (command.number(0) == dragonTowerKind) return sweepDragonTower(session);
        const int kind = kindOf(command);
        const int beaten = session.state<Arena>().beaten[static_cast<size_t>(kind)];
        // The window takes any sweep's answer for the monster it names, and one that names none for all beaten: a
        // refusal alone leaves the ladder as it stands, and says why.
        if (beaten == 0) return session.push(1102, requestError(sweep, "没有可扫荡的怪物，请先挑战"));
        // The beaten monsters pay once more.
        payFor(session, 60 * beaten, 150 * beaten);
        session.reply(Fields().i8(swept).i32(foeAt(kind, beaten - 1)).i32(60 * beaten).i32(150 * beaten).str(""));
    });
    on.after(1221, [](Session& session, FieldReader& in) {
        if (in.i8() == 0 && in.i32() == colosseumMap) foeStands(session, true);
    });
    on.after(leave, [](Session& session) {
        if (session.state<Whereabouts>().mapId == colosseumMap) travelTo(session, townMap, 8);
    });
    on.tick([](Session& session, float) { watchBout(session); });
});

}  // namespace
}  // namespace sandbox
