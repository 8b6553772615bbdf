/*
 * Checks the seven-day gift box against the views a server could send it. A message to the world
 * raises the box, a pushed view fills the strip of days and the table of gifts, and a tap on a day
 * switches the table and the heading to it. The button for taking depends on both the day shown
 * and the view's flag, so the tests change the two separately. Days count from 0 in the view and
 * in the checks, but from 1 in the heading.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/StripLabel.h"
#include "rewards/sevenday/GameSevenDayGiftBox.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Seven days of which the third is today: silver and an item on each, and a third gift on the last.
Fields streak(int8_t today, bool canReceive, int dayCount = 7) {
    // today counts from 0, so 2 is the third day. It is not tied to dayCount, which lets a test
    // name a day the view does not hold.
    Fields fields = Fields().i8(today).i8(canReceive ? 1 : 0).i8(dayCount);
    for (int day = 0; day < dayCount; ++day) {
        const int gifts = day == 6 ? 3 : 2;
        fields.i32(381 + day).str("第" + std::to_string(day + 1) + "天").i8(gifts);
        // Silver has its amount in the id field: 500 + 100 * day gives 700 on the third day, the
        // text the cell must show.
        writeGoods(fields, {.kind = CommonGoodsInfo::silverKind, .id = 500 + 100 * day},
                   goodsLayouts::kindedFrameFirst);
        writeGoods(fields, {.id = 7001 + day, .icon = 380 + day}, goodsLayouts::kindedFrameFirst);
        if (gifts == 3)
            writeGoods(fields, {.kind = CommonGoodsInfo::goldKind, .id = 50}, goodsLayouts::kindedFrameFirst);
    }
    return fields;
}

class SevenDayGiftTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
    }

    // The message pushed here makes the world put the box up under its seven-day holder, where it
    // is then looked up. What was sent on the way is dropped, so a test goes on with an empty
    // record.
    GameSevenDayGiftBox& open() {
        push(1100, Fields().i16(21));
        auto* holder = worldChild(WorldChild::sevenDayGift);
        EXPECT_NE(holder, nullptr);
        auto* box = holder ? findNode<GameSevenDayGiftBox>(holder) : nullptr;
        EXPECT_NE(box, nullptr);
        takeSent();
        return *box;
    }

    // A stamp that does not exist and one that is hidden both count as not stamped.
    static bool stamped(GameSevenDayGiftBox& box, int day) {
        Node* stamp = box.dayCell(day)->child(5);
        return stamp && stamp->visible();
    }
};

TEST_F(SevenDayGiftTest, ShowsTheStreakWithTodaysGiftsAndTakesThem) {
    GameSevenDayGiftBox& box = open();
    // Before the view: placeholders, and nothing to take.
    EXPECT_TRUE(showsText("test", box.dayCell(0)));
    EXPECT_EQ(box.dayNumber()->text(), "7");
    EXPECT_EQ(box.giftTable()->children().size(), 3u);
    EXPECT_TRUE(box.receiveButton()->disabled());
    EXPECT_THAT(sent(msg::sevenDayGiftView), IsEmpty()) << "the box asks for nothing; the server sends its view";

    push(msg::sevenDayGiftView, streak(2, true));
    // With today at 2 and its gift waiting, days 0 and 1 are stamped and today is not. Once the
    // gift is taken today is stamped as well, which the next test checks with day <= 3.
    for (int day = 0; day < 7; ++day) EXPECT_EQ(stamped(box, day), day < 2) << "day " << day + 1;
    EXPECT_TRUE(showsPicture("npic_1843", box.dayCell(2)));
    EXPECT_TRUE(showsPicture("npic_1844", box.dayCell(1)));
    EXPECT_TRUE(showsPicture("npic_1842", box.dayCell(3)));
    EXPECT_TRUE(showsText("第3天", box.dayCell(2)));
    EXPECT_EQ(box.dayNumber()->text(), "3");
    EXPECT_EQ(box.shownDay(), 2);
    ASSERT_EQ(box.giftTable()->children().size(), 2u);
    // Silver shows its picture and its amount as its name; an item its own.
    EXPECT_TRUE(showsPicture("npic_1852", box.giftTable()->child(0)));
    EXPECT_TRUE(showsText("700", box.giftTable()->child(0)));
    EXPECT_TRUE(showsPicture("props/382", box.giftTable()->child(1)));
    EXPECT_TRUE(showsText("回春丹", box.giftTable()->child(1)));
    EXPECT_FALSE(box.receiveButton()->disabled());
    expectReadable(*this, box, "seven-day-gift", screenshot("seven-day-gift-today"));

    // Another day shows its gifts, and only today's can be taken.
    tap(box.dayCell(6));
    EXPECT_EQ(box.shownDay(), 6);
    EXPECT_EQ(box.dayNumber()->text(), "7") << "the heading names the day shown";
    EXPECT_EQ(box.giftTable()->children().size(), 3u);
    EXPECT_TRUE(showsPicture("npic_1851", box.giftTable()->child(2)));
    EXPECT_TRUE(box.receiveButton()->disabled());
    EXPECT_TRUE(showsPicture("npic_1843", box.dayCell(6)));
    EXPECT_TRUE(showsPicture("npic_1842", box.dayCell(2))) << "today gives up the mark";
    screenshot("seven-day-gift-other-day");
    tap(box.giftTable()->child(0));
    EXPECT_THAT(sentCommands(), IsEmpty()) << "a gift has no details here";
    tap(box.dayCell(3));
    EXPECT_EQ(box.dayNumber()->text(), "4");
    tap(box.dayCell(2));
    EXPECT_EQ(box.dayNumber()->text(), "3");
    EXPECT_FALSE(box.receiveButton()->disabled());

    takeSent();
    tap(box.receiveButton());
    EXPECT_EQ(sent(msg::sevenDayGiftGet).size(), 1u);
    // No result is pushed: the tap alone closes the box, after a short time.
    wait(0.3f);
    EXPECT_EQ(worldChild(WorldChild::sevenDayGift), nullptr);
}

TEST_F(SevenDayGiftTest, WhenTodaysGiftIsTakenTodayIsStampedAndTheBoxCanBeLeft) {
    // Both ways out run through the same steps. Each round ends with the box gone, so the next
    // open has a new one to find.
    for (const bool byCross : {true, false}) {
        GameSevenDayGiftBox& box = open();
        push(msg::sevenDayGiftView, streak(3, false));
        EXPECT_TRUE(box.receiveButton()->disabled());
        for (int day = 0; day < 7; ++day) EXPECT_EQ(stamped(box, day), day <= 3) << "day " << day + 1;
        tap(box.dayCell(4));
        tap(box.giftTable()->child(1));
        EXPECT_NE(worldChild(WorldChild::sevenDayGift), nullptr) << "taps on the panel keep it open";
        ASSERT_NE(box.closeButton(), nullptr);
        EXPECT_TRUE(box.panel()->worldBounds().intersects(box.closeButton()->worldBounds()));
        tap(byCross ? Spot(box.closeButton()) : Spot(Point{4, 4}));
        wait(0.3f);
        EXPECT_EQ(worldChild(WorldChild::sevenDayGift), nullptr) << (byCross ? "by its cross" : "beside it");
        EXPECT_THAT(sentIds(), testing::Not(testing::Contains(msg::sevenDayGiftGet)));
    }
}

TEST_F(SevenDayGiftTest, ASecondViewReplacesTheFirstAndAShortOneEnablesNothing) {
    GameSevenDayGiftBox& box = open();
    push(msg::sevenDayGiftView, streak(2, true));
    push(msg::sevenDayGiftView, streak(2, true));
    // The same view twice must leave seven days and two gifts, not fourteen and four.
    EXPECT_EQ(box.summary()->Days.size(), 7u);
    EXPECT_EQ(box.giftTable()->children().size(), 2u);

    // Three days, with today past them: the rest of the strip is empty, and there is nothing to take.
    push(msg::sevenDayGiftView, streak(4, true, 3));
    // Index 4 lies past the three days, so the flag alone must not enable the button. The strip
    // keeps its seven cells, and the gift table goes to three, as before the first view.
    EXPECT_EQ(box.dayTable()->children().size(), 7u);
    EXPECT_FALSE(showsText("test", box.dayCell(5)));
    EXPECT_EQ(box.giftTable()->children().size(), 3u);
    EXPECT_TRUE(box.receiveButton()->disabled());
    tap(box.dayCell(4));
    EXPECT_TRUE(box.receiveButton()->disabled());

    // A view cut short changes nothing.
    Fields cut = Fields().i8(1).i8(1).i8(7).i32(381).str("第1天").i8(2).i8(0);
    push(msg::sevenDayGiftView, cut);
    EXPECT_EQ(box.summary()->Days.size(), 3u);
}

TEST_F(SevenDayGiftTest, ADayPastTheSevenShowsNoNumberThatTheStripCannotDraw) {
    GameSevenDayGiftBox& box = open();
    push(msg::sevenDayGiftView, streak(6, true));
    EXPECT_EQ(box.dayNumber()->text(), "7");
    // The tenth day's "10" would lose its "0" and read as the first.
    push(msg::sevenDayGiftView, streak(9, true));
    EXPECT_EQ(box.dayNumber()->text(), "");
    // Index 9 is not among the seven days sent, so the flag finds no gift to take.
    EXPECT_TRUE(box.receiveButton()->disabled());
}

TEST_F(SevenDayGiftTest, AResultClosesTheBoxOnlyWhenTheGiftWasGiven) {
    push(1100, Fields().i16(21));
    push(msg::sevenDayGiftView, streak(0, true));
    push(msg::sevenDayGiftGet, Fields().i8(0));
    EXPECT_NE(worldChild(WorldChild::sevenDayGift), nullptr);
    push(msg::sevenDayGiftGet, Fields().i8(1));
    wait(0.3f);
    EXPECT_EQ(worldChild(WorldChild::sevenDayGift), nullptr);
}

}  // namespace
}  // namespace nimbo
