#pragma once

#include "engine/draw/Sprite.h"

namespace nimbo {

/// A sprite of a texture that nodes can be drawn into, upright like any other. What is painted is recorded at once
/// and reaches the GPU when the texture is next used, so painting needs no GL context; a canvas painted on another
/// shows what it holds by then.
class Canvas : public Sprite {
public:
    explicit Canvas(Size size);

    void clear(Rgba fill = {});
    /// Draws the subtree as it is now, placed from the canvas's lower left corner.
    void paint(Node& node);
    /// Premultiplied RGBA, top row first; empty without a GL context.
    std::vector<uint8_t> readPixels();

private:
    TexturePtr target_;
};

}  // namespace nimbo
