#include "app/Wiring.h"

#include "character/bag/GameKnapsack.h"
#include "core/net/PublicMsgHandler.h"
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

}  // namespace

void wireGame() {
    wireLink();
    registerCharacterWindows();
}

}  // namespace nimbo
