/*
 * Plays three journeys through the client: the challenge ladder, the colosseum and the dragon
 * tower. Each logs in, settles in the world and opens its window from a feature icon, then
 * alternates taps with waits until the window's own data shows the answer. Steps within a test
 * build on each other, because attempts, rank, beaten monsters and floors are what the earlier
 * taps left behind. Reordering them therefore changes the numbers expected further down.
 */
#include "character/details/GameArticleInfo.h"
#include "character/other/GameOtherRolePortrait.h"
#include "dungeons/challenge/GameChallenge.h"
#include "dungeons/challenge/GameChallengeExt.h"
#include "dungeons/colosseum/GameColosseum.h"
#include "dungeons/dragontower/GameDragonTower.h"
#include "hud/FeatureIcons.h"
#include "sandbox/server/features/World.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/OptionColumn.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameMonster.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using LadderJourney = JourneyTest;

TEST_F(LadderJourney, ChallengesOneAboveThenAsksATopPlayerForHisSheetAFriendshipAndAWhisper) {
    // A fatal assertion inside a helper returns from that helper alone; the wrapper makes the test
    // stop there too, instead of going on without a world.
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::challenge));
    // The window can stand before its data has come, so the wait is for titleInfo(), which the
    // checks below dereference.
    ASSERT_TRUE(waitForWindowWith<GameChallenge>(WindowId::challenge,
                                                 [](const GameChallenge& ladder) { return ladder.titleInfo(); }));
    auto* ladder = findWindow<GameChallenge>(WindowId::challenge);
    EXPECT_EQ(textOf(ladder->titleLabel(GameChallenge::attemptsLabel)), "5/5");
    wait(0.5f);
    screenshot("ladder-journey-1-ladder");

    // One challenge uses one of the five attempts, so times falls from 5 to 4 and the label
    // follows.
    tap(ladder->challengeButton(4));
    ASSERT_TRUE(waitInRealTime([&] { return ladder->titleInfo()->times == 4; }));
    EXPECT_EQ(textOf(ladder->titleLabel(GameChallenge::attemptsLabel)), "4/5");
    EXPECT_EQ(ladder->titleInfo()->myRank, 37) << "the first challenge is won";
    wait(0.4f);
    screenshot("ladder-journey-2-won");
    wait(2);
    // The clock has been running through the two waits above, 0.4 and 2 seconds, so changing
    // either can change this reading.
    EXPECT_EQ(textOf(ladder->titleLabel(GameChallenge::coolDownLabel)), "01:28") << "the cool-down runs";

    // Returns nothing because ASSERT_NE needs a void function; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that a missing menu ends the test.
    const auto choose = [&](GameChallengeExt::Option option) {
        // The first tap marks the row, unless it is marked already.
        tap(ladder->topTable()->row(0));
        // On a row already marked, the first tap has opened the options, and a second would land
        // on the row again. Hence the look for the menu before tapping once more.
        if (!findNode<GameChallengeExt>(ladder)) tap(ladder->topTable()->row(0));
        auto* options = findNode<GameChallengeExt>(ladder);
        ASSERT_NE(options, nullptr);
        tap(options->options()->button(option));
    };
    ASSERT_NO_FATAL_FAILURE(choose(GameChallengeExt::viewSheet));
    // The sheet's window comes first and its content later; both are awaited, with the null check
    // ahead of the call.
    ASSERT_TRUE(waitInRealTime([] {
        const auto* sheet = findNode<GameOtherRolePortrait>();
        return sheet && sheet->sheet();
    }));
    wait(0.5f);
    screenshot("ladder-journey-3-sheet");
    tap(findNode<GameOtherRolePortrait>()->frame().closeButton());

    ASSERT_NO_FATAL_FAILURE(choose(GameChallengeExt::addFriend));
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));

    ASSERT_NO_FATAL_FAILURE(choose(GameChallengeExt::whisper));
    auto* whisper = findNode<GamePrivateChat>(ladder);
    ASSERT_NE(whisper, nullptr);
    whisper->editBox().setTextFieldString("切磋一下？");
    tap(whisper->controls().child(4));
    // The awaited line differs from the one typed, so seeing it shows that an answer came back and
    // not just the player's own words.
    ASSERT_TRUE(appears("收到，一会儿组队下副本吧！"));
    wait(0.5f);
    screenshot("ladder-journey-4-whisper");
}

