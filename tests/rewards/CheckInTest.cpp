/*
 * Drives the check-in window with hand-built server replies and checks what it draws and what it
 * sends back. The month helper builds the full view reply and signedState the shorter one that
 * follows a sign-in or a re-sign; a typical test opens the window, pushes a view, then taps and
 * pushes a state. Both helpers write their fields in wire order, so a field added or moved shifts
 * the reading of everything after it. Taps are checked through the record of what was sent, which
 * takeSent empties, and through the reply the window is waiting for.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/checkin/GameCheckIn.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The reply is pushed under this id, while the text command sent for the same action carries
// 11493.
constexpr int reSign = 1493;

Fields& item(Fields& fields, int id, std::string_view name, int count) {
    return writeGoods(fields, {.id = id, .name = name, .count = count}, goodsLayouts::kindedWithCount);
}

// The amount travels in the id field and no count is set, so a currency of 500 is written as kind
// 0 with id 500.
Fields& currency(Fields& fields, int kind, int amount) {
    return writeGoods(fields, {.kind = kind, .id = amount}, goodsLayouts::kindedWithCount);
}

// A gift is due after this many signed days. Its items are plain pairs of name and count, not
// goods records, so they carry no id or icon.
struct Gift {
    int days;
    std::string title;
    std::vector<std::pair<std::string, int>> items;
};

/// A month of 30 days that starts on the fourth day of the week.
Fields month(int signRow, int signedDays, std::vector<int> days, int currentGoods = 3,
             std::vector<Gift> gifts = {{7, "七日礼包", {{"银两", 100}, {"强化石", 5}}},
                                        {14, "半月礼包", {{"元宝", 20}}},
                                        {30, "全勤礼包", {{"神秘宝箱", 1}}}}) {
    // The third value from the left is a plain zero; the 30 is the length of the month and the
    // last 3 the weekday of day 1, counted from 0.
    Fields fields = Fields().i8(signRow).i8(signedDays).i8(0).i8(30).i8(3);
    fields.i8(static_cast<int64_t>(days.size()));
    for (int day : days) fields.i8(day);
    // The count covers the goods block, written first with day 0, as well as the gifts: three
    // gifts give 4.
    fields.i8(1 + static_cast<int64_t>(gifts.size()));
    fields.i8(0).i8(1).i8(currentGoods);
    for (int goods = 0; goods < currentGoods; ++goods) {
        // Slot 0 is an item, slot 1 a currency of 1 and later slots a currency of 500, so three
        // goods are enough to cover both a hidden and a shown amount.
        if (goods == 0) {
            item(fields, 501, "回春丹", 5);
        } else {
            currency(fields, 0, goods == 1 ? 1 : 500);
        }
    }
    // The 1 is the number of next month's goods, which end the first block; the gifts follow as
    // blocks of their own.
    item(fields.i8(1), 502, "大还丹", 2);
    for (const Gift& gift : gifts) {
        fields.i8(gift.days).i8(2).i8(1).str(gift.title).i8(static_cast<int64_t>(gift.items.size()));
        for (const auto& [name, count] : gift.items) fields.str(name).i8(count);
    }
    return fields;
}

// Carries no month length, weekday, goods or gifts, so the window must keep those from the view it
// already holds.
Fields signedState(int signRow, int signedDays, std::vector<int> days) {
    Fields fields = Fields().i8(signRow).i8(signedDays).i8(static_cast<int64_t>(days.size()));
    for (int day : days) fields.i8(day);
    return fields;
}

class CheckInTest : public WindowTest<GameCheckIn> {
protected:
    CheckInTest()
        : WindowTest(
              {.id = WindowId::checkin, .own = {.playerId = 7, .nickname = "云游", .level = 30, .vipLevel = 2}}) {}

    // Buttons are numbered from 1 but the result from 0, so sign row 2 is the middle element.
    static std::vector<bool> enabledRows(const GameCheckIn& window) {
        std::vector<bool> enabled;
        for (int row = 1; row <= GameCheckIn::signRows; ++row) enabled.push_back(!window.signButton(row)->disabled());
        return enabled;
    }
};

// Ten signed days of 30 give 33 percent and eleven give 36, both rounded down. At ten days the
// mark for 7 days has one picture, while those for 14 and 30 days, not yet reached, share another.
TEST_F(CheckInTest, SignsOnTheRowThatTheServerEnablesAndFollowsTheMonthOnTheBar) {
    GameCheckIn& window = open();
    EXPECT_THAT(enabledRows(window), ElementsAre(false, false, false));
    EXPECT_EQ(window.goodsTable(0)->children().size(), 9u);

    push(msg::signInView, month(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_THAT(enabledRows(window), ElementsAre(false, true, false));
    EXPECT_EQ(window.progress()->percent(), 33);
    EXPECT_TRUE(showsPicture("npic/npic_1259", window.giftMark(0)));
    EXPECT_TRUE(showsPicture("npic/npic_1253", window.giftMark(1)));
    EXPECT_TRUE(showsPicture("npic/npic_1253", window.giftMark(2)));
    EXPECT_LT(window.giftMark(0)->position().x, window.giftMark(1)->position().x);
    // The currency of amount 1 shows no number, that of 500 does.
    EXPECT_FALSE(showsText("1", window.goodsCell(0, 1)));
    EXPECT_TRUE(showsText("500", window.goodsCell(0, 2)));
    EXPECT_TRUE(showsPicture("props/540", window.goodsCell(1, 0)));
    screenshot("checkin-daily");

    tap(window.signButton(2));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::signInGet, "01 02")));
    EXPECT_EQ(awaitedReply(), msg::signInGet);
    // Row -1 turns all three buttons off, including the one just used, and the eleven days replace
    // the ten held before.
    push(msg::signInGet, signedState(-1, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_THAT(enabledRows(window), ElementsAre(false, false, false));
    EXPECT_EQ(window.progress()->percent(), 36);
    EXPECT_EQ(window.view()->sign.SignedDayList.size(), 11u);
}

TEST_F(CheckInTest, RowsOutsideOneToThreeChangeNoButton) {
    GameCheckIn& window = open();
    push(msg::signInView, month(1, 0, {}));
    // Row -1 is not among these values because it does have an effect: it disables the buttons.
    // These three must leave row 1 enabled, as the view set it.
    for (int row : {0, 4, 100}) {
        push(msg::signInGet, signedState(row, 0, {}));
        EXPECT_THAT(enabledRows(window), ElementsAre(true, false, false)) << row;
    }
}

// A day's tag is its slot in a grid of seven columns, counted from 0: day + first weekday - 1.
// With weekday 3, day 1 gets slot 3 and day 30 slot 32; days 5 and 26 get slots 7 and 28, both in
// the first column.
TEST_F(CheckInTest, TheCalendarShowsTheDaysFromTheFirstWeekdayAndReSigns) {
    GameCheckIn& window = open();
    push(msg::signInView, month(-1, 4, {1, 2, 2, 4}));
    window.tabs()->select(1);
    step();
    ASSERT_NE(window.dayCell(1), nullptr);
    EXPECT_EQ(window.dayCell(1)->tag(), 3);
    EXPECT_EQ(window.dayCell(30)->tag(), 32);
    EXPECT_EQ(window.dayCell(31), nullptr);
    // Day 1 in the fourth column of the top row, day 5 in the first column of the second.
    EXPECT_GT(window.dayCell(1)->position().x, window.dayCell(5)->position().x);
    EXPECT_LT(window.dayCell(5)->position().y, window.dayCell(1)->position().y);
    EXPECT_EQ(window.dayCell(5)->position().x, window.dayCell(26)->position().x);
    // Twice in the list, one mark.
    EXPECT_EQ(findSprites("npic/npic_1261", window.dayCell(2)).size(), 1u);
    EXPECT_FALSE(showsPicture("npic/npic_1261", window.dayCell(3)));
    screenshot("checkin-calendar");

    tap(window.reSignButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11493&0"));
    EXPECT_EQ(awaitedReply(), reSign);
    // The bar follows the signed count in the reply, not the length of its list: 5 of 30 is 16
    // percent, where the four listed days would give 13.
    push(reSign, signedState(-1, 5, {1, 2, 3, 4}));
    EXPECT_TRUE(showsPicture("npic/npic_1261", window.dayCell(3)));
    EXPECT_EQ(window.progress()->percent(), 16);

    // The daily tab comes back with the month's state.
    window.tabs()->select(0);
    step();
    EXPECT_THAT(enabledRows(window), ElementsAre(false, false, false));
    EXPECT_TRUE(showsPicture("props/540", window.goodsCell(0, 0)));
}

// The sizes are chosen so that appending would show: it would leave five goods, two for next
// month, four gifts and seven signed days in place of 2, 1, 1 and 4.
TEST_F(CheckInTest, ASecondViewReplacesTheFirst) {
    GameCheckIn& window = open();
    push(msg::signInView, month(1, 3, {1, 2, 3}, 3));
    push(msg::signInView, month(1, 4, {1, 2, 3, 4}, 2, {{30, "全勤礼包", {{"神秘宝箱", 1}}}}));
    EXPECT_EQ(window.view()->GoodsVtr.size(), 2u);
    EXPECT_EQ(window.view()->NextGoodsVtr.size(), 1u);
    EXPECT_EQ(window.view()->CheckInGiftVtr.size(), 1u);
    EXPECT_EQ(window.view()->sign.SignedDayList.size(), 4u);
    EXPECT_EQ(window.giftList()->rowCount(), 1);
    EXPECT_EQ(window.giftMark(1), nullptr);
}

TEST_F(CheckInTest, TheGiftListReadsFirstGiftOnTopAndTheLastAsFullAttendanceWhateverTheLength) {
    const CheckInGift week{.Days = 7, .Title = "七日礼包", .Items = {{"银两", 100}, {"强化石", 5}}};
    // Here the first item is joined to its count directly and the second with an x. The comparison
    // is exact down to the comma, which is ASCII after the day count and full-width after 全勤奖 in
    // the next case.
    EXPECT_EQ(describeGift(week, false), "累计7天,可得七日礼包,包含银两100,强化石x5");
    EXPECT_EQ(describeGift(week, true), "全勤奖，可得七日礼包,包含银两100,强化石x5");
    // The server's words are never taken for a template.
    EXPECT_EQ(describeGift({.Days = 1, .Title = "%s%d", .Items = {{"%n", 1}}}, false), "累计1天,可得%s%d,包含%n1");

    GameCheckIn& window = open();
    // The items come after the title in the row's text, so finding 元宝9 below proves that 1500
    // characters of title did not cut off the rest.
    const std::string longTitle(1500, 'a');
    push(msg::signInView, month(1, 0, {}, 1, {{7, "七日礼包", {{"银两", 100}}}, {30, longTitle, {{"元宝", 9}}}}));
    ASSERT_EQ(window.giftList()->rowCount(), 2);
    EXPECT_TRUE(showsText("累计7天", window.giftList()->row(0)));
    EXPECT_TRUE(showsText("全勤奖", window.giftList()->row(1)));
    EXPECT_GT(window.giftList()->row(0)->position().y, window.giftList()->row(1)->position().y);
    EXPECT_TRUE(showsText("元宝9", window.giftList()->row(1)));
}

TEST_F(CheckInTest, ListsStopAtTheEndOfTheReplyAndANegativeCountIsNoRows) {
    GameCheckIn& window = open();
    // Weekday 9 is out of range and is read as 0, and the list of signed days claims -3 entries.
    // Two blocks are announced, but the reply ends after the first, which still makes a valid view
    // with no gifts.
    Fields month = Fields().i8(1).i8(2).i8(0).i8(30).i8(9).i8(-3).i8(2).i8(0).i8(1).i8(2);
    item(month, 501, "回春丹", 5);
    currency(month, 1, 20);
    push(msg::signInView, Fields().raw(month.bytes()).i8(0));
    ASSERT_TRUE(window.view().has_value());
    EXPECT_THAT(window.view()->sign.SignedDayList, IsEmpty());
    EXPECT_EQ(window.view()->sign.FirstWeekday, 0);
    EXPECT_EQ(window.view()->GoodsVtr.size(), 2u);
    EXPECT_THAT(window.view()->NextGoodsVtr, IsEmpty());

    // A view cut short in the next month's goods changes nothing.
    GameGc::show(msg::signInView);
    // Announces two goods for next month but ends inside the first, after its name. The goods held
    // stay as they were, yet the wait for the reply still ends.
    push(msg::signInView, Fields().raw(month.bytes()).i8(2).i32(501).str("回春"));
    EXPECT_EQ(window.view()->GoodsVtr.size(), 2u);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(CheckInTest, RepliesBeforeTheViewOnlyTakeTheOverlayDown) {
    GameCheckIn& window = open();
    // The braces convert the message id to int, since a braced list in a range loop needs a single
    // element type.
    for (int id : {int{msg::signInGet}, reSign}) {
        // Puts up a wait for this id first, so that the check below can see the reply end it.
        GameGc::show(id);
        push(id, signedState(1, 5, {1}));
        EXPECT_FALSE(window.view().has_value());
        EXPECT_EQ(awaitedReply(), std::nullopt);
    }
    EXPECT_THAT(enabledRows(window), ElementsAre(false, false, false));
    // Without a view the bar stands at 100, so the five signed days in the replies have not
    // reached it.
    EXPECT_EQ(window.progress()->percent(), 100);
    window.tabs()->select(1);
    step();
    EXPECT_EQ(window.dayCell(1), nullptr);
}

TEST_F(CheckInTest, AMonthOfNoDaysLeavesTheBarAndAGiftPastTheMonthStaysOnIt) {
    GameCheckIn& window = open();
    // Three signed days in a month of length 0: there is nothing to divide by, so the bar keeps
    // the 100 it opened with.
    Fields empty = Fields().i8(1).i8(3).i8(0).i8(0).i8(0).i8(0).i8(0);
    push(msg::signInView, empty);
    EXPECT_EQ(window.progress()->percent(), 100);

    // 40 of 30 days would be 133 percent and is held at 100; the mark for day 60 is likewise kept
    // within the bar's width.
    push(msg::signInView, month(1, 40, {}, 1, {{60, "礼包", {{"银两", 1}}}}));
    EXPECT_EQ(window.progress()->percent(), 100);
    ASSERT_NE(window.giftMark(0), nullptr);
    EXPECT_LE(window.giftMark(0)->position().x, window.progress()->width());
}

// Selection is shared by this month's table (0) and next month's (1): picking a cell in one clears
// the cell picked in the other. An item also requests its details by id, here 502.
TEST_F(CheckInTest, AnItemCellIsSelectedAcrossBothTablesAndShowsItsDetails) {
    GameCheckIn& window = open();
    push(msg::signInView, month(1, 0, {}, 3));
    takeSent();
    tap(window.goodsCell(1, 0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&502&0"));
    EXPECT_EQ(awaitedReply(), msg::itemView);
    // Empties the record and removes the overlay, so that the next check sees only what the
    // currency cell sends.
    takeSent();
    GameGc::disappear();
    wait(0.4f);
    tap(window.goodsCell(0, 2));
    EXPECT_THAT(sentCommands(), IsEmpty()) << "a currency has no details";
    EXPECT_TRUE(dynamic_cast<GoodsCell*>(window.goodsCell(0, 2))->selected());
    EXPECT_FALSE(dynamic_cast<GoodsCell*>(window.goodsCell(1, 0))->selected());
    wait(0.4f);
    // Three goods fill cells 0 to 2, so cell 5 is empty; tapping it must neither send anything nor
    // move the selection.
    tap(window.goodsCell(0, 5));
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_TRUE(dynamic_cast<GoodsCell*>(window.goodsCell(0, 2))->selected());
}

// The view keeps all ten goods while the table stays at its nine cells, the same number it has
// before any reply.
TEST_F(CheckInTest, TenGoodsShowNine) {
    GameCheckIn& window = open();
    push(msg::signInView, month(1, 0, {}, 10));
    EXPECT_EQ(window.view()->GoodsVtr.size(), 10u);
    EXPECT_EQ(window.goodsTable(0)->children().size(), 9u);
}

}  // namespace
}  // namespace nimbo
