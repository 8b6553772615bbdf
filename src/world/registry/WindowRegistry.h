#pragma once

#include <map>
#include <vector>

#include "platform/Singleton.h"
#include "world/registry/WindowDescriptor.h"
#include "world/registry/WindowId.h"
#include "world/registry/WorldWindow.h"

namespace nimbo {

class GameOtherGui;

/// Knows each window by its descriptor, so that the world and the features can open one without knowing its class.
class WindowRegistry : public Singleton<WindowRegistry> {
public:
    /// A second descriptor of the same id takes the place of the first.
    void add(WindowDescriptor descriptor);
    /// Null for a window that is not registered.
    const WindowDescriptor* find(WindowId id) const;

    /// Null, and one line in the log, for a window that is not registered.
    WorldWindow* build(WindowId id, const WindowArguments& arguments) const;
    std::vector<WindowId> registered() const;

    /// The dungeon's story has no tag in the container.
    WindowDescriptor::Factory instanceDialogue;
    /// After a window has left through `closeWindow`, while others may still be open.
    Signal<WindowId> windowClosed;

private:
    std::map<WindowId, WindowDescriptor> descriptors_;
};

/// Builds the window, adds it to the container, initialises and places it in the order of its descriptor, and sets its
/// open flag. A window that is open already is given back, placed anew and told to `reopen`. A window that is not
/// registered gives null and leaves no container behind. Every goto is this, with what its descriptor adds.
WorldWindow* openWindow(WindowId id, const WindowArguments& arguments = {});
/// Sends the opening request of the window's descriptor, with what it was opened with, and gives the window back;
/// nothing for null. For what a player opens, as the feature icons do: `askOnOpening(gotoPortrait(corner, 0))`.
WorldWindow* askOnOpening(WorldWindow* window);
/// Takes the window out of the container, and the container with its last window; nothing when it is not open.
void closeWindow(WindowId id);
/// That very window, if it is still in the container.
void closeWindow(WorldWindow& window);

/// The open flag. `setOtherGuiStatus` clears it even for a window that stays; `findWindow` tells what is there.
bool isWindowOpen(WindowId id);
/// The window open under that tag, or null.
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
