#pragma once

#include "bench/support/GlWindow.h"
#include "bench/support/SpriteField.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace nimbo {

/// The sprite field drawn by SDL_Renderer: a frame that other costs are compared with, on whatever machine. It makes
/// its own GL context current, so let it end before drawing in another.
class Yardstick {
public:
    Yardstick();
    ~Yardstick();

    /// Returns when the GPU has finished.
    void drawFrame();

private:
    GlWindow window_;
    SpriteField field_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace nimbo
