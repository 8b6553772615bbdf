/*
 * Plays the daily activities and their schedule, the prize ladder, the lucky boxes and the
 * achievements through taps, and checks the outcome on the windows and in the game's data. Each
 * test enters the town first, opens its window, then alternates a tap with a wait for the state
 * that the tap should bring about. The waits carry the order: a window's contents are read once
 * they have arrived, and counts are noted before the tap that changes them. The fixture's helpers
 * look up the HUD, the dialogue, the role and the bag afresh on each call, so they can be polled
 * while the world changes.
 */
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/dialogue/GameDialogue.h"
#include "rewards/achievement/GameAchievement.h"
#include "rewards/dailyactivity/GameDailyActivity.h"
#include "rewards/dailyschedule/GameDailySchedule.h"
#include "rewards/lottery/GameLottery.h"
#include "rewards/luckybox/GameLuckyBox.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "support/game/OpenWindow.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "windows/AchievementRow.h"
#include "windows/AchievementsPanel.h"
#include "windows/CellGrid.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

// The lookups are static, so the tests' captureless lambdas can call them while they poll.
class DailyJourney : public JourneyTest {
protected:
    static GameControlPanel* hud() { return findNode<GameControlPanel>(); }
    // Null both when no dialogue is up and when the node in that place is of another type, so the
    // tests wait on it for opening and for closing.
    static GameDialogue* npcBox() { return dynamic_cast<GameDialogue*>(worldChild(WorldChild::npcDialogue)); }
    // False while there is no role, so a poll can start before one exists.
    static bool roleWalks() {
        const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
        return role && role->isAuto;
    }
    // Sums the counts over the slots, since one item may lie in several: stacks of 5 and 2 give 7,
    // and an item that is absent gives 0.
    static int bagCount(std::string_view name) {
        int count = 0;
        for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
            if (item.name == name) count += item.count;
        }
        return count;
    }

    // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void seeTheRoleWalk() {
        ASSERT_TRUE(waitInRealTime([] { return roleWalks(); }, 20)) << "the role walks to it";
    }
};

TEST_F(DailyJourney, FollowsTheDaysActivitiesAndTheirSchedule) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    // The count has to be nonzero before the icon is tapped; otherwise finding it at 0 afterwards
    // would prove nothing.
    ASSERT_TRUE(waitInRealTime([] { return gameWorld() && gameWorld()->features().haveActiveNum != 0; }));
    Node* icon = hud()->featureIcon(feature::daily);
    ASSERT_NE(icon, nullptr);
    screenshot("daily-journey-1-icon");

    tap(icon);
    auto* activities = findWindow<GameDailyActivity>(WindowId::dailyActivity);
    ASSERT_NE(activities, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return activities->leftList()->rowCount() > 0; }));
    EXPECT_EQ(gameWorld()->features().haveActiveNum, 0) << "the icon's count and effect go";
    wait(0.5f);
    screenshot("daily-journey-2-activities");

    tap(activities->leftList()->row(1));
    ASSERT_NE(activities->rewards(), nullptr);
    wait(0.3f);
    screenshot("daily-journey-3-another");
    tap(activities->rewards()->cell(1));
    ASSERT_TRUE(appears("经验书"));
    wait(0.5f);
    screenshot("daily-journey-4-reward-details");
    // The details opened from the reward cell are closed before the go button of the window is
    // tapped.
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::articleInfo));

    // To the chief, for his questions: the windows make way for the walk.
    tap(activities->goButton());
    ASSERT_NO_FATAL_FAILURE(seeTheRoleWalk());
    ASSERT_TRUE(waitForWindowGone(WindowId::dailyActivity));
    ASSERT_TRUE(waitInRealTime([] { return npcBox() != nullptr; }, 40)) << "the role reaches the chief";
    wait(0.5f);
    tap(npcBox()->closeButton());
    // The dialogue has to be gone before the test goes back to the HUD's icons.
    ASSERT_TRUE(waitInRealTime([] { return npcBox() == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::dailySchedule));
    auto* schedule = findWindow<GameDailySchedule>(WindowId::dailySchedule);
    ASSERT_NE(schedule, nullptr);
    // The schedule is an optional that stays empty until it is filled; the lines below dereference
    // it without asking again.
    ASSERT_TRUE(waitInRealTime([&] { return schedule->schedule().has_value(); }));
    wait(0.5f);
    EXPECT_EQ(schedule->schedule()->kind, 1);
    EXPECT_EQ(schedule->goButton(1), nullptr) << "the second activity is over for the day";
    screenshot("daily-journey-5-schedule");

    tap(schedule->tabs()->item(1));
    // Each tap here leads to a kind other than the one shown, 1 to 21 to 1 to 5, so a wait cannot
    // pass on the kind left from the step before.
    ASSERT_TRUE(waitInRealTime([&] { return schedule->schedule()->kind == 21; }));
    wait(0.5f);
    screenshot("daily-journey-6-second-tab");

    tap(schedule->tabs()->item(0));
    ASSERT_TRUE(waitInRealTime([&] { return schedule->schedule()->kind == 1; }));
    tap(schedule->kindIcon(4));
    ASSERT_TRUE(waitInRealTime([&] { return schedule->schedule()->kind == 5; }));
    wait(0.5f);
    screenshot("daily-journey-7-another-kind");
    // Out to the field.
    tap(schedule->goButton(3));
    ASSERT_NO_FATAL_FAILURE(seeTheRoleWalk());
    wait(1);
    screenshot("daily-journey-8-walking");
}

