#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/DragonTower.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

// The colosseum's two ladders of stages, whose monsters fall one after another. It answers the dragon tower's
// requests too, which come under the same ids.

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
        int& beaten = session.state<Arena>().beaten[static_cast<size_t>(kind)];
        if (command.number(1) != foeAt(kind, beaten)) return session.push(1102, requestError(battle, "无法挑战"));
        ++beaten;
        payFor(session, 150, 400);
        session.reply(Fields().i8(1));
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
});

}  // namespace
}  // namespace sandbox
