#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "world/registry/WorldWindow.h"

namespace nimbo {

/// The order of a window's first steps. It matters: entering the stage registers reply and touch handlers, and some
/// windows measure their place in the world while they build.
enum class SetUpOrder {
    addInitPlace,  ///< Added to the container, built, then placed: most windows.
    addPlaceInit,  ///< Placed before it builds, for a window that measures where it stands.
    initPlaceAdd,  ///< Built and placed off stage, then added.
    addInit,       ///< Lays itself out around the point that it is given; the registry never places it.
};

/// What a window asks the server for when a player opens it: from what it was opened with, or from the window itself
/// where the window has decided what it shows.
class OpeningRequest {
public:
    OpeningRequest() = default;
    // Both implicit, so that a descriptor names a plain function of either form.
    template <class Ask>
    requires std::invocable<Ask&, const WindowArguments&> OpeningRequest(Ask ask)
        : ask_([ask = std::move(ask)](WorldWindow&, const WindowArguments& arguments) mutable { ask(arguments); }) {}
    template <class Ask>
    requires std::invocable<Ask&, WorldWindow&, const WindowArguments&> OpeningRequest(Ask ask)
        : ask_(std::move(ask)) {}

    explicit operator bool() const { return static_cast<bool>(ask_); }
    void operator()(WorldWindow& window, const WindowArguments& arguments) const { ask_(window, arguments); }

private:
    std::function<void(WorldWindow&, const WindowArguments&)> ask_;
};

/// All that the world knows of one window. Its feature registers it as it is wired, so that adding a window touches
/// only its own folders and its feature's registration.
struct WindowDescriptor {
    using Factory = std::function<WorldWindow*(const WindowArguments&)>;
    using Request = OpeningRequest;

    WindowId id;
    Factory make;
    SetUpOrder setUp = SetUpOrder::addInitPlace;
    /// What the window asks the server for when a player opens it (`askOnOpening`), with the wait overlay for the
    /// reply; empty for a window that asks for nothing or asks as it builds.
    Request request = {};
    /// Opens beside the bag, which goes back to its own screen when this one closes.
    bool besideBag = false;
    /// The tab or mode that the window opens on, read from the store at each opening in place of the caller's; none
    /// while the store has nothing to say, and the caller's stands.
    std::function<std::optional<int>()> openingTab = {};
    /// What opening the window changes outside it, once it is open and its flag is set.
    std::function<void()> opened = {};
};

/// The factory of a window class that is made from the `WindowArguments`, or from nothing.
template <class W>
WorldWindow* makeWindow([[maybe_unused]] const WindowArguments& arguments) {
    if constexpr (std::is_constructible_v<W, const WindowArguments&>) {
        return make<W>(arguments);
    } else {
        return make<W>();
    }
}

}  // namespace nimbo
