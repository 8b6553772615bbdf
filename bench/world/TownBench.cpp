#include <benchmark/benchmark.h>

#include "bench/support/Town.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameRole.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int tile = StandInTown::tile;

/// The town's ground floor, row 11, is 48 cells wide; the screen shows 15 of them around the own role.
int column(int i, int spread) {
    return 4 + i % spread;
}

/// Dressed players with names and titles, and monsters that strike back and show floating numbers twice a second.
class CrowdedTown {
public:
    CrowdedTown(int players, int monsters, bool sharedPages) : town_(sharedPages) {
        monsterIds_ = StandInTown::addCrowd(town_.manage(),
                                            {.players = players,
                                             .monsters = monsters,
                                             .playerX = [](int i) { return column(i, 8) * tile + (i * 7) % tile; },
                                             .monsterX = [](int i) { return column(i, 10) * tile + (i * 11) % tile; }});
        town_.settle(1.5f);
    }

    Town::FrameTimes frame() {
        return town_.frame([this] {
            // Each monster is hit, and hits back, about twice a second: a fifteenth of them in each frame.
            for (size_t i = frames_ % 15; i < monsterIds_.size(); i += 15) fight(monsterIds_[i]);
            ++frames_;
        });
    }

private:
    void fight(int16_t id) {
        auto* monster = town_.manage().inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
        if (!monster) return;
        monster->switchAction(ActionType::attack);
        const int kind = frames_ % 4 == 0 ? FloatingNumber::criticalKind : 0;
        town_.manage().playDelHp(*monster, kind, 100 + static_cast<int32_t>(frames_ % 900));
    }

    Town town_;
    std::vector<int16_t> monsterIds_;
    size_t frames_ = 0;
};

/// The crowded town, frame by frame: the engine's logic, building the frame and drawing it, each in milliseconds; with
/// shared pages or without.
void crowdedTown(benchmark::State& state) {
    if (!Town::packBuilt()) return state.SkipWithError(Town::noPack);
    CrowdedTown town(static_cast<int>(state.range(0)), static_cast<int>(state.range(0) / 2), state.range(1) != 0);
    Town::FrameTimes sum;
    for (auto _ : state) {
        const Town::FrameTimes times = town.frame();
        sum.logic += times.logic;
        sum.build += times.build;
        sum.draw += times.draw;
        sum.drawCalls = times.drawCalls;
    }
    const auto average = [&](double seconds) {
        return benchmark::Counter(seconds * 1000 / static_cast<double>(state.iterations()));
    };
    state.counters["logic_ms"] = average(sum.logic);
    state.counters["build_ms"] = average(sum.build);
    state.counters["logic_build_ms"] = average(sum.logic + sum.build);
    state.counters["draw_ms"] = average(sum.draw);
    state.counters["draw_calls"] = sum.drawCalls;
    state.counters["texture_mb"] = Town::textureMegabytes();
}

BENCHMARK(crowdedTown)
    ->ArgsProduct({{100, 400}, {1, 0}})
    ->ArgNames({"", "pages"})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbo
