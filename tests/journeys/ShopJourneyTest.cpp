#include <algorithm>

#include <gmock/gmock.h>

#include "character/bag/GameKnapsack.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "platform/NimboGameSdk.h"
#include "shops/buy/GameShopExt.h"
#include "shops/npc/GameShop.h"
#include "shops/vip/GameVIP.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

class ShopJourney : public JourneyTest {
protected:
    /// The bag's cell that holds goods of that name, or -1.
    static int bagIndexOf(std::string_view name) {
        const auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
        if (!bag) return -1;
        const auto& list = bag->cells().tab(bag->shownTab());
        const auto found = std::ranges::find_if(list, [&](const GoodsInfo& item) { return item.name == name; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
};

TEST_F(ShopJourney, BuysFromTheHealersShopAndFindsTheGoodsInTheBag) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());

    // What the healer's answer sends: the shop opens beside the bag.
    GameApp::sendCommand(msg::shopView, 3);
    ASSERT_TRUE(waitInRealTime([] {
        const auto* shop = findWindow<GameShop>(WindowId::shop);
        return shop && shop->list() && shop->list()->rowCount() > 0 && findWindow(WindowId::knapsack);
    }));
    wait(0.5f);
    auto* shop = findWindow<GameShop>(WindowId::shop);
    EXPECT_EQ(bagIndexOf("大还丹"), -1);
    screenshot("shop-journey-1-shop");

    const auto tapCard = [&](int index) {
        tap(Spot(shop->card(index)->toWorld({150, shop->card(index)->height() / 2})));
    };
    tapCard(1);
    wait(0.4f);
    tapCard(1);
    ASSERT_TRUE(waitInRealTime([&] { return shop->buyDialog() != nullptr; }));
    GameShopExt* dialog = shop->buyDialog();
    tap(dialog->picker().stepper(1));
    wait(0.4f);
    tap(dialog->picker().stepper(1));
    wait(0.4f);
    EXPECT_EQ(dialog->picker().count(), 3);
    screenshot("shop-journey-2-buy");
    tap(&dialog->buyButton());

    ASSERT_TRUE(waitInRealTime([] { return bagIndexOf("大还丹") >= 0; }));
    wait(0.5f);
    const auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    const int index = bagIndexOf("大还丹");
    EXPECT_EQ(bag->cells().tab(bag->shownTab())[index].count, 3);
    EXPECT_TRUE(showsPicture("props/381", bag->cell(index)));
    screenshot("shop-journey-3-bag");
}

TEST_F(ShopJourney, AsksForATopUpAndHandsItsAmountAndOrderToTheChannelsPayment) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    GameVIP* vip = dynamic_cast<GameVIP*>(gotoVip(1));
    ASSERT_NE(vip, nullptr);
    GameApp::send_Vip_View();
    GameApp::send_Recharge_CommonView();
    ASSERT_TRUE(waitInRealTime([&] { return vip->offerCell(1) != nullptr; }));
    wait(0.5f);
    screenshot("shop-journey-4-topup");

    Weak<GameVIP> window(vip);
    tap(vip->offerCell(1));
    ASSERT_TRUE(waitInRealTime([&] { return window.get() == nullptr; }));
    auto& sdk = nimbogamesdk::CNimboGameSdk::getInstance();
    sdk.settle();
    const std::vector<std::string> calls = sdk.calls();
    const auto paid = std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("pay("); });
    ASSERT_NE(paid, calls.end());
    // The second offer costs 30 yuan, and its order is the session's first.
    EXPECT_THAT(*paid, testing::StartsWith("pay(false, 30, 1, "));
    EXPECT_THAT(*paid, testing::HasSubstr(", S000001, "));
    screenshot("shop-journey-5-paid");
}

}  // namespace
}  // namespace nimbo
