#include <cstdlib>
#include <random>

#include "hud/HudRecords.h"
#include "robustness/Player.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

class RandomTapsTest : public HudTest {};

/// Taps, drags, a second finger and the back key, at random against the sandbox; afterwards every
/// window still closes and the map still takes taps.
TEST_F(RandomTapsTest, ThousandsOfTouchesNeverLockTheScreen) {
    const char* given = std::getenv("NIMBO_SEED");
    const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 13u;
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
        switch (std::uniform_int_distribution<int>(0, 8)(random)) {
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
            default: step(std::uniform_int_distribution<int>(1, 10)(random));
        }
    }
    release(0);
    release(1);
    wait(2);

    closeEveryWindow(*this);
    EXPECT_EQ(windowContainer(), nullptr) << "a window is left that its close button does not close";
    otherGuiClear();
    wait(5);
    const int before = probe->taps;
    tap(Point{240, 40});
    EXPECT_EQ(probe->taps, before + 1) << "the map takes taps";
    press(GameControlPanel::rockerCentre);
    moveTo(GameControlPanel::rockerCentre + Point{-30, 0});
    step();
    EXPECT_EQ(manage().steering(), Direction::left) << "the joystick walks";
    release();
    step();
}

}  // namespace
}  // namespace nimbo
