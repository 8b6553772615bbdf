#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/Singleton.h"
#include "world/registry/WindowId.h"
#include "world/registry/WorldWindow.h"

namespace nimbo {

class GameOtherGui;

/// Knows how to make each window, so that the world and the features can open one without knowing its class.
class WindowRegistry : public Singleton<WindowRegistry> {
public:
    using Factory = std::function<WorldWindow*(const WindowArguments&)>;

    void add(WindowId id, Factory factory);
    /// For a class that is made from the `WindowArguments`, or from nothing.
    template <class W>
    void add(WindowId id) {
        add(id, []([[maybe_unused]] const WindowArguments& arguments) -> WorldWindow* {
            if constexpr (std::is_constructible_v<W, const WindowArguments&>) {
                return make<W>(arguments);
            } else {
                return make<W>();
            }
        });
    }

    /// Null, and one line in the log, for a window that is not registered.
    WorldWindow* build(WindowId id, const WindowArguments& arguments) const;
    std::vector<WindowId> registered() const;

    /// The dungeon's story has no tag in the container.
    Factory instanceDialogue;
    /// After a window has left through `closeWindow`, while others may still be open.
    Signal<WindowId> windowClosed;

private:
    std::map<WindowId, Factory> factories_;
};

/// Builds the window, adds it to the container, initialises and places it, and sets its open flag. A window that is
/// not registered gives null and leaves no container behind.
WorldWindow* openWindow(WindowId id, const WindowArguments& arguments = {});
void closeWindow(WindowId id);
/// That very window, where two share a tag.
void closeWindow(WorldWindow& window);

/// The open flag. `setOtherGuiStatus` clears it even for a window that stays; `findWindow` tells what is there.
bool isWindowOpen(WindowId id);
/// The older of two with that tag, or null.
WorldWindow* findWindow(WindowId id);
template <class W>
W* findWindow(WindowId id) {
    return dynamic_cast<W*>(findWindow(id));
}

/// Null while no window is open.
GameOtherGui* windowContainer();
/// Removes the window, and the container with its last window or when forced.
void exitOtherGui(Node* window, bool force);
/// Closes every window.
void otherGuiClear();
/// Clears every open flag.
void setOtherGuiStatus();

}  // namespace nimbo
