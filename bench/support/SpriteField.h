#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace nimbo {

/// The work that every way of drawing sprites is given: the same squares, moving the same way.
class SpriteField {
public:
    static constexpr int count = 10'000;
    static constexpr int side = 16;
    static constexpr int screenWidth = 960, screenHeight = 640;

    SpriteField();

    /// A half-transparent square, premultiplied RGBA.
    static std::vector<uint8_t> picture();

    /// Moves on by a frame and gives the sprites' corners, all on screen.
    const std::vector<Point>& step();

private:
    std::vector<Point> corners_;
    std::vector<Point> velocities_;
};

}  // namespace nimbo
