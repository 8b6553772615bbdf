/*
 * Plays server replies into the NPC talk box, the quest dialogue and the story dialogue, touches
 * their nodes and compares what goes back to the server. Helpers pack each reply field by field
 * and push delivers it. A quest or a story needs its screen opened first, openScreen with 10 or
 * with 18, while npcTalk brings up its own box. takeSent drops earlier messages, so a comparison
 * covers the action just before it. The lookups search afresh, and null means closed.
 */
#include "core/wire/MessageIds.h"
#include "hud/dialogue/GameDialogue.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "hud/quest/GameTaskDialogue.h"
#include "support/engine/Find.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "world/QuestStore.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int16_t openScreen = 1100, story = 1730, storyEnd = 1731;

// One answer in an NPC's box: a tap sends the command word for word and then awaits the reply
// named by wait, and a guide of 1 puts the tutorial's arrow on the row.
struct Option {
    std::string text;
    std::string command;
    int16_t wait = 0;
    int8_t guide = 0;
};

// The one-byte option count comes before the options, each written as text, command, wait, guide.
// A change of that order would shift the reads that follow.
Fields npcTalk(std::string_view name, std::string_view words, const std::vector<Option>& options) {
    Fields fields;
    fields.i16(9).str(name).i8(1).str(words).i8(static_cast<int64_t>(options.size()));
    for (const Option& option : options) fields.str(option.text).str(option.command).i16(option.wait).i8(option.guide);
    return fields;
}

// slot is written as the item's goodsType and comes back in the item query: slot 5 with id 702
// gives S:11378&4&5&702&0.
struct Goods {
    int32_t id;
    int16_t slot = 0;
    int8_t count = 1;
};

// An empty list still writes its zero count, because a detail holds three such groups back to back
// and the count is what tells where a group ends.
Fields goodsGroup(const std::vector<Goods>& goods) {
    Fields fields;
    fields.i8(static_cast<int64_t>(goods.size()));
    for (const Goods& item : goods) {
        writeGoods(fields, {.id = item.id, .name = "丹药", .goodsType = item.slot, .count = item.count, .des = "说明"});
    }
    return fields;
}

// The defaults describe a quest without rewards, level-up or VIP finish. The members' order is the
// one designated initialisers must follow; detailHead puts them in the order of the message, where
// state comes after the two flags.
struct Detail {
    int32_t id = 42;
    uint8_t state = 0;
    int8_t canLevelUp = 0;
    int8_t canVipFinish = 0;
    std::vector<Goods> give = {};
    std::vector<Goods> select = {};
    std::vector<Goods> byJob = {};
};

// Kept apart from the reward groups so that a test can append a broken group of its own.
Fields detailHead(const Detail& quest) {
    Fields fields;
    fields.i32(quest.id)
        .i8(quest.canLevelUp)
        .i8(quest.canVipFinish)
        .str("")
        .i8(quest.state)
        .str("村外的野狼越来越多了。")
        .str("")
        .str("击败野狼 0/3")
        .str("经验 500");
    return fields;
}

Fields detail(const Detail& quest) {
    return detailHead(quest).add(goodsGroup(quest.give)).add(goodsGroup(quest.select)).add(goodsGroup(quest.byJob));
}

class QuestDialoguesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        takeSent();
    }

    GameDialogue* npcBox() const { return dynamic_cast<GameDialogue*>(worldChild(WorldChild::npcDialogue)); }
    GameTaskDialogue* questDialogue() const { return findWindow<GameTaskDialogue>(WindowId::taskDialogue); }
    GameInstanceDialogue* storyDialogue() const {
        return dynamic_cast<GameInstanceDialogue*>(worldChild(WorldChild::storyDialogue));
    }

    // The screen must be open before the detail comes, as the detail fills the dialogue already
    // standing. A further 1551 refills that same dialogue, so the reference holds until it closes.
    GameTaskDialogue& openQuest(const Detail& quest) {
        push(openScreen, Fields().i16(10));
        push(1551, detail(quest));
        GameTaskDialogue* dialogue = questDialogue();
        EXPECT_NE(dialogue, nullptr);
        return *dialogue;
    }
};

