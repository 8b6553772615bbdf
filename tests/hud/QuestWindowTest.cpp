/*
 * Checks the quest window's two tabs, taken and acceptable quests, by the nodes they show and the
 * commands they send. open() brings up the window with a focus and pushes the quest lists as 1550;
 * the window may then ask for a quest with S:11551, and the test answers with a detail as 1551.
 * That detail and the chosen tab decide which buttons show. Replies 1556 and 1554 settle a
 * level-up and a finish, and window() looks the window up again to tell whether it has closed.
 */
#include "hud/quest/GameTask.h"
#include "support/engine/Find.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "windows/TabBar.h"
#include "world/QuestStore.h"
#include "world/WorldFixture.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Row {
    int32_t id;
    int8_t type;
};

// The count is taken from the rows, so a false count has to be written by hand, as the test with
// 0x80 does.
Fields group(const std::vector<Row>& rows) {
    Fields fields;
    fields.i8(static_cast<int64_t>(rows.size()));
    for (const Row& row : rows) fields.i32(row.id).str("任务" + std::to_string(row.id)).i8(row.type).i8(0).i8(0);
    return fields;
}

// The place of a group decides its quests' state: finished first, then taken but unfinished, then
// acceptable.
Fields lists(const std::vector<Row>& done, const std::vector<Row>& taken, const std::vector<Row>& open) {
    return group(done).add(group(taken)).add(group(open));
}

// Reward i gets id 500 + i and goodsType i, so a query can be traced to its item: the second
// reward answers with 1 and 501. The two closing zero bytes are empty reward groups.
Fields detail(int32_t id, int8_t canLevelUp = 1, int8_t canVipFinish = 1, uint8_t state = 1, int rewards = 2) {
    Fields fields;
    fields.i32(id).i8(canLevelUp).i8(canVipFinish).str("").i8(state).str("描述").str("").str("目标").str("奖励");
    fields.i8(rewards);
    for (int i = 0; i < rewards; ++i) writeGoods(fields, {.id = 500 + i, .name = "丹", .goodsType = i, .quality = 1});
    return fields.i8(0).i8(0);
}

class QuestWindowTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        takeSent();
    }

    // The lists come after the window that receives them, and the first request for a detail goes
    // out within this call.
    GameTask& open(TaskFocus focus, const Fields& reply) {
        auto* window = openWindowAs<GameTask>(WindowId::task, {.task = focus});
        EXPECT_NE(window, nullptr);
        push(1550, reply);
        return *window;
    }
    GameTask* window() const { return findWindow<GameTask>(WindowId::task); }
};

// Quest 77 is in no list, so the focus settles the tab but not the quest. Kind 4 comes before kind
// 5, so 61 is asked for although 60 was sent first.
TEST_F(QuestWindowTest, TheHudsAcceptableQuestOpensTheSecondTabOnItsFirstQuest) {
    GameTask& task =
        open({.type = 4, .id = 77, .isFinished = 0, .fuc = false}, lists({}, {{42, 3}}, {{60, 5}, {61, 4}}));
    EXPECT_EQ(task.curMenuItem(), GameTask::acceptable);
    EXPECT_EQ(task.tabs()->selected(), 1);
    EXPECT_THAT(sentCommands(), ElementsAre("S:11551&0&61")) << "the first acceptable quest in kind order, not 77";
    EXPECT_EQ(task.focusedKind(), 4);
}

// Kind 12 can still be read through getVtrWithType though it has no bar. Kind 20 is filed under 3
// on the first tab, where quest 53 follows 42 and keeps the acceptable state its group gave it.
TEST_F(QuestWindowTest, KindsOutsideTheListAreKeptButNotShownAndUnknownKindsJoinTheMainline) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true},
                          lists({{42, 3}}, {{50, 12}, {51, 13}, {52, 14}}, {{53, 20}}));
    EXPECT_EQ(task.getVtrWithType(12, GameTask::accepted).size(), 1u);
    for (int8_t kind : {12, 13, 14}) EXPECT_EQ(task.kindBar(kind), nullptr) << static_cast<int>(kind);
    ASSERT_EQ(task.getVtrWithType(3, GameTask::accepted).size(), 2u);
    const TaskInfo& stray = task.getVtrWithType(3, GameTask::accepted)[1];
    EXPECT_EQ(stray.id, 53);
    EXPECT_EQ(stray.state, TaskInfo::acceptable);
    EXPECT_EQ(stray.typeTitle, "");
    EXPECT_NE(task.questRow(3, 1), nullptr);
}

// As a signed byte 0x80 is -128, so the first group has no rows and the next byte starts the
// second. Quest 42 therefore lands among the taken quests, as unfinished.
TEST_F(QuestWindowTest, AGroupCountOf128OrMoreReadsNoRows) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true},
                          Fields().i8(0x80).add(group({{42, 3}})).add(group({})));
    ASSERT_EQ(task.getVtrWithType(3, GameTask::accepted).size(), 1u);
    EXPECT_EQ(task.getVtrWithType(3, GameTask::accepted)[0].state, TaskInfo::unfinished)
        << "the byte after the count is the next group's";
}

