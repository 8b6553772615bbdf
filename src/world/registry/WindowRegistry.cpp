#include "world/registry/WindowRegistry.h"

#include "platform/Log.h"
#include "world/WorldLayers.h"
#include "world/registry/GameOtherGui.h"

namespace nimbo {
namespace {

/// The order of a window's first steps. It matters: entering the stage registers reply and touch handlers, and some
/// windows measure their place in the world while they build.
enum class SetUp { addInitPlace, addPlaceInit, initPlaceAdd, addInit };

SetUp setUpOf(WindowId id) {
    using enum WindowId;
    switch (id) {
        case portrait:
        case knapsack:
        case skill: return SetUp::addPlaceInit;
        case chat:
        case colosseum:
        case lottery: return SetUp::initPlaceAdd;
        // These two lay themselves out around the point they are given.
        case equipPreview:
        case consortia: return SetUp::addInit;
        default: return SetUp::addInitPlace;
    }
}

constexpr int tagOf(WindowId id) {
    return static_cast<int>(id);
}

GameOtherGui& gotoOtherGui() {
    GameOtherGui* container = windowContainer();
    return container ? *container : *addToWorld(make<GameOtherGui>(), WorldChild::windows);
}

void close(WindowId id, Node* window) {
    GameOtherGui* container = windowContainer();
    if (!container) return;
    container->openFlags.reset(tagOf(id));
    exitOtherGui(window, false);
    WindowRegistry::getInstance().windowClosed.emit(id);
}

}  // namespace

void WindowRegistry::add(WindowId id, Factory factory) {
    factories_[id] = std::move(factory);
}

WorldWindow* WindowRegistry::build(WindowId id, const WindowArguments& arguments) const {
    const auto found = factories_.find(id);
    if (found != factories_.end()) return found->second(arguments);
    logLine("windows", "there is no window {} in this build", tagOf(id));
    return nullptr;
}

std::vector<WindowId> WindowRegistry::registered() const {
    std::vector<WindowId> ids;
    for (const auto& [id, factory] : factories_) ids.push_back(id);
    return ids;
}

WorldWindow* openWindow(WindowId id, const WindowArguments& arguments) {
    WorldWindow* window = worldLayer() ? WindowRegistry::getInstance().build(id, arguments) : nullptr;
    if (!window) return nullptr;

    GameOtherGui& container = gotoOtherGui();
    const Placement slot{.z = tagOf(id), .tag = tagOf(id)};
    const SetUp setUp = setUpOf(id);
    if (setUp != SetUp::initPlaceAdd) container.add(window, slot);
    if (setUp == SetUp::addPlaceInit) window->setPosition(arguments.at);
    window->gameInit();
    if (setUp == SetUp::addInitPlace || setUp == SetUp::initPlaceAdd) window->setPosition(arguments.at);
    if (setUp == SetUp::initPlaceAdd) container.add(window, slot);

    // A tutorial hook may have closed the window again while it was being built.
    if (window->parent() == &container) container.openFlags.set(tagOf(id));
    return window;
}

void closeWindow(WindowId id) {
    close(id, findWindow(id));
}

void closeWindow(WorldWindow& window) {
    if (window.parent() && window.parent() == windowContainer()) close(static_cast<WindowId>(window.tag()), &window);
}

bool isWindowOpen(WindowId id) {
    const GameOtherGui* container = windowContainer();
    return container && container->openFlags.test(tagOf(id));
}

WorldWindow* findWindow(WindowId id) {
    const GameOtherGui* container = windowContainer();
    return container ? container->childAs<WorldWindow>(tagOf(id)) : nullptr;
}

GameOtherGui* windowContainer() {
    return dynamic_cast<GameOtherGui*>(worldChild(WorldChild::windows));
}

void exitOtherGui(Node* window, bool force) {
    GameOtherGui* container = windowContainer();
    if (!container) return;
    container->remove(window);
    if (force || !container->holdsWindows()) container->detach();
}

void otherGuiClear() {
    exitOtherGui(nullptr, true);
}

void setOtherGuiStatus() {
    if (GameOtherGui* container = windowContainer()) container->openFlags.reset();
}

}  // namespace nimbo
