/*
 * Measures what it costs to open a full bag or a full chat over a running town. Both benchmarks
 * pass an open and a close action to timeOpening, which owns the town and runs the open action
 * inside the logic phase of the measured frame. The benchmark's own clock covers that frame alone,
 * while the counters also report the frame after it and a quiet one for comparison.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Town.h"
#include "character/bag/GameKnapsack.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "sandbox/server/Fields.h"
#include "social/chat/GameChat.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr int bagCells = 200;

// Even slots hold potions and odd slots equipment: slot 6 gives id 506, a count of 20 and quality
// 1, slot 7 gives id 507, a count of 1 and quality 2.
GoodsInfo goods(int16_t slot) {
    const bool potion = slot % 2 == 0;
    return {.goodsId = 500 + slot,
            .name = potion ? "<html><t>回春丹<t/><c>0,255,0<c/><html/>" : "青锋剑",
            .slot = slot,
            .count = static_cast<int16_t>(potion ? 20 : 1),
            .icon = static_cast<int16_t>(potion ? 540 : 101),
            .quality = static_cast<int8_t>(slot % 5),
            .salePrice = 30,
            .category = potion ? GoodsCategory::consumable : GoodsCategory::equipment,
            .isEmpty = false,
            .cellState = CellState::open};
}

/// As long a line as the chat lets through, with faces and an item's link.
ChatInfo chatLine(int index) {
    // Channels cycle through 1, 2 and 3, so index 4 lands in channel 2.
    return {.senderId = 100 + index,
            .name = "<html><t>[路人" + std::to_string(index) + "]:<t/><html/>",
            .content =
                "<html><t>今晚八点一起去打副本吧<t/><html/><html><p>face/f03<p/><html/><html><t>带上药<t/><html/>"
                "<html><p>props/101<p/><i>1378<i/><v>S:11378&0&3&901&7<v/><html/><html><t>还差一个治疗<t/><html/>",
            .channel = static_cast<int8_t>(1 + index % 3)};
}

double total(const Town::FrameTimes& times) {
    return times.logic + times.build + times.draw;
}

/// Times the frame in which a window opens over the town, its contents given in that frame as the server's reply
/// would give them, and the frame after it; then closes it and lets the town settle, and times a frame of the town
/// alone, which the other two are compared with. With shared pages or without.
template <class Open, class Close>
void timeOpening(benchmark::State& state, Open open, Close close) {
    if (!Town::packBuilt()) return state.SkipWithError(Town::noPack);
    Town town(state.range(0) != 0);
    town.settle(1.5f);
    Town::FrameTimes opening;
    double next = 0, quiet = 0;
    for (auto _ : state) {
        const Town::FrameTimes times = town.frame(open);
        opening.logic += times.logic;
        opening.build += times.build;
        opening.draw += times.draw;
        // Overwritten, not summed: the counter reports the last opening's draw calls, while the
        // times are averaged.
        opening.drawCalls = times.drawCalls;
        // The frames from here on are timed by Town itself, so pausing keeps them out of the
        // benchmark's result but not out of the counters.
        state.PauseTiming();
        next += total(town.frame());
        close();
        // Three untimed frames separate closing from the quiet measurement, so the work of closing
        // does not fall straight into it.
        for (int i = 0; i < 3; ++i) town.frame();
        quiet += total(town.frame());
        state.ResumeTiming();
    }
    const auto average = [&](double seconds) {
        // Seconds become milliseconds per iteration: 0.5 s over 100 iterations gives 5.
        return benchmark::Counter(seconds * 1000 / static_cast<double>(state.iterations()));
    };
    state.counters["open_logic_ms"] = average(opening.logic);
    state.counters["open_build_ms"] = average(opening.build);
    state.counters["open_draw_ms"] = average(opening.draw);
    state.counters["open_frame_ms"] = average(total(opening));
    state.counters["open_draw_calls"] = opening.drawCalls;
    state.counters["next_frame_ms"] = average(next);
    state.counters["quiet_frame_ms"] = average(quiet);
}

void openFullBag(benchmark::State& state) {
    timeOpening(
        state,
        [] {
            // The goods are made and stored inside the timed logic, as unpacking a reply would be.
            // They are in place before the window opens and the bag's view arrives.
            GameData& data = GameData::getInstance();
            for (int16_t slot = 0; slot < bagCells; ++slot) {
                data.insertGoods(playerGoodsLocationType::bag, slot, goods(slot));
            }
            gotoKnapsack({100, 20}, false);
            Town::receive(
                msg::bagView,
                sandbox::Fields().i16(bagCells).i16(bagCells).i16(static_cast<int>(BagScreen::alone)).i32(0).bytes());
        },
        [] { exitKnapsack(); });
}

void openFullChat(benchmark::State& state) {
    std::vector<ChatInfo> lines;
    // Built before timeOpening starts, so making the strings is not measured. The lambda refers to
    // this vector, which outlives the call.
    for (size_t i = 0; i < ChatStore::channelLimit; ++i) lines.push_back(chatLine(static_cast<int>(i)));
    timeOpening(
        state,
        [&] {
            // If gotoChat returns nothing or another type, the cast gives null and no lines are
            // delivered.
            if (auto* chat = dynamic_cast<GameChat*>(gotoChat())) chat->onGetChatInfo(lines);
        },
        [] { exitChat(); });
}

// The argument is the sharedPages switch: 1 runs with shared pages, 0 without.
BENCHMARK(openFullBag)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("pages")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openFullChat)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("pages")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbo
