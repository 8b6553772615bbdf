#include "rewards/RewardWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "rewards/checkin/GameCheckIn.h"
#include "rewards/giftBox/GameGiftBox.h"
#include "rewards/recieve/GameRewardRecieve.h"
#include "widgets/popup/GameGc.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

namespace {

void askForOnlineGift(const WindowArguments&) {
    GameApp::send_OnlineGift_View();
    GameGc::show(msg::onlineGiftView);
}

}  // namespace

void registerRewardWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::checkin, .make = makeWindow<GameCheckIn>});
    windows.add({.id = WindowId::giftBox, .make = makeWindow<GameGiftBox>, .request = askForOnlineGift});
    windows.add({.id = WindowId::rewardRecieve, .make = makeWindow<GameRewardRecieve>});
}

}  // namespace nimbo
