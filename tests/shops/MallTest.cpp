#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "shops/buy/GameShopExt.h"
#include "shops/mall/GameShoppingMall.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "windows/CurrencyStrip.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A goods record of the shop's reply, with a former price unless it is 0.
Fields goodsRecord(int32_t id, std::string_view name, int32_t price, int32_t former = 0) {
    Fields fields = Fields().i32(id).str(name).i16(440).i8(3).i8(3).i32(price).i32(former).i8(0).i8(0).i16(0);
    return fields.str(fmt::format("{}好用", name)).i8(0);
}

Fields mallWith(int32_t shopId, int goods) {
    Fields fields = Fields().i32(shopId).i8(0).i16(goods);
    for (int index = 0; index < goods; ++index)
        fields.add(
            goodsRecord(9100 + index, fmt::format("宝物{}", index), 10 + index, index % 2 == 0 ? 20 + index : 0));
    return fields;
}

class MallTest : public WindowTest<GameShoppingMall> {
protected:
    MallTest()
        : WindowTest({.id = WindowId::shoppingMall,
                      .own = {.playerId = 7, .nickname = "云游", .level = 30, .money = 52000, .gold = 300}}) {}

    GameShoppingMall& openMall(const Fields& contents = mallWith(10, 7)) {
        GameShoppingMall& mall = open();
        push(msg::shopView, contents);
        takeSent();
        return mall;
    }
};

TEST_F(MallTest, OpensOnTheFirstTabWithSixCardsAPageAndTheBalances) {
    GameShoppingMall& mall = openMall();
    EXPECT_EQ(mall.tabs()->selected(), 0);
    EXPECT_EQ(mall.getAPage(), 2);
    EXPECT_EQ(mall.grid()->page(), 0);
    EXPECT_TRUE(mall.indicator()->visible());
    ASSERT_NE(mall.timeLine(), nullptr);
    // A clock's colon, not a full-width one that reads as "12： 00".
    EXPECT_TRUE(showsText("12:00", mall.timeLine()));
    EXPECT_TRUE(showsText("52000", mall.coinForm()));
    EXPECT_TRUE(showsText("300", mall.coinForm()));

    // Goods with a former price show it in a row of its own; the first tab describes each goods.
    EXPECT_TRUE(showsPicture("pic/pic_6024", mall.card(0)));
    EXPECT_TRUE(showsText("20", mall.card(0)));
    EXPECT_FALSE(showsPicture("pic/pic_6024", mall.card(1)));
    EXPECT_TRUE(showsText("宝物1好用", mall.card(1)));
    wait(0.5f);
    screenshot("mall-tab-0");

    // The ninth card lies on the next page, below the view and the screen. Once that page is shown, the first page's
    // cards lie above the view, where a finger that lands on one meets the window.
    push(msg::shopView, mallWith(10, 9));
    mall.grid()->showPage(1);
    Node* hidden = firstHiddenInReach(0, 5, [&](int card) { return mall.cardButton(card, GameShoppingMall::buyTag); });
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_EQ(mall.buyDialog(), nullptr);
    tap(mall.cardButton(8, GameShoppingMall::iconTag));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&9108&0"));
    EXPECT_EQ(awaitedReply(), 1378);
}

TEST_F(MallTest, ReadsWhatTheReplyHoldsAndNoMore) {
    GameShoppingMall& mall = openMall();
    tap(mall.tabs()->item(1));
    // The list ends with the payload, and a name of any length is shown whole.
    const std::string longName = "传说中的上古神兵天下无双绝世好剑之最终形态";
    push(msg::shopView, Fields().i32(11).i8(0).i16(3).add(goodsRecord(9200, longName, 5)));
    ASSERT_EQ(mall.getsGoodsVtr().size(), 1u);
    EXPECT_TRUE(showsText(longName, mall.card(0)));
    EXPECT_EQ(mall.timeLine(), nullptr) << "only shop 10 sells for a time";

    // A reply cut short in a record changes nothing.
    push(msg::shopView, Fields().i32(11).i8(0).i16(3).add(goodsRecord(9201, "剑", 5)).i32(9202).str("半"));
    ASSERT_EQ(mall.getsGoodsVtr().size(), 1u);
    EXPECT_TRUE(showsText(longName, mall.card(0)));

    for (const int16_t count : {0, -4}) {
        push(msg::shopView, Fields().i32(11).i8(0).i16(count));
        EXPECT_EQ(mall.getAPage(), 0) << count;
        EXPECT_EQ(mall.grid()->cellCount(), 0) << count;
        EXPECT_FALSE(mall.indicator()->visible()) << count;
    }
}

