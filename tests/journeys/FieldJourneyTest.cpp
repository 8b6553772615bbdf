#include <cmath>
#include <functional>

#include "core/data/GameData.h"
#include "engine/scene/Stage.h"
#include "hud/GameControlPanel.h"
#include "hud/HRocker.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "world/GameWorld.h"
#include "world/actors/GameRole.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

class ExitJourney : public JourneyTest {};
class FieldFightJourney : public JourneyTest {};

// A tap on the ground that lands in an exit's glow takes the exit at once when the role stands in it. The walk to the
// exit that made that tap is over then: what it would tap next, reckoned on the map that it left, lands on the next
// map's screen, where the town shows the role's icon low on the left.
TEST_F(ExitJourney, AWalkWhoseTapTakesTheExitTapsNothingOnTheNextMap) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    ASSERT_NO_FATAL_FAILURE(takeExit(town.exits.front(), town.cols));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 30));
    wait(1);

    // By the joystick past the way into the cave and back into its glow, on the side away from where the walk aims:
    // a walk by the joystick over an exit away from the map's ends does not take it.
    const sandbox::MapLayout field = layoutOf(sandbox::fieldMap);
    const sandbox::Exit& cave = field.exits.back();
    ASSERT_EQ(cave.to, sandbox::dungeonMap);
    const int aim = cave.block % field.cols * sandbox::mapCell + sandbox::mapCell / 2 - 8;
    const auto role = [] { return GameData::getInstance().getPlayer(); };
    ASSERT_LT(role()->x, aim - 40);
    const auto walk = [&](float dx, const std::function<bool()>& until) {
        const HRocker* joystick = findNode<HRocker>();
        const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
        press(thumb);
        moveTo(thumb + Point{dx, 0});
        const bool there = waitUntil([&] { return !role() || until(); }, 20);
        release();
        return there && waitUntil([&] { return !role() || role()->isStand(); }, 5) && role();
    };
    ASSERT_TRUE(walk(40, [&] { return role()->x >= aim + 60; })) << "the role walks past the cave's way";
    ASSERT_TRUE(walk(-40, [&] { return role()->x <= aim + 34; })) << "the role walks back into its glow";
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 1));
    ASSERT_GT(std::abs(role()->x - aim), 12) << "the walk has a step to take";

    ASSERT_NO_FATAL_FAILURE(takeExit(cave, field.cols));
    ASSERT_TRUE(standsOn(sandbox::dungeonMap, 30));
    wait(2);
    EXPECT_EQ(windowContainer(), nullptr)
        << "a window opened; the touch before it was taken by " << touchBeforeTheLastWindow();
}

// The field shows the control panel's icons, with the skill column off the screen's right edge: the fight by taps
// brings it into view by the portrait, casts from it, and leaves the panel with its icons again.
TEST_F(FieldFightJourney, CastsASkillFromTheColumnThatItBringsIntoView) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(20));
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    ASSERT_NO_FATAL_FAILURE(takeExit(town.exits.front(), town.cols));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 30));
    wait(1);
    ASSERT_EQ(GameControlPanel::current()->mode(), GameControlPanel::Mode::icons);
    ASSERT_NE(someSkill(), nullptr) << "the role has a skill on the column";

    // A skill that has been cast shows its cooldown, on the column in view.
    const auto cast = [] {
        const SkButton* skill = someSkill();
        return skill && skill->disabled() && Rect{{}, windowSize()}.contains(skill->worldBounds().center());
    };
    EXPECT_TRUE(fightByTaps(cast, 60, Seek::walkOn));
    EXPECT_EQ(GameControlPanel::current()->mode(), GameControlPanel::Mode::icons);
}

}  // namespace
}  // namespace nimbo
