/*
 * Pushes server messages into the achievement window, taps its panel and checks the rows, the
 * bonus bar and the request sent. A view sets which achievements are finished or taken, and the
 * panel lists those of the chosen group. Taking one sends its id and waits; the row and the bar
 * change when the reply arrives. In a view, state 1 means taken and 0 means finished but not yet
 * taken, while an achievement left out is unfinished.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "rewards/achievement/GameAchievement.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "windows/AchievementRow.h"
#include "windows/AchievementsPanel.h"
#include "windows/Gauge.h"
#include "windows/ScrollList.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The view of the pack's achievements: those listed with their states, the bonus of all, and no counters.
Fields achievementView(const std::vector<std::pair<int, int>>& states, int allHp) {
    // The count goes out as a single byte, ahead of an id and a state for each achievement.
    Fields fields = Fields().i8(static_cast<int64_t>(states.size()));
    for (const auto& [id, state] : states) fields.i16(id).i8(state);
    fields.i32(allHp).i32(0).i32(0).i32(0);
    // The zeros from here on still have to be sent in these widths, as they fill out the rest of
    // the message.
    for (int count = 0; count < 11; ++count) fields.i16(0);
    fields.i8(0).i8(0).i32(0).i8(0).i16(0).i8(0).i8(0).i8(0).i8(0);
    fields.i32(0).i16(0).i16(0).i16(0).i16(0).i32(0).i16(0).i16(0).i16(0).i16(0).i16(0).i8(0).i8(0);
    return fields.i8(0);
}

class AchievementWindowTest : public WindowTest<GameAchievement> {
protected:
    AchievementWindowTest() : WindowTest({.id = WindowId::achieve}) {}

    // Asks for each id from 30 down to 1 and keeps those that have a row, so the result runs from
    // high to low and an id above 30 is not looked for.
    static std::vector<int> listedIds(const AchievementsPanel& panel) {
        std::vector<int> ids;
        for (int id = 30; id > 0; --id) {
            if (panel.row(id)) ids.push_back(id);
        }
        return ids;
    }

    // The mark is the first child of the group's row. A group that isn't there, as under a folded
    // type, also gives false, so a test that means "there but unmarked" must check for the row
    // too.
    static bool marked(const AchievementsPanel& panel, int type, int group) {
        Node* row = panel.subCategory(type, group);
        return row && row->child(0) && row->child(0)->visible();
    }
};

TEST_F(AchievementWindowTest, ShowsTheFirstGroupOfTheFirstTypeAndTakesAFinishedAchievement) {
    GameAchievement& window = open();
    AchievementsPanel* panel = window.panel();
    EXPECT_EQ(panel->types().rowCount(), 6);
    EXPECT_EQ(panel->takeAllButton(), nullptr) << "the window takes them one by one";
    EXPECT_TRUE(showsText("0/100", &panel->bar()));

    push(msg::achievementView, achievementView({{1, 1}, {5, 0}}, 500));
    panel = window.panel();
    EXPECT_EQ(panel->shown().functiontype, 10);
    EXPECT_TRUE(marked(*panel, 0, 10));
    EXPECT_THAT(listedIds(*panel), ElementsAre(4, 3, 2, 1)) << "the highest id on top";
    // Achievement 1 is taken and has no button, while 2 is missing from the view and has one that
    // is disabled.
    EXPECT_EQ(panel->row(1)->takeButton(), nullptr);
    EXPECT_TRUE(panel->row(2)->takeButton()->disabled());
    // Only taken achievements count: 10 from the first, and nothing yet from 5, which is merely
    // finished.
    EXPECT_TRUE(showsText("10/500", &panel->bar()));
    // The sheet's counts of what is ready are not the window's.
    EXPECT_FALSE(showsText("1", panel->foldButton(0)->parent()));
    screenshot("achievement-window");

    tap(panel->subCategory(0, 30));
    EXPECT_FALSE(marked(*panel, 0, 10));
    EXPECT_TRUE(marked(*panel, 0, 30));
    EXPECT_THAT(listedIds(*panel), ElementsAre(7, 6, 5));
    SkButton* take = panel->row(5)->takeButton();
    ASSERT_NE(take, nullptr);
    ASSERT_FALSE(take->disabled());
    tap(take);
    // The id 5 as two bytes in hexadecimal.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::achievementGet, "0005")));
    EXPECT_EQ(awaitedReply(), msg::achievementGet);
    push(msg::achievementGet, Fields().i16(5));
    EXPECT_EQ(panel->row(5)->takeButton(), nullptr);
    EXPECT_TRUE(showsPicture("npic/npic_1609", panel->row(5)));
    // The bonus of 5 adds 10 to the earlier 10, and 20 of 500 is 4 percent.
    EXPECT_EQ(panel->bar().percent(), 4);
    EXPECT_TRUE(showsText("20/500", &panel->bar()));
    screenshot("achievement-window-taken");
    push(msg::achievementGet, Fields().i16(5));
    EXPECT_TRUE(showsText("20/500", &panel->bar())) << "a repeated word adds the bonus once";
}

TEST_F(AchievementWindowTest, FoldingATypeLetsItsChoiceGoWhileTheListStays) {
    GameAchievement& window = open();
    push(msg::achievementView, achievementView({{5, 0}}, 500));
    AchievementsPanel* panel = window.panel();
    tap(panel->foldButton(0));
    EXPECT_EQ(panel->subCategory(0, 10), nullptr);
    // The choice is gone, but the rows of the group last shown remain.
    EXPECT_THAT(listedIds(*panel), ElementsAre(4, 3, 2, 1));
    tap(panel->foldButton(0));
    ASSERT_NE(panel->subCategory(0, 10), nullptr);
    EXPECT_FALSE(marked(*panel, 0, 10)) << "unfolded again, no group is marked";
    EXPECT_EQ(panel->focus().functiontype, AchievementFocus::none);
    screenshot("achievement-window-folded");

    // With the first type folded, the second's groups come into view.
    tap(panel->foldButton(0));
    tap(panel->subCategory(1, 100));
    EXPECT_THAT(listedIds(*panel), ElementsAre(15, 14));
}

TEST_F(AchievementWindowTest, ASecondViewReplacesTheFirstAndADivisorOfNoneLeavesTheBarEmpty) {
    GameAchievement& window = open();
    push(msg::achievementView, achievementView({{1, 1}}, 500));
    push(msg::achievementView, achievementView({{1, 1}, {2, 1}}, 0));
    // 10 from the first achievement and 15 from the second. Had the second view been added to the
    // first, achievement 1 would count twice and give 35.
    EXPECT_EQ(window.model().curHpAdded(), 25);
    // The total is 0, so there is nothing to divide the 25 by, and the bar stays at 0.
    EXPECT_EQ(window.panel()->bar().percent(), 0);
    EXPECT_EQ(window.panel()->row(2)->takeButton(), nullptr);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

}  // namespace
}  // namespace nimbo
