/*
 * Tests the colosseum: the sweep's rule on a plain list of monsters, then the window with its
 * portraits, rewards, arrows, tabs and sweep and reset buttons. The window asks for its first
 * stage as it opens, and the fixture checks and takes that request, so each test starts with
 * nothing sent. stage() writes the reply, with ids and reward counts that follow from a monster's
 * place. The request for a stage holds two bytes, the ladder and the stage, both followed here
 * through arrows and tabs.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/colosseum/GameColosseum.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Monsters 501 on, the second open; each with as many rewards as its place plus one.
Fields stage(int number, int monsters, int stages = 3) {
    Fields fields = Fields().i8(number).i8(monsters);
    for (int index = 0; index < monsters; ++index) {
        // The last field announces index + 1 rewards, and the loop below writes just that many.
        // The two must change together, or the next monster would be read from the wrong place.
        fields.i32(501 + index).i16(1 + index % 8).str("史莱姆王").i8(index == 1 ? 1 : 0).i8(index + 1);
        for (int reward = 0; reward <= index; ++reward) {
            writeGoods(fields,
                       {.id = 700 + reward,
                        .name = "宝箱",
                        .goodsType = 40 + reward,
                        .count = 2,
                        .icon = 400 + reward,
                        .quality = 1 + reward % 5,
                        .des = "说明"},
                       goodsLayouts::fullFrameFirst);
        }
    }
    // The number of stages closes the message and tells the window where the next arrow has to
    // stop.
    return fields.i8(stages);
}

std::vector<int8_t> states(const std::vector<ColosseumInfo>& monsters) {
    std::vector<int8_t> all;
    for (const ColosseumInfo& monster : monsters) all.push_back(monster.state);
    return all;
}

TEST(ColosseumSweepTest, ASweepBeatsEveryMonsterUpToTheOneNamedAndOpensTheNext) {
    struct Case {
        const char* what;
        std::vector<int8_t> before;
        int32_t swept;
        std::vector<int8_t> after;
    };
    // Monster ids are 1 to n here, and state 1 means open. Sweeping 3 in {0, 1, 0, 0, 0} closes
    // monsters 1 to 3, opens 4 and leaves 5 alone. If the id is the last, or is not in the list,
    // everything ends closed and nothing is opened.
    const std::vector<Case> cases{
        {"the third of five", {0, 1, 0, 0, 0}, 3, {0, 0, 0, 1, 0}},
        {"the last", {0, 0, 0, 0, 1}, 5, {0, 0, 0, 0, 0}},
        {"one that is not there", {1, 1, 1}, 9, {0, 0, 0}},
        {"those after the next stay as they were", {1, 0, 1, 1}, 1, {0, 1, 1, 1}},
    };
    for (const Case& each : cases) {
        std::vector<ColosseumInfo> monsters;
        for (size_t index = 0; index < each.before.size(); ++index) {
            monsters.push_back({.monsterId = static_cast<int32_t>(index) + 1, .state = each.before[index]});
        }
        applySweep(monsters, each.swept);
        EXPECT_EQ(states(monsters), each.after) << each.what;
    }
}

class ColosseumTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Opened as a player would, the window sends its own request: ladder 0, stage 1.
        window = openWindowAs<GameColosseum>(WindowId::colosseum, {}, Opening::asPlayer);
        ASSERT_NE(window, nullptr);
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::colosseumInfo, "00 01")));
    }

    GameColosseum* window = nullptr;
};

TEST_F(ColosseumTest, AStageShowsItsMonstersInRowsOfFourAndAPortraitItsRewards) {
    push(msg::colosseumInfo, stage(1, 6));
    EXPECT_TRUE(showsText("第1阶段"));
    ASSERT_NE(window->portrait(5), nullptr);
    // Heights grow upward, so the lower row has the smaller y.
    EXPECT_LT(window->portrait(4)->worldBounds().origin.y, window->portrait(3)->worldBounds().origin.y)
        << "the fifth starts a second row";
    // Only the monster with state 1, at index 1, can be challenged.
    EXPECT_TRUE(window->challenge(0)->disabled());
    EXPECT_FALSE(window->challenge(1)->disabled());
    EXPECT_EQ(window->rewards()->cellCount(), 1) << "the first monster's";
    screenshot("colosseum");

    tap(window->portrait(5));
    EXPECT_EQ(window->getCurMonster(), 5);
    EXPECT_EQ(window->rewards()->cellCount(), 6);
    tap(window->rewards()->cell(2));
    // The goods' type and id, 42 and 702, come from cell 2 of the sixth monster.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&42&702&0")));
    GameGc::disappear();

    tap(window->challenge(1));
    // The ladder, 0, and the monster's id, 501 + 1.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11707&0&502")));
    push(msg::colosseumBattle, Fields().i8(1));
    EXPECT_EQ(findWindow(WindowId::colosseum), nullptr) << "the fight takes the player away";
}

TEST_F(ColosseumTest, TheArrowsTurnToStagesThatThereAreAndTheTabToTheOtherLadder) {
    push(msg::colosseumInfo, stage(1, 2, 3));
    tap(window->arrow(GameColosseum::previous));
    EXPECT_THAT(takeSent(), IsEmpty()) << "there is no stage 0";
    tap(window->arrow(GameColosseum::next));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::colosseumInfo, "00 02")));
    // The reply names stage 3 although stage 2 was asked for. The arrows go by the stage in the
    // reply: there is none after 3 of 3, and the previous one is 2.
    push(msg::colosseumInfo, stage(3, 2, 3));
    wait(0.4f);
    tap(window->arrow(GameColosseum::next));
    EXPECT_THAT(takeSent(), IsEmpty()) << "nor a fourth";
    tap(window->arrow(GameColosseum::previous));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::colosseumInfo, "00 02")));
    GameGc::disappear();

    tap(window->tabs()->item(1));
    // Changing the ladder starts at stage 1 again, whatever stage the other one showed.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::colosseumInfo, "01 01")));
    // A stage without monsters: no portrait exists, yet sweep and reset can still be sent, with 1
    // for the second ladder.
    push(msg::colosseumInfo, stage(1, 0, 2));
    EXPECT_EQ(window->portrait(0), nullptr);
    tap(window->button(GameColosseum::sweep));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11709&1&0")));
    GameGc::disappear();
    tap(window->button(GameColosseum::reset));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11708&1&0")));
}

TEST_F(ColosseumTest, ASweepLeavesTheMonstersUpToItBeatenWhateverItsStatus) {
    push(msg::colosseumInfo, stage(1, 6));
    // Monster 503 is at index 2, so 0 to 2 are beaten, 3 opens, and 4 and 5 stay closed as stage()
    // wrote them.
    push(msg::colosseumSweep, Fields().i8(1).i32(503));
    for (int index : {0, 1, 2, 4, 5}) EXPECT_TRUE(window->challenge(index)->disabled()) << index;
    EXPECT_FALSE(window->challenge(3)->disabled());

    // A reset's reply carries nothing: the window asks for the ladder's start again rather than go on showing the
    // monsters as beaten.
    takeSent();
    tap(window->button(GameColosseum::reset));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11708&0&0")));
    push(msg::colosseumReset, Fields().i8(1));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::colosseumInfo, "00 01")));
    push(msg::colosseumInfo, stage(1, 6));
    EXPECT_FALSE(window->challenge(1)->disabled()) << "the sweep's beaten monster is open again";
}

}  // namespace
}  // namespace nimbo
