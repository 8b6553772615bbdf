/*
 * Repeats map switches and window openings and checks that the live counts end exactly where they
 * began. Each test first does one unmeasured pass, so that what is created once and kept is
 * already in the baseline. It then takes a Counts, runs the rounds and compares with a fresh one.
 */
#include <fmt/format.h>

#include "core/wire/BuffPacket.h"
#include "engine/draw/Texture.h"
#include "engine/time/Scheduler.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "world/WorldFixture.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// What a leak would make grow.
struct Counts {
    // The initialisers run at construction, so declaring a Counts is what takes the snapshot; a
    // later Counts() reads everything anew.
    size_t nodes = Node::liveCount();
    size_t textures = Texture::liveCount();
    size_t timers = mainScheduler().timerCount();
    std::set<int> handlers = listenedIds();

    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    return out << fmt::format("{} nodes, {} textures, {} timers, handlers for [{}]", counts.nodes, counts.textures,
                              counts.timers, fmt::join(counts.handlers, ", "));
}

constexpr int rounds = 50;

class MapSwitchGrowthTest : public WorldTest {};

TEST_F(MapSwitchGrowthTest, FiftyMapSwitchesLeaveNothingBehind) {
    enterWorld();
    push(1202, checkIn(town));
    // The first visit to each map fills the caches that later ones share.
    loadMap(field, 0);
    // The warm-up ends in town, as each round does, so both snapshots see the same map.
    loadMap(town);
    const Counts before;
    for (int round = 0; round < rounds; ++round) {
        loadMap(field, 0);
        loadMap(town);
    }
    EXPECT_EQ(Counts(), before);
}

class WindowGrowthTest : public HudTest, public testing::WithParamInterface<WindowRow> {
protected:
    void openAndClose(const WindowRow& row) {
        Weak<WorldWindow> window = openRow(row);
        ASSERT_NE(window.get(), nullptr);
        pushAll(row.samples);
        handOnForwarded(row, window);
        pushAll(row.tabAnswers);
        step();
        // A reply may already have closed the window, in which case there is nothing to clear.
        if (window) clearWindows();
        step(2);
    }
};

TEST_P(WindowGrowthTest, FiftyOpeningsLeaveNothingBehind) {
    showHud({.mapType = 0});
    openAndClose(GetParam());
    wait(1);
    const Counts before;
    for (int round = 0; round < rounds; ++round) openAndClose(GetParam());
    // The same wait as before the first snapshot, so that both are taken equally long after a
    // closing.
    wait(1);
    EXPECT_EQ(Counts(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowGrowthTest, testing::ValuesIn(windowRows()),
                         [](const testing::TestParamInfo<WindowRow>& info) {
                             return fmt::format("window{}", static_cast<int>(info.param.id));
                         });

}  // namespace
}  // namespace nimbo
