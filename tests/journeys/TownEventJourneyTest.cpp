/*
 * Plays three town events from the NPC's menu to their reward: a quiz, an escort and a treasure
 * game. The quiz is judged by the counters its window keeps. The other two note the bag before
 * they start and compare it after, so the reward is checked where the player gets it and not only
 * in the notice. Each step waits for the state that the one before it brings about, since walks,
 * answers and map changes take their time.
 */
#include "core/data/GameData.h"
#include "dungeons/convoy/GameConvoy.h"
#include "dungeons/droptreasure/GameEventDuplicate_DropTreasure.h"
#include "dungeons/quiz/GameAnswerLayer.h"
#include "engine/input/DeviceInput.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

// Adds nothing to JourneyTest but a name of its own for the group of tests.
class TownEventJourney : public JourneyTest {};

TEST_F(TownEventJourney, AnswersTheVillageHeadsTwentyQuestionsRightAndWrong) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "答题活动"));
    GameAnswerLayer* quiz = nullptr;
    for (int index = 0; index < GameAnswerLayer::questionCount; ++index) {
        // Waits for the question with this very index, so an answer can never be given to the
        // question before, which may still be on show.
        quiz = waitForWindowWith<GameAnswerLayer>(
            WindowId::answerLayer, [&](GameAnswerLayer& quiz) { return quiz.getQuestionViewData().index == index; });
        ASSERT_NE(quiz, nullptr) << "question " << index;
        const int right = quiz->getQuestionViewData().rightRow();
        // The second question is answered wrong.
        const int chosen = index == 1 ? (right + 1) % 3 : right;
        if (index == 0) {
            wait(1.2f);
            screenshot("town-event-journey-1-question");
        }
        tap(quiz->answerList()->row(chosen));
        if (index == 1) {
            // Just long enough for the wrong answer's marking to be drawn, and short enough to
            // come before the next question.
            wait(0.1f);
            screenshot("town-event-journey-2-wrong");
        }
        // This counter goes up with right and wrong answers alike: 1 after question 0, 2 after the
        // wrong one, 20 at the end.
        ASSERT_TRUE(waitInRealTime([&] { return quiz->getQuestionAnswerData().values[2] == index + 1; }));
    }
    // Read before the wait below, because the window closes by itself and the pointer is of no use
    // after that.
    EXPECT_EQ(quiz->getQuestionAnswerData().values[1], 19) << "one of twenty wrong";
    ASSERT_TRUE(waitInRealTime([] { return !isWindowOpen(WindowId::answerLayer); }, 5)) << "closes by itself";
}

TEST_F(TownEventJourney, RollsTheEscortsQualityAndSetsOutWithThePackBoar) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const BagSight before = lookInTheBag({});
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "护送商队"));
    auto* convoy =
        waitForWindowWith<GameConvoy>(WindowId::convoy, [](GameConvoy& convoy) { return !convoy.getFirst(); });
    ASSERT_NE(convoy, nullptr);
    EXPECT_TRUE(convoy->lit(0));
    EXPECT_TRUE(showsText("(剩余护送次数:3)"));
    wait(0.5f);
    screenshot("town-event-journey-3-escort");

    tap(convoy->button(GameConvoy::refresh));
    // The roll is first seen to be running. The timer is 0 before the start as well as after the
    // end, so waiting for 0 alone could pass before anything had moved.
    ASSERT_TRUE(waitInRealTime([&] { return convoy->getmTime() > 0; }));
    wait(1.2f);
    screenshot("town-event-journey-4-light");
    ASSERT_TRUE(waitInRealTime([&] { return convoy->getmTime() == 0 && showsText("当前品质:蓝品"); }, 10));
    EXPECT_TRUE(convoy->lit(2));
    EXPECT_TRUE(showsText("5000银币"));
    screenshot("town-event-journey-5-rolled");

    tap(convoy->button(GameConvoy::start));
    ASSERT_TRUE(waitInRealTime([] {
        const auto* sprites = findNode<GameSpriteManage>();
        return sprites && sprites->child(GameSpriteManage::convoyTag);
    })) << "the pack boar comes";
    // The walk out of town puts the windows away.
    if (auto* open = findWindow<GameConvoy>(WindowId::convoy)) tap(open->frame()->closeButton());
    wait(1.5f);
    screenshot("town-event-journey-6-boar");

    // The boar leads the role out of the town to the field, where the escort ends and pays what the window named.
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 60)) << "the escort's walk reaches the field";
    ASSERT_TRUE(appears("护送完成，获得5000银币", 30));
    wait(1);
    // Compared exactly: the escort must pay 5000 once, and the roll must not have cost any silver.
    EXPECT_EQ(lookInTheBag({}).silver, before.silver + 5000) << "the blue escort's silver is in the purse";
}

TEST_F(TownEventJourney, PlaysTheFallingTreasureTiltingTheRoleAndLeavesWithTheRewardsInTheBag) {
    // Adds up the stacks in all the bag's slots, as potions may lie in several: stacks of 3 and 4
    // make 7.
    const auto potions = [] {
        int count = 0;
        for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
            if (item.name == "回春丹") count += item.count;
        }
        return count;
    };
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const int potionsBefore = potions();
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(2, "天降宝箱"));
    ASSERT_TRUE(standsOn(sandbox::fallingTreasureMap, 40));
    GameEventDuplicate_DropTreasure* game = nullptr;
    // The game's node can come before its rules panel, so both are awaited; the panel's button is
    // used right after.
    ASSERT_TRUE(waitInRealTime([&] {
        game = findNode<GameEventDuplicate_DropTreasure>();
        return game && game->rulesPanel();
    }));
    wait(1);
    screenshot("town-event-journey-7-rules");
    tap(game->rulesPanel()->startButton());
    // The tilt is emitted by hand in place of a moving device. The role is sent one way, then the
    // other, and then left level.
    deviceInput().tilted.emit(Tilt{.x = 0.6f});
    wait(2.5f);
    screenshot("town-event-journey-8-falling");
    deviceInput().tilted.emit(Tilt{.x = -0.6f});
    wait(4);
    deviceInput().tilted.emit(Tilt{});
    // The whole length of the game is waited although 6.5 seconds of it have been played, so it is
    // surely over when the closing text is looked for.
    wait(GameEventDuplicate_DropTreasure::gameSeconds);
    EXPECT_TRUE(showsText("游戏结束!"));
    ASSERT_TRUE(waitInRealTime([&] { return game->rewardPanel() != nullptr; })) << "the rewards come for the score";
    wait(0.5f);
    screenshot("town-event-journey-9-rewards");
    // What the role catches is not fixed, so the score may be 0; potions are then not expected and
    // the bag is not checked.
    if (game->getAllScore() > 0) {
        ASSERT_TRUE(waitInRealTime([&] { return potions() > potionsBefore; })) << "the rewards are in the bag";
    }
    tap(game->rewardPanel()->leaveButton());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40)) << "back in the town";
}

}  // namespace
}  // namespace nimbo