TEST_F(LadderJourney, FightsTheColosseumsFirstMonsterAndFindsTheNextOpen) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // Gives a bool so that the test itself can assert on it. An empty monster list counts as not
    // yet open, since challenge(0) and its neighbours are read straight afterwards.
    const auto openColosseum = [this] {
        tapFeatureIcon(feature::colosseum);
        return waitForWindowWith<GameColosseum>(WindowId::colosseum, [](const GameColosseum& colosseum) {
                   return !colosseum.getMonsterVtr().empty();
               }) != nullptr;
    };
    ASSERT_TRUE(openColosseum());
    auto* colosseum = findWindow<GameColosseum>(WindowId::colosseum);
    // The starting state: the first monster can be challenged, the second is locked. After the
    // fight the same two checks are expected the other way round.
    EXPECT_FALSE(colosseum->challenge(0)->disabled());
    EXPECT_TRUE(colosseum->challenge(1)->disabled());
    tap(colosseum->portrait(3));
    ASSERT_TRUE(waitInRealTime([&] { return colosseum->rewards()->cellCount() == 3; }));
    wait(0.5f);
    screenshot("ladder-journey-5-colosseum");
    tap(colosseum->rewards()->cell(0));
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameArticleInfo>() != nullptr; }));
    EXPECT_TRUE(appears("兽王木箱")) << "the reward's own name";
    // Checked after the right name has appeared, so the absence is not merely that of a window
    // still empty.
    EXPECT_FALSE(showsText("兽王宝箱1"));
    tap(findNode<WindowFrame>(findNode<GameArticleInfo>())->closeButton());

    // The challenge takes the player to the monster, alone on the colosseum's map, who is fought down by taps.
    tap(colosseum->challenge(0));
    // The window closes for the fight, so the colosseum pointer is not used again until it is
    // fetched anew below.
    ASSERT_TRUE(waitForWindowGone(WindowId::colosseum));
    ASSERT_TRUE(standsOn(sandbox::colosseumMap));
    ASSERT_TRUE(waitInRealTime([] { return !findAll<GameMonster>().empty(); })) << "the monster comes";
    wait(1);
    screenshot("ladder-journey-5b-colosseum-fight");
    ASSERT_TRUE(fightByTaps([] { return showsText("挑战史莱姆王成功！获得经验150，银币400"); }, 90))
        << "the fall is the challenge's result";
    screenshot("ladder-journey-5c-colosseum-won");
    // Back in the town, the colosseum shows the ladder again: the monster beaten and the next open.
    ASSERT_TRUE(standsOn(sandbox::townMap, 20));
    // No icon is tapped here: the window has to come back by itself on the return to the town.
    ASSERT_TRUE(waitForWindowWith<GameColosseum>(
        WindowId::colosseum, [](const GameColosseum& again) { return !again.getMonsterVtr().empty(); }));
    colosseum = findWindow<GameColosseum>(WindowId::colosseum);
    EXPECT_TRUE(colosseum->challenge(0)->disabled()) << "beaten";
    EXPECT_FALSE(colosseum->challenge(1)->disabled()) << "the next is open";
    wait(0.5f);
    screenshot("ladder-journey-5d-colosseum-next");

    tap(colosseum->arrow(GameColosseum::next));
    ASSERT_TRUE(waitInRealTime([&] { return colosseum->getCurPhase() == 2; }));
    wait(0.5f);
    screenshot("ladder-journey-6-stage-2");
    tap(colosseum->arrow(GameColosseum::previous));
    ASSERT_TRUE(waitInRealTime([&] { return colosseum->getCurPhase() == 1; }));
    tap(colosseum->tabs()->item(1));
    // The new list is recognised by its size of four monsters, which is why the name is checked
    // only after this wait.
    ASSERT_TRUE(waitInRealTime([&] { return colosseum->getMonsterVtr().size() == 4; }));
    EXPECT_TRUE(appears("精英石魔") || colosseum->getMonsterVtr().front().name == "精英石魔");
    tap(colosseum->button(GameColosseum::sweep));
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
    // Reset is pressed once the sweep's popup has gone, so the two requests do not overlap.
    tap(colosseum->button(GameColosseum::reset));
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
}

