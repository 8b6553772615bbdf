/*
 * Visits the town's shops one after another and checks that what is paid and what is got agree.
 * Windows are opened from the HUD's icons and closed before the next, and bag contents are read
 * before and after a trade. Answers come later than the taps, so the tests poll for a text, a row
 * count or a button that has gone, and wait for the busy overlay to clear before tapping on. The
 * last part leaves the shops and follows a place's link on the map.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "sandbox/server/features/World.h"
#include "shops/bank/GameBank.h"
#include "shops/businessman/GameBusinessman.h"
#include "shops/exchange/GameExchange.h"
#include "shops/exchangesilver/GameExchangeSliver.h"
#include "shops/rechargegift/GameRechargeGift.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/CellGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using TradeJourney = JourneyTest;

/// The pictures of the potions that the exchange trades: 回春丹 and 大还丹.
constexpr std::string_view potion = "props/380", strongerPotion = "props/381";

TEST_F(TradeJourney, TurnsGoldIntoSilverAndGoodsIntoGoods) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    // Read before the first exchange; the silver and both potion counts are compared with it
    // later.
    const BagSight before = lookInTheBag({potion, strongerPotion});
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::exchangeSliver));
    auto* hand = findWindow<GameExchangeSliver>(WindowId::exchangeSliver);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(appears("(今日可兑用10/10)"));
    // Each count must show before the next tap, so three taps are three separate exchanges and
    // none is lost while the overlay is up.
    for (const std::string_view left : {"(今日可兑用9/10)", "(今日可兑用8/10)", "(今日可兑用7/10)"}) {
        tap(hand->exchangeButton());
        ASSERT_TRUE(appears(left));
        ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
        wait(0.5f);
    }
    EXPECT_EQ(hand->history()->rowCount(), 3) << "each exchange made is listed";
    screenshot("trade-journey-1-gold-hand");
    tap(hand->closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::exchangeSliver));
    // Three exchanges of at least 50000 make 150000. It is a lower bound, so an exchange that
    // gives more passes too.
    EXPECT_GE(lookInTheBag({}).silver, before.silver + 3 * 50000) << "the bag's silver grows";

    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::exchange));
    auto* shop = findWindow<GameExchange>(WindowId::exchange);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return shop->list() && shop->list()->rowCount() > 0; }));
    EXPECT_EQ(shop->tabs()->itemCount(), 6);
    EXPECT_EQ(shop->chosen(), 0);
    // The medicines are on their own tab.
    tap(shop->tabs()->item(2));
    ASSERT_TRUE(appears("大还丹"));
    // The tab's text can be there while the overlay still is, so the overlay's end is awaited
    // before a cell is tapped.
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
    tap(shop->demandGrid()->cell(0));
    wait(0.5f);
    screenshot("trade-journey-2-exchange");
    tap(shop->exchangeButton());
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
    wait(0.5f);
    screenshot("trade-journey-3-exchanged");
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::exchange));
    const BagSight after = lookInTheBag({potion, strongerPotion});
    EXPECT_EQ(after.count(strongerPotion), before.count(strongerPotion) + 1) << "the offer is in the bag";
    // The two counts together show a single trade, five of one potion for one of the other; a
    // trade made twice would fail both.
    EXPECT_EQ(after.count(potion), before.count(potion) - 5) << "the demanded goods have gone";

    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::reputationShop));
    // The same class serves this shop under another window id, with three tabs instead of six and
    // a requirement form to wait for.
    auto* reputation = findWindow<GameExchange>(WindowId::reputationShop);
    ASSERT_NE(reputation, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return reputation->requirementForm() != nullptr; }));
    EXPECT_EQ(reputation->tabs()->itemCount(), 3);
    EXPECT_TRUE(showsText("800", reputation->requirementForm()));
    wait(0.5f);
    screenshot("trade-journey-4-reputation");
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::reputationShop));
}

TEST_F(TradeJourney, DepositsInTheFundTradesWithTheMerchantAndSeesTheFirstTopUp) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::bank));
    auto* bank = findWindow<GameBank>(WindowId::bank);
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return bank->amounts() != nullptr; }));
    wait(0.5f);
    screenshot("trade-journey-5a-deposit");
    tap(bank->depositButton());
    // Once the plan is deposited the button is gone and not just disabled, so null is the sign of
    // success.
    ASSERT_TRUE(waitInRealTime([&] { return bank->depositButton() == nullptr; })) << "the plan is deposited";
    // The deposit is told, and the plan says why it offers no deposit now.
    ASSERT_TRUE(appears("存入成功"));
    EXPECT_TRUE(showsText("已存入", bank));
    wait(0.5f);
    screenshot("trade-journey-5b-deposited");
    tap(bank->tabs()->item(1));
    wait(0.5f);
    // The first list holds one deposit and the second holds two, the new one among them.
    ASSERT_EQ(bank->deposits()->rowCount(), 1);
    tap(bank->subTabs()->item(1));
    wait(0.5f);
    ASSERT_EQ(bank->deposits()->rowCount(), 2) << "the new deposit beside the running one";
    screenshot("trade-journey-5-deposits");
    // Back to the first list, because the withdraw button's index 0 counts in the list on show.
    // Its one row must then go.
    tap(bank->subTabs()->item(0));
    wait(0.5f);
    tap(bank->withdrawButton(0));
    ASSERT_TRUE(waitInRealTime([&] { return bank->deposits()->rowCount() == 0; }));
    ASSERT_TRUE(appears("取出成功"));
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::bank));

    GameBusinessman* merchant = nullptr;
    // A fatal check inside a lambda leaves only the lambda, so the calls are wrapped to end the
    // test as well. The window is opened twice, and each time the outer pointer is set to the new
    // one.
    const auto openMerchant = [&] {
        ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::businessman));
        merchant = waitForWindowWith<GameBusinessman>(WindowId::businessman, [](GameBusinessman& merchant) {
            return merchant.table(GameBusinessman::List::normal)->rowCount() > 0;
        });
        ASSERT_NE(merchant, nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(openMerchant());
    // The line's text is kept and only compared for a change, so the check does not depend on the
    // price.
    const std::string ticket = textOf(merchant->ticketLine());
    tap(merchant->tradeButton(GameBusinessman::List::normal, 0));
    ASSERT_TRUE(waitInRealTime([&] { return textOf(merchant->ticketLine()) != ticket; })) << "the ticket pays";
    // What was bought stands as the only carried row. Selling it empties the list again, which the
    // next poll waits for.
    ASSERT_EQ(merchant->table(GameBusinessman::List::carried)->rowCount(), 1);
    wait(0.5f);
    screenshot("trade-journey-6-merchant");
    tap(merchant->tradeButton(GameBusinessman::List::carried, 0));
    ASSERT_TRUE(waitInRealTime([&] { return merchant->table(GameBusinessman::List::carried)->rowCount() == 0; }));
    tap(merchant->runButton(0));
    ASSERT_TRUE(waitForWindowGone(WindowId::businessman));

    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::rechargeGift));
    auto* gifts = findWindow<GameRechargeGift>(WindowId::rechargeGift);
    ASSERT_NE(gifts, nullptr);
    // The grid can be there before its pictures, so a picture of the goods is awaited before a
    // cell is chosen.
    ASSERT_TRUE(waitInRealTime([&] { return gifts->grid() && showsPictureFrom("props", gifts->grid()); }));
    tap(gifts->grid()->cell(1));
    wait(0.5f);
    screenshot("trade-journey-7-first-top-up");
    tap(gifts->rechargeButton());
    ASSERT_TRUE(waitInRealTime([&] { return gifts->over() != nullptr; }));
    wait(0.5f);
    screenshot("trade-journey-8-top-up-inside");
    // Searched from the window on top, so its own cross is tapped. The gift window beneath has to
    // stay open and be the same one as before.
    tap(findNode<WindowFrame>(gifts->over())->closeButton());
    ASSERT_TRUE(waitInRealTime([&] { return gifts->over() == nullptr; }));
    EXPECT_EQ(findWindow(WindowId::rechargeGift), gifts);
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::rechargeGift));

    // A place's link walks the role there, and the windows make way: the role steps off first, as the town has put
    // it beside the chief.
    const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
    ASSERT_NE(role, nullptr);
    // Checked at every step, so the test ends at once if a step fails, and does not go on from an
    // unknown place.
    for (int step = 0; step < 4; ++step) ASSERT_NO_FATAL_FAILURE(walkByJoystick(1));
    ASSERT_NO_FATAL_FAILURE(openMerchant());
    // Where it stands on the map: the view follows the role, which stays in the middle of the screen.
    const int x = role->x;
    // Searched only among the merchant's places, as the same name may be shown elsewhere in the
    // town.
    tap(findText("村长", merchant->positions()));
    ASSERT_TRUE(waitInRealTime([&] { return std::abs(role->x - x) > 10; })) << "the role walks to the place";
    ASSERT_TRUE(waitForWindowGone(WindowId::businessman));
}

}  // namespace
}  // namespace nimbo
