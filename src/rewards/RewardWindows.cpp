#include "rewards/RewardWindows.h"

#include "rewards/checkin/GameCheckIn.h"
#include "rewards/recieve/GameRewardRecieve.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

void registerRewardWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::checkin, .make = makeWindow<GameCheckIn>});
    windows.add({.id = WindowId::rewardRecieve, .make = makeWindow<GameRewardRecieve>});
}

}  // namespace nimbo
