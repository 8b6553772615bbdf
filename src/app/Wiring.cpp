#include "app/Wiring.h"

#include "app/WorldControlPanel.h"
#include "character/bag/GameKnapsack.h"
#include "character/details/GameArticleInfo.h"
#include "character/warehouse/GameStorage.h"
#include "core/GameManage.h"
#include "core/net/PublicMsgHandler.h"
#include "hud/FeatureIcons.h"
#include "login/GameCSRole.h"
#include "login/GameLogo.h"
#include "login/GameMenu.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/Countdowns.h"
#include "world/GameTouchControl.h"
#include "world/GameWorld.h"
#include "world/WorldHud.h"
#include "world/WorldPlugins.h"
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
    windows.add<GameArticleInfo>(WindowId::articleInfo);
    windows.add<GameStorage>(WindowId::storage);
}

void wireLoginScenes() {
    auto& scenes = GameManage::getInstance();
    scenes.setSceneFactory(SceneType::logo, &GameLogo::scene);
    scenes.setSceneFactory(SceneType::menu, &GameMenu::scene);
    scenes.setSceneFactory(SceneType::roleCreation, &GameCSRole::scene);
}

void wireFeatureTable() {
    worldPlugins().features = {
        .open =
            [](int8_t id, Point position) {
                const std::optional<int> picture = feature::picture(id);
                if (!picture) return false;
                featureIcons().addControlerIconItem({.position = position,
                                                     .imageNo = static_cast<int8_t>(*picture),
                                                     .iconId = id,
                                                     .isOpen = true,
                                                     .name = feature::name(id)});
                return true;
            },
        .isOpen = [](int8_t id) { return featureIcons().iconIsOpen(id); },
        .position = [](int8_t id) { return featureIcons().getControlerIconPosition(id); },
        .picture = [](int8_t id) { return feature::picture(id); },
        .addDefaults = [] { featureIcons().controlerIconMapInit(); },
        .clear = [] { featureIcons().clearControlIconMap(); },
    };
}

void wireWorld() {
    GameManage::getInstance().setSceneFactory(SceneType::world, &GameWorld::scene);
    wireFeatureTable();
    worldPlugins().makeHud = [](GameWorld& world) -> Node* { return make<WorldControlPanel>(world); };
    wireHudWorld();
    GameTouchControl::worldState = []() -> std::optional<GameTouchControl::WorldState> {
        const GameWorld* world = gameWorld();
        if (!world) return std::nullopt;
        const WorldHud* hud = worldHud();
        return GameTouchControl::WorldState{.countdown = world->countdowns().arena.seconds > 0,
                                            .joystickShown = hud && hud->isHRockerEntered(),
                                            .jumpHeld = hud && hud->isJumpBtnEntered()};
    };
}

}  // namespace

void wireGame() {
    wireLink();
    registerCharacterWindows();
    wireLoginScenes();
    wireWorld();
}

}  // namespace nimbo
