// The prize ladder that the smith offers: seven floors of prizes, a spin on each, a climb that grows less
// likely with each floor, and the prize of the floor reached handed out at the end.

#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, view = 1610, spin = 1611, end = 1612;
constexpr int16_t ladderScreen = 11;
constexpr int16_t smith = 2;
constexpr int floors = 7;
constexpr std::array<int, floors> climbChance{90, 70, 50, 30, 20, 10, 0};
constexpr const char* prizeLine = "天梯奖励";

/// Each floor's prizes grow in worth and fall in number.
const std::array<std::vector<Prize>, floors>& ladderPrizes() {
    static const std::array<std::vector<Prize>, floors> all{{
        {{1101, "回春丹", 381, 1, 5},
         {1102, "经验书", 481, 2, 1},
         {1103, "强化石", 440, 1, 3},
         {1104, "回春丹", 381, 1, 2},
         {1105, "银两袋", 520, 1, 1},
         {1106, "红宝石", 400, 2, 1},
         {1107, "经验书", 481, 2, 2}},
        {{1201, "大还丹", 382, 2, 3},
         {1202, "强化石", 440, 2, 5},
         {1203, "紫水晶", 421, 3, 1},
         {1204, "经验书", 481, 2, 3},
         {1205, "红宝石", 400, 2, 2},
         {1206, "灵兽蛋", 540, 3, 1}},
        {{1301, "青锋剑", 101, 3, 1},
         {1302, "紫水晶", 421, 3, 2},
         {1303, "大还丹", 382, 2, 5},
         {1304, "强化石", 440, 3, 8},
         {1305, "灵兽蛋", 540, 3, 1},
         {1306, "经验书", 481, 3, 5}},
        {{1401, "玄铁甲", 201, 3, 1},
         {1402, "紫水晶", 421, 4, 3},
         {1403, "神秘宝箱", 501, 4, 1},
         {1404, "强化石", 440, 3, 10},
         {1405, "灵兽蛋", 540, 4, 1}},
        {{1501, "烈焰戒", 241, 4, 1},
         {1502, "神秘宝箱", 501, 4, 2},
         {1503, "紫水晶", 421, 4, 5},
         {1504, "灵兽蛋", 540, 4, 2},
         {1505, "天翼", 361, 4, 1}},
        {{1601, "龙鳞甲", 221, 5, 1},
         {1602, "神秘宝箱", 501, 5, 3},
         {1603, "天翼", 361, 5, 1},
         {1604, "灵兽蛋", 540, 5, 3}},
        {{1701, "屠龙刀", 141, 5, 1}, {1702, "神秘宝箱", 501, 5, 5}, {1703, "天翼", 361, 5, 1}},
    }};
    return all;
}

const bool prizesHaveDetails = [] {
    for (const auto& prizes : ladderPrizes()) describe(prizes, prizeLine);
    return true;
}();

/// Where the player's run stands.
struct Ladder {
    bool running = false;
    int floor = 0;
    bool mayClimb = false;
    std::optional<Prize> won;
    int spins = 0;
};

Fields ladderView(const Ladder& ladder) {
    Fields fields = Fields().i8(ladder.running ? 1 : 0).i8(floors);
    for (const auto& prizes : ladderPrizes()) {
        fields.i8(std::ssize(prizes));
        for (const Prize& prize : prizes) {
            fields.i32(prize.id).str(prize.name).i16(0).i8(prize.count).i16(prize.icon).i8(0).i8(prize.quality).i16(0);
            fields.str(fmt::format("天梯奖励，数量{}", prize.count));
        }
    }
    if (ladder.running) fields.i8(ladder.mayClimb ? 1 : 0).i8(ladder.floor).i32(ladder.won ? ladder.won->id : 0);
    return fields;
}

/// The floor of the next spin: the first one at the start of a run, the next one after a spin that let the player
/// climb.
Fields spinOnce(Ladder& ladder) {
    if (ladder.running) {
        if (!ladder.mayClimb || ladder.floor + 1 >= floors) return Fields().i8(0).i32(ladder.won ? ladder.won->id : 0);
        ++ladder.floor;
    }
    ladder.running = true;
    const auto& prizes = ladderPrizes()[static_cast<size_t>(ladder.floor)];
    ++ladder.spins;
    // The same every time for the same spins, so that a run can be played again.
    const size_t chosen = static_cast<size_t>(ladder.spins * 5 + ladder.floor * 3) % prizes.size();
    ladder.won = prizes[chosen];
    ladder.mayClimb = (ladder.spins * 37 + ladder.floor * 11) % 100 < climbChance[static_cast<size_t>(ladder.floor)];
    return Fields().i8(ladder.mayClimb ? 1 : 0).i32(ladder.won->id);
}

void endRun(Session& session) {
    Ladder& ladder = session.state<Ladder>();
    if (ladder.won) {
        giveItem(session, {.name = ladder.won->name,
                           .count = ladder.won->count,
                           .icon = ladder.won->icon,
                           .quality = ladder.won->quality,
                           .description = prizeLine});
    }
    ladder = Ladder{.spins = ladder.spins};
}

const bool smithKeepsTheLadder = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != smith) return {};
        return {{.text = "<html><t>挑战天梯<t/><html/>", .command = fmt::format("S:1{}", view), .waitId = view}};
    });
    return true;
}();

const Feature lottery([](Handlers& on) {
    on.command(view, [](Session& session, const Command&) {
        session.push(openScreen, Fields().i16(ladderScreen));
        session.reply(ladderView(session.state<Ladder>()));
    });
    on.message(view, [](Session& session, FieldReader&) { session.reply(ladderView(session.state<Ladder>())); });
    on.message(spin, [](Session& session, FieldReader&) { session.reply(spinOnce(session.state<Ladder>())); });
    on.message(end, [](Session& session, FieldReader&) {
        endRun(session);
        session.reply();
    });
});

}  // namespace
}  // namespace sandbox