TEST_F(DailyJourney, ClimbsThePrizeLadderAndTakesThePrize) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    GameNpc* smith = nullptr;
    // Looks through the NPCs again on each poll until the one with id 2 is there, and keeps its
    // pointer for the tap.
    ASSERT_TRUE(waitInRealTime([&] {
        for (GameNpc* npc : findAll<GameNpc>()) {
            if (npc->npcID == 2) smith = npc;
        }
        return smith != nullptr;
    }));
    tap(Spot(smith->toWorld(smith->size().center())));
    ASSERT_TRUE(waitInRealTime([] { return npcBox() != nullptr; }, 40)) << "the smith speaks";
    wait(0.3f);
    Node* option = findText("挑战天梯", npcBox());
    ASSERT_NE(option, nullptr);
    tap(option);

    // The window alone is not enough: the wait also asks for a prize cell on index 6, so the taps
    // below find the floors filled.
    auto* ladder =
        waitForWindowWith<GameLottery>(WindowId::lottery, [](GameLottery& ladder) { return ladder.prizeCell(6, 0); });
    ASSERT_NE(ladder, nullptr);
    wait(0.5f);
    screenshot("ladder-journey-1-floors");

    tap(ladder->prizeCell(3, 1));
    ASSERT_NE(ladder->synopsis(), nullptr);
    screenshot("ladder-journey-2-synopsis");
    // A second tap on the same cell puts the synopsis away again.
    tap(ladder->prizeCell(3, 1));
    EXPECT_EQ(ladder->synopsis(), nullptr);

    tap(ladder->button(GameLottery::Control::spin));
    // The start is waited for first, because "not spinning" is also true before the spin begins.
    ASSERT_TRUE(waitInRealTime([&] { return ladder->ladder().spinning(); }));
    wait(1.5f);
    screenshot("ladder-journey-3-spinning");
    ASSERT_TRUE(waitInRealTime([&] { return !ladder->ladder().spinning() && ladder->rewardCell(); }, 30));
    wait(0.3f);
    screenshot("ladder-journey-4-won");
    // Whether a next floor is offered depends on the spin, so both courses are allowed for. Floors
    // count from 0: after the climb floor() is 1.
    const int floors = ladder->ladder().buttons().next ? 2 : 1;
    if (floors == 2) {
        tap(ladder->button(GameLottery::Control::next));
        EXPECT_EQ(ladder->ladder().floor(), 1);
        tap(ladder->button(GameLottery::Control::spin));
        ASSERT_TRUE(waitInRealTime([&] { return ladder->ladder().spinning(); }));
        ASSERT_TRUE(waitInRealTime([&] { return !ladder->ladder().spinning() && ladder->rewardCell(); }, 30));
        wait(0.3f);
        screenshot("ladder-journey-5-second-floor");
    }
    // The reward is an index into the prizes of the floor that the run ended on, so it is read
    // after the optional climb.
    const LotteryInfo& won = ladder->ladder().prizes(ladder->ladder().floor())[*ladder->ladder().reward()];
    // The name is copied now, as it is still needed once the window has closed.
    const std::string prize = won.name;
    // The message adds the count only above one: three of a prize read as its name and "x3", a
    // single one as the name alone.
    const std::string paid = won.count > 1 ? prize + "x" + std::to_string(won.count) : prize;
    const int before = bagCount(prize);
    tap(ladder->button(GameLottery::Control::end));
    ASSERT_TRUE(appears("领取成功，" + paid + "已放入背包", 3)) << "the end of the run says what it paid";
    ASSERT_TRUE(waitForWindowGone(WindowId::lottery));
    ASSERT_TRUE(waitInRealTime([&] { return bagCount(prize) > before; })) << prize << " is in the bag";
}

