#include "pets/PetWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "pets/book/GamePetBook.h"
#include "pets/info/GamePetInfo.h"
#include "pets/lottery/GamePetLottery.h"
#include "widgets/popup/AskAndWait.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// The pet list; the handbook's own tab asks for its page as it builds.
void askForPets(const WindowArguments& opening) {
    if (opening.tab != static_cast<int>(GamePetBook::Tab::pets)) return;
    askAndWait(msg::petList, &GameApp::send_PetView);
}

}  // namespace

void registerPetWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::petBook, .make = makeWindow<GamePetBook>, .request = askForPets});
    windows.add({.id = WindowId::petInfo, .make = makeWindow<GamePetInfo>});
    windows.add({.id = WindowId::petLottery, .make = makeWindow<GamePetLottery>});
}

}  // namespace nimbo
