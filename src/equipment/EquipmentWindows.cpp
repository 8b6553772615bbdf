#include "equipment/EquipmentWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/soulstar/GameSoulStar.h"
#include "equipment/wings/GameWings.h"
#include "widgets/popup/AskAndWait.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

void askForWings(const WindowArguments&) {
    askAndWait(msg::wingsStrengthenData, &GameApp::send_WingsStr_Data);
}

}  // namespace

void registerEquipmentWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::rein, .make = makeWindow<Reinforcement>});
    windows.add({.id = WindowId::wings, .make = makeWindow<GameWings>, .request = askForWings});
    windows.add({.id = WindowId::soulStar, .make = makeWindow<GameSoulStar>});
}

}  // namespace nimbo
