/*
 * Tests the ranking ladder's window: the player's standing and cool-down, challenges to players
 * within reach, and the options offered for one of the top players. The fixture opens the window
 * without a ladder, so each test pushes one when it wants it and can also check the time before.
 * ladder() turns a small description into the wire payload, and a test overrides only the numbers
 * it is about. Ids and ranks are computed from a player's index, which is where the hexadecimal
 * payloads in the checks come from.
 */
#include <gmock/gmock.h>

#include "character/other/GameOtherRolePortrait.h"
#include "core/wire/MessageIds.h"
#include "dungeons/challenge/GameChallenge.h"
#include "dungeons/challenge/GameChallengeExt.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A test sets only what it needs by designated initializers, such as ladder({.times = 0}); the
// remaining values keep these defaults.
struct Ladder {
    int times = 3;
    int timesBase = 5;
    int coolTime = 0;
    std::vector<std::string> top{"剑圣", "流浪剑客", "小法师"};
    int reachable = 4;
    int lines = 2;
};

// The times left stand near the front, but timesBase is the very last byte, after the log lines.
// The label "3/5" is therefore put together from both ends of the message.
Fields ladder(const Ladder& shape) {
    Fields fields = Fields().i16(38).i32(560).i32(120).i8(shape.times).i32(shape.coolTime);
    fields.i8(static_cast<int64_t>(shape.top.size()));
    for (size_t index = 0; index < shape.top.size(); ++index) {
        // Ids start at 9000 and ranks at 1, so the third player, 小法师, has id 9002, which is
        // 0000232A in the requests below.
        fields.i32(9000 + static_cast<int>(index))
            .i16(static_cast<int64_t>(index) + 1)
            .str(shape.top[index])
            .i8(50)
            .i8(static_cast<int64_t>(index));
    }
    fields.i8(shape.reachable);
    for (int index = 0; index < shape.reachable; ++index)
        fields.i32(9200 + index).i16(33 + index).str("青衣客").i8(30).i8(7);
    fields.i8(shape.lines);
    for (int index = 0; index < shape.lines; ++index) fields.str("你挑战了青衣客，挑战成功");
    return fields.i8(shape.timesBase);
}

class ChallengeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        window = openWindowAs<GameChallenge>(WindowId::challenge);
        ASSERT_NE(window, nullptr);
    }

    std::string label(GameChallenge::TitleLabel which) const { return textOf(window->titleLabel(which)); }
    void tapTopPlayer(int row) { tap(window->topTable()->row(row)); }
    // Searched afresh on each call, so it gives null as soon as the options are closed.
    GameChallengeExt* options() const { return findNode<GameChallengeExt>(window); }

    GameChallenge* window = nullptr;
};

TEST_F(ChallengeTest, TheLadderShowsTheOwnStandingAndCountsTheCoolDownToItsEnd) {
    EXPECT_FALSE(window->titleLabel(GameChallenge::rankLabel)->visible()) << "before the ladder comes";
    push(msg::rankChallengeView, ladder({.coolTime = 65, .lines = 7}));
    EXPECT_EQ(label(GameChallenge::rankLabel), "38");
    EXPECT_EQ(label(GameChallenge::reputationLabel), "声望120");
    EXPECT_EQ(label(GameChallenge::attemptsLabel), "3/5");
    EXPECT_EQ(label(GameChallenge::buyableLabel), "8次");
    EXPECT_TRUE(showsText("每天晚上0:00刷新排名"));
    EXPECT_TRUE(showsText("机械师"));
    EXPECT_TRUE(showsText("错误的")) << "a job that is none";
    // The table fills whole pages of three rows: 7 lines need 3 pages, which makes 9 rows.
    EXPECT_EQ(window->messageTable()->rowCount(), 9) << "seven lines make three pages";
    EXPECT_TRUE(window->messageTable()->indicator()->visible());
    screenshot("challenge");
    const Sprite* title = findSprite("npic/npic_1224");
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->worldBounds().top(), windowSize().height) << "the title inside the screen";
    // Heights grow upward, so a greater top means that the title sticks out above the frame.
    EXPECT_GT(title->worldBounds().top(), window->frame()->worldBounds().top()) << "and on the frame's edge";

    // Just past one second, 65 becomes 64, shown as 01:04. The next wait brings the total to 65.55
    // seconds, past the end, where the label stops at 00:00 and the timer is gone.
    wait(1.05f);
    EXPECT_EQ(label(GameChallenge::coolDownLabel), "01:04");
    wait(64.5f);
    EXPECT_EQ(label(GameChallenge::coolDownLabel), "00:00");
    EXPECT_FALSE(window->hasTimer("cool down"));

    // An empty ladder does not shrink the tables: they keep eight and three rows.
    push(msg::rankChallengeView, ladder({.times = 0, .timesBase = 15, .top = {}, .reachable = 0, .lines = 0}));
    EXPECT_EQ(label(GameChallenge::buyableLabel), "0次");
    EXPECT_EQ(window->roleTable()->rowCount(), 8) << "eight empty rows";
    EXPECT_EQ(window->topTable()->rowCount(), 3);
}

