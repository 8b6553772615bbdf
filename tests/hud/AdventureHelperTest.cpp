/*
 * Feeds the adventure helper window hand-built 1660 replies and checks its tabs, its buttons and
 * the commands they send. A test enters the town at a chosen level, opens the window and only then
 * pushes the reply, so that the window is there to receive it. Taps are judged by the commands
 * sent since the last takeSent(), and 1554 replies decide whether the window closes.
 */
#include "core/data/GameData.h"
#include "hud/quest/GameAdventureHelper.h"
#include "support/engine/Find.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/TabBar.h"
#include "world/WorldFixture.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds just what differs between the tests' tasks; adventures() writes the other fields with
// fixed values.
struct Adventure {
    int8_t type;
    int32_t id;
    int8_t state = 0;
    std::string text1 = "说明";
    int rewards = 0;
};

// Builds a reply from a one-byte count and the tasks one after another. The fields carry no names,
// so their order and widths are the format: one left out or widened would shift all that follow.
Fields adventures(const std::vector<Adventure>& tasks) {
    Fields fields;
    fields.i8(static_cast<int64_t>(tasks.size()));
    for (const Adventure& task : tasks) {
        fields.i8(task.type)
            .i32(task.id)
            .i8(1)
            .i8(1)
            .str("冒险")
            .i8(task.state)
            .str(task.text1)
            .str("")
            .str("目标")
            .str("奖励");
        // The count must equal the number of goods written after it, or the rest of the task would
        // be read from the wrong place.
        fields.i8(task.rewards);
        for (int i = 0; i < task.rewards; ++i) writeGoods(fields, {.id = 100, .name = "银两", .icon = 1, .quality = 0});
        fields.i8(0).i8(0);
    }
    return fields;
}

class AdventureHelperTest : public WorldTest {
protected:
    void enter(int level) {
        enterTown();
        GameData::getInstance().ownPlayer->level = static_cast<int16_t>(level);
        // Drops what entering the town sent, so that later checks see only the commands of the
        // test itself.
        takeSent();
    }
    GameAdventureHelper& open(const Fields& reply) {
        auto* helper = openWindowAs<GameAdventureHelper>(WindowId::adventureHelper);
        EXPECT_NE(helper, nullptr);
        push(1660, reply);
        return *helper;
    }
};

TEST_F(AdventureHelperTest, BelowLevelThirtyThereAreNoTabsAndTheDailyAdventureShows) {
    enter(29);
    // The type 5 task comes second in the reply and is still the one shown; the command sent below
    // carries its id 10, not 20.
    GameAdventureHelper& helper = open(adventures({{6, 20}, {5, 10, 0, "日常冒险"}}));
    EXPECT_EQ(helper.tabs(), nullptr);
    EXPECT_TRUE(showsText("日常冒险", &helper));
    EXPECT_NE(helper.button(GameAdventureHelper::acceptTag), nullptr);
    tap(helper.button(GameAdventureHelper::acceptTag));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11552&0&10&1&0"));
}

TEST_F(AdventureHelperTest, ALaterReplyQueuesItsTasksBehindAndTheFirstOfAKindWins) {
    enter(45);
    GameAdventureHelper& helper = open(adventures({{6, 20, 2}}));
    ASSERT_NE(helper.tabs(), nullptr);
    EXPECT_EQ(helper.tabs()->itemCount(), 5);
    push(1660, adventures({{6, 21}, {8, 30, 0, "悬赏", 2}}));
    // The second reply adds to the first: one task and then two make three. Tasks 20 and 21 are
    // both of type 6, and the tab keeps the earlier one.
    EXPECT_EQ(helper.tasks().size(), 3u);
    helper.tabs()->select(1);
    EXPECT_EQ(helper.getTaskInfoWithIndex(1)->taskId, 20);
    ASSERT_NE(helper.button(GameAdventureHelper::reportTag), nullptr);
    EXPECT_TRUE(helper.button(GameAdventureHelper::reportTag)->disabled()) << "state 2";
    EXPECT_FALSE(helper.button(GameAdventureHelper::goTag)->disabled());
    screenshot("adventure-helper");

    helper.tabs()->select(2);
    // Clears anything the change of tab may have sent, so that the empty list below speaks for the
    // tap alone.
    takeSent();
    tap(helper.rewardList()->child(0));
    EXPECT_THAT(sentCommands(), IsEmpty()) << "a reward of no item kind has no details";
}

TEST_F(AdventureHelperTest, ARewardTapOnTheFirstTabAndATabWithoutATaskSendNothing) {
    enter(45);
    GameAdventureHelper& helper = open(adventures({{5, 10, 1, "", 1}}));
    takeSent();
    helper.onRewardTapped(0);
    helper.tabs()->select(4);
    tap(helper.goButton());
    // Calls the handler directly with each tag up to finishTag, so it is tried even for buttons
    // that this tab does not show.
    for (int tag = 0; tag <= GameAdventureHelper::finishTag; ++tag) helper.onSelectBtnItemCallBack(tag);
    EXPECT_THAT(sentCommands(), IsEmpty());
}

TEST_F(AdventureHelperTest, FinishingAtOnceClosesTheHelperOnSuccess) {
    enter(45);
    GameAdventureHelper& helper = open(adventures({{5, 10, 1}}));
    tap(helper.button(GameAdventureHelper::finishTag));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11554&10&0&10&1"));
    // A 0 in the reply leaves the window open, and a 1 closes it.
    push(1554, Fields().i8(0));
    EXPECT_NE(findWindow(WindowId::adventureHelper), nullptr);
    push(1554, Fields().i8(1));
    EXPECT_EQ(findWindow(WindowId::adventureHelper), nullptr);
}

}  // namespace
}  // namespace nimbo
