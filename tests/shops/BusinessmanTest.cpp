/*
 * Checks the travelling merchant's window, which trades with money on a ticket and not with the
 * player's purse. A pushed merchant view fills its three lists, its places and its countdown; the
 * count fields set how many a trade button buys or sells, and a pushed reply then replaces the
 * money and the carried goods. Most tests play the server by hand with such pushes, while the last
 * one trades with the sandbox. Counts and profits in the checks follow from the money and prices
 * in the encoded view.
 */
#include <gmock/gmock.h>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "engine/text/StripLabel.h"
#include "shops/businessman/GameBusinessman.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "windows/ScrollList.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using List = GameBusinessman::List;

// Sent in the view and expected back as the first argument of a trade.
constexpr int16_t merchant = 1057;

// The part that both the merchant's goods and the carried ones share. It ends with the price, and
// the caller adds what differs: a byte for the list it belongs to, or the merchant's own price for
// a carried one.
Fields goods(int32_t id, std::string_view name, int32_t count, int32_t price) {
    return Fields().i32(id).str(name).i16(0).i32(count).i16(520).i8(0).i8(0).i16(0).str("").i32(price);
}

/// One normal goods, one speciality goods that the merchant gives away, and what the player carries.
Fields view(int32_t money, int carriedRows = 1, int8_t viewOnly = 0) {
    // The numbers in the order of the checks: 2 of 5, the ticket's money, 30000, the ticket's
    // limit of 50000, and the seconds left, where 3661 reads 01:01:01.
    Fields fields = Fields().i16(merchant).i8(2).i8(5).i32(money).i32(30000).i32(50000).i32(3661);
    // Three places, each an id, a name and a heading. The id is what a tap on the link sends, 5
    // for the second.
    fields.i8(3).i32(1).str("村长").str("主城：").i32(5).str("药师").str("药铺：").i32(6).str("铁匠").str("铺子：");
    // The byte after each goods sorts it, 0 to the normal list and 1 to the speciality one. The
    // price of 0 makes the second a gift.
    fields.i8(2).add(goods(7001, "丝绸", 1, 120)).i8(0).add(goods(7011, "人参", 4, 0)).i8(1);
    fields.i8(carriedRows);
    // A carried goods cost 100 and would now fetch 90. Ids count up from 7003, so the rows stay
    // distinct.
    for (int row = 0; row < carriedRows; ++row) fields.add(goods(7003 + row, "瓷器", 3, 100)).i32(90);
    return fields.i8(viewOnly);
}

class BusinessmanTest : public WindowTest<GameBusinessman> {
protected:
    BusinessmanTest() : WindowTest({.id = WindowId::businessman}) {}

    // The window sends no request for its view when opened this way, so nothing has to be cleared
    // before the push.
    GameBusinessman& openByTheServer(const Fields& first = view(1200)) {
        GameBusinessman& window = open();
        push(msg::merchantView, first);
        return window;
    }

    // A row without a field gives a text that no count can equal, so the check fails with a
    // readable message instead of a crash.
    std::string fieldText(GameBusinessman& window, List list, int row) {
        EditBox* field = window.countField(list, row);
        return field ? field->text() : "(none)";
    }
};

