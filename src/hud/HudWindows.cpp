/*
 * Ties the HUD's windows and dialogues to the places that open them, so that callers need only a
 * window id or a hook. It must run before any of these is asked for.
 */
#include "hud/HudWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "hud/GameHang.h"
#include "hud/GameOptions.h"
#include "hud/dialogue/GameDialogue.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "hud/quest/GameAdventureHelper.h"
#include "hud/quest/GameTask.h"
#include "hud/quest/GameTaskDialogue.h"
#include "hud/worldmap/GameWorldMap.h"
#include "widgets/popup/AskAndWait.h"
#include "world/WorldPlugins.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

// Sends the quest list request and waits for the questList message; the window's arguments play no
// part.
void askForQuests(const WindowArguments&) {
    askAndWait(msg::questList, &GameApp::send_Mission_List);
}

}  // namespace

void registerHudWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    // The only entry here with a request, as the quest window needs its list from the server.
    windows.add({.id = WindowId::task, .make = makeWindow<GameTask>, .request = askForQuests});
    windows.add({.id = WindowId::taskDialogue, .make = makeWindow<GameTaskDialogue>});
    windows.add({.id = WindowId::worldMap, .make = makeWindow<GameWorldMap>});
    windows.add({.id = WindowId::adventureHelper, .make = makeWindow<GameAdventureHelper>});
    windows.add({.id = WindowId::gameOption, .make = makeWindow<GameOptions>});
    windows.add({.id = WindowId::hangs, .make = makeWindow<GameHang>});

    // These two are single hooks rather than entries by id, so a later assignment would replace
    // them.
    windows.instanceDialogue = [](const WindowArguments&) -> WorldWindow* { return make<GameInstanceDialogue>(); };
    worldPlugins().makeNpcDialogue = [](const GameDialogueData& talk) -> Node* { return make<GameDialogue>(talk); };
}

}  // namespace nimbo
