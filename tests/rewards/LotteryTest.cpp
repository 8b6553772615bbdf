/*
 * Checks the prize ladder at two levels. The plain tests parse a view from bytes and drive
 * LotteryLadder by hand with time steps, which pins down step counts, timing and button states
 * without a window. The window tests push the same views and spin replies as messages, then read
 * labels, cells and buttons. A run goes from view to spin to the prize, then either climbs a floor
 * or ends, and the cross stays disabled from the spin until the run is over.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "rewards/lottery/GameLottery.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Buttons = LotteryLadder::Buttons;

/// A prize as the ladder sends it: the variant before the quality.
Fields& prize(Fields& fields, int id, std::string_view name, int count = 1) {
    return writeGoods(fields, {.id = id, .name = name, .count = count, .icon = 381, .des = "天梯奖励"},
                      goodsLayouts::fullFrameFirst);
}

/// Floor f holds `counts[f]` prizes with the ids f * 100 + 1 on.
Fields ladderView(const std::vector<int>& counts, std::optional<std::array<int, 3>> run = {}) {
    // The first byte tells whether a run follows the floors. The run's three values are whether
    // the next floor may be tried, the floor counted from 0, and the id won, so {1, 2, 203} is a
    // run on the third floor that won its third prize.
    Fields fields = Fields().i8(run ? 1 : 0).i8(static_cast<int64_t>(counts.size()));
    for (size_t floor = 0; floor < counts.size(); ++floor) {
        fields.i8(counts[floor]);
        for (int index = 0; index < counts[floor]; ++index) {
            // Name and count follow the place on the floor: floor 2, index 2 gives id 203, 奖品3,
            // count 3.
            prize(fields, static_cast<int>(floor) * 100 + index + 1, "奖品" + std::to_string(index + 1), index + 1);
        }
    }
    if (run) fields.i8((*run)[0]).i8((*run)[1]).i32((*run)[2]);
    return fields;
}

// Writes the fields to bytes and parses them as a received packet, so the ladder tests need
// neither window nor connection.
LotteryView readView(const Fields& fields) {
    BuffPacket packet(msg::wheelView, bytesOf(fields.bytes()));
    return LotteryView::read(packet);
}

/// The cells that the highlight moves to, frame by frame at 30 a second, until the run ends.
std::vector<int> runToTheEnd(LotteryLadder& ladder) {
    std::vector<int> cells;
    // The bound is one minute of ladder time: a highlight that did not stop would fail the
    // caller's step count instead of hanging the test.
    for (int frame = 0; frame < 30 * 60 && ladder.spinning(); ++frame) {
        if (const auto cell = ladder.advance(1.0f / 30)) cells.push_back(*cell);
    }
    return cells;
}

TEST(LotteryLadderTest, ReadsTheFloorsWithTheVariantBeforeTheQualityAndKeepsToSevenFloors) {
    // Nine floors are sent, and the last two hold prizes. The run stands after them, so it can be
    // read right only if their goods are consumed too.
    const LotteryView view = readView(ladderView({2, 1, 0, 0, 0, 0, 0, 3, 4}, std::array{1, 9, 102}));
    EXPECT_EQ(view.floors[0].size(), 2u);
    EXPECT_EQ(view.floors[1].front().id, 101);
    EXPECT_EQ(view.floors[0][1].count, 2u);
    // prize() sets no quality, so this is the one that writeGoods fills in by itself.
    EXPECT_EQ(view.floors[0][0].quality, 2);
    EXPECT_TRUE(view.floors[6].empty());
    ASSERT_TRUE(view.run.has_value());
    EXPECT_EQ(view.run->CurStages, 6) << "a floor past the ladder is held to its top";
    EXPECT_EQ(view.run->wonId, 102) << "the floors past the seventh are read, then dropped";
}

TEST(LotteryLadderTest, TheHighlightRunsWholeLapsAndStopsOnThePrizeThatTheServerChose) {
    struct Case {
        int prizes;
        int wonPlace;  ///< -1 for an id that is not on the floor.
        int laps;
        // Steps are (laps + 2) * prizes + wonPlace + 1: five prizes, place 2 and no extra laps
        // give 10 + 3 = 13. An id that is not on the floor counts as the place past the last one,
        // 10 + 6 = 16.
        int steps;
        std::optional<int> reward;
    };
    for (const Case& c : std::vector<Case>{
             {5, 2, 0, 13, 2},
             {5, 4, 2, 25, 4},
             {1, 0, 1, 4, 0},
             {5, -1, 0, 16, std::nullopt},
             // More steps than a byte counts.
             {40, 39, 2, 200, 39},
         }) {
        LotteryLadder ladder;
        std::vector<int> counts(7, 0);
        counts[0] = c.prizes;
        ladder.show(readView(ladderView(counts)));
        // Ids on floor 0 start at 1, so place 2 is id 3. No case has enough prizes to reach 999.
        ladder.spin({.CanStep = 1, .wonId = c.wonPlace < 0 ? 999 : c.wonPlace + 1}, c.laps);
        EXPECT_EQ(ladder.stepsLeft(), c.steps) << c.prizes << " " << c.wonPlace;
        EXPECT_EQ(ladder.buttons(), (Buttons{.spin = false, .next = false, .end = false, .close = false}));
        const std::vector<int> cells = runToTheEnd(ladder);
        ASSERT_EQ(static_cast<int>(cells.size()), c.steps);
        // The first step lights cell 0 and the rest go round in order, so 13 steps over five
        // prizes stop on 12 % 5 = 2.
        for (size_t step = 0; step < cells.size(); ++step) {
            ASSERT_EQ(cells[step], static_cast<int>(step) % c.prizes) << step;
        }
        EXPECT_EQ(ladder.reward(), c.reward);
        EXPECT_EQ(ladder.buttons(), (Buttons{.spin = false, .next = true, .end = true, .close = false}));
    }
}

TEST(LotteryLadderTest, EachStepWaitsOneSecondOverTheStepsLeft) {
    LotteryLadder ladder;
    ladder.show(readView(ladderView({3, 0, 0, 0, 0, 0, 0})));
    ladder.spin({.wonId = 2}, 0);  // 2 + 6 steps
    std::vector<float> times;
    float now = 0;
    constexpr float frame = 1.0f / 30;
    // The wait before a step is one second divided by the steps left, so eight steps wait 1/8, 1/7
    // and so on up to a full second, about 2.7 seconds together. Steps land on whole frames, hence
    // the tolerance of two frames on each gap.
    while (ladder.spinning()) {
        now += frame;
        if (ladder.advance(frame)) times.push_back(now);
    }
    ASSERT_EQ(times.size(), 8u);
    EXPECT_NEAR(times[7] - times[6], 1.0f, 2 * frame);
    EXPECT_NEAR(times[6] - times[5], 0.5f, 2 * frame);
    EXPECT_NEAR(times[5] - times[4], 1.0f / 3, 2 * frame);
    // The spin above names no CanStep, which counts as not being allowed to climb.
    EXPECT_EQ(ladder.buttons().next, false) << "the server said the next floor may not be tried";
}

TEST(LotteryLadderTest, AFloorWithoutPrizesEndsTheSpinAtOnceWithNothingWon) {
    LotteryLadder ladder;
    // The run stands on floor 1, which has no prizes, although floor 0 has three. The spin must
    // look at the current floor, and with nothing to step through it has to finish without a call
    // to advance.
    ladder.show(readView(ladderView({3, 0, 0, 0, 0, 0, 0}, std::array{1, 1, 0})));
    ladder.spin({.CanStep = 1, .wonId = 7}, 1);
    EXPECT_FALSE(ladder.spinning());
    EXPECT_EQ(ladder.advance(5), std::nullopt);
    EXPECT_EQ(ladder.reward(), std::nullopt);
    EXPECT_EQ(ladder.buttons(), (Buttons{.spin = false, .next = true, .end = true, .close = false}));
}

TEST(LotteryLadderTest, ClimbsToTheSeventhFloorAndNoFurther) {
    LotteryLadder ladder;
    // Floor 4 counted from 0 is the fifth. Id 401 is its first prize, so the reward is place 0 and
    // two climbs are left before the top.
    ladder.show(readView(ladderView({1, 1, 1, 1, 1, 1, 1}, std::array{1, 4, 401})));
    EXPECT_EQ(ladder.reward(), 0);
    EXPECT_EQ(ladder.chance(), 20);
    EXPECT_TRUE(ladder.climb());
    // Climbing clears the highlight and opens the spin again, while the run can still be ended.
    EXPECT_EQ(ladder.highlighted(), -1);
    EXPECT_EQ(ladder.buttons(), (Buttons{.spin = true, .next = false, .end = true, .close = false}));
    EXPECT_TRUE(ladder.climb());
    EXPECT_EQ(ladder.floor(), 6);
    EXPECT_EQ(ladder.chance(), 0);
    // A refused climb returns false and leaves the floor as it was.
    EXPECT_FALSE(ladder.climb());
    EXPECT_EQ(ladder.floor(), 6);
}

class LotteryTest : public WindowTest<GameLottery> {
protected:
    LotteryTest() : WindowTest({.id = WindowId::lottery}) {}

    // The order is spin, next, end, cross; the expected lists below rely on it.
    static std::vector<bool> enabled(GameLottery& window) {
        std::vector<bool> states;
        for (auto control : {GameLottery::Control::spin, GameLottery::Control::next, GameLottery::Control::end}) {
            states.push_back(!window.button(control)->disabled());
        }
        states.push_back(!window.closeButton()->disabled());
        return states;
    }
};

TEST_F(LotteryTest, TheCrossIsGreyedWhileARunTakesNoCloseAndRedOtherwise) {
    GameLottery& window = open();
    // Steps before it samples, so the pixel shows the button's state after the last push. The
    // point lies 4 off the button's centre.
    const auto crossColour = [&] {
        step();
        return pixelAt(window.closeButton()->worldRect().center() + Point{0, 4});
    };
    // Grey has its channels within 24 of one another, which a red does not.
    const auto grey = [](Rgb colour) {
        return std::abs(colour.r - colour.g) < 24 && std::abs(colour.g - colour.b) < 24;
    };
    EXPECT_FALSE(grey(crossColour())) << "before a run the cross closes and shows it";
    push(msg::wheelView, ladderView({7, 6, 6, 5, 5, 4, 3}, std::array{1, 0, 2}));
    ASSERT_TRUE(window.closeButton()->disabled());
    EXPECT_TRUE(grey(crossColour())) << "during a run the cross cannot close and shows it";
    tap(window.closeButton());
    EXPECT_NE(findWindow(WindowId::lottery), nullptr);
}

TEST_F(LotteryTest, SpinsToThePrizeClimbsAFloorAndEndsTheRun) {
    GameLottery& window = open();
    EXPECT_THAT(takeSent(), IsEmpty()) << "the server sends the ladder after the screen";
    EXPECT_THAT(enabled(window), ElementsAre(true, false, false, true));
    EXPECT_TRUE(showsText("第1层", window.floorLabel()));
    EXPECT_TRUE(showsText("挑战下一层成功率90%", window.rateLabel()));

    push(msg::wheelView, ladderView({7, 6, 6, 5, 5, 4, 3}));
    ASSERT_NE(window.prizeCell(0, 6), nullptr);
    EXPECT_EQ(window.prizeCell(0, 7), nullptr);
    EXPECT_NE(window.prizeCell(6, 2), nullptr);
    // Each floor's row stands at the right of its bar.
    EXPECT_GT(window.prizeCell(3, 4)->position().x, window.prizeCell(3, 0)->position().x);
    // A row of five and a row of seven end at the same x, so rows are lined up by their last cell,
    // not their first.
    EXPECT_EQ(window.prizeCell(3, 4)->position().x, window.prizeCell(0, 6)->position().x);
    EXPECT_GT(window.prizeCell(1, 0)->position().y, window.prizeCell(0, 0)->position().y);
    // The title's plate shows whole under the screen's top.
    ASSERT_NE(window.title(), nullptr);
    EXPECT_LE(window.title()->worldBounds().top(), windowSize().height);
    screenshot("lottery-ladder");

    tap(window.button(GameLottery::Control::spin));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::wheelSpin)));
    EXPECT_EQ(awaitedReply(), msg::wheelSpin);
    // The 1 allows a climb, and id 4 is the fourth prize of the first floor, cell 3. Its count is
    // 4 as well, which the reward cell shows further down.
    push(msg::wheelSpin, Fields().i8(1).i32(4));
    EXPECT_THAT(enabled(window), ElementsAre(false, false, false, false));
    wait(1);
    EXPECT_TRUE(window.highlight()->visible());
    screenshot("lottery-spinning");
    // Nine seconds in all outlast the spin, whose time grows slowly with its steps: 32 steps, two
    // extra laps over seven prizes, take about 4 seconds.
    wait(8);
    EXPECT_FALSE(window.ladder().spinning());
    const Point onPrize = window.prizeCell(0, 3)->position() + Point{64 + 16.5f, 15 + 16.5f};
    EXPECT_EQ(window.highlight()->position(), onPrize);
    ASSERT_NE(window.rewardCell(), nullptr);
    EXPECT_TRUE(showsText("奖品4", window.rewardName()));
    EXPECT_TRUE(showsText("4", window.rewardCell()));
    EXPECT_THAT(enabled(window), ElementsAre(false, true, true, false));
    expectReadable(*this, window, "lottery", screenshot("lottery-won"));

    tap(window.button(GameLottery::Control::next));
    // Climbing is settled in the window alone. The server hears of it by no message at this point.
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_TRUE(showsText("第2层", window.floorLabel()));
    EXPECT_TRUE(showsText("挑战下一层成功率70%", window.rateLabel()));
    EXPECT_THAT(enabled(window), ElementsAre(true, false, true, false));
    EXPECT_TRUE(showsText("奖品4", window.rewardName())) << "the last spin stays shown";

    tap(window.button(GameLottery::Control::spin));
    // Id 102 is the second prize of the second floor, and the 0 forbids a further climb, so only
    // the end button stays on.
    push(msg::wheelSpin, Fields().i8(0).i32(102));
    wait(10);
    EXPECT_TRUE(showsText("奖品2", window.rewardName()));
    EXPECT_THAT(enabled(window), ElementsAre(false, false, true, false));
    // Drops the second spin's request, so the check after the end button sees just that tap's
    // message.
    takeSent();

    // A weak handle tells whether the window was destroyed; the reference must not be used after
    // the step that removes it.
    Weak<GameLottery> open(&window);
    tap(window.button(GameLottery::Control::end));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::wheelEnd)));
    step();
    EXPECT_EQ(open.get(), nullptr);
    // The reply comes after the window has gone and must still clear the awaited reply.
    push(msg::wheelEnd, Fields().i8(0));
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(LotteryTest, ARunInProgressShowsItsFloorAndPrizeAndTheSameTapHidesASynopsis) {
    GameLottery& window = open();
    push(msg::wheelView, ladderView({7, 6, 6, 5, 5, 4, 3}, std::array{1, 2, 203}));
    EXPECT_TRUE(showsText("第3层", window.floorLabel()));
    EXPECT_TRUE(showsText("挑战下一层成功率50%", window.rateLabel()));
    EXPECT_TRUE(showsText("奖品3", window.rewardName()));
    EXPECT_THAT(enabled(window), ElementsAre(false, true, true, false));

    // The cell is on the seventh floor while the run is on the third: a synopsis can be asked for
    // off the current floor too.
    tap(window.prizeCell(6, 1));
    ASSERT_NE(window.synopsis(), nullptr);
    EXPECT_TRUE(showsText("奖品2", window.synopsis()));
    EXPECT_TRUE(showsText("天梯奖励", window.synopsis()));
    EXPECT_TRUE(window.prizeCell(6, 1)->selected());
    screenshot("lottery-synopsis");
    // Another cell moves the selection and replaces the synopsis. A second tap on the same cell
    // takes both away.
    tap(window.prizeCell(0, 0));
    EXPECT_FALSE(window.prizeCell(6, 1)->selected());
    EXPECT_TRUE(window.prizeCell(0, 0)->selected());
    EXPECT_TRUE(showsText("奖品1", window.synopsis()));
    tap(window.prizeCell(0, 0));
    EXPECT_EQ(window.synopsis(), nullptr);
    EXPECT_FALSE(window.prizeCell(0, 0)->selected());

    // A won id that the floor does not have leaves the slot empty.
    push(msg::wheelView, ladderView({7, 6, 6, 5, 5, 4, 3}, std::array{1, 2, 999}));
    EXPECT_EQ(window.rewardCell(), nullptr);
    EXPECT_THAT(shownTexts(window.rewardName()), IsEmpty());
}

TEST_F(LotteryTest, ItHoldsEveryTouchAndClosesWhileNoRunIsInProgress) {
    GameLottery& window = open();
    // The view carries no run, so the cross stays enabled and closing needs no end request.
    push(msg::wheelView, ladderView({7, 6, 6, 5, 5, 4, 3}));
    Weak<GameLottery> open(&window);
    tap(window.closeButton());
    step();
    EXPECT_EQ(open.get(), nullptr);
    EXPECT_EQ(windowContainer(), nullptr);
}

}  // namespace
}  // namespace nimbo
