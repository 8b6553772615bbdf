/*
 * Checks the window that three shops share: the exchange shop, the reputation shop and the dragon
 * tower's. Opening it or tapping a tab asks for a page by shop id, and the pushed page fills the
 * list and chooses its first offer; the chosen offer in turn decides the demands shown and what
 * the exchange button sends. Encoded pages with predictable ids and names let the checks tell
 * offers apart. One test trades with the sandbox's bag, and a last suite measures the layout on
 * three screen sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "sandbox/server/features/Items.h"
#include "shops/exchange/GameExchange.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A demanded goods as the exchange shops send it, with a count as wide as theirs.
Fields demand(int32_t id, std::string_view name, uint32_t count) {
    // The description is made from the name, so a tip can be traced to its goods: 材料1 gives
    // 材料1的说明.
    const std::string des = fmt::format("{}的说明", name);
    return goodsFields({.id = id, .name = name, .goodsType = 2, .count = count, .icon = 400, .quality = 3, .des = des},
                       goodsLayouts::fullFrameFirstWideCount);
}

/// An offer of a page; with demands it asks for them and describes itself.
Fields offer(int32_t id, std::string_view name, std::string_view tips, const std::vector<Fields>& demands) {
    // Only the id, the name and the tips vary; the rest is filler that the tests do not look at.
    Fields fields = Fields().i32(id).str(name).i16(381).i8(2).i8(2).i32(0).i32(0).i8(0).i8(0).i16(0).str(tips);
    // Without demands a single 0 ends the offer: neither a number of goods nor a description
    // follows it.
    if (demands.empty()) return fields.i8(0);
    // With demands the order is a 1, their number, the goods themselves, and last the description
    // that the offer's row shows.
    fields.i8(1).i8(static_cast<int64_t>(demands.size()));
    for (const Fields& goods : demands) fields.add(goods);
    return fields.str(fmt::format("{}的兑换", name));
}

// Offers have the ids 8100, 8101 and on, and the names 宝物0, 宝物1 and on, so a place in the list
// gives both.
Fields page(int32_t shopId, int offers) {
    Fields fields = Fields().i32(shopId).i8(0).i16(offers);
    for (int index = 0; index < offers; ++index) {
        std::vector<Fields> demands;
        // Offers ask for one, two and three goods in turn: offer 0 for one, offer 2 for three,
        // offer 3 for one again. The first goods has a count of 1 and the others 12, to cover
        // cells with and without a badge.
        for (int goods = 0; goods <= index % 3; ++goods)
            demands.push_back(demand(8001 + goods, fmt::format("材料{}", goods), goods == 0 ? 1 : 12));
        fields.add(offer(8100 + index, fmt::format("宝物{}", index), "", demands));
    }
    return fields;
}

class ExchangeTest : public WindowTest<GameExchange> {
protected:
    // The own record is set up with a reputation of 640, the figure that the reputation shop is
    // later expected to show.
    ExchangeTest()
        : WindowTest({.id = WindowId::exchange,
                      .opening = Opening::asPlayer,
                      .own = {.playerId = 7, .nickname = "云游", .level = 30, .repute = 640}}) {}

    // Looking at the sent commands leaves them on record, so they are cleared at the end;
    // otherwise the request for the first page would turn up in a test's own checks.
    GameExchange& openExchange(const Fields& first = page(30, 7)) {
        GameExchange& window = open({.tab = 0});
        EXPECT_THAT(sentCommands(), ElementsAre("S:11350&30"));
        push(msg::shopView, first);
        takeSent();
        return window;
    }

    // Null when the cell is not one for goods, which a direct cast would hide.
    static GoodsCell* demandCell(GameExchange& window, int cell) {
        return dynamic_cast<GoodsCell*>(window.demandGrid()->cell(cell));
    }
};

TEST_F(ExchangeTest, ShowsTheOffersInTwoColumnsWithTheFirstChosenAndWhatItAsks) {
    GameExchange& window = openExchange();
    ASSERT_NE(window.tabs(), nullptr);
    EXPECT_EQ(window.tabs()->itemCount(), 6);
    EXPECT_EQ(window.list()->rowCount(), 7);
    // Two a line, left to right and then down.
    const Rect first = window.row(0)->worldBounds(), second = window.row(1)->worldBounds();
    const Rect third = window.row(2)->worldBounds();
    // Equal tops make one line; further down, the third offer shares the first one's left edge but
    // lies lower, as heights grow upwards.
    EXPECT_FLOAT_EQ(first.top(), second.top());
    EXPECT_LT(first.right(), second.left());
    EXPECT_FLOAT_EQ(first.left(), third.left());
    EXPECT_LT(third.top(), first.bottom());
    EXPECT_TRUE(window.list()->indicator()->visible());

    EXPECT_EQ(window.chosen(), 0);
    // One picture marks the chosen row and the other the rest; they change places when another
    // offer is tapped.
    EXPECT_TRUE(showsPicture("npic/npic_1749", window.row(0)));
    EXPECT_TRUE(showsPicture("npic/npic_1748", window.row(1)));
    ASSERT_NE(window.requirementForm(), nullptr);
    // The grid has its full number of cells even for an offer that asks for a single goods; the
    // spare ones stay empty.
    ASSERT_EQ(window.demandGrid()->cellCount(), GameExchange::demandCells);
    EXPECT_TRUE(showsPicture("props/400", demandCell(window, 0)));
    EXPECT_FALSE(showsPicture("props/400", demandCell(window, 1)));
    EXPECT_TRUE(showsText("宝物0的兑换", window.row(0)));
    screenshot("exchange");

    // The third offer asks for three goods; a count of one has no badge, twelve has.
    tap(window.row(2));
    EXPECT_EQ(window.chosen(), 2);
    EXPECT_TRUE(showsPicture("npic/npic_1748", window.row(0)));
    EXPECT_TRUE(showsPicture("npic/npic_1749", window.row(2)));
    // Offer 2 is the first that fills a third cell.
    EXPECT_TRUE(showsPicture("props/400", demandCell(window, 2)));
    EXPECT_FALSE(showsText("1", demandCell(window, 0)));
    EXPECT_TRUE(showsText("12", demandCell(window, 1)));
    // Choosing an offer is the window's own affair and asks the server for nothing.
    EXPECT_THAT(sentCommands(), IsEmpty());

    tap(window.exchangeButton());
    // The shop, then the offer's id, 8100 + 2, which shows that the button follows the choice.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11351&30&8102&1"));
}

TEST_F(ExchangeTest, TheScrollIndicatorStandsBesideTheRightColumnAndInsideTheListsFrame) {
    GameExchange& window = openExchange();
    ScrollIndicator* indicator = window.list()->indicator();
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->visible()) << "seven offers do not fit";
    const Rect thumb = indicator->worldBounds();
    // Odd places make up the right column, so 1, 3 and 5 are compared.
    for (int index = 1; index < 7; index += 2) EXPECT_GE(thumb.left(), window.row(index)->worldBounds().right());
    // The area's first child is the list's frame, and the thumb must stay at least 4 units inside
    // its right edge.
    EXPECT_LE(thumb.right(), window.area()->child(0)->worldBounds().right() - 4);
}

TEST_F(ExchangeTest, ACellShowsItsTipOnTheFirstTapAndItsDetailsOnTheSecond) {
    GameExchange& window = openExchange();
    // Offer 1 asks for two goods, so cell 1 is filled while cell 4 is empty, and the test needs
    // one of each.
    tap(window.row(1));
    tap(demandCell(window, 1));
    EXPECT_TRUE(demandCell(window, 1)->selected());
    EXPECT_TRUE(showsText("材料1", window.synopsis()));
    EXPECT_TRUE(showsText("材料1的说明", window.synopsis()));
    // The tip hangs from the cell's upper left corner.
    EXPECT_FLOAT_EQ(window.synopsis()->worldBounds().left(), demandCell(window, 1)->worldBounds().left());
    EXPECT_FLOAT_EQ(window.synopsis()->worldBounds().bottom(), demandCell(window, 1)->worldBounds().top());
    screenshot("exchange-synopsis");
    EXPECT_THAT(sentCommands(), IsEmpty());

    tap(demandCell(window, 1));
    // The id is that of the cell's goods, 8001 + 1, not that of the offer.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&2&8002&0"));
    takeSent();
    // An error reply that names the request ends the wait for it, so the next taps are not held
    // back.
    push(msg::requestError, Fields().i16(msg::itemView).str(""));

    // Another cell moves the frame; an empty one shows an empty tip and asks for nothing.
    tap(demandCell(window, 4));
    // Only one cell is selected at a time.
    EXPECT_FALSE(demandCell(window, 1)->selected());
    EXPECT_TRUE(demandCell(window, 4)->selected());
    // The tip is still there for an empty cell, but with nothing in it.
    EXPECT_EQ(window.synopsis()->children().size(), 0u);
    tap(demandCell(window, 4));
    EXPECT_THAT(sentCommands(), IsEmpty());

    // The offer's own icon asks for its details.
    tap(window.iconButton(3));
    // Here the id is the offer's, 8100 + 3, and the figure before it is 0 where a demanded goods
    // has 2.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&8103&0"));
}

TEST_F(ExchangeTest, ATabAsksForItsPageAndNothingIsChosenUntilItComes) {
    GameExchange& window = openExchange();
    tap(window.tabs()->item(5));
    // The tabs ask for shop ids that run on from 30, so the sixth asks for 35.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&35"));
    // The old page is cleared as soon as the tab is tapped, not when the new one comes, so no
    // offer of the former shop can be exchanged in between.
    EXPECT_EQ(window.chosen(), -1);
    EXPECT_EQ(window.area()->children().size(), 0u);
    takeSent();
    push(msg::requestError, Fields().i16(msg::shopView).str(""));
    // With the area empty, a tap in the middle of the window must find nothing that sends.
    tap(window.frame()->inner());
    EXPECT_THAT(sentCommands(), IsEmpty());

    // An empty page chooses nothing, and so cannot exchange.
    push(msg::shopView, page(35, 0));
    EXPECT_EQ(window.chosen(), -1);
    EXPECT_EQ(window.requirementForm(), nullptr);
    // It was on show for seven offers, and an empty list has nothing to scroll.
    EXPECT_FALSE(window.list()->indicator()->visible());

    // A page cut short is not shown.
    push(msg::shopView, Fields().i32(35).i8(0).i16(2).add(offer(8100, "宝物", "", {})).i32(8101).str("宝"));
    // The first of the two offers was whole, yet it is not listed either: a page is taken entire
    // or not at all.
    EXPECT_EQ(window.list()->rowCount(), 0);
}

// The player goes on to another tab before the page of the one he left has come: it is not drawn over the tab shown,
// which takes its own page when it comes.
TEST_F(ExchangeTest, APageOfATabLeftBeforeItCameIsNotDrawnOverTheTabShown) {
    GameExchange& window = openExchange();
    tap(window.tabs()->item(1));
    wait(11);  // the wait gives up, and the reply is still on its way
    tap(window.tabs()->item(2));
    // Both requests are still on record because nothing has cleared them since the window opened.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&31", "S:11350&32"));
    push(msg::shopView, page(31, 3));
    // The late page is for shop 31 while the tab shown waits for 32, so no list is built from it.
    EXPECT_EQ(window.list(), nullptr);
    // The id is that of the last page taken, and not of the tab tapped, until the right page
    // comes.
    EXPECT_EQ(window.shopId(), 30);
    tap(window.frame()->inner());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&31", "S:11350&32")) << "nothing to exchange on the tab shown";

    push(msg::shopView, page(32, 2));
    EXPECT_EQ(window.shopId(), 32);
    ASSERT_NE(window.list(), nullptr);
    EXPECT_EQ(window.list()->rowCount(), 2);
}

TEST_F(ExchangeTest, ALessonPointsAtTheFifthTabAndTheSixthOfferAndGivesUpOnAPageWithoutOne) {
    GameGuideManage& manager = guide();
    // The lesson is set before the window opens, because the boxes checked first are marked while
    // it opens.
    manager.guiding = true;
    manager.expected = {17, 4};
    GameExchange& window = openExchange();
    EXPECT_EQ(manager.guideRects[89], guideBox(window.frame()->closeButton()));
    EXPECT_EQ(manager.guideRects[86], guideBox(window.tabs()->item(4)));

    // Moves the lesson on before the tap, so that the new page is met at the step that points at
    // an offer.
    manager.expected = {17, 6};
    tap(window.tabs()->item(4));
    push(msg::shopView, page(34, 7));
    // The sixth offer is row 5, which a page of seven has.
    EXPECT_EQ(manager.guideRects[87], guideBox(window.row(5)));
    EXPECT_TRUE(manager.guiding);

    // Cleared so that the next check can tell a box that was not set from one left over from the
    // page before.
    manager.guideRects[87] = {};
    push(msg::shopView, page(34, 5));
    EXPECT_EQ(manager.guideRects[87], Rect{});
    // With five offers there is no row 5 to point at, so the lesson is ended rather than left
    // waiting for a tap that cannot come.
    EXPECT_FALSE(manager.guiding);
}

// These offers have no demands; their price is the tips line, which the window repeats for
// whichever offer is chosen.
TEST_F(ExchangeTest, TheReputationShopShowsTheOwnReputationAndEachOffersLine) {
    auto* window = openWindowAs<GameExchange>(WindowId::reputationShop, {}, Opening::asPlayer);
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&40"));
    EXPECT_EQ(window->tabs()->itemCount(), 3);
    push(msg::shopView, Fields()
                            .i32(40)
                            .i8(0)
                            .i16(2)
                            .add(offer(8201, "荣誉勋章", "消耗声望:100", {}))
                            .add(offer(8202, "侠客头饰", "消耗声望:300", {})));
    EXPECT_TRUE(showsText("消耗声望:100", window->row(0)));
    EXPECT_EQ(window->exchangeTips(), "消耗声望:100");
    // The reputation comes from the own record and not from the page, which does not carry it.
    EXPECT_TRUE(showsText("640", window->requirementForm()));
    EXPECT_TRUE(showsPicture("npic/npic_1730", window->requirementForm()));
    tap(window->row(1));
    EXPECT_EQ(window->exchangeTips(), "消耗声望:300");
    screenshot("reputation-shop");

    // An exchange spends reputation; the form shows what is left.
    GameData::getInstance().ownPlayer->repute = 340;
    // Changing the record alone tells the window nothing; it is this event that makes the form
    // show the new figure.
    worldEvents().assetsChanged.emit();
    EXPECT_TRUE(showsText("340", window->requirementForm()));
    EXPECT_FALSE(showsText("640", window->requirementForm()));
    EXPECT_EQ(window->exchangeTips(), "消耗声望:300") << "the chosen offer stays chosen";

    takeSent();
    tap(window->tabs()->item(2));
    // This shop's tabs run on from 40, so the third asks for 42.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&42"));
}

TEST_F(ExchangeTest, BeforeTheOwnRecordComesTheReputationIsNaught) {
    // Has to happen before the window opens and the page arrives, so that the form is built
    // without a record.
    GameData::getInstance().ownPlayer.reset();
    auto* window = openWindowAs<GameExchange>(WindowId::reputationShop, {}, Opening::asPlayer);
    ASSERT_NE(window, nullptr);
    push(msg::shopView, Fields().i32(40).i8(0).i16(1).add(offer(8201, "荣誉勋章", "消耗声望:100", {})));
    EXPECT_TRUE(showsText("0", window->requirementForm()));
}

TEST_F(ExchangeTest, TheDragonTowerShopHasNoTabsAndAsksForTheTowersPage) {
    auto* window = openWindowAs<GameExchange>(WindowId::dragonTowerShop, {}, Opening::asPlayer);
    ASSERT_NE(window, nullptr);
    // The same page as the exchange shop's sixth tab, but asked for at once, as this window has no
    // tabs to choose it with.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&35"));
    EXPECT_EQ(window->tabs(), nullptr);
    push(msg::shopView, page(35, 1));
    EXPECT_EQ(window->chosen(), 0);
    tap(window->frame()->closeButton());
    step();
    EXPECT_EQ(findWindow(WindowId::dragonTowerShop), nullptr);
}

TEST_F(ExchangeTest, AnExchangeTakesTheDemandedGoodsFromTheBagAndGivesTheOffer) {
    useSandbox();
    auto* window = openWindowAs<GameExchange>(WindowId::exchange, {.tab = 0}, Opening::asPlayer);
    ASSERT_NE(window, nullptr);
    settle();
    // The medicines' tab, whose first offer is paid in potions.
    tap(window->tabs()->item(2));
    settle();
    ASSERT_GE(window->list()->rowCount(), 2);
    // Adds up the slots of that name, since one kind of goods may lie in several.
    const auto heldOf = [this](std::string_view name) {
        int count = 0;
        for (const auto& [slot, item] : session().state<sandbox::Inventory>().bag)
            if (item.name == name) count += item.count;
        return count;
    };
    // Counted before the exchange, so that the check is on the difference and not on what the
    // sandbox's bag starts with.
    const int potions = heldOf("回春丹");
    // The first offer takes five potions for a stronger one.
    tap(window->exchangeButton());
    settle();
    EXPECT_EQ(heldOf("回春丹"), potions - 5);
    // Exactly one, so the bag held none before and a single tap gives a single offer.
    EXPECT_EQ(heldOf("大还丹"), 1);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

/// The exchange and reputation shops on each screen that the game is played on.
class ExchangeScreens : public ExchangeTest, public testing::WithParamInterface<Size> {
protected:
    // Shadows the size for the engine's setup only; the fixture's record and its openExchange are
    // used unchanged.
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

TEST_P(ExchangeScreens, TheReputationsBoxKeepsTheButtonsMarginAndClearsTheCells) {
    // Five digits, to test the box with a long figure.
    GameData::getInstance().ownPlayer->repute = 99999;
    auto* window = openWindowAs<GameExchange>(WindowId::reputationShop, {}, Opening::asPlayer);
    ASSERT_NE(window, nullptr);
    push(msg::shopView, Fields().i32(40).i8(0).i16(1).add(offer(8201, "荣誉勋章", "消耗声望:100", {})));
    Node* form = window->requirementForm();
    ASSERT_NE(form, nullptr);
    // The form's children are reached by number here, 5 for the caption and 6 for the reputation's
    // box, so renumbering them in the window means changing this test too.
    Node* caption = form->child(5);
    Node* box = form->child(6);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(box, nullptr);
    const Rect plate = box->worldBounds();
    // The margin is measured from the button's picture, the part that the player sees, and not
    // from the node around it.
    Node* face = window->exchangeButton()->child(SkButton::imageTag);
    ASSERT_NE(face, nullptr);
    const Rect button = face->worldBounds();
    EXPECT_NEAR(plate.right(), button.right(), 0.5f) << "the box ends where the exchange button does";
    EXPECT_GE(window->frame()->inner().worldBounds().right() - plate.right(), 8) << "the box keeps off the frame";
    EXPECT_LE(caption->worldBounds().right(), plate.left() + 0.5f);
    // Cell 4 is the last in the row and so the nearest to the caption.
    const Rect lastCell = window->demandGrid()->cell(4)->worldBounds();
    EXPECT_GE(caption->worldBounds().left() - lastCell.right(), 1) << "the caption touches the last cell";
    const std::string place = fmt::format("reputation-shop-{}x{}", GetParam().width, GetParam().height);
    expectReadable(*this, *window, place, screenshot(place));
}

// This shop shows no reputation box, so it is the caption itself that has to end where the
// button's picture does.
TEST_P(ExchangeScreens, TheExchangeShopsCaptionKeepsTheButtonsMargin) {
    GameExchange& window = openExchange();
    Node* form = window.requirementForm();
    ASSERT_NE(form, nullptr);
    Node* caption = form->child(5);
    ASSERT_NE(caption, nullptr);
    Node* face = window.exchangeButton()->child(SkButton::imageTag);
    ASSERT_NE(face, nullptr);
    EXPECT_NEAR(caption->worldBounds().right(), face->worldBounds().right(), 0.5f);
    // The caption must also leave at least one unit free beside the last cell, or the two would
    // touch.
    EXPECT_GE(caption->worldBounds().left() - window.demandGrid()->cell(4)->worldBounds().right(), 1);
    const std::string place = fmt::format("exchange-shop-{}x{}", GetParam().width, GetParam().height);
    expectReadable(*this, window, place, screenshot(place));
}

INSTANTIATE_TEST_SUITE_P(Screens, ExchangeScreens, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Gives each case its size as a name, so a failure tells at once
                             // which screen it was.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace nimbo
