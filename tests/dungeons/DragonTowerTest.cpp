/*
 * Plays the server's part for the tower window: `tower` builds an information reply, `push`
 * delivers it, and the tests read the window's step, stairs and labels, then what `takeSent` hands
 * over. The fixture opens the window and takes its opening request first, so its tests start
 * without floors and with nothing left in the sent list. The page arithmetic is tested apart, on
 * the plain function `towerStairs`. Stairs are numbered from 0 across the whole tower, while steps
 * and the floors shown in text count from 1.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/dragontower/GameDragonTower.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Look = TowerStairs::Look;

/// Floors 3001 on, each with three awards; `current` is 1-based, 0 for none.
Fields tower(int floors, std::initializer_list<int> current) {
    // The floor count goes in as a single byte ahead of the floors, so it has to agree with the
    // number of turns the loop below makes.
    Fields fields = Fields().i8(2).i8(floors);
    for (int floor = 1; floor <= floors; ++floor) {
        const bool marked = std::ranges::find(current, floor) != current.end();
        // Floor 7 gets the id 3007, which is the number the challenge command sends back and the
        // form in which a sweep names its floor.
        fields.i32(3000 + floor).i16(0).str(fmt::format("第{}层", floor)).i8(marked ? 1 : 0).i8(3);
        // The icons run 445, 446, 447: one award more than the window shows, so that a test can
        // see the third left out.
        for (int award = 0; award < 3; ++award) {
            writeGoods(fields, {.id = 600 + award, .name = "龙鳞", .icon = 445 + award, .des = "说明"});
        }
    }
    return fields;
}

TEST(TowerStairsTest, APageShowsTheCurrentFloorBetweenThosePassedAndThoseLocked) {
    struct Case {
        const char* what;
        int step;
        int floors;
        bool done;
        // Index from 0 of the page's lowest floor, a multiple of five: step 7 has index 6 and so
        // falls on the page that begins at 5.
        int first;
        std::array<Look, 5> stairs;
        // Offset of the figure within the page, not a floor: 5 + 1 is index 6, floor 7. Empty when
        // there is no floor to stand on.
        std::optional<int> figure;
    };
    using enum TowerStairs::Look;
    // Step 12 of 12 comes twice, and `done` alone turns its stair from current to passed. Stairs
    // beyond the tower's end, floors 13 to 15 here, count as locked.
    const std::vector<Case> cases{
        {"floor 7 of twelve", 7, 12, false, 5, {passed, current, locked, locked, locked}, 1},
        {"the first floor", 1, 12, false, 0, {current, locked, locked, locked, locked}, 0},
        {"the last floor, still to fight", 12, 12, false, 10, {passed, current, locked, locked, locked}, 1},
        {"a tower climbed", 12, 12, true, 10, {passed, passed, locked, locked, locked}, 1},
        {"a tower of five climbed", 5, 5, true, 0, {passed, passed, passed, passed, passed}, 4},
        {"no floors at all", 0, 0, true, 0, {locked, locked, locked, locked, locked}, std::nullopt},
    };
    for (const Case& each : cases) {
        const TowerStairs page = towerStairs(each.step, each.floors, each.done);
        EXPECT_EQ(page.firstFloor, each.first) << each.what;
        EXPECT_EQ(page.stairs, each.stairs) << each.what;
        EXPECT_EQ(page.figure, each.figure) << each.what;
    }
}

class DragonTowerTest : public GameTest {
protected:
    // Taking the opening request here also empties the sent list, so later `ElementsAre` checks
    // see just what the test itself caused.
    void SetUp() override {
        GameTest::SetUp();
        window = openWindowAs<GameDragonTower>(WindowId::dragonTower, {}, Opening::asPlayer);
        ASSERT_NE(window, nullptr);
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::colosseumInfo, "02 01")));
    }

    GameDragonTower* window = nullptr;
};

TEST_F(DragonTowerTest, TheFigureStandsOnTheCurrentFloorWhoseStairChallengesIt) {
    EXPECT_EQ(window->figure(), nullptr) << "before the floors come";
    EXPECT_TRUE(window->stair(0)->disabled());
    push(msg::colosseumInfo, tower(12, {3, 7}));
    EXPECT_EQ(window->getCurTowerStep(), 7) << "the later of two marked";
    EXPECT_TRUE(showsText("当前位置：7层"));
    EXPECT_EQ(textOf(window->messages()), "第7层挑战本层可得：龙鳞x1龙鳞x1龙鳞x1") << "the box tells of the floor";
    EXPECT_NE(window->figure(), nullptr);
    // Index 4 is floor 5, on the page before. A stair off the page is null, whereas a locked one
    // on it exists and is disabled.
    EXPECT_EQ(window->stair(4), nullptr) << "floors 6 to 10 are shown";
    EXPECT_FALSE(window->stair(6)->disabled());
    EXPECT_TRUE(window->stair(7)->disabled());
    EXPECT_TRUE(showsPicture("props/445", window->rewardCell(0)));
    EXPECT_TRUE(showsPicture("props/446", window->rewardCell(1)));
    EXPECT_FALSE(showsPicture("props/447")) << "two awards at most";
    wait(1.2f);
    screenshot("dragon-tower");

    tap(window->stair(6));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11707&2&3007")));
    push(msg::colosseumBattle, Fields().i8(1));
    EXPECT_NE(findWindow(WindowId::dragonTower), nullptr);
}

TEST_F(DragonTowerTest, ASweepMovesOnPastThePageAndAResetGoesBackToTheFirstFloor) {
    push(msg::colosseumInfo, tower(12, {5}));
    // A first byte of 1 leaves the step alone. The reply below starts with 2 and names floor 3005,
    // which moves the step to 6, the first floor of the next page.
    push(msg::colosseumSweep, Fields().i8(1).i32(3005));
    EXPECT_EQ(window->getCurTowerStep(), 5) << "a sweep that did not go through changes nothing";

    push(msg::colosseumSweep, Fields().i8(2).i32(3005).i32(480).i32(900).str("获得物品：龙鳞x1"));
    EXPECT_EQ(window->getCurTowerStep(), 6);
    EXPECT_EQ(window->getPreTowerStep(), 5);
    EXPECT_FALSE(window->stair(5)->disabled()) << "the page of floors 6 to 10";
    EXPECT_TRUE(showsText("获得经验：480"));
    EXPECT_TRUE(showsText("获得银币：900"));

    push(msg::colosseumReset, Fields().i8(0));
    EXPECT_EQ(window->getCurTowerStep(), 6);
    push(msg::colosseumReset, Fields().i8(1));
    EXPECT_EQ(window->getCurTowerStep(), 1);
    EXPECT_FALSE(window->stair(0)->disabled());
    EXPECT_TRUE(showsText("当前位置：1层"));
    EXPECT_TRUE(textOf(window->messages()).starts_with("第1层挑战本层可得"))
        << "the sweep's gains were of a floor left behind";
}

TEST_F(DragonTowerTest, TheLastFloorCanBeFoughtAndAClimbedTowerNoMore) {
    push(msg::colosseumInfo, tower(7, {7}));
    EXPECT_FALSE(window->stair(6)->disabled()) << "the last floor, current, on a page of its own";
    push(msg::colosseumInfo, tower(7, {}));
    EXPECT_EQ(window->getCurTowerStep(), 7);
    // Indices 5 to 9 are the whole page: floors 6 and 7, both passed, and three stairs above the
    // top. With no floor marked the step stays at 7, but nothing may be challenged.
    for (int floor = 5; floor < 10; ++floor) EXPECT_TRUE(window->stair(floor)->disabled());
    tap(window->stair(6));
    EXPECT_THAT(takeSent(), IsEmpty());

    push(msg::colosseumInfo, tower(0, {}));
    EXPECT_EQ(window->figure(), nullptr) << "no floor to stand on";
    tap(window->stair(0));
    EXPECT_THAT(takeSent(), IsEmpty());
}

}  // namespace
}  // namespace nimbo
