/*
 * Checks the window that turns gold into silver. One message brings the terms, that is the day's
 * count, the price and the yield; another brings the result of each exchange, which floats up as
 * text and is entered in the history. The two are kept apart: a result does not touch the terms on
 * show. Pushed messages cover the display, the sandbox covers the day's limit, and a last suite
 * repeats the layout on three screen sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "sandbox/server/features/Character.h"
#include "shops/exchangesilver/GameExchangeSliver.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/PriceTag.h"
#include "windows/ScrollList.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// The multiplier is sent in tenths, so 20 is shown as x2.0, and 0 stands for an exchange without a
// critical.
Fields result(int32_t spent, int32_t gained, int8_t critical) {
    return Fields().i32(spent).i32(gained).i8(critical);
}

// Opened as the player would, so the window asks for its terms by itself and waits for them.
class ExchangeSliverTest : public WindowTest<GameExchangeSliver> {
protected:
    ExchangeSliverTest() : WindowTest({.id = WindowId::exchangeSliver, .opening = Opening::asPlayer}) {}
};

TEST_F(ExchangeSliverTest, ShowsThePlaceholdersUntilTheTermsComeAndThenTheServersCount) {
    GameExchangeSliver& window = open();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::silverExchangeView)));
    EXPECT_EQ(awaitedReply(), msg::silverExchangeView);
    // These figures are on show before any terms have come; the first push replaces them.
    EXPECT_TRUE(showsText("(今日可兑用150/150)", window.countLine()));
    EXPECT_TRUE(showsText("100000", window.silverAmount()));

    // The day's limit goes first and what is left second, while the line shows them the other way
    // round: 10 and 3 become 3/10.
    push(msg::silverExchangeView, Fields().i16(10).i16(3).i32(20).i32(50000));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(showsText("(今日可兑用3/10)", window.countLine()));
    EXPECT_TRUE(showsText("20", window.goldAmount()));
    EXPECT_TRUE(showsText("50000", window.silverAmount()));
    // The price and the yield stand clear of the arrow's plate on either side, and clear of the panel's frame, with
    // the figures of the view or longer ones.
    const auto expectClear = [&](const std::string& what) {
        // Inside a lambda this ends only the lambda, and the test goes on after it.
        ASSERT_NE(window.arrow(), nullptr);
        // Measured in the panel's own space, which is what lets the last line compare against the
        // panel's width.
        const Rect arrow = window.arrow()->bounds();
        constexpr float frame = 8;
        EXPECT_LT(window.goldAmount()->bounds().right(), arrow.left()) << what;
        EXPECT_GE(window.goldAmount()->bounds().left(), frame) << what;
        EXPECT_GT(window.silverAmount()->bounds().left(), arrow.right()) << what;
        EXPECT_LE(window.silverAmount()->bounds().right(), window.arrow()->parent()->width() - frame) << what;
    };
    expectClear("the view's");
    screenshot("exchange-sliver");
    // Longer figures make the labels wider, which is when they would run into the arrow or the
    // frame.
    push(msg::silverExchangeView, Fields().i16(10).i16(3).i32(2000).i32(9999999));
    expectClear("longer figures");
    push(msg::silverExchangeView, Fields().i16(10).i16(3).i32(20).i32(50000));

    // A view cut short changes nothing.
    push(msg::silverExchangeView, Fields().i16(10).i16(2));
    // The cut view says 2 left, so the 3 shows that its first fields were not taken over on their
    // own.
    EXPECT_TRUE(showsText("(今日可兑用3/10)", window.countLine()));
}

TEST_F(ExchangeSliverTest, AnExchangeRisesFromTheMiddleAndGoesOnTopOfTheHistory) {
    GameExchangeSliver& window = open();
    push(msg::silverExchangeView, Fields().i16(10).i16(3).i32(20).i32(50000));
    // Clears the request for the terms, so the next check sees only the exchange's.
    takeSent();

    tap(window.exchangeButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::silverExchangeGet)));
    EXPECT_EQ(awaitedReply(), msg::silverExchangeGet);

    // A critical one rises first, and the silver follows it a moment later.
    push(msg::silverExchangeGet, result(20, 100000, 20));
    Node* critical = window.cartoon()->child(0);
    Node* silver = window.cartoon()->child(1);
    ASSERT_NE(critical, nullptr);
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(textOf(critical), "暴击x2.0");
    // The silver's text is there from the start but hidden until its turn, so the test looks at
    // its visibility and not at whether it exists.
    EXPECT_FALSE(silver->visible());
    // Kept to compare with later, since the rise is judged by the height gained.
    const float start = critical->position().y;
    wait(0.4f);
    EXPECT_TRUE(silver->visible());
    EXPECT_EQ(textOf(silver), "银币+100000");
    EXPECT_GT(critical->position().y, start);
    screenshot("exchange-sliver-critical");
    // With the 0.4 before it this makes 1.6 seconds, by which time both texts are gone.
    wait(1.2f);
    EXPECT_FALSE(showsText("暴击x2.0", window.cartoon()));
    EXPECT_FALSE(showsText("银币+100000", window.cartoon()));

    // Without a critical the silver rises at once, and the history names no multiplier.
    push(msg::silverExchangeGet, result(20, 50000, 0));
    // A multiplier of 0 must not be formatted and shown as if it were one.
    EXPECT_FALSE(showsText("暴击x0.0", window.cartoon()));
    Node* plain = findText("银币+50000", window.cartoon());
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->visible());

    // The newest exchange is row 0, so the 50000 of the second result stands over the 100000 of
    // the first.
    ASSERT_EQ(window.history()->rowCount(), 2);
    EXPECT_TRUE(showsText("50000", window.history()->row(0)));
    EXPECT_FALSE(showsText("暴击", window.history()->row(0)));
    EXPECT_TRUE(showsText("100000", window.history()->row(1)));
    EXPECT_TRUE(showsText("暴击x2.0", window.history()->row(1)));
    EXPECT_GT(window.history()->row(0)->worldBounds().bottom(), window.history()->row(1)->worldBounds().bottom());
    // The terms stay as the view gave them.
    EXPECT_TRUE(showsText("(今日可兑用3/10)", window.countLine()));
    // Lets the floating text go, so the picture shows the history alone.
    wait(1.5f);
    screenshot("exchange-sliver-history");

    // One cut short is not entered.
    push(msg::silverExchangeGet, Fields().i32(20).i32(50000));
    // The result lacked its last byte, the multiplier, and so was dropped whole.
    EXPECT_EQ(window.history()->rowCount(), 2);
}

TEST_F(ExchangeSliverTest, TheCloseButtonClosesIt) {
    GameExchangeSliver& window = open();
    push(msg::silverExchangeView, Fields().i16(10).i16(3).i32(20).i32(50000));
    tap(window.closeButton());
    step();
    EXPECT_EQ(findWindow(WindowId::exchangeSliver), nullptr);
}

TEST_F(ExchangeSliverTest, TheSandboxCountsTheDaysExchangesDown) {
    useSandbox();
    GameExchangeSliver& window = open();
    settle();
    EXPECT_TRUE(showsText("(今日可兑用10/10)", window.countLine()));
    // Read before the first exchange, to compare the purse with at the end.
    const int32_t silver = session().state<sandbox::Character>().money;
    // One more than the day allows, which the server refuses.
    for (int exchange = 0; exchange < 11; ++exchange) {
        tap(window.exchangeButton());
        settle();
        // Gives the window some time between one exchange and the next.
        wait(0.5f);
    }
    // A result by itself leaves the count alone, so the 0 must have come with new terms from the
    // sandbox.
    EXPECT_TRUE(showsText("(今日可兑用0/10)", window.countLine()));
    EXPECT_EQ(window.history()->rowCount(), 10);
    // At least, not exactly: ten plain exchanges make 500000, and a critical one gives more.
    EXPECT_GE(session().state<sandbox::Character>().money, silver + 10 * 50000);
}

/// The window on each screen that the game is played on.
class ExchangeSliverScreens : public ExchangeSliverTest, public testing::WithParamInterface<Size> {
protected:
    // The size goes in with the engine's setup, so the test itself has nothing to resize.
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

TEST_P(ExchangeSliverScreens, TheHistoryHangsFromThePanelWithNoGapForTheTownToShowThrough) {
    GameExchangeSliver& window = open();
    push(msg::silverExchangeView, Fields().i16(10).i16(3).i32(20).i32(50000));
    // Two results, one plain and one critical, so the history has both kinds of line when its
    // legibility is judged.
    push(msg::silverExchangeGet, result(20, 50000, 0));
    push(msg::silverExchangeGet, result(20, 100000, 20));
    ASSERT_NE(window.arrow(), nullptr);
    const Rect panel = window.arrow()->parent()->worldBounds();
    const Rect history = window.history()->parent()->worldBounds();
    // Together with the next check this pins the history's top to the panel's foot, within half a
    // unit either way.
    EXPECT_GE(history.top(), panel.bottom() - 0.5f) << "a gap opens between the panel and the history";
    EXPECT_LE(history.top(), panel.bottom() + 0.5f) << "the history runs over the panel's buttons";
    EXPECT_NEAR(history.left(), panel.left(), 0.5f);
    EXPECT_NEAR(history.right(), panel.right(), 0.5f);
    EXPECT_GE(history.bottom(), 0) << "the history leaves the screen";
    EXPECT_LE(panel.top(), window.size().height) << "the panel leaves the screen";
    // The floating texts have to be gone before the picture is taken, or they would lie over what
    // is to be read.
    wait(2);
    // The size is part of the name, so the screens do not overwrite each other's pictures.
    const std::string place = fmt::format("exchange-sliver-{}x{}", GetParam().width, GetParam().height);
    expectReadable(*this, window, place, screenshot(place));
}

INSTANTIATE_TEST_SUITE_P(Screens, ExchangeSliverScreens,
                         testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Names each case by its size, as in 960x640; a test's name may hold
                             // only letters, digits and underscores.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace nimbo
