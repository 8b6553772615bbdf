/*
 * Keeps one descriptor per window id and opens, refreshes and closes the windows on a shared
 * container layer. Opening settles the tab, finds or builds the window, sets it up and then flags
 * it as open. The id doubles as the child tag, which is how a window is found by id and an id is
 * got back from a window. The container is made for the first window and detached with the last,
 * so functions look it up anew instead of keeping it.
 */
#include "world/registry/WindowRegistry.h"

#include "platform/Log.h"
#include "world/WorldLayers.h"
#include "world/registry/GameOtherGui.h"

namespace nimbo {
namespace {

constexpr int tagOf(WindowId id) {
    return static_cast<int>(id);
}

// Needs a world layer to add to, which openWindow checks before it gets here.
GameOtherGui& gotoOtherGui() {
    GameOtherGui* container = windowContainer();
    return container ? *container : *addToWorld(make<GameOtherGui>(), WorldChild::windows);
}

void setUp(WorldWindow& window, WindowId id, SetUpOrder order, Point at) {
    GameOtherGui& container = gotoOtherGui();
    // The tag is also the depth, so window 40 lies over window 12 whichever opened first.
    const Placement slot{.z = tagOf(id), .tag = tagOf(id)};
    if (order != SetUpOrder::initPlaceAdd) container.add(&window, slot);
    if (order == SetUpOrder::addPlaceInit) window.setPosition(at);
    window.gameInit();
    if (order == SetUpOrder::addInitPlace || order == SetUpOrder::initPlaceAdd) window.setPosition(at);
    if (order == SetUpOrder::initPlaceAdd) container.add(&window, slot);
}

// The window is on stage already, so gameInit does not run a second time; it is only moved, unless
// it places itself, and given the new arguments.
void setUpAgain(WorldWindow& window, SetUpOrder order, const WindowArguments& arguments) {
    if (order != SetUpOrder::addInit) window.setPosition(arguments.at);
    window.reopen(arguments);
}

// The flag goes first and the signal last, so listeners find the window already unflagged and off
// the container.
void close(WindowId id, Node* window) {
    GameOtherGui* container = windowContainer();
    if (!container) return;
    container->openFlags.erase(id);
    exitOtherGui(window, false);
    WindowRegistry::getInstance().windowClosed.emit(id);
}

}  // namespace

void WindowRegistry::add(WindowDescriptor descriptor) {
    // Copied out because the descriptor is moved from below. A second registration under the same
    // id replaces the first.
    const WindowId id = descriptor.id;
    descriptors_.insert_or_assign(id, std::move(descriptor));
}

const WindowDescriptor* WindowRegistry::find(WindowId id) const {
    const auto found = descriptors_.find(id);
    return found == descriptors_.end() ? nullptr : &found->second;
}

WorldWindow* WindowRegistry::build(WindowId id, const WindowArguments& arguments) const {
    const WindowDescriptor* descriptor = find(id);
    if (descriptor && descriptor->make) return descriptor->make(arguments);
    logLine("windows", "there is no window {} in this build", tagOf(id));
    return nullptr;
}

std::vector<WindowId> WindowRegistry::registered() const {
    std::vector<WindowId> ids;
    for (const auto& [id, descriptor] : descriptors_) ids.push_back(id);
    return ids;
}

WorldWindow* openWindow(WindowId id, const WindowArguments& given) {
    if (!worldLayer()) return nullptr;
    const WindowRegistry& registry = WindowRegistry::getInstance();
    const WindowDescriptor* descriptor = registry.find(id);
    WindowArguments arguments = given;
    // If the caller asks for tab 0 and the store says 2, the window opens on 2; with no answer, 0
    // stands.
    if (const auto tab = descriptor && descriptor->openingTab ? descriptor->openingTab() : std::nullopt) {
        arguments.tab = *tab;
    }
    // A second copy under the same tag would lie beneath the first and hold every touch once that one had closed.
    WorldWindow* open = findWindow(id);
    WorldWindow* window = open ? open : registry.build(id, arguments);
    if (!window) return nullptr;
    // Set before the set-up, so that the window can read its arguments while it builds.
    window->openedWith_ = arguments;
    const SetUpOrder order = descriptor ? descriptor->setUp : SetUpOrder::addInitPlace;
    if (open) {
        setUpAgain(*window, order, arguments);
    } else {
        setUp(*window, id, order, arguments.at);
    }

    // A tutorial hook may have closed the window again while it was being set up.
    if (GameOtherGui* container = windowContainer(); container && window->parent() == container) {
        container->openFlags.insert(id);
    }
    if (descriptor && descriptor->opened) descriptor->opened();
    return window;
}

// Passes null through, so the result of openWindow can be handed straight in.
WorldWindow* askOnOpening(WorldWindow* window) {
    if (!window) return nullptr;
    const WindowDescriptor* descriptor = WindowRegistry::getInstance().find(static_cast<WindowId>(window->tag()));
    if (descriptor && descriptor->request) descriptor->request(*window, window->openedWith());
    return window;
}

void closeWindow(WindowId id) {
    // A window that is not there has nothing to close, and no one to tell that it went.
    if (WorldWindow* window = findWindow(id)) close(id, window);
}

void closeWindow(WorldWindow& window) {
    // The first test matters: without it, a window with no parent would match a container that is
    // not there.
    if (window.parent() && window.parent() == windowContainer()) close(static_cast<WindowId>(window.tag()), &window);
}

// Goes by the flag, not by presence: after setOtherGuiStatus a window may still be found by
// findWindow yet count as not open.
bool isWindowOpen(WindowId id) {
    const GameOtherGui* container = windowContainer();
    return container && container->openFlags.contains(id);
}

WorldWindow* findWindow(WindowId id) {
    const GameOtherGui* container = windowContainer();
    return container ? container->childAs<WorldWindow>(tagOf(id)) : nullptr;
}

GameOtherGui* windowContainer() {
    return worldChildAs<GameOtherGui>(WorldChild::windows);
}

void exitOtherGui(Node* window, bool force) {
    GameOtherGui* container = windowContainer();
    if (!container) return;
    // Removed before the count, or the closing window would itself keep the container alive.
    container->remove(window);
    if (force || !container->holdsWindows()) container->detach();
}

void otherGuiClear() {
    exitOtherGui(nullptr, true);
}

void setOtherGuiStatus() {
    if (GameOtherGui* container = windowContainer()) container->openFlags.clear();
}

}  // namespace nimbo