// The starting counts come from the view: 1200 on the ticket at 120 apiece makes 10, and a carried
// goods starts with the full 3 that are held.
TEST_F(BusinessmanTest, ShowsTheTicketTheGoodsAndWhatEachCarriedOneWouldMake) {
    GameBusinessman& window = openByTheServer();
    EXPECT_TRUE(showsText("1200/50000", window.ticketLine()));
    EXPECT_TRUE(showsText("2/5", window.descriptionForm()));
    EXPECT_TRUE(showsText("30000", window.descriptionForm()));
    EXPECT_EQ(window.countdown()->text(), "01:01:01");
    // At first as many as the ticket pays for; a gift starts at none.
    EXPECT_EQ(fieldText(window, List::normal, 0), "10");
    EXPECT_EQ(fieldText(window, List::speciality, 0), "0");
    EXPECT_TRUE(showsText("人参", window.row(List::speciality, 0)));
    EXPECT_EQ(fieldText(window, List::carried, 0), "3");
    EXPECT_TRUE(showsText("90", window.row(List::carried, 0)));
    EXPECT_TRUE(showsText("100", window.row(List::carried, 0)));
    // The profit is worked out by the window, 90 less 100; the view does not send it.
    EXPECT_TRUE(showsText("-10", window.row(List::carried, 0)));
    ASSERT_EQ(window.positions()->children().size(), 3u);
    screenshot("merchant");

    // Two columns from the top; the third place starts the next line on the left.
    const Rect first = window.positions()->child(0)->worldBounds();
    const Rect third = window.positions()->child(2)->worldBounds();
    EXPECT_FLOAT_EQ(first.left(), third.left());
    // Heights grow upwards, so a smaller top means a lower line.
    EXPECT_LT(third.top(), first.bottom());

    // From 3661 seconds two go by, and 3659 reads 01:00:59.
    wait(2);
    EXPECT_EQ(window.countdown()->text(), "01:00:59");
}

TEST_F(BusinessmanTest, BuyingAndSellingSendTheMerchantTheGoodsAndTheCount) {
    GameBusinessman& window = openByTheServer();
    tap(window.tradeButton(List::normal, 0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11592&1057&7001&10"));
    // Clears the purchase from the record, so the next check can see that the gift's count of 0
    // sends nothing.
    takeSent();
    // Nothing goes for none.
    tap(window.tradeButton(List::speciality, 0));
    EXPECT_THAT(sentCommands(), IsEmpty());

    // The reply carries the money left and the whole carried list. 7003 is in it again, so the
    // list has to be replaced; adding to it would make three rows.
    push(msg::merchantBuy,
         Fields().i32(0).i8(2).add(goods(7003, "瓷器", 3, 100)).i32(90).add(goods(7001, "丝绸", 10, 120)).i32(150));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(showsText("0/50000", window.ticketLine()));
    EXPECT_EQ(window.table(List::carried)->rowCount(), 2);
    // The newly bought goods cost 120 and would fetch 150.
    EXPECT_TRUE(showsText("30", window.row(List::carried, 1)));
    // The ticket is empty, so the suggested count falls with it from 10 to 0.
    EXPECT_EQ(fieldText(window, List::normal, 0), "0");

    tap(window.tradeButton(List::carried, 0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11593&1057&7003&3"));
}

// The limits apply once the typing is finished, and they differ: a carried count is capped by what
// is held, while a count of the merchant's goods has a floor of 1.
TEST_F(BusinessmanTest, ACountFieldKeepsToWhatCanBeTraded) {
    GameBusinessman& window = openByTheServer();
    // More than is carried comes down to what is.
    tap(window.countField(List::carried, 0));
    // The backspace removes the 3, and the line break ends the entry.
    type("\b9\n");
    wait(0.5f);
    EXPECT_EQ(fieldText(window, List::carried, 0), "3");

    // None of a merchant's goods becomes one.
    tap(window.countField(List::normal, 0));
    // Two backspaces, as the field starts with the two digits of 10.
    type("\b\b0\n");
    wait(0.5f);
    EXPECT_EQ(fieldText(window, List::normal, 0), "1");
    // The corrected count is also the one that is sent, not just the one shown.
    tap(window.tradeButton(List::normal, 0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11592&1057&7001&1"));
}

TEST_F(BusinessmanTest, AViewOnlyMerchantHidesTheButtonsAndASecondViewReplacesTheFirst) {
    GameBusinessman& window = openByTheServer(view(1200, 1, 1));
    EXPECT_FALSE(window.tradeButton(List::normal, 0)->visible());
    EXPECT_FALSE(window.tradeButton(List::carried, 0)->visible());
    // Only the buttons go; the count fields stay in a view that allows no trade.
    EXPECT_NE(window.countField(List::normal, 0), nullptr);

    // The second view pays for 600 / 120 = 5. One normal row and three places afterwards show that
    // the lists are built anew and not added to.
    push(msg::merchantView, view(600, 2));
    EXPECT_EQ(window.table(List::normal)->rowCount(), 1);
    EXPECT_EQ(window.table(List::carried)->rowCount(), 2);
    EXPECT_EQ(window.positions()->children().size(), 3u);
    EXPECT_EQ(fieldText(window, List::normal, 0), "5");
    EXPECT_TRUE(window.tradeButton(List::normal, 0)->visible());

    // A view cut short is not taken.
    push(msg::merchantView, Fields().i16(merchant).i8(2).i8(5).i32(100));
    // The cut view brought 100, which pays for none at 120 apiece, so a field still at 5 shows
    // that not even its money was taken over.
    EXPECT_EQ(fieldText(window, List::normal, 0), "5");
}

TEST_F(BusinessmanTest, ACarriedRowOutOfViewTakesNoTap) {
    GameBusinessman& window = openByTheServer(view(1200, 4));
    // Below the list's foot lies the screen's: pushed on, the list brings its last row up to where a finger reaches.
    ScrollView& view = window.table(List::carried)->view();
    pushList(&view, view.height());
    int row = 0;
    // The search returns a button only, so the lambda notes the row it was last asked about; the
    // count field tapped below is looked up by that row.
    Node* hidden = firstHiddenInReach(0, 3, [&](int each) {
        row = each;
        return window.tradeButton(List::carried, each);
    });
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    tap(window.countField(List::carried, row));
    EXPECT_THAT(sentCommands(), IsEmpty());
    // A field sends nothing when tapped, so the empty record above would not reveal that it had
    // taken the tap.
    EXPECT_FALSE(window.countField(List::carried, row)->editing());
}

TEST_F(BusinessmanTest, APlacesLinkWalksThereAndTheRunButtonsCloseTheWindow) {
    GameBusinessman& window = openByTheServer();
    Node* link = window.positions()->child(1);
    ASSERT_NE(link, nullptr);
    // The tap goes to the name within the place, since the name is the link.
    tap(findText("药师", link));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapPath, Fields().i8(1).i32(5).i32(0))));
    // Answers the path request before the next button is tapped.
    push(msg::mapPath, Fields().i8(0));

    tap(window.runButton(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::merchantPost)));
    // The window is gone only after a step, so looking for it right after the tap would be too
    // early.
    step();
    EXPECT_EQ(findWindow(WindowId::businessman), nullptr);
    // Nothing holds the screen for a reply that no window waits for.
    EXPECT_EQ(awaitedReply(), std::nullopt);

    // A run button closes the window, so the second one needs a fresh window.
    GameBusinessman& again = openByTheServer();
    tap(again.runButton(1));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::merchantCancel)));
    step();
    EXPECT_EQ(findWindow(WindowId::businessman), nullptr);
}

