/*
 * Drives the pet lottery window by taps and typing, and checks both what it shows and that it
 * sends nothing. Tests start with open(), which discards the messages caused by setting up the
 * world, so that a closing takeSent() sees just what the window itself sent. The stake, exchange
 * and history forms all come up as the one dialog that window.dialog() returns, and it is null
 * while none is up. The picker() helper reads through that dialog, so a slot or button has to be
 * tapped before it is called.
 */
#include <gmock/gmock.h>

#include "pets/PetFixture.h"
#include "pets/lottery/GamePetLottery.h"
#include "pets/lottery/GamePetLotteryExt.h"
#include "support/engine/Find.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CellGrid.h"
#include "windows/CountPicker.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::IsEmpty;

class PetLotteryTest : public PetTest {
protected:
    // The null check is an EXPECT because gtest's ASSERT macros return without a value and so
    // compile only in functions returning void.
    GamePetLottery& open() {
        showStandInWorld({.playerId = 7, .nickname = "云游", .level = 30, .point = 2600});
        takeSent();
        auto* window = openWindowAs<GamePetLottery>(WindowId::petLottery, {}, Opening::asPlayer);
        EXPECT_NE(window, nullptr);
        settle();
        return *window;
    }
    // Dereferences the dialog, so one must be up. Leaving out the field picks the enumerator of
    // value zero, which on the exchange form is the points field.
    static CountPicker& picker(GamePetLottery& window, GamePetLotteryExt::Field which = {}) {
        return *window.dialog()->picker(which);
    }
};