// The player goes on to another shop before the goods of the one he left have come: they are not drawn over the shop
// shown, which takes its own when they come.
TEST_F(MallTest, TheGoodsOfAShopLeftBeforeTheyCameAreNotDrawnOverTheShopShown) {
    GameShoppingMall& mall = openMall();
    const auto goodsOf = [](int32_t shopId, std::string_view name) {
        return Fields().i32(shopId).i8(0).i16(1).add(goodsRecord(9300 + shopId, name, 5));
    };
    tap(mall.tabs()->item(2));
    wait(11);  // the wait gives up, and the reply is still on its way
    tap(mall.tabs()->item(3));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&12", "S:11350&13"));
    push(msg::shopView, goodsOf(12, "迟来的宝物"));
    EXPECT_EQ(mall.getShopID(), 10);
    EXPECT_EQ(mall.getsGoodsVtr().size(), 7u);
    EXPECT_FALSE(showsText("迟来的宝物", &mall));
    push(msg::shopView, goodsOf(13, "本店宝物"));
    EXPECT_EQ(mall.getShopID(), 13);
    EXPECT_TRUE(showsText("本店宝物", mall.card(0)));

    // A single shop is left the same way.
    takeSent();
    tap(mall.tabs()->item(4));
    wait(11);
    tap(mall.bottomButton(GameShoppingMall::shop3Button));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&14", "S:11350&3"));
    push(msg::shopView, goodsOf(14, "迟来的宝物"));
    EXPECT_FALSE(showsText("迟来的宝物", &mall));
    push(msg::shopView, goodsOf(3, "单店宝物"));
    EXPECT_EQ(mall.getShopID(), 3);
    EXPECT_TRUE(showsText("单店宝物", mall.card(0)));
}

struct TabCase {
    int tab;
    int32_t shop;
    bool description, tryOn, silver;
};

class MallTabs : public MallTest, public testing::WithParamInterface<TabCase> {};

TEST_P(MallTabs, EachTabAsksForItsShopAndLaysItsCardsOut) {
    const TabCase& tab = GetParam();
    GameShoppingMall& mall = openMall();
    if (tab.tab == 0) {
        // The tab on show is not asked for again.
        mall.tabs()->select(0);
        EXPECT_THAT(sentCommands(), IsEmpty());
        mall.tabs()->select(1);
        takeSent();
    }
    mall.tabs()->select(tab.tab);
    EXPECT_THAT(sentCommands(), ElementsAre(fmt::format("S:11350&{}", tab.shop)));
    EXPECT_EQ(awaitedReply(), msg::shopView);
    push(msg::shopView, mallWith(tab.shop, 4));
    EXPECT_EQ(mall.getShopID(), tab.shop);
    EXPECT_EQ(mall.CurType(), tab.tab);
    EXPECT_EQ(showsText("宝物1好用", mall.card(1)), tab.description);
    EXPECT_EQ(mall.cardButton(0, GameShoppingMall::tryOnTag) != nullptr, tab.tryOn);
    EXPECT_EQ(showsPicture("pic/pic_6037", mall.card(0)), tab.silver);
    EXPECT_EQ(showsPicture("pic/goldCoins", mall.card(0)), !tab.silver);
    if (tab.tab == GameShoppingMall::fashionTab || tab.tab == GameShoppingMall::silverTab) {
        wait(0.5f);
        screenshot(fmt::format("mall-tab-{}", tab.tab));
    }
}

INSTANTIATE_TEST_SUITE_P(Mall, MallTabs,
                         testing::Values(TabCase{0, 10, true, false, false}, TabCase{1, 11, false, false, false},
                                         TabCase{2, 12, false, false, false}, TabCase{3, 13, false, false, false},
                                         TabCase{4, 14, false, true, false}, TabCase{5, 22, false, false, true}));

