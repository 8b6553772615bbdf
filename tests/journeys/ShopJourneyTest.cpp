/*
 * Plays three ways of buying: from the healer's shop, in the cash shop, and a top-up paid through
 * the channel. The first two go from the shop's window to its buy dialog and end at the bag, where
 * the drawn count must equal the count picked. The third ends at the platform SDK, whose recorded
 * calls show the amount and the order handed over. Windows fill only when the server answers, so
 * each step waits for the node it needs before tapping it.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "character/bag/GameKnapsack.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/PortraitFrame.h"
#include "hud/dialogue/GameDialogue.h"
#include "platform/NimboGameSdk.h"
#include "sandbox/server/features/World.h"
#include "shops/buy/GameShopExt.h"
#include "shops/mall/GameShoppingMall.h"
#include "shops/npc/GameShop.h"
#include "shops/vip/GameVIP.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/CountPicker.h"
#include "windows/CurrencyStrip.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

class ShopJourney : public JourneyTest {};

TEST_F(ShopJourney, BuysFromTheHealersShopAndFindsTheGoodsInTheBag) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());

    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    // The healer's option: the server opens the shop, beside the bag. He stands further along the street, and the
    // role walks there first, as a tap on the ground takes it.
    auto* sprites = findNode<GameSpriteManage>();
    ASSERT_NE(sprites, nullptr);
    GameNpc* healer = nullptr;
    // The healer may appear some time after the map, so he is looked up in each poll; the
    // assignment inside the condition leaves him in the variable when the wait succeeds.
    ASSERT_TRUE(
        waitInRealTime([&] { return (healer = sprites->inLayer<GameNpc>(GameSpriteManage::npcLayer, 5)) != nullptr; }));
    const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
    ASSERT_NE(role, nullptr);
    // Up to eight short walks. Each tap aims 200 to the right of where the role now stands, but no
    // nearer than 20 to the screen's right edge: on a screen 960 wide, a target at 1000 becomes
    // 940. The walk ends as soon as the healer is visible, and the check after the loop catches a
    // role that never got there.
    for (int walk = 0; walk < 8 && !healer->visible(); ++walk) {
        const Point street = sprites->map()->toScreen(role->x + 200, role->y);
        tap(Spot(std::min(street.x, windowSize().width - 20), street.y));
        if (waitInRealTime([&] { return healer->visible(); }, 2)) break;
    }
    ASSERT_TRUE(healer->visible()) << "the healer comes into view";
    // The spot to tap is worked out once from the healer's place on the screen, which could still
    // shift while the role walks.
    ASSERT_TRUE(waitInRealTime([&] { return role->isStand(); }));
    wait(0.3f);
    tap(Spot(healer->toWorld(healer->size().center())));
    const auto npcBox = [] { return dynamic_cast<GameDialogue*>(worldChild(WorldChild::npcDialogue)); };
    // The longer limit covers the way to the healer, as the dialogue opens only when the role has
    // reached him.
    ASSERT_TRUE(waitInRealTime([&] { return npcBox() != nullptr; }, 40)) << "the role reaches the healer";
    wait(0.3f);
    Node* option = findText("购买药品", npcBox());
    ASSERT_NE(option, nullptr);
    tap(option);
    // The shop is ready when its list has rows and the bag is open beside it; the list is checked
    // for null before its rows are counted.
    ASSERT_TRUE(waitForWindowWith<GameShop>(WindowId::shop, [](const GameShop& shop) {
        return shop.list() && shop.list()->rowCount() > 0 && findWindow(WindowId::knapsack);
    }));
    wait(0.5f);
    auto* shop = findWindow<GameShop>(WindowId::shop);
    EXPECT_TRUE(bagCellsShowing("props/381").empty()) << "no elixir in the bag before the purchase";
    screenshot("shop-journey-1-shop");

    // Taps the card 150 from its left edge and halfway up. Indices count from 0, so tapCard(1) is
    // the second card.
    const auto tapCard = [&](int index) {
        tap(Spot(shop->card(index)->toWorld({150, shop->card(index)->height() / 2})));
    };
    tapCard(1);
    wait(0.4f);
    // The dialog is awaited only after this second tap on the same card.
    tapCard(1);
    ASSERT_TRUE(waitInRealTime([&] { return shop->buyDialog() != nullptr; }));
    GameShopExt* dialog = shop->buyDialog();
    tap(dialog->picker().stepper(1));
    wait(0.4f);
    tap(dialog->picker().stepper(1));
    wait(0.4f);
    // The picker starts at 1, and the two steps bring it to 3.
    EXPECT_EQ(dialog->picker().count(), 3);
    screenshot("shop-journey-2-buy");
    tap(&dialog->buyButton());

    // The bag beside the shop draws the elixir in a cell of its own, with the count bought.
    ASSERT_TRUE(waitInRealTime([] { return !bagCellsShowing("props/381").empty(); }));
    wait(0.5f);
    const auto elixirs = bagCellsShowing("props/381");
    // All three must lie in one stack. The check also has to pass before front() may be called.
    ASSERT_EQ(elixirs.size(), 1u);
    EXPECT_TRUE(showsText("3", elixirs.front())) << "the count bought";
    screenshot("shop-journey-3-bag");
}

TEST_F(ShopJourney, BuysInTheCashShopForGoldAndFindsTheGoodsInTheBag) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());

    // The HUD's icon asks for the first shop; the server opens the cash shop with it.
    tap(findNode<GameControlPanel>()->featureIcon(feature::shoppingMall));
    ASSERT_TRUE(waitForWindowWith<GameShoppingMall>(
        WindowId::shoppingMall, [](const GameShoppingMall& mall) { return mall.card(0) != nullptr; }));
    auto* mall = findWindow<GameShoppingMall>(WindowId::shoppingMall);
    EXPECT_EQ(mall->getShopID(), 10);
    EXPECT_NE(mall->timeLine(), nullptr);
    wait(0.5f);
    screenshot("shop-journey-6-mall");

    // The goods tab, and a phoenix feather for 50 gold.
    tap(mall->tabs()->item(1));
    // The shop's id tells which tab is loaded, 10 on opening and 11 for the goods. Asking for the
    // id together with the card keeps the test from tapping a card left over from the first tab.
    ASSERT_TRUE(waitInRealTime([&] { return mall->getShopID() == 11 && mall->card(2) != nullptr; }));
    wait(0.5f);
    tap(mall->cardButton(2, GameShoppingMall::buyTag));
    ASSERT_TRUE(waitInRealTime([&] { return mall->buyDialog() != nullptr; }));
    GameShopExt* dialog = mall->buyDialog();
    EXPECT_EQ(dialog->goods().name, "凤凰羽");
    tap(dialog->picker().stepper(1));
    wait(0.4f);
    EXPECT_EQ(dialog->picker().count(), 2);
    screenshot("shop-journey-7-mall-buy");
    tap(&dialog->buyButton());
    // The balance drops by the price of two, and the server says what came.
    ASSERT_TRUE(waitInRealTime([&] { return showsText("200", mall->coinForm()); }));
    ASSERT_TRUE(appears("购买成功，获得凤凰羽x2"));
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));

    // Five more would cost 250 of the 200 left: the refusal is told and nothing is taken.
    wait(3);
    tap(mall->cardButton(2, GameShoppingMall::buyTag));
    ASSERT_TRUE(waitInRealTime([&] { return mall->buyDialog() != nullptr; }));
    // Four steps from 1 make 5. The dialog is asked of the mall each time, as the earlier pointer
    // belongs to the first purchase.
    for (int step = 0; step < 4; ++step) {
        wait(0.4f);
        tap(mall->buyDialog()->picker().stepper(1));
    }
    EXPECT_EQ(mall->buyDialog()->picker().count(), 5);
    tap(&mall->buyDialog()->buyButton());
    ASSERT_TRUE(appears("金币不足"));
    wait(0.5f);
    screenshot("shop-journey-7b-mall-refused");
    // Still 200 after the refusal, so no part of the price was taken.
    EXPECT_TRUE(showsText("200", mall->coinForm()));
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
    tap(mall->closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::shoppingMall));
    // The bag, as the sheet's equipment tab shows it.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
    ASSERT_TRUE(waitForWindow<GamePortrait>(WindowId::portrait, Shown::answered));
    wait(0.5f);
    tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(static_cast<int>(SheetTab::equipment)));
    ASSERT_TRUE(waitInRealTime([] { return !bagCellsShowing("props/384").empty(); }));
    wait(0.5f);
    const auto feathers = bagCellsShowing("props/384");
    // A single cell that shows 2 also proves that the refused five never came, as they would have
    // made 7.
    ASSERT_EQ(feathers.size(), 1u);
    EXPECT_TRUE(showsText("2", feathers.front())) << "the count bought";
    screenshot("shop-journey-8-mall-bag");
}

TEST_F(ShopJourney, AsksForATopUpAndHandsItsAmountAndOrderToTheChannelsPayment) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // The VIP badge by the portrait opens the privileges; the window's own button turns to the top-ups.
    auto* portrait = findNode<PortraitFrame>(findNode<GameControlPanel>());
    ASSERT_NE(portrait, nullptr);
    tap(portrait->vipButton());
    auto* vip =
        waitForWindowWith<GameVIP>(WindowId::vip, [](GameVIP& vip) { return vip.vipView() && vip.cards() != nullptr; });
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->CurType(), GameVIP::Page::privileges);
    wait(0.5f);
    screenshot("shop-journey-3a-privileges");
    tap(vip->toggleButton());
    ASSERT_TRUE(waitInRealTime([&] { return vip->offerCell(1) != nullptr; }));
    wait(0.5f);
    screenshot("shop-journey-4-topup");

    // Made before the tap, because the window closes by itself afterwards and the plain pointer
    // may then dangle, while the weak one reads as null.
    Weak<GameVIP> window(vip);
    tap(vip->offerCell(1));
    ASSERT_TRUE(waitInRealTime([&] { return window.get() == nullptr; }));
    auto& sdk = nimbogamesdk::CNimboGameSdk::getInstance();
    sdk.settle();
    // Kept as a local copy, so the iterator found in it stays valid for the checks below.
    const std::vector<std::string> calls = sdk.calls();
    const auto paid = std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("pay("); });
    // Must hold before the iterator is read, as end() means that no payment was asked for.
    ASSERT_NE(paid, calls.end());
    // The second offer costs 30 yuan, and its order is the session's first.
    EXPECT_THAT(*paid, testing::StartsWith("pay(false, 30, 1, "));
    // The commas on both sides make the order match as a whole argument, so S0000012 would not
    // pass.
    EXPECT_THAT(*paid, testing::HasSubstr(", S000001, "));
    screenshot("shop-journey-5-paid");
}

}  // namespace
}  // namespace nimbo
