#include "character/other/GameOtherRolePortrait.h"
#include "dungeons/challenge/GameChallenge.h"
#include "dungeons/challenge/GameChallengeExt.h"
#include "hud/FeatureIcons.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using LadderJourney = JourneyTest;

TEST_F(LadderJourney, ChallengesOneAboveThenAsksATopPlayerForHisSheetAFriendshipAndAWhisper) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::challenge));
    ASSERT_TRUE(waitInRealTime([] {
        const auto* ladder = findWindow<GameChallenge>(WindowId::challenge);
        return ladder && ladder->titleInfo();
    }));
    auto* ladder = findWindow<GameChallenge>(WindowId::challenge);
    EXPECT_EQ(textOf(ladder->titleLabel(GameChallenge::attemptsLabel)), "5/5");
    wait(0.5f);
    screenshot("ladder-journey-1-ladder");

    tap(ladder->challengeButton(4));
    ASSERT_TRUE(waitInRealTime([&] { return ladder->titleInfo()->times == 4; }));
    EXPECT_EQ(textOf(ladder->titleLabel(GameChallenge::attemptsLabel)), "4/5");
    EXPECT_EQ(ladder->titleInfo()->myRank, 37) << "the first challenge is won";
    wait(0.4f);
    screenshot("ladder-journey-2-won");
    wait(2);
    EXPECT_EQ(textOf(ladder->titleLabel(GameChallenge::coolDownLabel)), "01:28") << "the cool-down runs";

    const auto choose = [&](GameChallengeExt::Option option) {
        // The first tap marks the row, unless it is marked already.
        tap(ladder->topTable()->row(0));
        if (!findNode<GameChallengeExt>(ladder)) tap(ladder->topTable()->row(0));
        auto* options = findNode<GameChallengeExt>(ladder);
        ASSERT_NE(options, nullptr);
        tap(options->options()->button(option));
    };
    ASSERT_NO_FATAL_FAILURE(choose(GameChallengeExt::viewSheet));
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
    ASSERT_TRUE(appears("收到，一会儿组队下副本吧！"));
    wait(0.5f);
    screenshot("ladder-journey-4-whisper");
}

}  // namespace
}  // namespace nimbo