TEST_F(DailyJourney, OpensLuckyBoxesFreeThenForGold) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::luckyBox));
    auto* boxes = findWindow<GameLuckyBox>(WindowId::luckybox);
    ASSERT_NE(boxes, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return boxes->view().has_value(); }));
    wait(0.5f);
    screenshot("luckybox-journey-1-boxes");
    const int8_t free = boxes->view()->FreeTimes;
    ASSERT_GT(free, 0);

    // Two taps in a row on one box, while the wait below looks for a single opening used: from 3
    // free it expects 2.
    tap(boxes->box(4));
    tap(boxes->box(4));
    wait(0.3f);
    screenshot("luckybox-journey-2-opening");
    ASSERT_TRUE(waitInRealTime([&] { return boxes->view()->FreeTimes == free - 1; }));
    const std::string newest = boxes->view()->Records.back();
    EXPECT_NE(newest.find("回春丹"), std::string::npos);
    EXPECT_GT(bagCount("回春丹"), 0);
    wait(1);
    screenshot("luckybox-journey-3-opened");

    // The free openings used, the next costs gold.
    while (boxes->view()->FreeTimes > 0) {
        // Noted anew in each round, so that every opening is seen to take exactly one; the loop
        // ends at 0, and a round that fails ends the test.
        const int8_t left = boxes->view()->FreeTimes;
        tap(boxes->box(4));
        wait(1.5f);
        ASSERT_TRUE(waitInRealTime([&] { return boxes->view()->FreeTimes == left - 1; }));
    }
    // BuyTimes counts down like the free openings, so a purchase shows as one less.
    const int8_t purchases = boxes->view()->BuyTimes;
    tap(boxes->box(4));
    wait(1.5f);
    ASSERT_TRUE(waitInRealTime([&] { return boxes->view()->BuyTimes == purchases - 1; }));
    wait(0.3f);
    screenshot("luckybox-journey-4-bought");

    tap(boxes->prizeCell(3));
    ASSERT_TRUE(appears("红宝石"));
    wait(0.5f);
    screenshot("luckybox-journey-5-prize-details");
}

TEST_F(DailyJourney, TakesAFinishedAchievementInTheirWindow) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    // Nothing in the game opens the window: the registry does, as its goto would, asking as a player opening it would.
    auto* window = openWindowAs<GameAchievement>(WindowId::achieve, {}, Opening::asPlayer);
    ASSERT_NE(window, nullptr);
    // The bonus gained so far, as "gained/all" on the bar.
    const auto gained = [&] {
        const std::string shown = textOf(&window->panel()->bar());
        return shown.find('/') == std::string::npos ? -1 : std::stoi(shown);
    };
    // The panel is tested first because gained() dereferences it.
    ASSERT_TRUE(waitInRealTime([&] { return window->panel() && gained() >= 0 && !GameGc::isShow(); }));
    wait(0.5f);
    AchievementsPanel* panel = window->panel();
    screenshot("achievement-journey-1-first-group");

    tap(panel->foldButton(0));
    wait(0.3f);
    EXPECT_EQ(panel->subCategory(0, 10), nullptr);
    screenshot("achievement-journey-2-folded");
    // Unfolded again, since the subcategory tapped next is missing while its group is folded.
    tap(panel->foldButton(0));
    wait(0.3f);
    ASSERT_NE(panel->subCategory(0, 30), nullptr);

    tap(panel->subCategory(0, 30));
    wait(0.3f);
    AchievementRow* row = panel->row(5);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->takeButton(), nullptr);
    // The row's badge tells the health that it adds.
    int bonus = -1;
    for (const std::string& line : shownTexts(row)) {
        // The empty check matters: all_of holds for an empty line, and stoi would throw on it. If
        // several lines are all digits, the last one counts.
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; }))
            bonus = std::stoi(line);
    }
    // A bonus of 0 would let the final comparison pass without the bar moving.
    ASSERT_GT(bonus, 0);
    const int before = gained();
    tap(row->takeButton());
    // The row is looked up again on each poll, so nothing rests on the earlier pointer once the
    // reward is taken.
    ASSERT_TRUE(waitInRealTime([&] { return panel->row(5)->takeButton() == nullptr; }));
    // With 30 gained and a bonus of 10 the bar has to reach exactly 40. A miss prints the bar's
    // text, and the last screenshot is still taken.
    EXPECT_TRUE(waitInRealTime([&] { return gained() == before + bonus; })) << textOf(&panel->bar());
    wait(0.3f);
    screenshot("achievement-journey-3-taken");
}

}  // namespace
}  // namespace nimbo
