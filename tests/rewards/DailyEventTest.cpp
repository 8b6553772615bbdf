/*
 * Tests the daily activeness window, which has an overview with a bar and five gift boxes and
 * three further tabs of lists. The dailyView helper writes the single reply that feeds all four
 * tabs, so switching tabs sends nothing and redraws from the summary already held. A view always
 * brings the window back to the overview. Taking a gift and following a link each send a request
 * and wait for its reply, which the tests push before they go on.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "rewards/dailyevent/GameDailyEvent.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// State 0 is not yet reached, 1 is ready to take and 2 is taken. The id is what the window sends
// to claim the gift; goods is the id of the item inside.
struct Gift {
    int id;
    int goods;
    int count;
    int state;
};

/// The day at `value` of `most`, with four gift boxes and two rows in each list; `rows` makes more of each.
Fields dailyView(int value, int most, const std::vector<Gift>& gifts, int rows = 2) {
    Fields fields = Fields().i16(value).i16(most).i8(rows);
    // Row 1 has progress 1 of 3 and is worth 10, which the list shows as 活动1, 10 and 1/3.
    for (int row = 0; row < rows; ++row) fields.i16(row).str("活动" + std::to_string(row)).i8(10).i8(row).i8(3);
    fields.i8(static_cast<int64_t>(gifts.size()));
    for (const Gift& gift : gifts) {
        fields.i16(gift.id).str(std::to_string(gift.id) + "活跃");
        writeGoods(fields, {.id = gift.goods, .name = "礼包", .count = gift.count, .icon = 501, .quality = 3});
        fields.i8(gift.state);
    }
    // The two lists share one layout and are written one after the other, for tabs 1 and 2. Their
    // link targets start at 900, so row 1 leads to 901, or 385 in hex.
    for (const char* kind : {"任务", "副本"}) {
        fields.i8(rows);
        for (int row = 0; row < rows; ++row) {
            fields.i16(row)
                .str(kind + std::to_string(row))
                .i8(1)
                .i8(5)
                .i8(20)
                .i32(900 + row)
                .str("前往" + std::to_string(row));
        }
    }
    // This last list sends the time before the points, while the row shows the points first: 15,
    // then 全天. It has no progress, and its targets start at 800, so row 1 leads to 801, or 321 in
    // hex.
    fields.i8(rows);
    for (int row = 0; row < rows; ++row) {
        fields.i16(row).str("活动" + std::to_string(row)).str("全天").i8(15).i32(800 + row).str("去看看");
    }
    return fields;
}

// One gift for each state, plus a second unreached one. The window has five boxes, so the last
// stays without a gift.
const std::vector<Gift> fourGifts{{20, 501, 1, 2}, {40, 502, 2, 1}, {60, 503, 1, 0}, {80, 504, 3, 0}};

class DailyEventTest : public WindowTest<GameDailyEvent> {
protected:
    DailyEventTest() : WindowTest({.id = WindowId::dailyEvent}) {}
};

TEST_F(DailyEventTest, ShowsTheBarAndFiveBoxesAndTakesTheOneThatIsReady) {
    GameDailyEvent& window = open();
    EXPECT_THAT(takeSent(), IsEmpty()) << "its opener asks for the view";
    push(msg::activityView, dailyView(30, 100, fourGifts));
    ASSERT_NE(window.bar(), nullptr);
    EXPECT_EQ(window.bar()->percent(), 30);
    EXPECT_TRUE(showsText("30/100", window.bar()));
    // Taken, ready, and two not yet reached; the fifth box is empty.
    EXPECT_TRUE(window.receiveButton(0)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1656", window.receiveButton(0)));
    EXPECT_FALSE(window.receiveButton(1)->disabled());
    EXPECT_TRUE(window.receiveButton(2)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1654", window.receiveButton(2)));
    EXPECT_TRUE(showsText("40活跃", window.giftBox(1)));
    EXPECT_THAT(shownTexts(window.giftIcon(0)), IsEmpty()) << "a count of 1 shows no number";
    EXPECT_TRUE(showsText("2", window.giftIcon(1)));
    EXPECT_THAT(shownTexts(window.giftBox(4)), IsEmpty());
    EXPECT_TRUE(window.receiveButton(4)->disabled());
    EXPECT_FALSE(showsPicture("props", window.giftIcon(4)));
    ASSERT_EQ(window.list()->list().rowCount(), 2);
    EXPECT_THAT(shownTexts(window.row(1)), ElementsAre("活动1", "10", "1/3"));
    screenshot("daily-event");

    // The fifth box holds no goods, so there is nothing to show details of.
    tap(window.giftIcon(4));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(window.giftIcon(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&502&0"));
    push(msg::itemView, Fields().i8(0));
    takeSent();

    tap(window.receiveButton(1));
    // The claim carries the gift's id and not its box index: 40 is 0028 in hex.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::activityGiftGet, "0028")));
    EXPECT_EQ(awaitedReply(), msg::activityGiftGet);
    // The reply is a single byte, 0 for a refusal and 1 for success, and names no gift. Which box
    // to mark as taken must therefore come from the window's own state.
    push(msg::activityGiftGet, Fields().i8(0));
    EXPECT_FALSE(window.receiveButton(1)->disabled()) << "a refusal changes nothing";
    EXPECT_EQ(awaitedReply(), std::nullopt);
    // The button is still enabled after the refusal, so the same gift can be claimed again.
    tap(window.receiveButton(1));
    push(msg::activityGiftGet, Fields().i8(1));
    EXPECT_TRUE(window.receiveButton(1)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1656", window.receiveButton(1)));
    EXPECT_EQ(window.summary()->Gifts[1].State, DailyGiftGoods::taken);
    screenshot("daily-event-taken");
}

TEST_F(DailyEventTest, TheOtherTabsListFromTheSameViewAndTheirLinksWalkTheRole) {
    GameDailyEvent& window = open();
    push(msg::activityView, dailyView(30, 100, fourGifts));
    struct Case {
        int tab;
        std::vector<std::string> row;
        std::string link;
    };
    // Each case gives the tab, the texts of its second row and the map request behind that row's
    // link.
    for (const Case& c : std::vector<Case>{{1, {"任务1", "1/5", "20", "前往1"}, "01 00000385 00000000"},
                                           {2, {"副本1", "1/5", "20", "前往1"}, "01 00000385 00000000"},
                                           {3, {"活动1", "15", "全天", "去看看"}, "01 00000321 00000000"}}) {
        tap(window.tabs()->item(c.tab));
        EXPECT_THAT(takeSent(), IsEmpty()) << c.tab;
        EXPECT_EQ(window.shownTab(), c.tab);
        // The bar belongs to the overview and must be gone on the other tabs; bar() then gives
        // null.
        EXPECT_EQ(window.bar(), nullptr);
        ASSERT_EQ(window.list()->list().rowCount(), 2) << c.tab;
        EXPECT_THAT(shownTexts(window.row(1)), ElementsAreArray(c.row)) << c.tab;
        screenshot("daily-event-tab" + std::to_string(c.tab));
        tap(window.link(1));
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapPath, c.link))) << c.tab;
        EXPECT_EQ(awaitedReply(), msg::mapPath);
        // Ends the wait for the map reply before the next tab is tapped.
        push(msg::mapPath, Fields().i8(0));
    }
}

TEST_F(DailyEventTest, BeforeTheViewAndForADayWithoutAMostTheBarStaysEmpty) {
    GameDailyEvent& window = open();
    EXPECT_EQ(window.bar(), nullptr) << "nothing is drawn before the view";
    // Leaving the overview and coming back draws it even without a view, with an empty bar and no
    // box to take.
    tap(window.tabs()->item(1));
    tap(window.tabs()->item(0));
    ASSERT_NE(window.bar(), nullptr);
    EXPECT_EQ(window.bar()->percent(), 0);
    for (int box = 0; box < GameDailyEvent::giftBoxes; ++box) EXPECT_TRUE(window.receiveButton(box)->disabled());

    // With a most of 0 the percentage stays 0 instead of dividing by it, while the text still
    // shows both numbers as sent.
    push(msg::activityView, dailyView(30, 0, {}));
    EXPECT_EQ(window.bar()->percent(), 0);
    EXPECT_TRUE(showsText("30/0", window.bar()));
}

TEST_F(DailyEventTest, ASecondViewReplacesTheFirstOnTheOverview) {
    GameDailyEvent& window = open();
    push(msg::activityView, dailyView(30, 100, fourGifts));
    tap(window.tabs()->item(2));
    // Sent while tab 2 is open. Three rows in place of two tell replacing from appending, which
    // would give five.
    push(msg::activityView, dailyView(50, 100, fourGifts, 3));
    EXPECT_EQ(window.shownTab(), 0);
    EXPECT_EQ(window.summary()->Activities.size(), 3u);
    EXPECT_EQ(window.list()->list().rowCount(), 3);
    EXPECT_EQ(window.bar()->percent(), 50);
    tap(window.tabs()->item(3));
    EXPECT_EQ(window.list()->list().rowCount(), 3);
}

TEST_F(DailyEventTest, AGiftCountsUpTo255) {
    GameDailyEvent& window = open();
    // 255 is the largest value of an unsigned byte; taken as a signed one it would come out as -1.
    push(msg::activityView, dailyView(30, 100, {{20, 501, 255, 1}}));
    EXPECT_EQ(window.summary()->Gifts.at(0).goods.count, 255u);
    EXPECT_TRUE(showsText("255", window.giftIcon(0)));
}

}  // namespace
}  // namespace nimbo
