/*
 * Registers the equipment windows with the shared `WindowRegistry`, each as a `WindowId` and a
 * `makeWindow` factory. The wings and the gem draw also carry a request function, which sends
 * their data request through `GameApp` and gives `GameGc` a message id.
 */
#include "equipment/EquipmentWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/soulstar/GameSoulStar.h"
#include "equipment/wings/GameWings.h"
#include "widgets/popup/GameGc.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

// The signature is the one that `request` takes; the arguments go unused, as the message sent has
// none.
void askForWings(const WindowArguments&) {
    GameGc::show(msg::wingsStrengthenData);
    GameApp::send_WingsStr_Data();
}

void askForTheChests(const WindowArguments&) {
    GameApp::send_Ld_Stone_View();
    GameGc::show(msg::gemDrawView);
}

}  // namespace

void registerEquipmentWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    // No `request` is given here, so the field keeps its default.
    windows.add({.id = WindowId::rein, .make = makeWindow<Reinforcement>});
    windows.add({.id = WindowId::wings, .make = makeWindow<GameWings>, .request = askForWings});
    windows.add({.id = WindowId::soulStar, .make = makeWindow<GameSoulStar>});
    // The gem window asks for its first tab's list as it is built.
    windows.add({.id = WindowId::gemstone, .make = makeWindow<GameGemstone>});
    windows.add({.id = WindowId::ldStoneView, .make = makeWindow<Gemdraw>, .request = askForTheChests});
}

}  // namespace nimbo
