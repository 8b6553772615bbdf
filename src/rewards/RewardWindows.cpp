#include "rewards/RewardWindows.h"

#include <optional>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "rewards/achievement/GameAchievement.h"
#include "rewards/checkin/GameCheckIn.h"
#include "rewards/dailyactivity/GameDailyActivity.h"
#include "rewards/dailyevent/GameDailyEvent.h"
#include "rewards/dailyschedule/GameDailySchedule.h"
#include "rewards/giftbox/GameGiftBox.h"
#include "rewards/lottery/GameLottery.h"
#include "rewards/luckybox/GameLuckyBox.h"
#include "rewards/multigift/GameMultiGiftBox.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "rewards/sevenday/GameSevenDayGiftBox.h"
#include "rewards/welfare/GameWelfare.h"
#include "widgets/popup/GameGc.h"
#include "windows/Asking.h"
#include "world/Countdowns.h"
#include "world/GameWorld.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

namespace {

void askForOnlineGift(const WindowArguments&) {
    GameApp::send_OnlineGift_View();
    GameGc::show(msg::onlineGiftView);
}

void askForWelfare(const WindowArguments&) {
    askAndWait(msg::offlineView);
}

void askForActivities(const WindowArguments&) {
    GameGc::show(msg::latestActivities);
    GameApp::send_Active_Lastest();
}

void askForActiveness(const WindowArguments&) {
    GameApp::send_Active_View(1);
    GameGc::show(msg::activityView);
}

/// The box opens on its countdown while the next online gift is still on its way, else on the gift to take.
std::optional<int> onlineGiftWaiting() {
    const GameWorld* world = gameWorld();
    if (!world) return std::nullopt;
    return world->countdowns().record(Countdowns::onlineGift).seconds > 0 ? 1 : 0;
}

void askForAchievements(const WindowArguments&) {
    GameGc::show(msg::achievementView);
    GameApp::send_Achive_View();
}

void askForLuckyBoxes(const WindowArguments&) {
    GameGc::show(msg::luckyBoxView);
    GameApp::send_LuckyBox_View();
}

}  // namespace

void registerRewardWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::checkin, .make = makeWindow<GameCheckIn>});
    windows.add({.id = WindowId::giftBox,
                 .make = makeWindow<GameGiftBox>,
                 .request = askForOnlineGift,
                 .openingTab = onlineGiftWaiting});
    windows.add({.id = WindowId::rewardRecieve, .make = makeWindow<GameRewardRecieve>});
    windows.add({.id = WindowId::dailyActivity, .make = makeWindow<GameDailyActivity>, .request = askForActivities});
    // Nothing in the game opens the activeness or the achievements window; whoever does asks for the view.
    windows.add({.id = WindowId::dailyEvent, .make = makeWindow<GameDailyEvent>, .request = askForActiveness});
    windows.add({.id = WindowId::achieve, .make = makeWindow<GameAchievement>, .request = askForAchievements});
    // The schedule asks for its first kind as it builds.
    windows.add({.id = WindowId::dailySchedule, .make = makeWindow<GameDailySchedule>});
    // The server opens the ladder, and sends it after.
    windows.add({.id = WindowId::lottery, .make = makeWindow<GameLottery>});
    // Nothing in the game opens the welfare window (its icon opens the rewards window); whoever does asks for the view.
    windows.add({.id = WindowId::welfare, .make = makeWindow<GameWelfare>, .request = askForWelfare});
    // The server opens the packs of a gift box, and sends them after.
    windows.add({.id = WindowId::multiGiftBox, .make = makeWindow<GameMultiGiftBox>});
    // The server opens the seven days' gifts outside the container, and sends their view after.
    windows.add({.id = WindowId::sevenDayGiftBox, .make = makeWindow<GameSevenDayGiftBox>});
    windows.add({.id = WindowId::luckybox, .make = makeWindow<GameLuckyBox>, .request = askForLuckyBoxes});
}

}  // namespace nimbo
