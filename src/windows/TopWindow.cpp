/*
 * Walks the window container's children for the highest z; on equal z the later child wins, and
 * children that are no `WorldWindow` are passed over.
 */
#include "windows/TopWindow.h"

#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

WorldWindow* topWindow() {
    GameOtherGui* container = windowContainer();
    if (!container) return nullptr;
    WorldWindow* top = nullptr;
    for (Node* child : container->children()) {
        auto* window = dynamic_cast<WorldWindow*>(child);
        if (window && (!top || window->z() >= top->z())) top = window;
    }
    return top;
}

}  // namespace nimbo
