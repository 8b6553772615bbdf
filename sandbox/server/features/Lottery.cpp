// The prize ladder that the smith offers: seven floors of prizes, a spin on each, a climb that grows less
// likely with each floor, and the prize of the floor reached handed out at the end.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, view = 1610, spin = 1611, end = 1612, notice = 1601;
constexpr int16_t ladderScreen = 11;
constexpr int16_t smith = 2;
constexpr int floors = 7;
constexpr std::array<int, floors> climbChance{90, 70, 50, 30, 20, 10, 0};
constexpr const char* prizeLine = "天梯奖励";

/// Each floor's prizes grow in worth and fall in number.
const std::array<std::vector<Prize>, floors>& ladderPrizes() {
    static const std::array<std::vector<Prize>, floors> all{{
        {ware::potion.prize(1101, 5),
         ware::experienceBook.prize(1102, 1),
         ware::enhancementStone.prize(1103, 3),
         ware::potion.prize(1104, 2),
         {1105, "银两袋", 520, 1, 1},
         ware::ruby.prize(1106, 1),
         ware::experienceBook.prize(1107, 2)},
        {ware::greatPotion.prize(1201, 3), ware::enhancementStone.prize(1202, 5), ware::amethyst.prize(1203, 1),
         ware::experienceBook.prize(1204, 3), ware::ruby.prize(1205, 2), ware::spiritEgg.prize(1206, 1)},
        {{1301, "青锋剑", 101, 3, 1},
         ware::amethyst.prize(1302, 2),
         ware::greatPotion.prize(1303, 5),
         ware::enhancementStone.prize(1304, 8),
         ware::spiritEgg.prize(1305, 1),
         ware::experienceBook.prize(1306, 5)},
        {{1401, "玄铁甲", 201, 3, 1},
         ware::amethyst.prize(1402, 3),
         ware::mysteryChest.prize(1403, 1),
         ware::enhancementStone.prize(1404, 10),
         ware::spiritEgg.prize(1405, 1)},
        {{1501, "烈焰戒", 241, 4, 1},
         ware::mysteryChest.prize(1502, 2),
         ware::amethyst.prize(1503, 5),
         ware::spiritEgg.prize(1504, 2),
         {1505, "天翼", 361, 4, 1}},
        {{1601, "龙鳞甲", 221, 5, 1},
         ware::mysteryChest.prize(1602, 3),
         {1603, "天翼", 361, 5, 1},
         ware::spiritEgg.prize(1604, 3)},
        {{1701, "屠龙刀", 141, 5, 1}, ware::mysteryChest.prize(1702, 5), {1703, "天翼", 361, 5, 1}},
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
        const Item prize{.name = ladder.won->name,
                         .count = ladder.won->count,
                         .icon = ladder.won->icon,
                         .quality = ladder.won->quality,
                         .description = prizeLine};
        // A bag without room keeps the run and its prize, to be taken once there is room.
        if (!bagHasRoomFor(session, prize)) {
            return session.push(notice, Fields().str("背包已满，请整理后再领奖"));
        }
        giveItem(session, prize);
        // The ladder closes as the run ends: only a word tells the player what it paid.
        const std::string goods = ladder.won->count > 1 ? fmt::format("{}x{}", ladder.won->name, ladder.won->count)
                                                        : std::string(ladder.won->name);
        session.push(notice, Fields().str(fmt::format("领取成功，{}已放入背包", goods)));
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
