/*
 * Enters this feature's windows into the window registry, each with a factory and, where one is
 * given, a set-up order, a request or the flag for standing beside the bag. Two more makers go to
 * other places: the other player's sheet to a feature seam, and the achievements tab to the
 * sheet's list of tabs.
 */
#include "character/CharacterWindows.h"

#include "character/achievements/AchievementsTab.h"
#include "character/bag/GameKnapsack.h"
#include "character/details/GameArticleInfo.h"
#include "character/other/GameOtherRolePortrait.h"
#include "character/preview/GameEquipmentPreview.h"
#include "character/sheet/GamePortrait.h"
#include "character/skill/GameSkill.h"
#include "character/warehouse/GameStorage.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/GameGc.h"
#include "windows/FeatureSeams.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

// Shows the wait for the attributes message first and sends the request after it, so the wait is
// already up when the answer comes.
void askForAttributes(const WindowArguments&) {
    GameGc::show(msg::playerAttributes);
    GameApp::send_Check_Player_Att();
}

}  // namespace

void registerCharacterWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::portrait,
                 .make = makeWindow<GamePortrait>,
                 .setUp = SetUpOrder::addPlaceInit,
                 .request = askForAttributes});
    windows.add({.id = WindowId::knapsack, .make = makeWindow<GameKnapsack>, .setUp = SetUpOrder::addPlaceInit});
    windows.add({.id = WindowId::articleInfo, .make = makeWindow<GameArticleInfo>});
    // The bag reads this flag when a window closes: once the storage is gone, a tapped item gets
    // the bag's own menu again.
    windows.add({.id = WindowId::storage, .make = makeWindow<GameStorage>, .besideBag = true});
    windows.add({.id = WindowId::skill, .make = makeWindow<GameSkill>, .setUp = SetUpOrder::addPlaceInit});
    windows.add({.id = WindowId::equipPreview, .make = makeWindow<GameEquipmentPreview>, .setUp = SetUpOrder::addInit});

    featureSeams().otherPlayerSheet = [](int32_t playerId, int priority) -> Node* {
        return make<GameOtherRolePortrait>(playerId, priority);
    };
    PortraitTabs::getInstance().add(SheetTab::achievements, PortraitTabs::makerOf<AchievementsTab>());
}

}  // namespace nimbo