TEST_F(LadderJourney, ClimbsTheDragonTowerPastItsFirstPageResetsItAndSweepsBackUp) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    constexpr std::string_view potion = "props/380", scale = "props/420";
    // Counted before the climb, because the end of the test compares differences; what the bag
    // held at the start does not matter.
    const BagSight before = lookInTheBag({potion, scale});
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::dragonTower));
    ASSERT_TRUE(waitForWindowWith<GameDragonTower>(
        WindowId::dragonTower, [](const GameDragonTower& tower) { return tower.getCurTowerStep() == 1; }));
    auto* tower = findWindow<GameDragonTower>(WindowId::dragonTower);
    ASSERT_NE(tower->figure(), nullptr);
    wait(1.2f);
    screenshot("ladder-journey-7-tower");

    // Each floor is fought from its stair, the one the figure stands on.
    for (int floor = 1; floor <= 6; ++floor) {
        wait(0.4f);  // a button takes no second press sooner
        // Stairs count from 0 and floors from 1: floor 1 is stair(0) and leads to step 2, floor 6
        // is stair(5) and leads to step 7.
        tap(tower->stair(floor - 1));
        ASSERT_TRUE(waitInRealTime([&] { return tower->getCurTowerStep() == floor + 1; }))
            << "after floor " << floor << " the tower stands at " << tower->getCurTowerStep();
    }
    // Stair indexes run on across pages instead of starting again: on the second page stair(5) is
    // floor 6, while stair(0) belongs to the first page and is null.
    EXPECT_NE(tower->stair(5), nullptr) << "the page of floors 6 to 10";
    EXPECT_EQ(tower->stair(0), nullptr);

    EXPECT_TRUE(showsText("第7层", tower)) << "the box tells of the floor stood on";
    wait(1.2f);
    screenshot("ladder-journey-7b-tower-floor-7");
    tap(tower->button(GameDragonTower::reset));
    ASSERT_TRUE(waitInRealTime([&] { return tower->getCurTowerStep() == 1; }));
    EXPECT_NE(tower->stair(0), nullptr);
    EXPECT_TRUE(showsText("第1层", tower)) << "and after a reset of the first floor again";
    EXPECT_FALSE(showsText("第7层", tower));
    wait(1.2f);
    screenshot("ladder-journey-7c-tower-reset");

    // The sweep passes again the six floors beaten before the reset, and pays for all of them.
    wait(0.4f);
    tap(tower->button(GameDragonTower::sweep));
    // From step 1, six floors swept lead to step 7, the same place that the climb had reached.
    ASSERT_TRUE(waitInRealTime([&] { return tower->getCurTowerStep() == 7; }));
    EXPECT_TRUE(showsText("获得经验：1170"));
    EXPECT_TRUE(showsText("获得银币：2550"));
    // Six floors at two potions and one scale each give 12 and 6.
    EXPECT_TRUE(showsText("回春丹x12"));
    EXPECT_TRUE(showsText("龙鳞x6"));
    wait(1.2f);
    screenshot("ladder-journey-8-tower-swept");

    // Nothing is left to sweep, and the player is told so.
    wait(0.4f);
    tap(tower->button(GameDragonTower::sweep));
    ASSERT_TRUE(appears("没有可扫荡的楼层，请先挑战"));
    EXPECT_EQ(tower->getCurTowerStep(), 7);

    // What each floor's box named, two potions and a scale, is in the bag for the six climbed and the six swept.
    wait(1);
    tap(findSprite("npic_1055", tower));
    ASSERT_TRUE(waitForWindowGone(WindowId::dragonTower));
    const BagSight after = lookInTheBag({potion, scale});
    // The climb brings 6 x 2 = 12 potions and the sweep 12 more, hence 24; for scales it is 6 + 6
    // = 12. The reset between them takes nothing back.
    EXPECT_EQ(after.count(potion), before.count(potion) + 24);
    EXPECT_EQ(after.count(scale), before.count(scale) + 12);
}

}  // namespace
}  // namespace nimbo
