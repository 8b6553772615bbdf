#include <random>

#include "core/wire/BuffPacket.h"
#include "hud/HudRecords.h"
#include "robustness/Player.h"
#include "support/engine/Garble.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

class RandomTapsTest : public HudTest {
protected:
    /// A few windows of the registry, each opened over the last within a frame or two, with a tap between.
    template <class Anywhere>
    void openBackToBack(std::mt19937& random, const Anywhere& anywhere) {
        // Many more would only slow every frame after; whether they all close is the test's last question.
        if (windowContainer() && windowContainer()->children().size() > 6) clearWindows();
        const auto& rows = windowRows();
        const int count = std::uniform_int_distribution<int>(2, 4)(random);
        for (int opened = 0; opened < count; ++opened) {
            const WindowRow& row = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(random)];
            Weak<WorldWindow> window = openRow(row);
            pushAll(row.samples);
            handOnForwarded(row, window);
            if (std::uniform_int_distribution<int>(0, 1)(random) == 0) tap(anywhere());
        }
    }
};

/// Taps, drags, a second finger, the back key and windows opened one over another, at random against the sandbox;
/// afterwards every window still closes and the map still takes taps.
TEST_F(RandomTapsTest, ThousandsOfTouchesNeverLockTheScreen) {
    const unsigned seed = seedOfRun();
    SCOPED_TRACE(testing::Message() << "seed " << seed << " (NIMBO_SEED=" << seed << " replays it)");
    std::mt19937 random(seed);
    allowMissing();
    showHud({.mapType = 0});
    auto* probe = scene().add(make<MapProbe>());
    useSandbox();
    step();

    const auto anywhere = [&] {
        return Point{std::uniform_real_distribution<float>(0, 480)(random),
                     std::uniform_real_distribution<float>(0, 320)(random)};
    };
    constexpr int touches = 3000;
    for (int touch = 0; touch < touches; ++touch) {
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0:
            case 1:
            case 2:
            case 3: tap(anywhere()); break;
            case 4:
            case 5: drag(anywhere(), anywhere()); break;
            case 6:  // a second finger comes and goes while the first is down
                press(anywhere(), 0);
                step();
                press(anywhere(), 1);
                moveTo(anywhere(), 0);
                step();
                release(std::uniform_int_distribution<int>(0, 1)(random));
                step();
                release(0);
                release(1);
                step();
                break;
            case 8:
                pressBack();
                step();
                break;
            case 9: openBackToBack(random, anywhere); break;
            default: step(std::uniform_int_distribution<int>(1, 10)(random));
        }
    }
    release(0);
    release(1);
    wait(2);

    closeEveryWindow(*this);
    EXPECT_EQ(windowContainer(), nullptr) << "a window is left that its close button does not close: " << windowsLeft();
    clearWindows();
    wait(5);
    // The taps may have left the control panel in another mode, whose buttons cover one spot or another.
    const int before = probe->taps;
    for (const Point spot : {Point{240, 40}, Point{240, 160}, Point{120, 200}, Point{360, 200}}) tap(spot);
    EXPECT_GT(probe->taps, before) << "the map takes taps";
    EXPECT_TRUE(joystickWalksLeft()) << "the joystick walks";
}

}  // namespace
}  // namespace nimbo
