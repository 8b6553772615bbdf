#pragma once

struct SDL_Window;

namespace nimbo {

/// A hidden 960 x 640 window with a current OpenGL ES 2 context; off screen unless SDL_VIDEODRIVER says otherwise.
/// Throws `std::runtime_error` when there can be none.
class GlWindow {
public:
    GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }
    /// Draws into this window's context from now on.
    void makeCurrent() const;

    /// Waits until the GPU has drawn everything, so that a frame's time includes it.
    static void finishFrame();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace nimbo
