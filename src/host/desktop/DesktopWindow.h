#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace nimbo {

/// The game's window, with its OpenGL ES 2 context current on this thread.
class DesktopWindow {
public:
    /// Throws `std::runtime_error`, with a line for the user, when there is no window or no context to be had.
    DesktopWindow(int width, int height);

    Size surfacePixels() const;
    void present();
    /// Waits for the player. Off screen, where nobody could answer, it shows nothing.
    void showMessage(const std::string& title, const std::string& message);

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace nimbo
