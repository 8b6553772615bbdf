/*
 * Drives the skill window: listing, learning, raising, the one-key run, paging, and dragging
 * skills onto keys. Most tests stand a player in the world, load the skill tables of his job and
 * open the window, then check its lists and the commands it sends. Server replies are pushed by
 * hand, so a test decides whether a step succeeds, fails or stays unanswered. The last test uses
 * the whole world instead, to follow a key binding from the window to the HUD and back.
 */
#include "character/skill/GameSkill.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/services/Files.h"
#include "hud/GameControlPanel.h"
#include "hud/guide/GameGuideManage.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/popup/GameGc.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "world/FeatureReplies.h"
#include "world/WorldFixture.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The pack's swordsman: skill n of level l is 1000 + 100 n + l, learnt from the levels 1, 3, 6, 10, 15 and 20, for
// 100 silver, and raised for 100 more a level. 1701 and 1801 are passive.
constexpr int32_t slash = 1101, thrust = 1201, flame = 1301, frost = 1401, quake = 1501;

// Level, silver and learnt skills are what the buttons depend on, so each test passes these three.
// The list holds ids that include the level: 1202 is the second skill at level 2.
MemberOfPlayer swordsman(uint8_t level, int32_t silver, std::vector<uint16_t> learnt) {
    return {
        .playerId = 7, .nickname = "云游", .job = 0, .level = level, .money = silver, .skillIdVtr = std::move(learnt)};
}

class SkillTest : public GameTest {
protected:
    // The tables are loaded after the player stands in the world and before the window opens,
    // because the window lists its skills from them. By default the player has level 12 and 500
    // silver, with the first skill at level 1 and the second at level 2.
    GameSkill& open(const MemberOfPlayer& own = swordsman(12, 500, {slash, thrust + 1})) {
        showStandInWorld(own);
        GameData::getInstance().loadSkillTables(own.job);
        auto* window = openWindowAs<GameSkill>(WindowId::skill);
        EXPECT_NE(window, nullptr);
        step();
        return *window;
    }

    // Reduces a list to its ids, so content and order can be checked in one comparison.
    static std::vector<int32_t> ids(const std::vector<SkillModel>& list) {
        std::vector<int32_t> found;
        for (const SkillModel& skill : list) found.push_back(skill.id);
        return found;
    }
};

TEST_F(SkillTest, ListsTheProfessionsSkillsAtTheLevelLearntWithWhatCanBeLearntOrRaised) {
    GameSkill& window = open();
    // A learnt skill is listed at its level, hence 1202. The others are listed at level 1, though
    // not yet learnt.
    EXPECT_THAT(ids(window.lists().active), ElementsAre(slash, thrust + 1, flame, frost, quake, 1601));
    EXPECT_THAT(ids(window.lists().passive), ElementsAre(1701, 1801));
    // Six skills still give nine cells, as the grid fills whole pages.
    EXPECT_EQ(window.grid().cellCount(), 9);
    EXPECT_EQ(window.grid().pageCount(), 1);
    // Learnt and affordable to raise; affordable to learn; out of reach.
    EXPECT_TRUE(showsPicture("npic_1944", window.cell(0)));
    EXPECT_TRUE(showsPicture("npic_1945", window.cell(2)));
    // This is the fifth skill, which needs level 15. The player has 12, so silver alone does not
    // bring up the mark. The third skill needs level 6 and shows it.
    EXPECT_FALSE(showsPicture("npic_1945", window.cell(4)));
    EXPECT_TRUE(window.cell(0)->selected());
    EXPECT_TRUE(showsText("裂风斩"));
    EXPECT_TRUE(showsText("角色等级：2"));
    screenshot("skills");

    window.tabs().setMenuItemSelected(GameSkill::passiveTab, true);
    step();
    // Changing the tab puts the selection back on the first entry of the other list.
    EXPECT_EQ(window.skillIndex(), 0);
    EXPECT_TRUE(showsText("铁壁"));
    EXPECT_FALSE(window.oneKeyButton().visible());
    screenshot("skills_passive");
}

