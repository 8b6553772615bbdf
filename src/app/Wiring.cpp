#include "app/Wiring.h"

#include "character/bag/GameKnapsack.h"
#include "core/GameManage.h"
#include "core/net/PublicMsgHandler.h"
#include "login/GameCSRole.h"
#include "login/GameLogo.h"
#include "login/GameMenu.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

void wireLink() {
    PublicMsgHandler::getInstance().listener = {
        .showWait = [](MessageId awaited) { GameGc::show(awaited); },
        .hideWait = [] { GameGc::disappear(); },
        .showNotice = [](const std::string& text) { GamePopUp::notice(text); },
    };
}

void registerCharacterWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add<GameKnapsack>(WindowId::knapsack);
}

void wireLoginScenes() {
    auto& scenes = GameManage::getInstance();
    scenes.setSceneFactory(SceneType::logo, &GameLogo::scene);
    scenes.setSceneFactory(SceneType::menu, &GameMenu::scene);
    scenes.setSceneFactory(SceneType::roleCreation, &GameCSRole::scene);
}

}  // namespace

void wireGame() {
    wireLink();
    registerCharacterWindows();
    wireLoginScenes();
}

}  // namespace nimbo
