/*
 * Checks the panel for leaving a dungeon and the window that shows its result. The builders on top
 * write the replies, `push` hands them to the open window, and the tests compare text, layout and
 * sent commands. Several tests push a second reply to the same window, because it must replace
 * what the first one showed. The parameterised suite at the end repeats the exit panel's layout
 * check on three screen sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/result/GameDuplicateScore.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// `goods` is written as the count and also drives the loop, so the two cannot drift apart. The ids
// run up from 500, which lets a test recognise the first cell in the command it sends.
Fields runWithGoods(int goods) {
    Fields fields = Fields().str("幽灵洞穴").i16(2).i16(4).i8(0).i8(1).str("石魔像").i32(120).i32(80).i8(goods);
    for (int index = 0; index < goods; ++index)
        writeGoods(fields, {.id = 500 + index, .name = "药", .quality = 0}, goodsLayouts::brief);
    return fields;
}

// The leading 0 marks a run alone, where `teamResult` writes 1. The records differ as well: a hero
// here carries a 32-bit time, a team member a 16-bit value in the same place. The same `seconds`
// serves for the run and for each hero.
Fields singleResult(int seconds, const std::vector<std::string>& names) {
    Fields fields = Fields().i8(0).i16(9).i32(4000).i8(0).i32(seconds).i8(1).i32(300).i32(900);
    fields.i8(static_cast<int64_t>(names.size()));
    for (const std::string& name : names) fields.i32(7).str(name).str("").i32(seconds).i8(0).i8(0);
    return fields;
}

// Two members, 7 and 9001, with `grade` in the header. The charm test taps the row of 9001.
Fields teamResult(int grade) {
    Fields fields = Fields().i8(1).i16(4).i32(5200).i8(0).i32(125).i8(grade).i32(300).i32(900).i8(2);
    fields.i32(7).str("云游").str("").i16(3).i8(0).i8(0);
    return fields.i32(9001).str("流浪剑客").str("").i16(1).i8(2).i8(1);
}

class DungeonWindowsTest : public StandInWorldTest {};

TEST_F(DungeonWindowsTest, TheExitPanelShowsTheRunAskedAgainInPlaceOfTheFirstAndLeavesOnceASecond) {
    Weak<GameDuplicateExit> panel = openWindowAs<GameDuplicateExit>(WindowId::duplicateExit);
    push(msg::teamInfo, runWithGoods(5));
    // Five goods need a second page. The next reply has a single one, and the cell count of 1
    // shows that the old cells were removed and not added to.
    EXPECT_EQ(panel->goods()->pageCount(), 2);
    EXPECT_TRUE(showsText("幽灵洞穴"));
    push(msg::teamInfo, runWithGoods(1));
    EXPECT_EQ(panel->exitInfo()->goods.size(), 1u);
    EXPECT_EQ(panel->goods()->cellCount(), 1);

    tap(panel->goods()->cell(0));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&0&500&0")));
    GameGc::disappear();

    tap(panel->leaveButton());
    // The second tap falls within a second of the first and sends nothing. After 1.1 seconds the
    // button works again, so a leave request that had no effect can be repeated.
    tap(panel->leaveButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&0&0")));
    wait(1.1f);
    tap(panel->leaveButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&0&0")));
}

TEST_F(DungeonWindowsTest, TheDungeonsNameStaysOnTheFaceOfItsPlate) {
    Weak<GameDuplicateExit> panel = openWindowAs<GameDuplicateExit>(WindowId::duplicateExit);
    ASSERT_NE(panel->titlePlate(), nullptr);
    const Rect plate = panel->titlePlate()->worldBounds();
    // A short name, one with Latin letters and one of thirteen characters go to the same open
    // panel, so the title has to be fitted anew for each reply.
    for (const std::string_view name : {"幽灵洞穴", "世界BOSS", "落霞原深处的远古魔龙巢穴"}) {
        Fields run = Fields().str(name).i16(0).i16(1).i8(0).i8(1).str("魔龙").i32(0).i32(0).i8(0);
        push(msg::teamInfo, run);
        ASSERT_TRUE(showsText(name));
        const Rect title = panel->title()->worldBounds();
        // The plate's rim and pointed ends take about its height on each side.
        EXPECT_GE(title.left(), plate.left() + plate.size.height - 0.5f) << name;
        EXPECT_LE(title.right(), plate.right() - plate.size.height + 0.5f) << name;
        // The middle is checked besides the edges, since a short name could keep clear of both
        // ends and still stand to one side.
        EXPECT_NEAR(title.center().x, plate.center().x, 0.5f) << name;
        EXPECT_NEAR(title.center().y, plate.center().y, 1.5f) << name;
    }
    screenshot("dungeon-exit-long-name");
}

TEST_F(DungeonWindowsTest, ARunAloneShowsItsClearsAndLeavesTheOtherRanksBlank) {
    gotoDuplicateScore();
    push(msg::dungeonStatistics, singleResult(125, {"云游"}));
    // 125 seconds are 2 * 60 + 5, shown once as a clock and once in words. A rank without a clear
    // must stay blank and not read as a time of zero.
    EXPECT_TRUE(showsText("02:05"));
    EXPECT_TRUE(showsText("获通关用时02分05秒"));
    EXPECT_FALSE(showsText("获通关用时00分00秒"));
    const std::vector<Node*> rows = findNode<GameDuplicateScore>()->leftRows();
    ASSERT_EQ(rows.size(), 3u);
    // The list's header stays readable above the rows.
    const Node* list = rows.front()->parent();
    for (const auto& child : list->children()) {
        // Rows carry tags from 0 up; a negative tag marks the other children, among them the
        // header.
        if (child->tag() >= 0) continue;
        for (const Node* row : rows) {
            const Rect overlap = child->worldBounds().intersection(row->worldBounds());
            // An overlap less than one unit wide or high passes, so edges that just meet through
            // rounding do not count as covering.
            EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1) << "a row covers the header";
        }
        EXPECT_GE(rows.back()->worldBounds().bottom(), list->worldBounds().bottom());
    }
    screenshot("dungeon-result-alone");

    // A second account replaces the first.
    push(msg::dungeonStatistics, singleResult(61, {"云游", "铁山"}));
    // Two heroes now fill the list, yet it keeps its three rows, the third left blank.
    auto* window = findNode<GameDuplicateScore>();
    EXPECT_EQ(window->singleSummary()->heroes.size(), 2u);
    EXPECT_EQ(window->leftRows().size(), 3u);
    EXPECT_FALSE(showsText("02:05"));
}

TEST_F(DungeonWindowsTest, TwoChestsOpenAtMostAndTheOpenedOneTakesNoSecondTap) {
    gotoDuplicateScore();
    push(msg::dungeonStatistics, teamResult(2));
    auto* window = findNode<GameDuplicateScore>();
    GameTableView& chests = *window->chests();

    tap(chests.child(1));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::dungeonLottery)));
    // A reply of 0 refuses the chest and leaves it closed, so the next tap asks again. After a 1
    // the same chest ignores taps.
    push(msg::dungeonLottery, Fields().i8(0));
    tap(chests.child(1));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::dungeonLottery))) << "a refused chest may be asked for again";
    push(msg::dungeonLottery, Fields().i8(1));
    EXPECT_EQ(window->openCount(), 1);
    tap(chests.child(1));
    EXPECT_THAT(takeSent(), IsEmpty());

    tap(chests.child(3));
    push(msg::dungeonLottery, Fields().i8(1));
    // Discards the request of the second chest, so the check after the third tap sees that tap
    // alone.
    takeSent();
    EXPECT_EQ(window->openCount(), 2);
    tap(chests.child(0));
    EXPECT_THAT(takeSent(), IsEmpty());
    // The shaking is an action on the chest's inner node, so a count of 0 means it has ended.
    EXPECT_EQ(chests.child(0)->child(0)->actionCount(), 0u) << "the closed chests stop shaking";
}

TEST_F(DungeonWindowsTest, CharmGoesToOneMemberWithTheGradeAndThenNoMore) {
    gotoDuplicateScore();
    push(msg::dungeonStatistics, teamResult(2));
    auto* window = findNode<GameDuplicateScore>();
    const std::vector<Node*> rows = window->leftRows();
    ASSERT_EQ(rows.size(), 2u);
    // Child 5 of a row is its charm button. Row 1 belongs to member 9001, whose id leads the
    // command's arguments. Once the reply comes, the buttons of both rows are disabled, not just
    // the one tapped.
    tap(rows[1]->child(5));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11207&9001&2&2&0")));
    push(msg::addCharm, Fields().i32(0).i32(0));
    for (Node* row : rows) EXPECT_TRUE(row->childAs<SkButton>(5)->disabled());

    tap(findNode<WindowFrame>(window)->closeButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::dungeonClear)));
    EXPECT_EQ(findNode<GameDuplicateScore>(), nullptr);
}

/// The exit panel on each screen that the game is played on.
class ExitPanelScreens : public StandInWorldTest, public testing::WithParamInterface<Size> {
protected:
    // Sets the surface size for the engine from the test parameter, so the panel is laid out for
    // that screen.
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

TEST_P(ExitPanelScreens, EachHeadingKeepsClearOfTheDividersAndLinesAroundIt) {
    Weak<GameDuplicateExit> panel = openWindowAs<GameDuplicateExit>(WindowId::duplicateExit);
    push(msg::teamInfo, runWithGoods(2));
    const std::vector<Sprite*> dividers = findSprites("npic/npic_1062", panel.get());
    ASSERT_EQ(dividers.size(), 2u);
    Sprite* gains = findSprite("npic/npic_1710", panel.get());
    Sprite* goods = findSprite("npic/npic_1712", panel.get());
    Node* progress = findText("BOSS：石魔像", panel.get());
    ASSERT_NE(gains, nullptr);
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(progress, nullptr);
    // The search promises no order for the two dividers, so the one whose top edge is higher is
    // taken. World y grows upwards, which is why a gap below is a bottom minus a top.
    const Rect upper = dividers[0]->worldBounds().top() > dividers[1]->worldBounds().top() ? dividers[0]->worldBounds()
                                                                                           : dividers[1]->worldBounds();
    // The gains heading stands below the divider that closes the progress, with a gap the eye can see.
    EXPECT_GE(upper.bottom() - gains->worldBounds().top(), 2) << "the gains heading touches the divider above it";
    EXPECT_GE(progress->worldBounds().bottom() - upper.top(), 1) << "the progress runs into the divider";
    EXPECT_GE(gains->worldBounds().bottom() - goods->worldBounds().top(), 1) << "the two headings touch";
    // The size goes into the name, as in dungeon-exit-960x640, so the three screens do not write
    // over each other's picture.
    const std::string place = fmt::format("dungeon-exit-{}x{}", GetParam().width, GetParam().height);
    expectReadable(*this, *panel, place, screenshot(place));
}

INSTANTIATE_TEST_SUITE_P(Screens, ExitPanelScreens, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, and 960x640 keeps to that.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace nimbo