TEST_F(MallTest, BuyingOpensTheQuickBuyDialogWhichKeepsItsGoodsAndShieldsTheShop) {
    GameShoppingMall& mall = openMall();
    tap(mall.cardButton(1, GameShoppingMall::buyTag));
    GameShopExt* dialog = mall.buyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->goods().id, 9101);
    EXPECT_EQ(dialog->ShopID(), 10);
    wait(0.5f);
    screenshot("mall-buy");

    // While it is up the shop's own controls take nothing; a new list leaves it buying what it was opened for.
    tap(mall.cardButton(0, GameShoppingMall::iconTag));
    tap(mall.tabs()->item(2));
    EXPECT_THAT(sentCommands(), IsEmpty());
    push(msg::shopView, mallWith(11, 2));
    tap(&dialog->buyButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11351&10&9101&1"));
    EXPECT_EQ(awaitedReply(), msg::shopBuy);
    step();
    EXPECT_EQ(mall.buyDialog(), nullptr);
}

TEST_F(MallTest, TryingOnOpensThePreviewAndAsksWhatTheGoodsLookLike) {
    GameShoppingMall& mall = openMall();
    mall.tabs()->select(GameShoppingMall::fashionTab);
    push(msg::shopView, mallWith(14, 2));
    takeSent();
    tap(mall.cardButton(0, GameShoppingMall::tryOnTag));
    EXPECT_NE(findWindow(WindowId::equipPreview), nullptr);
    EXPECT_THAT(sent(),
                ElementsAre(request(msg::fittingRoom, Fields().i8(0).i32(9100).i32(20).i32(10).i16(0).i16(14))));
    EXPECT_EQ(awaitedReply(), msg::fittingRoom);
}

TEST_F(MallTest, TheSingleShopsComeWithTheirScreenAndItsCardsHaveNoGoodsUntilTheirListComes) {
    GameShoppingMall& mall = openMall();
    tap(mall.bottomButton(GameShoppingMall::shop3Button));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&3"));
    EXPECT_EQ(awaitedReply(), msg::shopView);
    takeSent();

    // The server names the shop's screen again, and the banner takes the tabs' place.
    mall.refresh();
    EXPECT_EQ(mall.tabs(), nullptr);
    EXPECT_NE(mall.banner(), nullptr);
    push(msg::shopView, mallWith(3, 2));
    EXPECT_TRUE(showsText("宝物1", mall.card(1)));
    wait(0.5f);
    screenshot("mall-single-shop");

    // The single shop starts over with each screen, before its goods come.
    mall.refresh();
    EXPECT_THAT(mall.getsGoodsVtr(), IsEmpty());
    EXPECT_EQ(mall.grid()->cellCount(), 0);
    EXPECT_NE(mall.banner(), nullptr);
}

TEST_F(MallTest, StaleCardsOfTheTabbedShopTakeNoTapAfterANewScreen) {
    GameShoppingMall& mall = openMall();
    mall.refresh();
    ASSERT_NE(mall.cardButton(2, GameShoppingMall::buyTag), nullptr) << "the cards stand until the goods come";
    tap(mall.cardButton(2, GameShoppingMall::buyTag));
    tap(mall.cardButton(2, GameShoppingMall::iconTag));
    EXPECT_EQ(mall.openBuyDialog(2), nullptr);
    EXPECT_EQ(mall.buyDialog(), nullptr);
    EXPECT_THAT(sentCommands(), IsEmpty());
}

TEST_F(MallTest, TheCrossClosesAndTheVipButtonLeavesForTheTopUps) {
    tap(openMall().closeButton());
    step();
    EXPECT_EQ(findWindow(WindowId::shoppingMall), nullptr);
    EXPECT_EQ(windowContainer(), nullptr);

    GameShoppingMall& mall = openMall();
    tap(mall.bottomButton(GameShoppingMall::vipButton));
    step();
    EXPECT_EQ(findWindow(WindowId::shoppingMall), nullptr);
    EXPECT_NE(findWindow(WindowId::vip), nullptr);
    EXPECT_THAT(sentIds(), ElementsAre(msg::vipView, msg::rechargeView));
    EXPECT_EQ(awaitedReply(), msg::rechargeView);
}

}  // namespace
}  // namespace nimbo