TEST_F(QuestDialoguesTest, AnNpcsWordsShowTrimmedAndAChosenOptionSendsItsCommandAndWaitsForItsReply) {
    // Gives the talk a window to close; without one the check for a null windowContainer would
    // prove nothing.
    gotoGameOption();
    push(msg::npcTalk, npcTalk(" \t村长 ", "  野狼又来了。 ",
                               {{"任务", "S:11551&0&42", 1551, 0},
                                {"<html><t>传送<t/><html/>", "S:11583&1&40002", 1583, 1},
                                {"离开", "S:11999", 1999, 0}}));
    wait(0.2f);
    GameDialogue* box = npcBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(windowContainer(), nullptr) << "the NPC's words close every window";
    EXPECT_EQ(box->nameLabel()->getUrlString(), "村长");
    EXPECT_EQ(box->textLabel()->getUrlString(), "野狼又来了。");
    EXPECT_GE(box->textLabel()->worldBounds().left(), box->nameLabel()->worldBounds().left() - 3)
        << "the words stand inside their plate, where the name begins, clear of its rim";
    EXPECT_EQ(box->optionRow(0)->child(100), nullptr);
    const Node* arrow = box->optionRow(1)->child(100);
    ASSERT_NE(arrow, nullptr) << "the tutorial's option carries the arrow";
    // shownPart is what the list's clipping leaves of the arrow, so equal widths, within half a
    // unit, mean that no side is cut off.
    EXPECT_NEAR(shownPart(*arrow).size.width, arrow->worldBounds().size.width, 0.5f) << "the list shows it whole";
    EXPECT_GT(arrow->worldBounds().left(), box->optionRow(1)->worldBounds().right()) << "right of its option";
    screenshot("quest-npc-dialogue");

    tap(box->optionRow(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11583&1&40002"));
    EXPECT_EQ(awaitedReply(), 1583);
    EXPECT_EQ(npcBox(), nullptr);
}

TEST_F(QuestDialoguesTest, AnNpcWithNothingToOfferClosesOnlyByItsButtonAndGoesWithTheWorld) {
    push(msg::npcTalk, npcTalk("商人", "今天没货。", {}));
    wait(0.2f);
    // Turns null when the box is destroyed, where a plain pointer would dangle and could not be
    // asked.
    Weak<GameDialogue> box = npcBox();
    ASSERT_NE(box.get(), nullptr);
    tap(Point{240, 160});
    EXPECT_NE(box.get(), nullptr);
    tap(box->closeButton());
    EXPECT_EQ(box.get(), nullptr);
    EXPECT_THAT(sentCommands(), IsEmpty());

    push(msg::npcTalk, npcTalk("商人", "再见。", {{"好", "S:11999", 1999, 0}}));
    box = npcBox();
    ASSERT_NE(box.get(), nullptr);
    push(msg::kickOut, Fields().str("您已被踢下线"));
    wait(1);
    EXPECT_EQ(box.get(), nullptr) << "a kicked-out player's NPC box does not outlive the world";
}

// Accepting has two steps: the tap sends 11552 and turns to the quest panel at once, and the 1552
// reply, whose second number is the quest id, sets curAcceptMissionID to 42.
TEST_F(QuestDialoguesTest, AcceptingShowsTheQuestAtOnceAndTheReplyMakesItTheTrackedOne) {
    GameTaskDialogue& dialogue = openQuest({.state = 0, .give = {{.id = 501}, {.id = 502, .count = 3}}});
    EXPECT_FALSE(dialogue.showsQuestPanel());
    ASSERT_NE(dialogue.acceptButton(), nullptr);
    EXPECT_EQ(dialogue.goodsList()->children().size(), 2u);
    // The note lies on the dialogue's dark ground: its text is light.
    const auto* award = enclosing<SkLabelExtHTML>(findText("经验 500", &dialogue));
    ASSERT_NE(award, nullptr);
    const Rgb note = award->style().color;
    // The sum must pass 480, an average above 160 out of 255 for the three channels.
    EXPECT_GT(int{note.r} + note.g + note.b, 3 * 160) << "the reward note is not lost on the dark ground";
    screenshot("quest-dialogue-npc");

    tap(dialogue.acceptButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11552&0&42&1&0"));
    EXPECT_TRUE(dialogue.showsQuestPanel()) << "before the reply";
    push(1552, Fields().i16(0).i16(42));
    EXPECT_EQ(gameWorld()->quests().curAcceptMissionID, 42);
    EXPECT_TRUE(gameWorld()->quests().isChangeAcceptMission);
    screenshot("quest-dialogue-accepted");

    takeSent();
    tap(dialogue.actionButton(3));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11582&0&42&1"));
    EXPECT_EQ(questDialogue(), nullptr);
}

// firstEnabled and secondShown speak of action buttons 3 and 4 and count only where questPanel is
// true.
struct StateCase {
    uint8_t state;
    bool questPanel;
    bool accept;
    bool firstEnabled;
    bool secondShown;
};

TEST_F(QuestDialoguesTest, TheDetailsStateChoosesThePanelAndItsButtons) {
    // States 0, 4 and 5 stay on the NPC's panel, 4 without an accept button. On the quest panel
    // state 1 enables the first button and hides the second, 2 does the reverse and 3 offers both.
    const StateCase cases[] = {
        {0, false, true, false, false}, {4, false, false, false, false}, {5, false, true, false, false},
        {1, true, false, true, false},  {2, true, false, false, true},   {3, true, false, true, true},
    };
    // Opened once, so each case also shows that a new detail replaces what the former state left
    // in the dialogue.
    push(openScreen, Fields().i16(10));
    for (const StateCase& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.state));
        push(1551, detail({.state = expected.state, .canLevelUp = 1}));
        GameTaskDialogue* dialogue = questDialogue();
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(dialogue->showsQuestPanel(), expected.questPanel);
        EXPECT_EQ(dialogue->acceptButton() != nullptr, expected.accept);
        if (!expected.questPanel) continue;
        EXPECT_EQ(!dialogue->actionButton(3)->disabled(), expected.firstEnabled);
        EXPECT_EQ(dialogue->actionButton(4)->visible(), expected.secondShown) << "no finishing at once without VIP";
        EXPECT_NE(dialogue->levelUpButton(), nullptr);
    }
}

// The hand-in S:11554&42&0&702&0 carries the chosen reward's id before its last number. It is 0
// when nothing was chosen, when the tapped reward is a given one, or when a new detail has come
// since the choice.
TEST_F(QuestDialoguesTest, OnlyARewardChosenAmongThoseToChooseGoesWithTheHandIn) {
    GameTaskDialogue& dialogue = openQuest({.state = 3, .give = {{.id = 601}}, .select = {{.id = 701}, {.id = 702}}});
    tap(dialogue.goodsList()->child(0));
    GameGc::disappear();  // as the item's details would
    takeSent();
    tap(dialogue.actionButton(4));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11554&42&0&0&0")) << "the tapped reward is one given, not chosen";

    push(1551, detail({.state = 3, .select = {{.id = 701, .slot = 4}, {.id = 702, .slot = 5}}}));
    takeSent();
    tap(dialogue.goodsList()->child(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&5&702&0"));
    EXPECT_TRUE(dialogue.goodsList()->childAs<GoodsCell>(1)->selected());
    GameGc::disappear();
    takeSent();
    tap(dialogue.actionButton(4));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11554&42&0&702&0"));

    // The same rewards are sent again, so it is the new detail, not a missing item, that clears
    // the choice of 702.
    push(1551, detail({.state = 3, .select = {{.id = 701}, {.id = 702}}}));
    takeSent();
    tap(dialogue.actionButton(4));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11554&42&0&0&0")) << "a new detail forgets the choice";

    // The byte is the outcome: 0 changes nothing and leaves room for another try, 1 closes the
    // dialogue and sets the tracked quest to -1.
    push(1554, Fields().i8(0));
    EXPECT_NE(questDialogue(), nullptr) << "a refused hand-in keeps the dialogue";
    push(1554, Fields().i8(1));
    EXPECT_EQ(questDialogue(), nullptr);
    EXPECT_EQ(gameWorld()->quests().curAcceptMissionID, -1);
}

TEST_F(QuestDialoguesTest, TheRewardsLevelUpGoesOnlyWhenTheServerSaysItIsDone) {
    GameTaskDialogue& dialogue = openQuest({.state = 1, .canLevelUp = 1});
    tap(dialogue.levelUpButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11556&0&42"));
    push(1556, Fields().i8(0));
    EXPECT_TRUE(dialogue.levelUpButton()->visible());
    push(1556, Fields().i8(1));
    EXPECT_FALSE(dialogue.levelUpButton()->visible());
}

TEST_F(QuestDialoguesTest, ADetailCutShortInARewardIsNotShown) {
    push(openScreen, Fields().i16(10));
    // Without its first byte, the count, the group is one bare packed item that can follow a count
    // written by hand.
    const std::string oneReward = goodsGroup({{.id = 501}}).bytes().substr(1);
    // Begins a wait for 1551, so that the last check proves the broken reply ended it.
    GameGc::show(1551);
    // The group claims 2 items but brings one whole and just the four-byte id of the second.
    // Reading runs out there, and the dialogue keeps no detail rather than half of one.
    push(1551, detailHead({.state = 0}).i8(2).raw(oneReward).i32(502));
    ASSERT_NE(questDialogue(), nullptr);
    EXPECT_EQ(questDialogue()->detail(), std::nullopt);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(QuestDialoguesTest, AStoryShowsALineATouchAndTellsTheServerWhenItIsRead) {
    push(openScreen, Fields().i16(18));
    GameInstanceDialogue* dialogue = storyDialogue();
    ASSERT_NE(dialogue, nullptr);
    // Story 2 with 3 lines, each a speaker, a portrait number and the words; portraitName turns -1
    // into the own player's portrait. The story's number goes back as 02 at the end.
    push(story,
         Fields().i8(2).i8(3).str("守卫").i16(3).str("站住！").str("你").i16(-1).str("让开。").str("守卫").i16(3).str(
             "好吧。"));
    EXPECT_EQ(dialogue->textLabel()->getUrlString(), "站住！");
    SkLabelExtHTML* name = dialogue->nameLabel();
    screenshot("quest-story");

    tap(Point{240, 160});
    EXPECT_EQ(dialogue->textLabel()->getUrlString(), "让开。");
    EXPECT_EQ(dialogue->nameLabel(), name) << "later lines reuse the nodes";
    tap(Point{240, 160});
    EXPECT_EQ(dialogue->textLabel()->getUrlString(), "好吧。");
    takeSent();
    tap(Point{240, 160});
    EXPECT_THAT(sent(), ElementsAre(request(storyEnd, "02")));
    EXPECT_EQ(storyDialogue(), nullptr);
}

TEST_F(QuestDialoguesTest, AStoryWithoutLinesEndsAtOnceAndASecondReplyQueuesBehindTheFirst) {
    push(openScreen, Fields().i16(18));
    // With a count of 0 there is no line to touch away, so storyEnd goes out on the reply itself.
    push(story, Fields().i8(1).i8(0));
    EXPECT_THAT(sent(), ElementsAre(request(storyEnd, "01")));
    EXPECT_EQ(storyDialogue(), nullptr);

    push(openScreen, Fields().i16(18));
    push(story, Fields().i8(1).i8(2).str("甲").i16(1).str("一").str("乙").i16(2).str("二"));
    // At first 一 is shown and 二 waits. This reply adds 三 and moves one line on, so 二 is shown and
    // 三 is what the queue still holds.
    push(story, Fields().i8(1).i8(1).str("丙").i16(1).str("三"));
    GameInstanceDialogue* dialogue = storyDialogue();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->textLabel()->getUrlString(), "二");
    EXPECT_EQ(dialogue->queue().size(), 1u);
    EXPECT_EQ(findAll<SkLabelExtHTML>(dialogue).size(), 2u) << "one name and one text, not two of each";
}

// A second dialogue would be left standing over the world after the touch had ended the story in
// the other.
TEST_F(QuestDialoguesTest, ASecondStoryScreenKeepsTheOneDialogueThatATouchEnds) {
    push(openScreen, Fields().i16(18));
    push(openScreen, Fields().i16(18));
    push(story, Fields().i8(3).i8(1).str("守卫").i16(3).str("站住！"));
    EXPECT_EQ(findAll<GameInstanceDialogue>().size(), 1u);
    takeSent();
    tap(Point{240, 160});
    EXPECT_THAT(sent(), ElementsAre(request(storyEnd, "03")));
    EXPECT_EQ(storyDialogue(), nullptr) << "nothing is left to hold the touches";
}

// Sex 1 and class 2 differ on purpose: a swapped order would give busto_2_1. A number such as 7 is
// used as it stands.
TEST_F(QuestDialoguesTest, TheOwnPlayersPortraitIsNamedBySexThenClass) {
    GameData::getInstance().ownPlayer->sex = 1;
    GameData::getInstance().ownPlayer->job = 2;
    EXPECT_EQ(portraitName(-1), "portrait/busto_1_2");
    EXPECT_EQ(portraitName(7), "portrait/busto_7");
}

}  // namespace
}  // namespace nimbo
