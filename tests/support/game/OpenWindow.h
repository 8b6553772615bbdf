#pragma once

#include <gtest/gtest.h>

#include "world/registry/WindowRegistry.h"

namespace nimbo {

/// How a test opens a window: quietly, as other code does, or as a player does, who also sends what the window asks
/// for on opening (`askOnOpening`).
enum class Opening { quietly, asPlayer };

/// Opens the window of that id through the registry in the world on show, as its goto does.
WorldWindow* openWindowThere(WindowId id, const WindowArguments& arguments, Opening opening);

/// Opens the window of that id through the registry in the world on show, as its goto does, and gives it as its
/// class. The test fails where the id opens nothing or a window of another class.
///
///     auto* log = openWindowAs<GameTask>(WindowId::task, {.task = {.type = -1}}, Opening::asPlayer);
template <class W>
W* openWindowAs(WindowId id, const WindowArguments& arguments = {}, Opening opening = Opening::quietly) {
    WorldWindow* window = openWindowThere(id, arguments, opening);
    auto* typed = dynamic_cast<W*>(window);
    if (!typed) {
        ADD_FAILURE() << "window " << static_cast<int>(id) << (window ? " is of another class" : " opens nothing");
    }
    return typed;
}

}  // namespace nimbo