TEST_F(QuestWindowTest, TappingAQuestAsksForItOnceAndMakesItTheTrackedOne) {
    GameTask& task =
        open({.type = -1, .id = -1, .isFinished = 1, .fuc = true}, lists({{42, 3}}, {{43, 5}, {44, 5}}, {}));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11551&0&42"));
    push(1551, detail(42));
    EXPECT_EQ(task.descriptionText(), "描述");
    screenshot("quest-window");

    takeSent();
    tap(task.questRow(5, 1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11551&0&44"));
    EXPECT_EQ(gameWorld()->quests().curAcceptMissionID, 44);
    // Ends the wait for quest 44, so that the silence after the next tap comes from the focus and
    // not from a pending reply.
    GameGc::disappear();
    takeSent();
    tap(task.questRow(5, 1));
    EXPECT_THAT(sentCommands(), IsEmpty()) << "the focused quest is not asked for again";

    // Folding removes the rows and sets the focused row to -1, which is why the same quest is
    // asked for again after unfolding.
    tap(task.kindBar(5));
    EXPECT_EQ(task.questRow(5, 0), nullptr);
    EXPECT_EQ(task.focusedRow(), -1);
    tap(task.kindBar(5));
    tap(task.questRow(5, 1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11551&0&44")) << "folding forgets the focus";
}

TEST_F(QuestWindowTest, TheSecondTabShowsNeitherLevelUpNorFinishingAtOnce) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true}, lists({{42, 3}}, {}, {{60, 5}}));
    push(1551, detail(42));
    EXPECT_TRUE(task.sectionButton(GameTask::levelUpTag)->visible());
    EXPECT_TRUE(task.actionButton(0)->visible());
    task.tabs()->select(1);
    // This detail allows both a level-up and finishing, as its defaults are 1, so it is the tab
    // that hides the buttons.
    push(1551, detail(60));
    EXPECT_FALSE(task.sectionButton(GameTask::levelUpTag)->visible());
    EXPECT_FALSE(task.sectionButton(GameTask::finishTag)->visible());
    EXPECT_FALSE(task.actionButton(0)->visible());
    screenshot("quest-window-acceptable");
}

TEST_F(QuestWindowTest, TheRewardsFitTheirSectionAndATabShowsOnlyItsOwnQuest) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true}, lists({}, {}, {{60, 5}}));
    EXPECT_THAT(sentCommands(), IsEmpty()) << "nothing is taken";
    tap(task.tabs()->item(GameTask::acceptable));
    push(1551, detail(60));
    EXPECT_EQ(task.descriptionText(), "描述");
    ASSERT_NE(task.goodsList(), nullptr);
    // The list's grandparent bounds the section. y grows upwards, so origin.y is the lower edge:
    // the first check guards the bottom, the second the top.
    const Rect view = task.goodsList()->parent()->parent()->worldBounds();
    for (int index = 0; index < 2; ++index) {
        const Rect form = task.goodsList()->child(index)->worldBounds();
        EXPECT_GE(form.origin.y, view.origin.y) << "reward " << index << " is cut at the section's bottom";
        EXPECT_LE(form.origin.y + form.size.height, view.origin.y + view.size.height) << index;
    }
    screenshot("quest-window-rewards");

    // No quest is taken, so no new detail will overwrite what quest 60 filled in; the change of
    // tab has to clear it.
    tap(task.tabs()->item(GameTask::accepted));
    EXPECT_EQ(task.descriptionText(), "") << "the other tab's quest stays beside an empty list";
    EXPECT_EQ(task.objectiveText(), "");
    EXPECT_EQ(task.goodsList(), nullptr);
    EXPECT_FALSE(task.sectionButton(GameTask::quickGoTag)->visible());
    screenshot("quest-window-nothing-taken");
}

TEST_F(QuestWindowTest, ALevelUpBeforeAnyDetailChangesNothingAndALaterOneHidesTheButton) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true}, lists({{42, 3}}, {}, {}));
    // With no detail yet, the reply must not create one. The later 1556 finds one, turns its
    // canLevelUp from 1 to 0 and hides the button.
    push(1556, Fields().i8(1));
    EXPECT_FALSE(task.detail().has_value());
    push(1551, detail(42));
    push(1556, Fields().i8(1));
    EXPECT_EQ(task.detail()->canLevelUp, 0);
    EXPECT_FALSE(task.sectionButton(GameTask::levelUpTag)->visible());
}

TEST_F(QuestWindowTest, ARewardTappedTwiceShowsItsDetailsAndFinishingAtOnceClosesOnSuccess) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true}, lists({{42, 3}}, {}, {}));
    push(1551, detail(42));
    takeSent();
    tap(task.goodsList()->child(1));
    EXPECT_THAT(sentCommands(), IsEmpty());
    tap(task.goodsList()->child(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&1&501&0"));
    GameGc::disappear();

    takeSent();
    tap(task.sectionButton(GameTask::finishTag));
    // A last number of 1 asks to finish at once, and the quest's id 42 fills the place before it.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11554&42&0&42&1"));
    push(1554, Fields().i8(0));
    EXPECT_NE(window(), nullptr);
    push(1554, Fields().i8(1));
    EXPECT_EQ(window(), nullptr);
}

// Both buttons send 11582 for quest 42, with a first number of 1 for quick go and 0 for going.
// Quick go is tried first because going closes the window.
TEST_F(QuestWindowTest, GoingClosesTheWindowWhileQuickGoKeepsItOpen) {
    GameTask& task = open({.type = -1, .id = -1, .isFinished = 1, .fuc = true}, lists({{42, 3}}, {}, {}));
    push(1551, detail(42));
    takeSent();
    tap(task.sectionButton(GameTask::quickGoTag));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11582&1&42&1"));
    GameGc::disappear();
    takeSent();
    tap(task.actionButton(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11582&0&42&1"));
    EXPECT_EQ(window(), nullptr);
}

}  // namespace
}  // namespace nimbo