TEST_F(SkillTest, TheLearnButtonLearnsTheSelectedSkillAndThenOffersToRaiseIt) {
    GameSkill& window = open();
    tap(window.cell(2));
    EXPECT_EQ(window.skillIndex(), 2);
    EXPECT_TRUE(showsText("烈焰斩"));
    EXPECT_TRUE(showsPicture("npic_5006", &window.learnButton()));
    tap(&window.learnButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11270&0&0&0&1301")));
    EXPECT_EQ(awaitedReply(), 1270);

    // The reply names the learnt skill, and from then on the same button offers raising instead of
    // learning.
    push(1270, Fields().i32(flame));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(window.lists().active[2].learnt());
    EXPECT_TRUE(showsPicture("npic_5004", &window.learnButton()));
    // The player's own list has to gain the skill too, not just the window's copy, or the skill
    // would be unlearnt when the window is opened again.
    const auto& learnt = GameData::getInstance().ownPlayer->skillIdVtr;
    EXPECT_NE(std::ranges::find(learnt, flame), learnt.end());

    wait(0.5f);
    tap(&window.learnButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11271&0&0&0&1301")));
    // The reply carries the old id, the new id and the new level. 1301 becomes 1302 at level 2 and
    // keeps its place in the list.
    push(1271, Fields().i32(flame).i32(flame + 1).i8(2));
    EXPECT_EQ(window.lists().active[2].id, flame + 1);
    EXPECT_EQ(window.lists().active[2].level, 2);
}

TEST_F(SkillTest, ASkillAtItsTopLevelGreysTheRaiseButtonAndSendsNothing) {
    // 1110 is the first skill at level 10, the top. Level 40 and 5000 silver are plenty, so the
    // button can be grey for no other reason.
    GameSkill& window = open(swordsman(40, 5000, {slash + 9, thrust + 1}));
    EXPECT_TRUE(showsText("(已到达最高等级)"));
    EXPECT_TRUE(window.learnButton().disabled());
    tap(&window.learnButton());
    EXPECT_THAT(takeSent(), IsEmpty());
    screenshot("skills-top-level");

    tap(window.cell(1));
    EXPECT_FALSE(window.learnButton().disabled()) << "the next skill can still be raised";
    tap(&window.learnButton());
    // The command names the level the skill has now, 1202, not the 1203 it is to reach.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11271&0&0&0&1202")));
}

TEST_F(SkillTest, OneCellIsMarkedAtATimeAndAnEmptyOneKeepsTheSkillDescribed) {
    GameSkill& window = open();
    // Collects all marked cells rather than testing one, so a mark left behind on another cell
    // makes the comparison fail.
    const auto marked = [&] {
        std::vector<int> found;
        for (int index = 0; index < window.grid().cellCount(); ++index) {
            if (window.cell(index)->selected()) found.push_back(index);
        }
        return found;
    };
    tap(window.cell(2));
    wait(0.4f);
    // The seventh cell holds no skill: it takes the mark, and the third stays described.
    tap(window.cell(7));
    EXPECT_EQ(window.skillIndex(), 2);
    EXPECT_THAT(marked(), ElementsAre(7));
    wait(0.4f);
    tap(window.cell(1));
    EXPECT_EQ(window.skillIndex(), 1);
    EXPECT_THAT(marked(), ElementsAre(1)) << "the empty cell lets go of the mark";
}

TEST_F(SkillTest, RepliesForUnknownSkillsAndEmptyListsChangeNothing) {
    GameSkill& window = open();
    // Starts a wait, so the check further down also shows that replies which change nothing still
    // end it.
    GameGc::show(1270);
    push(1270, Fields().i32(99999));
    // Here the skill is known but the level it should reach is not, so the first entry must keep
    // its id.
    push(1271, Fields().i32(slash).i32(99999).i8(3));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(window.lists().active[0].id, slash);

    // A profession without skills shows an empty grid and nothing to press.
    allowMissing("action/role05");
    // The second call opens a fresh window, so the checks below use this one. With no skills in
    // the list there are no cells at all, not one empty page.
    GameSkill& empty = open({.playerId = 7, .job = 5, .level = 30});
    EXPECT_EQ(empty.grid().cellCount(), 0);
    EXPECT_FALSE(empty.learnButton().visible());
    EXPECT_FALSE(empty.oneKeyButton().visible());
}

TEST_F(SkillTest, TheOneKeyRunGoesOnWithEachReplyAndAPressOfTheLearnButtonEndsIt) {
    GameSkill& window = open(swordsman(12, 500, {slash}));
    tap(&window.oneKeyButton());
    EXPECT_TRUE(window.learning());
    // The 1 after the message number sets a step of the run apart. A single press sends 0 in that
    // place.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11271&1&0&0&1101")));
    // Nobody taps here: the reply itself sends the next step, with the id just reached.
    push(1271, Fields().i32(slash).i32(slash + 1).i8(2));
    // The first skill is raised as far as the level allows before the next is learnt.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11271&1&0&0&1102")));

    // That step is refused: no reply comes, and the wait overlay goes by itself. A press of the learn button then
    // starts no run.
    wait(10.5f);
    ASSERT_EQ(awaitedReply(), std::nullopt);
    tap(window.cell(3));
    tap(&window.learnButton());
    EXPECT_FALSE(window.learning());
    // The 0 shows a single press, though the run was still on when its last step went unanswered.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11270&0&0&0&1401")));
    push(1270, Fields().i32(frost));
    // A reply sends the next step while a run is on, so silence here proves that the run has
    // ended.
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(SkillTest, MoreThanNineSkillsArePagedByNine) {
    // Files are now looked for in the writable directory alone, so the table written below is the
    // one that gets loaded.
    files().setSearchPaths({writableDirectory()});
    std::string table = "ID,sName,career,skillType,skillevel,intalskill,icon,zerolevel,zerocostSilverCoins\r\n";
    for (int number = 1; number <= 12; ++number) {
        // Skill 1 gets id 5011 and skill 12 gets 5121, so each is a skill of its own at level 1.
        const int id = 5000 + number * 10 + 1;
        table += fmt::format("{},技能{},0,0,1,{},{},1,10\r\n", id, number, id, 600 + number);
    }
    writeFile("skill/iskillConf_0.csv", table);
    // Opening comes after the file is written, because the tables are read during the call.
    GameSkill& window = open(swordsman(30, 5000, {}));
    ASSERT_EQ(window.lists().active.size(), 12u);
    // Twelve skills at nine a page need two pages, and two whole pages make 18 cells.
    EXPECT_EQ(window.grid().pageCount(), 2);
    EXPECT_EQ(window.grid().cellCount(), 18);
    // The second page's cells take no tap until it is shown.
    tap(window.cell(10));
    EXPECT_EQ(window.skillIndex(), 0);
    window.grid().showPage(1);
    step();
    tap(window.cell(10));
    // Cells are numbered on through the pages: cell 10 is the second on page two and holds the
    // eleventh skill.
    EXPECT_EQ(window.skillIndex(), 10);
    EXPECT_TRUE(showsText("技能11"));
    // Past the list there is nothing to choose.
    tap(window.cell(14));
    EXPECT_EQ(window.skillIndex(), 10);
}

TEST_F(SkillTest, ALearntSkillIsDraggedOntoAKeyAndMovedFromOneKeyToAnother) {
    GameSkill& window = open();
    drag(window.cell(0), window.keySlot(3));
    EXPECT_EQ(window.dragPicture(), nullptr);
    // Key 3 gets 0000044D, which is 1101 in hexadecimal.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::skillKeySet, "03 01 0000044D 0000")));
    EXPECT_EQ(awaitedReply(), msg::skillKeySet);
    // The key already holds the skill although the server's reply is pushed only further down.
    EXPECT_EQ(window.lists().keys[3].id, slash);
    EXPECT_TRUE(showsPicture("props/601", window.keySlot(3)));
    screenshot("skills_bound");

    // Answers the first binding before the next drag begins.
    push(msg::skillKeySet, Fields().i8(0).i8(1).i32(0));
    drag(window.cell(0), window.keySlot(5));
    // A skill sits on one key at a time. Dragged from its cell again, it first frees key 3 with FF
    // and a zero id, then goes onto key 5.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::skillKeySet, "03 FF 00000000 0000"),
                                        request(msg::skillKeySet, "05 01 0000044D 0000")));
    EXPECT_TRUE(window.lists().keys[3].empty());
    EXPECT_EQ(window.lists().keys[5].id, slash);
}

TEST_F(SkillTest, NoDragStartsOnAnUnlearntSkillOrThePassiveTabAndADragLeftOffTheKeysSendsNothing) {
    GameSkill& window = open();
    // Not learnt.
    drag(window.cell(2), window.keySlot(1));
    // Between the keys, and outside the strip.
    drag(window.cell(0), Point{240, 300});
    EXPECT_EQ(window.dragPicture(), nullptr);
    // A touch taken away from the window drops the skill as outside.
    press(window.cell(0));
    moveTo(window.keySlot(2));
    step();
    ASSERT_NE(window.dragPicture(), nullptr);
    // The grid must not follow the finger during a drag. It stops listening while the picture is
    // carried and has to start again however the drag ends.
    EXPECT_FALSE(window.grid().view().listensForTouches());
    // Cancels the touch directly, while the test's finger is still down. The release below then
    // comes after the drag is over and must do nothing.
    window.touchCancelled({});
    step();
    EXPECT_EQ(window.dragPicture(), nullptr);
    EXPECT_TRUE(window.grid().view().listensForTouches());
    release();
    step();

    window.tabs().setMenuItemSelected(GameSkill::passiveTab, true);
    step();
    drag(window.cell(0), window.keySlot(1));
    // This one check covers all the drags above, since nothing was taken in between.
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_TRUE(window.lists().keys[1].empty());
}

TEST_F(SkillTest, WhileALessonRunsTheWindowStoresWhereItsControlsAre) {
    GameGuideManage& manager = guide();
    // The lesson runs before the window opens, so the places are stored as soon as there is
    // something to store.
    manager.guiding = true;
    manager.expected = {25, 3};
    GameSkill& window = open();
    EXPECT_EQ(manager.guideRects[12], guideBox(window.cell(0)));
    EXPECT_EQ(manager.guideRects[14], guideBox(&window.learnButton()));
    EXPECT_FALSE(manager.guideRects[16].empty());
    const Rect menu = guideBox(&window.tabs());
    // The marked area has three eighths of the menu's height: 30 for a menu 80 high.
    EXPECT_EQ(manager.guideRects[115].size.height, menu.size.height * 3 / 8);
    manager.guiding = false;
}

/// The real world, its HUD and the binding's reply.
using SkillKeysTest = WorldTest;

TEST_F(SkillKeysTest, TheServersWordOnABindingPutsTheSkillOnTheHud) {
    enterWorld();
    push(1202, checkIn());
    loadMap(field, 3);
    auto& own = *GameData::getInstance().ownPlayer;
    own.job = 0;
    own.skillIdVtr = {slash};
    // Job and learnt skills are set by hand after the world is entered, and the tables must match
    // that job before the window opens.
    GameData::getInstance().loadSkillTables(0);
    takeSent();

    auto* window = openWindowAs<GameSkill>(WindowId::skill);
    ASSERT_NE(window, nullptr);
    step();
    drag(window->cell(0), window->keySlot(0));
    // Looks at requests of this one kind, so other traffic of the running world does not disturb
    // the check.
    EXPECT_THAT(sent(msg::skillKeySet), ElementsAre(request(msg::skillKeySet, "00 01 0000044D 0000")));
    // The HUD gets its button through the world's handling of this reply, so both are checked
    // after it.
    push(msg::skillKeySet, Fields().i8(0).i8(1).i32(0));
    auto* world = dynamic_cast<GameWorld*>(GameData::getInstance().getCurLayer());
    ASSERT_NE(world, nullptr);
    EXPECT_THAT(world->features().keySkills(), ElementsAre(slash));
    auto* hud = findNode<GameControlPanel>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->skillButton(slash), nullptr);

    // Cast from the HUD.
    window->close();
    step();
    wait(1);
    screenshot("skills_on_hud");
    GameData::getInstance().getPlayer()->mp = 100;
    tap(hud->skillButton(slash));
    // A tap on the HUD button leaves the id of the cast skill here.
    EXPECT_EQ(GameData::getInstance().getManage()->skillFrameID, slash);

    // Opened again, the window finds the key where it was left.
    auto* again = openWindowAs<GameSkill>(WindowId::skill);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lists().keys[0].id, slash);
}

}  // namespace
}  // namespace nimbo
