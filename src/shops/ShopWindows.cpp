/*
 * Ties each shop window's id to the function that makes it and, where the window's data has to be
 * asked for, to the request that goes with its opening. The request helpers send the question and
 * show the wait overlay under the id of the awaited reply. Two hooks are filled as well, through
 * which other features get the mall's buy dialog and a nested VIP window.
 */
#include "shops/ShopWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "shops/bank/GameBank.h"
#include "shops/businessman/GameBusinessman.h"
#include "shops/buy/GameShopExt.h"
#include "shops/exchange/GameExchange.h"
#include "shops/exchangesilver/GameExchangeSliver.h"
#include "shops/mall/GameShoppingMall.h"
#include "shops/npc/GameShop.h"
#include "shops/rechargegift/GameRechargeGift.h"
#include "shops/vip/GameVIP.h"
#include "widgets/popup/GameGc.h"
#include "windows/Asking.h"
#include "windows/FeatureSeams.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// The level and its progress, and on the top-up page the offers too, for which the wait overlay stays.
void askForVipPage(const WindowArguments& opening) {
    // The level is asked for on either page; the branch below decides which reply the overlay is
    // for.
    GameApp::send_Vip_View();
    if (opening.tab == static_cast<int>(GameVIP::Page::recharge)) {
        GameGc::show(msg::rechargeView);
        GameApp::send_Recharge_CommonView();
    } else {
        GameGc::show(msg::vipView);
    }
}

void askForSilverExchange(const WindowArguments&) {
    // The overlay is given the id of the reply to the request sent with it, so the two have to be
    // changed together.
    GameGc::show(msg::silverExchangeView);
    GameApp::send_Ld_Sg_View();
}

void askForFirstTopUpGifts(const WindowArguments&) {
    GameApp::send_Gift_Firsttopup_View();
    GameGc::show(msg::firstTopUpView);
}

// The fund window sends no request for its view itself; without this one it would open on an empty
// page and stay so.
void askForFund(const WindowArguments&) {
    GameGc::show(msg::fundView);
    GameApp::send_FundView();
}

/// The shops that take goods for goods: each opens on its first page, the exchange shop on the tab it is opened on.
template <GameExchange::Kind kind>
WindowDescriptor exchangeShop(WindowId id) {
    // The kind is a template argument, so both lambdas use it without a capture, and the window
    // made and the code asked for cannot differ in kind.
    return {
        .id = id,
        .make = [](const WindowArguments& arguments) -> WorldWindow* { return make<GameExchange>(kind, arguments); },
        .request =
            [](const WindowArguments& arguments) {
                // With tab 2, the exchange shop asks for the code of its tab 2, while the
                // reputation and dragon tower shops still ask for that of tab 0.
                askAndWait(msg::shopView,
                           GameExchange::shopCode(kind, kind == GameExchange::Kind::exchange ? arguments.tab : 0));
            }};
}

}  // namespace

void registerShopWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::shop, .make = makeWindow<GameShop>, .besideBag = true});
    windows.add({.id = WindowId::shoppingMall, .make = makeWindow<GameShoppingMall>});
    windows.add({.id = WindowId::vip, .make = makeWindow<GameVIP>, .request = askForVipPage});
    windows.add(exchangeShop<GameExchange::Kind::exchange>(WindowId::exchange));
    windows.add(exchangeShop<GameExchange::Kind::reputation>(WindowId::reputationShop));
    windows.add(exchangeShop<GameExchange::Kind::dragonTower>(WindowId::dragonTowerShop));
    // The server opens the merchant's window, and sends its view after.
    windows.add({.id = WindowId::businessman, .make = makeWindow<GameBusinessman>});
    windows.add({.id = WindowId::rechargeGift, .make = makeWindow<GameRechargeGift>, .request = askForFirstTopUpGifts});
    windows.add({.id = WindowId::bank, .make = makeWindow<GameBank>, .request = askForFund});
    windows.add(
        {.id = WindowId::exchangeSliver, .make = makeWindow<GameExchangeSliver>, .request = askForSilverExchange});

    // The seller is fixed here as the mall, so a caller of the hook gives just the offer and the
    // shop's id.
    featureSeams().mallBuyDialog = [](const sGoods& offer, int32_t shopId) -> Node* {
        return make<GameShopExt>(offer, shopId, GameShopExt::Seller::mall);
    };
    // The host passes its own touch priority, from which the nested window is created.
    featureSeams().nestedVip = [](VipPage page, int hostPriority) -> WorldWindow* {
        return GameVIP::create(hostPriority, page);
    };
}

}  // namespace nimbo
