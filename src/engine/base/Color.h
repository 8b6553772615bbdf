/*
 * Plain 8-bit colour values that can be used in constant expressions.
 */
#pragma once

#include <cstdint>

namespace nimbo {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

/// Not premultiplied.
struct Rgba {
    // Alpha starts at 0, so a default Rgba is fully transparent, whereas withAlpha gives an opaque
    // colour by default.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // Drops alpha without rescaling the channels.
    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba withAlpha(Rgb color, uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

namespace color {
inline constexpr Rgb white{255, 255, 255}, black{0, 0, 0}, grey{166, 166, 166};
inline constexpr Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
inline constexpr Rgb yellow{255, 255, 0}, magenta{255, 0, 255}, orange{255, 127, 0};
}  // namespace color

}  // namespace nimbo
