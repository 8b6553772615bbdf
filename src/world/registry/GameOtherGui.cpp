#include "world/registry/GameOtherGui.h"

#include <algorithm>

#include "engine/draw/Caches.h"
#include "engine/draw/Pages.h"
#include "engine/services/MainThread.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

GameOtherGui::GameOtherGui() {
    listenForTouches({.priority = priority::window});
    // The windows are drawn by their tags, whatever the order in which they open; the one on top must answer first.
    askChildrenInDrawingOrder();
}

bool GameOtherGui::holdsWindows() const {
    return std::ranges::any_of(children(), [](Node* node) { return dynamic_cast<WorldWindow*>(node) != nullptr; });
}

void GameOtherGui::left() {
    // The closed windows hold their textures until this frame ends.
    // What is left of a page that they filled, the pictures that outlived their window, goes where there is room, so
    // that it does not hold a page of its own.
    postToMainThread([] {
        textureCache().dropUnused();
        Pages::getInstance().gather();
        giveBackFreeMemory();
    });
}

}  // namespace nimbo
