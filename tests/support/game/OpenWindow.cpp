/*
 * Opens a window through the registry and, for asPlayer, returns what askOnOpening gives back.
 */
#include "support/game/OpenWindow.h"

namespace nimbo {

WorldWindow* openWindowThere(WindowId id, const WindowArguments& arguments, Opening opening) {
    WorldWindow* window = openWindow(id, arguments);
    return opening == Opening::asPlayer ? askOnOpening(window) : window;
}

}  // namespace nimbo
