#include "world/registry/GameOtherGui.h"

#include <algorithm>

#include "engine/draw/Caches.h"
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
    postToMainThread([] { textureCache().dropUnused(); });
}

}  // namespace nimbo
