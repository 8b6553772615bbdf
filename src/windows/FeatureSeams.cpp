#include "windows/FeatureSeams.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/AskAndWait.h"
#include "world/registry/WorldWindow.h"

namespace nimbo {

WorldWindow* openNestedVip(Node& host, VipPage page, int hostPriority, int tag) {
    if (auto* open = dynamic_cast<WorldWindow*>(host.child(tag))) return open;
    const auto& make = featureSeams().nestedVip;
    if (!make) return nullptr;
    WorldWindow* vip = host.add(make(page, hostPriority), {.z = tag, .tag = tag});
    vip->gameInit();
    // The standing first, then the offers, which hold the screen until they come.
    GameApp::send_Vip_View();
    askAndWait(msg::rechargeView, &GameApp::send_Recharge_CommonView);
    return vip;
}

}  // namespace nimbo
