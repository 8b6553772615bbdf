/*
 * Checks the bank's window by what it shows and what it sends. A test writes its plans as rows,
 * encodes them as the server would and pushes them as a fund view; the window then builds its
 * options, buttons and deposit rows from that, and taps on these lead to commands which the test
 * compares. The first test needs no window and reads the same bytes straight into the plans. The
 * last one has the sandbox answer in place of the pushes, so it settles after a step that needs a
 * reply.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "shops/bank/GameBank.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One plan as a test writes it. The defaults describe a plan that is not deposited, so a row
// spells out its last three values only when the deposit is running.
struct PlanRow {
    int16_t id;
    // Decides the plan's name and where it is listed: kinds 0 and 1 have their deposit pages under
    // the first and second sub tab, while among the running deposits kind 1 stands alone and 0 and
    // 2 share a list.
    int8_t kind;
    int32_t amount;
    int8_t term;
    int8_t saved = 0;
    int8_t daysIn = 0;
    int32_t gain = 0;
};

// The calls follow the order in which the view is read back, so a field added or moved here shifts
// whatever comes after it.
Fields plan(const PlanRow& row) {
    return Fields()
        .i16(row.id)
        .str(row.kind == 0   ? "定期存款"
             : row.kind == 1 ? "活期存款"
                             : "新手礼金")
        .i8(row.kind)
        .i32(row.amount)
        .i32(0)
        .i8(row.term)
        .str("计划" + std::to_string(row.id))
        .i8(row.saved)
        .i8(row.daysIn)
        .i32(row.gain);
}

// The number of rows goes ahead of them in a single byte, which keeps a test's list short.
Fields view(const std::vector<PlanRow>& rows) {
    Fields fields = Fields().i8(static_cast<int64_t>(rows.size()));
    for (const PlanRow& row : rows) fields.add(plan(row));
    return fields;
}

/// Sent highest amount first. Sorting them swaps those of one amount: 13, 12, 15, 14.
const std::vector<PlanRow> plans{
    {15, 0, 500, 30},  {14, 0, 500, 7},  {13, 0, 100, 15},           {12, 0, 100, 7}, {23, 1, 1000, 30, 1, 4, 1150},
    {22, 1, 1000, 10}, {21, 1, 200, 10}, {31, 2, 100, 7, 1, 2, 200},
};

// Keeps the list's order, since the order is what the tests compare.
std::vector<int16_t> idsOf(const std::vector<WithdrawingInfo>& list) {
    std::vector<int16_t> ids;
    for (const WithdrawingInfo& plan : list) ids.push_back(plan.ID);
    return ids;
}

// The choices are places in the sorted kind, not ids. Kind 0 sorts to 13, 12, 15, 14, so its
// amounts 100 and 500 begin at places 0 and 2, and the terms that go with place 3 are those of the
// same amount, places 2 and 3.
TEST(FundPlansTest, SortsEachKindByAmountAndGroupsItsTerms) {
    BuffPacket packet(msg::fundView, bytesOf(view(plans).bytes()));
    FundPlans fund(FundView::read(packet).plans);
    EXPECT_THAT(idsOf(fund.ofKind(0)), ElementsAre(13, 12, 15, 14));
    EXPECT_THAT(fund.amountChoices(0), ElementsAre(0, 2));
    EXPECT_THAT(fund.termChoices(0, 3), ElementsAre(2, 3));
    EXPECT_THAT(idsOf(fund.ofKind(1)), ElementsAre(21, 22, 23));
    EXPECT_THAT(idsOf(fund.running({1})), ElementsAre(23));
    EXPECT_THAT(idsOf(fund.running({0, 2})), ElementsAre(31));
    EXPECT_TRUE(fund.ofKind(3).empty());
    EXPECT_TRUE(fund.amountChoices(3).empty());

    // Only a running deposit of the withdrawable kind can be withdrawn.
    EXPECT_FALSE(fund.withdrawn(31));
    // An id that is in no plan is refused just like one of the wrong kind.
    EXPECT_FALSE(fund.withdrawn(99));
    // This call changes the plans: 23 stops running, so the checks that count on it must come
    // before.
    EXPECT_TRUE(fund.withdrawn(23));
    EXPECT_TRUE(fund.running({1}).empty());
}

class BankTest : public WindowTest<GameBank> {
protected:
    BankTest() : WindowTest({.id = WindowId::bank, .opening = Opening::asPlayer}) {}

    // Takes the window's own request off the record before the view is pushed, so a test's later
    // look at the sent commands finds only what its taps caused.
    GameBank& openBank(const std::vector<PlanRow>& rows = plans) {
        GameBank& bank = open();
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::fundView)));
        push(msg::fundView, view(rows));
        return bank;
    }

    /// The option of that plan, by the plan's place in its kind.
    static Node* option(GameTableView* table, int plan) { return table ? table->child(plan) : nullptr; }
};

// An option is looked up by its plan's place in the sorted kind, and keeps that place when others
// go. With 500 chosen, the terms at 2 and 3 are there and the one at 0 is null.
TEST_F(BankTest, TheTermsFollowTheAmountAndTheDepositTakesTheTickedPlan) {
    GameBank& bank = openBank();
    ASSERT_NE(bank.amounts(), nullptr);
    EXPECT_TRUE(showsText("100金币", option(bank.amounts(), 0)));
    EXPECT_TRUE(showsText("500金币", option(bank.amounts(), 2)));
    // The two pictures tell a ticked option from an unticked one; they change places after the tap
    // on the other amount.
    EXPECT_TRUE(showsPicture("npic/npic_1041", option(bank.amounts(), 0)));
    EXPECT_TRUE(showsPicture("npic/npic_1040", option(bank.amounts(), 2)));
    EXPECT_TRUE(showsText("15天", option(bank.terms(), 0)));
    EXPECT_TRUE(showsText("7天", option(bank.terms(), 1)));
    EXPECT_EQ(bank.chosenPlan(), 0);
    EXPECT_TRUE(showsText("计划13", bank.description()));
    screenshot("fund-deposit");

    tap(option(bank.amounts(), 2));
    EXPECT_TRUE(showsPicture("npic/npic_1041", option(bank.amounts(), 2)));
    EXPECT_TRUE(showsPicture("npic/npic_1040", option(bank.amounts(), 0)));
    EXPECT_EQ(option(bank.terms(), 0), nullptr);
    EXPECT_TRUE(showsText("30天", option(bank.terms(), 2)));
    EXPECT_TRUE(showsText("7天", option(bank.terms(), 3)));
    EXPECT_TRUE(showsPicture("npic/npic_1041", option(bank.terms(), 2)));
    // A new amount ticks the first of its terms by itself: place 2 is plan 15, without a tap on
    // it.
    EXPECT_TRUE(showsText("计划15", bank.description()));

    tap(option(bank.terms(), 3));
    EXPECT_TRUE(showsPicture("npic/npic_1040", option(bank.terms(), 2)));
    EXPECT_TRUE(showsText("计划14", bank.description()));
    ASSERT_NE(bank.depositButton(), nullptr);
    tap(bank.depositButton());
    // Place 3 is plan 14, so the command carries the plan's id and not its place.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11621&14&0"));
}

TEST_F(BankTest, ADepositedPlanHasNoDepositButton) {
    GameBank& bank = openBank();
    tap(bank.subTabs()->item(1));
    EXPECT_EQ(bank.subTab(), 1);
    // Kind 1 sorts to 21, 22, 23. The amount 1000 begins at place 1 with plan 22, which is not
    // deposited; the term at place 2 leads to 23, which is.
    tap(option(bank.amounts(), 1));
    EXPECT_NE(bank.depositButton(), nullptr);
    tap(option(bank.terms(), 2));
    EXPECT_TRUE(showsText("计划23", bank.description()));
    EXPECT_EQ(bank.depositButton(), nullptr);
}

TEST_F(BankTest, TheDepositsTabListsTheRunningDepositsAndAWithdrawalTakesOneOff) {
    GameBank& bank = openBank();
    tap(bank.tabs()->item(1));
    // Must hold before the rows are read, since the next lines go through this pointer.
    ASSERT_NE(bank.deposits(), nullptr);
    ASSERT_EQ(bank.deposits()->rowCount(), 1);
    EXPECT_TRUE(showsText("1000", bank.deposits()->row(0)));
    EXPECT_TRUE(showsText("4", bank.deposits()->row(0)));
    EXPECT_TRUE(showsText("1150", bank.deposits()->row(0)));
    // Few rows still start at the top.
    EXPECT_GT(bank.deposits()->row(0)->worldBounds().bottom(), bank.deposits()->worldBounds().top() - 40);
    screenshot("fund-deposits");

    tap(bank.subTabs()->item(1));
    ASSERT_EQ(bank.deposits()->rowCount(), 1);
    EXPECT_TRUE(showsText("新手礼金", bank.deposits()->row(0)));
    // The row was sent with a gain of 200, but a plan of kind 2 does not show it, nor does it get
    // a button.
    EXPECT_FALSE(showsText("200", bank.deposits()->row(0)));
    EXPECT_EQ(bank.withdrawButton(0), nullptr);

    tap(bank.subTabs()->item(0));
    tap(bank.withdrawButton(0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11622&23&0"));
    takeSent();
    // Another id changes nothing.
    push(msg::fundSale, Fields().i16(31));
    EXPECT_EQ(bank.deposits()->rowCount(), 1);
    push(msg::fundSale, Fields().i16(23));
    EXPECT_EQ(bank.deposits()->rowCount(), 0);

    // A withdrawn plan can be deposited again: the way through the tabs ends at plan 23, which now
    // has the button that it lacked while it ran.
    tap(bank.tabs()->item(0));
    tap(bank.subTabs()->item(1));
    tap(option(bank.amounts(), 1));
    tap(option(bank.terms(), 2));
    EXPECT_NE(bank.depositButton(), nullptr);
}

TEST_F(BankTest, AWithdrawButtonScrolledOutOfViewTakesNoTap) {
    std::vector<PlanRow> many;
    // Eight running deposits of kind 1 whose amounts rise with the id, from 4000 to 4700, so
    // sorting by amount leaves plan 40 in row 0.
    for (int16_t id = 40; id < 48; ++id) many.push_back({id, 1, 100 * id, 10, 1, 1, 120 * id});
    GameBank& bank = openBank(many);
    tap(bank.tabs()->item(1));
    ASSERT_EQ(bank.deposits()->rowCount(), 8);
    // The list's foot is the window's: pushed on to its last rows, its first lie above the view, under the window.
    ScrollView& view = bank.deposits()->view();
    pushList(&view, view.height());
    Node* hidden = firstHiddenInReach(0, 7, [&](int row) { return bank.withdrawButton(row); });
    ASSERT_NE(hidden, nullptr);
    // Heights grow upwards, so a lower edge above the view's top means that no part of the button
    // is in view.
    ASSERT_GT(hidden->worldBounds().bottom(), view.worldBounds().top());
    tap(hidden);
    EXPECT_THAT(sentCommands(), IsEmpty());
    // Back at the top, a button of the same list does send, which shows that the earlier silence
    // came from the scrolling.
    pushList(&view, -view.height());
    tap(bank.withdrawButton(0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11622&40&0"));
}

TEST_F(BankTest, AKindWithoutPlansShowsAnEmptyPage) {
    // The only plan is of kind 1, while the window opens on the page of kind 0.
    GameBank& bank = openBank({{21, 1, 200, 10}});
    EXPECT_EQ(bank.amounts(), nullptr);
    EXPECT_EQ(bank.depositButton(), nullptr);
    // A view cut short is not taken.
    push(msg::fundView, Fields().i8(2).add(plan({12, 0, 100, 7})).i16(13).str("定"));
    // Plan 12 came whole in that view and belongs on this page, so an amount would show here if
    // rows were kept one by one as they are read.
    tap(bank.subTabs()->item(0));
    EXPECT_EQ(bank.amounts(), nullptr);
}

TEST_F(BankTest, ADepositRunsUntilItIsWithdrawn) {
    useSandbox();
    auto* bank = openWindowAs<GameBank>(WindowId::bank, {}, Opening::asPlayer);
    ASSERT_NE(bank, nullptr);
    settle();
    tap(bank->subTabs()->item(1));
    tap(bank->depositButton());
    settle();
    // No reply is awaited any more, so the deposit was answered and the taps that follow are not
    // held back.
    EXPECT_EQ(awaitedReply(), std::nullopt);
    tap(bank->tabs()->item(1));
    // One deposit was made just now; the other row is one that the sandbox had running already.
    ASSERT_EQ(bank->deposits()->rowCount(), 2);
    tap(bank->withdrawButton(0));
    settle();
    EXPECT_EQ(bank->deposits()->rowCount(), 1);
}

}  // namespace
}  // namespace nimbo