TEST_F(ChallengeTest, AttemptsAndCoolDownBoughtBeforeTheLadderCameChangeNothing) {
    // With no ladder to change, both replies must be dropped and titleInfo() stays empty.
    push(msg::rankChallengeAddTimes, Fields().i8(9));
    push(msg::rankChallengeClearCool, Fields().i32(0));
    EXPECT_EQ(window->titleInfo(), std::nullopt);
    push(msg::rankChallengeView, ladder({}));
    GameGc::show(msg::rankChallengeAddTimes);
    // The reply replaces the times left and does not add to them: 3 becomes 4, while the base of 5
    // stays.
    push(msg::rankChallengeAddTimes, Fields().i8(4));
    EXPECT_EQ(label(GameChallenge::attemptsLabel), "4/5");
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(ChallengeTest, AChallengeNamesTheRankAndEachOutcomeTakesThePlaceOfTheLastOnly) {
    push(msg::rankChallengeView, ladder({}));
    tap(window->challengeButton(2));
    // Button 2 belongs to the third player within reach, whose rank is 33 + 2 = 35, or 0023 in
    // hexadecimal.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::rankChallenge, "0023")));
    EXPECT_EQ(awaitedReply(), msg::rankChallenge);

    push(msg::rankChallenge, Fields().i8(1));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(showsPicture("effect_1033_00"));
    // A sheet open over the ladder stays while the outcomes change.
    showPlayerSheet(*window, 9000);
    // The new outcome must remove the old effect alone. Clearing all that lies over the window
    // would take the open sheet along.
    push(msg::rankChallengeResult, Fields().i8(0));
    EXPECT_TRUE(showsPicture("effect_1034_00"));
    EXPECT_FALSE(showsPicture("effect_1033_00"));
    EXPECT_NE(findNode<GameOtherRolePortrait>(window), nullptr);
}

TEST_F(ChallengeTest, ATopPlayerTappedTwiceOffersHisSheetAFriendshipAndAWhisper) {
    push(msg::rankChallengeView, ladder({}));
    // The first tap on a row only marks it; a tap on the row already marked opens the options.
    tapTopPlayer(1);
    EXPECT_EQ(window->getPreSelect(), 1);
    EXPECT_EQ(options(), nullptr);
    tapTopPlayer(2);
    EXPECT_EQ(window->getPreSelect(), 2) << "the mark moves";
    tapTopPlayer(2);
    ASSERT_NE(options(), nullptr);
    EXPECT_EQ(options()->player().name, "小法师");
    screenshot("challenge-options");
    tap(Point{20, 300});
    EXPECT_EQ(options(), nullptr) << "a touch outside closes it";
    EXPECT_THAT(takeSent(), IsEmpty());

    // One tap is enough here, since closing the options leaves row 2 marked.
    tapTopPlayer(2);
    tap(options()->options()->button(GameChallengeExt::addFriend));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::relationOperate, "00 00 0000232A")));
    EXPECT_EQ(awaitedReply(), msg::relationOperate);
    push(msg::relationOperate, Fields().i8(0));
    EXPECT_EQ(awaitedReply(), std::nullopt);

    tapTopPlayer(2);
    tap(options()->options()->button(GameChallengeExt::viewSheet));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::playerAttributes, "0000232A")));
    ASSERT_NE(findNode<GameOtherRolePortrait>(window), nullptr);
    // The sheet's data is not pushed, so the wait is ended by hand before the sheet is closed.
    GameGc::disappear();
    tap(findNode<GameOtherRolePortrait>(window)->frame().closeButton());
    EXPECT_EQ(findNode<GameOtherRolePortrait>(window), nullptr);

    tapTopPlayer(2);
    tap(options()->options()->button(GameChallengeExt::whisper));
    EXPECT_NE(findNode<GamePrivateChat>(window), nullptr);
}

TEST_F(ChallengeTest, TheOptionsActOnThePlayerChosenEvenWhenTheLadderComesAgain) {
    push(msg::rankChallengeView, ladder({}));
    tapTopPlayer(2);
    tapTopPlayer(2);
    ASSERT_NE(options(), nullptr);
    // The new ladder has a single top player, and row 2 no longer holds 小法师. The options must
    // still send his id, 9002, and so cannot look the player up by row at this point.
    push(msg::rankChallengeView, ladder({.top = {"剑圣"}}));
    tap(options()->options()->button(GameChallengeExt::addFriend));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::relationOperate, "00 00 0000232A")));
    GameGc::disappear();

    // The new ladder cleared the mark, so this tap counts as a first one.
    tapTopPlayer(0);
    EXPECT_EQ(options(), nullptr) << "the new ladder has no choice yet";
}

}  // namespace
}  // namespace nimbo
