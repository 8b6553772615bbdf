/*
 * Tests the daily schedule window, which asks the server for one kind of activity at a time.
 * Opening it or choosing a tab or a kind sends a request, and the view helper builds the reply
 * with the kind in front, which the window compares with the kind it is showing. On the first tab
 * the kind is the icon's index plus 1, on the second the index plus 21. The go button of a row
 * sends the activity's id.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "rewards/dailyschedule/GameDailySchedule.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// State 0 offers the way there, 1 is underway and 2 is over for the day. A limit of 0 means there
// is no progress to show.
struct Row {
    int id;
    std::string name;
    int done = 0;
    int limit = 3;
    int state = 0;
};

Fields view(int kind, const std::vector<Row>& rows) {
    Fields fields = Fields().i8(kind).i8(static_cast<int64_t>(rows.size()));
    for (const Row& row : rows) {
        // The closing words are sent with every row whatever its state, so the window alone
        // decides when they appear.
        fields.i16(row.id).str(row.name).str("20:00").i8(row.done).i8(row.limit).i8(row.state).str("已完成");
    }
    return fields;
}

// One row for each state, in the order 0, 2, 1; the last also has no limit.
const std::vector<Row> firstKindRows{
    {101, "史莱姆讨伐", 1, 3, 0},
    {102, "村长答题", 3, 3, 2},
    {103, "灰狼巢穴", 0, 0, 1},
};

class DailyScheduleTest : public WindowTest<GameDailySchedule> {
protected:
    DailyScheduleTest() : WindowTest({.id = WindowId::dailySchedule}) {}
};

TEST_F(DailyScheduleTest, AsksForTheFirstKindAndListsItsActivitiesWithTheirWay) {
    GameDailySchedule& window = open();
    // Unlike a window filled by its opener, this one sends its own request on opening, for kind 1.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityView, "01")));
    EXPECT_EQ(awaitedReply(), msg::activityView);
    // Four empty rows until the reply.
    EXPECT_EQ(window.list()->list().rowCount(), 4);
    EXPECT_THAT(shownTexts(window.list()->list().row(0)), IsEmpty());
    EXPECT_FALSE(showsPicture("npic/npic_1062", window.row(0)));
    for (int kind = 0; kind < GameDailySchedule::firstTabKinds; ++kind) {
        EXPECT_TRUE(showsPicture("npic/daily_0_" + std::to_string(kind), window.kindIcon(kind))) << kind;
    }
    EXPECT_EQ(window.kindIcon(10), nullptr);
    EXPECT_TRUE(dynamic_cast<GoodsCell*>(window.kindIcon(0))->selected());

    push(msg::activityView, view(1, firstKindRows));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    ASSERT_EQ(window.list()->list().rowCount(), 3);
    EXPECT_THAT(shownTexts(window.row(0)), ElementsAre("史莱姆讨伐", "20:00", "1/3"));
    EXPECT_TRUE(showsPicture("npic/npic_2016", window.goButton(0)));
    // Over for the day: its words in the place of the button.
    EXPECT_THAT(shownTexts(window.row(1)), ElementsAre("村长答题", "20:00", "3/3", "已完成"));
    EXPECT_EQ(window.goButton(1), nullptr);
    // Without a limit no progress; underway it says go on.
    EXPECT_THAT(shownTexts(window.row(2)), ElementsAre("灰狼巢穴", "20:00"));
    EXPECT_TRUE(showsPicture("npic/npic_1881", window.goButton(2)));
    screenshot("daily-schedule");

    // The id of the third row, 103, goes out as 0067 in hex.
    tap(window.goButton(2));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityPath, "0067")));
    EXPECT_EQ(awaitedReply(), msg::activityPath);
}

TEST_F(DailyScheduleTest, EachKindIsAskedForOnceAndAReplyOfAnotherKindLeavesEmptyRows) {
    GameDailySchedule& window = open();
    push(msg::activityView, view(1, firstKindRows));
    takeSent();

    // Icon 3 stands for kind 4. A second tap on the kind already chosen sends nothing.
    tap(window.kindIcon(3));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityView, "04")));
    EXPECT_EQ(window.CurType(), 4);
    EXPECT_TRUE(dynamic_cast<GoodsCell*>(window.kindIcon(3))->selected());
    EXPECT_FALSE(dynamic_cast<GoodsCell*>(window.kindIcon(0))->selected());
    tap(window.kindIcon(3));
    EXPECT_THAT(takeSent(), IsEmpty());

    // The window now shows kind 4, so rows of kind 1 must not be listed under it. The four empty
    // rows that result do carry the npic_1062 picture, unlike those drawn before the first reply.
    push(msg::activityView, view(1, firstKindRows));
    ASSERT_EQ(window.list()->list().rowCount(), 4);
    EXPECT_THAT(shownTexts(window.row(0)), IsEmpty());
    EXPECT_TRUE(showsPicture("npic/npic_1062", window.row(0)));
}

TEST_F(DailyScheduleTest, TheSecondTabListsKindsTwentyOneToTwentyFiveEachWithItsButton) {
    GameDailySchedule& window = open();
    push(msg::activityView, view(1, firstKindRows));
    takeSent();
    tap(window.tabs()->item(1));
    // Index 0 on this tab is kind 21, or 15 in hex; further down, index 3 gives kind 24, or 18.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityView, "15")));
    EXPECT_EQ(window.CurSelType(), 1);
    // The pictures do not simply follow the index: the second and fifth icons use pictures named
    // for the first tab.
    for (const auto& [index, picture] : std::vector<std::pair<int, std::string>>{
             {0, "daily_1_0"}, {1, "daily_0_7"}, {2, "daily_1_2"}, {3, "daily_1_3"}, {4, "daily_0_5"}}) {
        EXPECT_TRUE(showsPicture(picture, window.kindIcon(index))) << index;
    }
    EXPECT_EQ(window.kindIcon(5), nullptr);

    // On this tab state 2 does not replace the button with words, and a limit of 3 shows no
    // progress: the first row has only its name and time.
    push(msg::activityView, view(21, {{2100, "周末擂台", 0, 3, 2}, {2101, "节日庆典", 1, 3, 0}}));
    EXPECT_THAT(shownTexts(window.row(0)), ElementsAre("周末擂台", "20:00"));
    EXPECT_NE(window.goButton(0), nullptr);
    EXPECT_NE(window.goButton(1), nullptr);
    screenshot("daily-schedule-second-tab");

    tap(window.kindIcon(3));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityView, "18")));
}

TEST_F(DailyScheduleTest, ARowScrolledOutOfViewTakesNoTap) {
    GameDailySchedule& window = open();
    std::vector<Row> rows;
    // Done, limit and state keep their defaults, so each of the eight rows has a go button; the
    // ids run from 100 to 107.
    for (int row = 0; row < 8; ++row) rows.push_back({100 + row, "活动" + std::to_string(row)});
    push(msg::activityView, view(1, rows));
    takeSent();
    // A visible indicator means the rows do not all fit. Without that the push below would scroll
    // nothing out of view.
    ASSERT_TRUE(window.list()->list().indicator()->visible());
    tap(window.goButton(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityPath, "0064")));
    // Takes down the overlay put up by the request just sent, before the list is pushed.
    GameGc::disappear();
    // The list's foot is the window's: pushed on to its last rows, its first lie above the view, under the calendar,
    // which takes the tap in their place.
    ScrollView& view = window.list()->list().view();
    pushList(&view, view.height());
    Node* hidden = firstHiddenInReach(
        0, 7, [&](int row) { return window.goButton(row); }, true);
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    // Looks only for the path request and not for an empty record, because whatever takes the tap
    // instead may send a request of its own.
    EXPECT_THAT(sentIds(), testing::Not(testing::Contains(msg::activityPath)));
}

}  // namespace
}  // namespace nimbo
