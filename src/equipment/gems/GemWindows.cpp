#include "equipment/gems/GemWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gems/GameGemstone.h"
#include "widgets/popup/AskAndWait.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

void askForTheChests(const WindowArguments&) {
    askAndWait(msg::gemDrawView, &GameApp::send_Ld_Stone_View);
}

}  // namespace

void registerGemWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    // The window asks for its first tab's list as it is built.
    windows.add({.id = WindowId::gemstone, .make = makeWindow<GameGemstone>});
    windows.add({.id = WindowId::ldStoneView, .make = makeWindow<Gemdraw>, .request = askForTheChests});
}

}  // namespace nimbo