TEST_F(PetLotteryTest, TheDrawShowsThePlayersPointsItsPanelsAndThirtySixEmptySlotsAndAsksForNothing) {
    GamePetLottery& window = open();
    EXPECT_TRUE(showsText("云游", &window));
    EXPECT_TRUE(showsText("2600", &window));
    EXPECT_TRUE(showsText("本期开奖:", &window));
    EXPECT_TRUE(showsText("上期开奖:", &window));
    EXPECT_TRUE(showsText("本期大奖得主:", &window));
    EXPECT_TRUE(showsText("活动规则:", &window));
    ASSERT_EQ(window.slots().cellCount(), GamePetLottery::slotCount);
    // The first and the last index stand for the whole range of 36.
    for (const int slot : {0, 35}) EXPECT_TRUE(showsPicture("npic/npic_1057", window.slots().cell(slot))) << slot;
    EXPECT_FALSE(showsPicture("props/", &window)) << "no slot has a pet";
    wait(0.5f);
    screenshot("pets-lottery");
    // Must come before the second open(), whose own takeSent() would throw these messages away.
    EXPECT_THAT(takeSent(), IsEmpty());

    tap(&window.closeButton());
    EXPECT_EQ(findWindow(WindowId::petLottery), nullptr);
    // A second opening shows the same, and asks for nothing either.
    GamePetLottery& again = open();
    // Read through the new reference, since the first window was closed and is no longer found.
    EXPECT_TRUE(showsText("2600", &again));
    EXPECT_EQ(again.slots().cellCount(), GamePetLottery::slotCount);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(PetLotteryTest, ASlotOpensTheStakeDialogWithAnEmptyFrameWhoseButtonsChangeNothing) {
    GamePetLottery& window = open();
    // A slot of a row scrolled out of view takes no tap.
    Node* hidden = firstHiddenInReach(0, 35, [&](int slot) { return window.slots().cell(slot); });
    // Stops the test when every slot is in view, as there would be no node to tap.
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    EXPECT_EQ(window.dialog(), nullptr);
    tap(window.slots().cell(3));
    GamePetLotteryExt* stake = window.dialog();
    ASSERT_NE(stake, nullptr);
    EXPECT_EQ(stake->form(), GamePetLotteryExt::Form::bet);
    EXPECT_TRUE(showsText("请选择宠物品质:", stake));
    EXPECT_TRUE(showsPicture("npic/npic_1057", stake));
    EXPECT_FALSE(showsPicture("props/", stake));
    EXPECT_EQ(picker(window).count(), 1);
    wait(0.5f);
    screenshot("pets-lottery-stake");

    // The count starts at 1, so this checks the lower end; the step up below is the one that tells
    // this form from the exchange, where the same tap counts.
    tap(picker(window).stepper(-1));
    EXPECT_EQ(picker(window).count(), 1);
    wait(0.5f);
    tap(picker(window).stepper(1));
    EXPECT_EQ(picker(window).count(), 1) << "the stake's steppers change nothing";
    tap(stake->confirmButton());
    EXPECT_EQ(window.dialog(), stake) << "the confirm button does nothing";
    EXPECT_EQ(picker(window).count(), 1);
    // The window below takes no tap while the dialog is up.
    tap(window.button(GamePetLottery::Button::history));
    // Comparing with the same pointer, not just with null, also catches a history dialog put in
    // the place of this one.
    EXPECT_EQ(window.dialog(), stake);
    tap(stake->closeButton());
    EXPECT_EQ(window.dialog(), nullptr);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(PetLotteryTest, TheExchangeFieldsStepFromOneUpAndTakeOneForNothingTyped) {
    GamePetLottery& window = open();
    tap(window.button(GamePetLottery::Button::exchange));
    GamePetLotteryExt* exchange = window.dialog();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->form(), GamePetLotteryExt::Form::convert);
    EXPECT_TRUE(showsText("兑换积分:", exchange));
    EXPECT_TRUE(showsText("兑换金币:", exchange));
    wait(0.5f);
    expectReadable(*this, *exchange, "pets-lottery-exchange", screenshot("pets-lottery-exchange"));

    using Field = GamePetLotteryExt::Field;
    // Each field starts at 1, stays there on a step down, then goes 1, 2, 3 on two steps up. Both
    // are left at 3 for the checks below.
    for (const Field field : {Field::points, Field::gold}) {
        CountPicker& count = picker(window, field);
        tap(count.stepper(-1));
        EXPECT_EQ(count.count(), 1);
        for (int step = 0; step < 2; ++step) {
            tap(count.stepper(1));
            wait(0.4f);
        }
        EXPECT_EQ(count.count(), 3);
    }
    // Typing 0, or clearing the field, leaves 1 as the keyboard goes.
    // The dialog rises above the keyboard while it is up.
    const float restingY = exchange->position().y;
    // The backspace clears the single digit and the newline ends the input. The first round goes
    // from 3 to empty to 0 and ends at 1; the second goes from 1 to empty and ends at 1 again.
    for (const std::string_view typed : {"\b0\n", "\b\n"}) {
        tap(&picker(window).field());
        wait(0.5f);
        EXPECT_FLOAT_EQ(exchange->position().y, restingY + CountPicker::lift);
        type(typed);
        wait(0.5f);
        EXPECT_FLOAT_EQ(exchange->position().y, restingY);
        EXPECT_EQ(picker(window).field().getTextFieldString(), "1") << typed;
    }
    // Still the 3 from the stepping loop, though the points field has been typed back to 1.
    EXPECT_EQ(picker(window, Field::gold).count(), 3) << "the other field is its own";
    tap(exchange->confirmButton());
    tap(exchange->resetButton());
    EXPECT_EQ(window.dialog(), exchange);
    // The gold field is the telling one here: it stands at 3, so a reset to 1 would show, while
    // the points field is at 1 already.
    EXPECT_EQ(picker(window, Field::gold).count(), 3);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(PetLotteryTest, TheHistoryShowsEightSampleRowsOfPurchasesAndOfWinnings) {
    GamePetLottery& window = open();
    tap(window.button(GamePetLottery::Button::history));
    GamePetLotteryExt* history = window.dialog();
    ASSERT_NE(history, nullptr);
    ASSERT_NE(history->history(), nullptr);
    EXPECT_TRUE(showsText("购买宠物", history));
    ASSERT_EQ(history->history()->rowCount(), GamePetLotteryExt::sampleRows);
    for (const std::string_view word : {"18:27", "111", "10000积分"})
        EXPECT_TRUE(showsText(word, history->history()->row(0))) << word;
    wait(0.5f);
    screenshot("pets-lottery-purchases");

    tap(history->tabs()->item(1));
    // Both tabs have the same number of rows, so the count alone can't show that the tab changed;
    // the missing "111" in the first row below does.
    ASSERT_EQ(history->history()->rowCount(), GamePetLotteryExt::sampleRows);
    // Rows count from 0, so 7 is the last of the eight.
    EXPECT_TRUE(showsText("10000积分", history->history()->row(7)));
    EXPECT_FALSE(showsText("111", history->history()->row(0)));
    wait(0.5f);
    screenshot("pets-lottery-winnings");
    tap(history->closeButton());
    EXPECT_EQ(window.dialog(), nullptr);
    EXPECT_THAT(takeSent(), IsEmpty());
}

}  // namespace
}  // namespace nimbo
