#include "windows/FeatureSeams.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/Window.h"

namespace nimbo {

WorldWindow* openNestedVip(Window& host, VipPage page, int hostPriority, int z) {
    if (auto* open = host.overAs<WorldWindow>()) return open;
    const auto& make = featureSeams().nestedVip;
    if (!make) return nullptr;
    WorldWindow* vip = host.putOver(make(page, hostPriority), z);
    vip->gameInit();
    // The standing first, then the offers, which hold the screen until they come.
    GameApp::send_Vip_View();
    askAndWait(msg::rechargeView, &GameApp::send_Recharge_CommonView);
    return vip;
}

}  // namespace nimbo
