/*
 * Moves squares about the screen, identically in every field: the constant seed fixes their start
 * and velocities, and each step depends on nothing else.
 */
#include "bench/support/SpriteField.h"

#include <random>

namespace nimbo {
namespace {

constexpr Point farCorner{SpriteField::screenWidth - SpriteField::side, SpriteField::screenHeight - SpriteField::side};

// Turns before moving, so a position that starts within 0 to limit stays there: at limit 944,
// position 943.5 with velocity 1 becomes 942.5 with velocity -1.
void bounce(float& position, float& velocity, float limit) {
    if (position + velocity < 0 || position + velocity > limit) velocity = -velocity;
    position += velocity;
}

}  // namespace

SpriteField::SpriteField() {
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int i = 0; i < count; ++i) {
        corners_.push_back({between(0, farCorner.x), between(0, farCorner.y)});
        velocities_.push_back({between(-2, 2), between(-2, 2)});
    }
}

std::vector<uint8_t> SpriteField::picture() {
    std::vector<uint8_t> pixels;
    // Red runs from 0 to 127 over the 256 pixels, below the alpha of 160, as premultiplied colour
    // requires.
    for (int i = 0; i < side * side; ++i) pixels.insert(pixels.end(), {static_cast<uint8_t>(i / 2), 90, 40, 160});
    return pixels;
}

const std::vector<Point>& SpriteField::step() {
    for (int i = 0; i < count; ++i) {
        bounce(corners_[i].x, velocities_[i].x, farCorner.x);
        bounce(corners_[i].y, velocities_[i].y, farCorner.y);
    }
    return corners_;
}

}  // namespace nimbo