TEST_F(BusinessmanTest, TheCountdownStopsAtNaught) {
    // Written out by hand for its 2 seconds left and its empty lists. The wait of 4 goes well past
    // the end, where the clock must neither turn negative nor send anything.
    GameBusinessman& window =
        openByTheServer(Fields().i16(merchant).i8(0).i8(5).i32(100).i32(0).i32(500).i32(2).i8(0).i8(0).i8(0).i8(0));
    wait(4);
    EXPECT_EQ(window.countdown()->text(), "00:00:00");
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(BusinessmanTest, ATradeWithTheSandboxMovesTheTicketsMoneyIntoCarriedGoods) {
    useSandbox();
    // The server opens it for what the control panel's icon asks; without a world the test opens it.
    auto* window = openWindowAs<GameBusinessman>(WindowId::businessman);
    GameApp::sendCommand(msg::merchantView, merchant, 1);
    settle();
    ASSERT_NE(window, nullptr);
    // Only compared with the money after the purchase, so the test does not depend on the
    // sandbox's prices.
    const int32_t before = window->money();
    tap(window->tradeButton(List::normal, 1));
    settle();
    EXPECT_LT(window->money(), before);
    // Makes sure that there is a row before its button is tapped.
    ASSERT_EQ(window->table(List::carried)->rowCount(), 1);
    // The field starts with the whole number held, so one sale empties the list.
    tap(window->tradeButton(List::carried, 0));
    settle();
    EXPECT_EQ(window->table(List::carried)->rowCount(), 0);
}

}  // namespace
}  // namespace nimbo
