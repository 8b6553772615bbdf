/*
 * Provides a colour value whose operations return changed copies, and a palette of constants built
 * at compile time, mostly from 24-bit hex values.
 */
#pragma once

#include <cstdint>

namespace sandbox::art {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Blends alpha along with the channels. t = 0 gives this colour and t = 1 the other; t is not
    // clamped, so values outside that range overshoot.
    constexpr Color mixed(Color other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // Passing its own alpha as the target keeps opacity unchanged. The target is a slightly warm
    // white: black at 0.5 becomes 0.5, 0.5, 0.48.
    constexpr Color lighter(double t) const { return mixed({1, 1, 0.96, a}, t); }
    constexpr Color darker(double t) const { return mixed({0.04, 0.02, 0.06, a}, t); }
    // Multiplies and does not replace: a factor of 0.5 on an alpha of 0.5 gives 0.25.
    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
    constexpr Color greyed() const {
        // The weights add up to 1, so greys keep their brightness, while pure red becomes 0.3.
        const double light = 0.3 * r + 0.59 * g + 0.11 * b;
        return {light, light, light, a};
    }
};

constexpr Color rgb(uint32_t hex) {
    // 0xff8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored and the result is
    // opaque.
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, 1};
}

/// The colours of the whole pack.
namespace palette {
// Written out because rgb() can only make opaque colours.
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color black = rgb(0x000000);
inline constexpr Color ink = rgb(0x21140e);  ///< Outlines.
inline constexpr Color white = rgb(0xffffff);
inline constexpr Color cream = rgb(0xfdf0cf);
inline constexpr Color paper = rgb(0xe6cf9c);
inline constexpr Color skin = rgb(0xf7cfa6);
inline constexpr Color yellow = rgb(0xffe04d);
inline constexpr Color gold = rgb(0xe8b33f);
inline constexpr Color bronze = rgb(0xb07d42);
inline constexpr Color brown = rgb(0x80502c);
inline constexpr Color wood = rgb(0x56361f);
inline constexpr Color leather = rgb(0x54412f);  ///< The ground that text is written on.
inline constexpr Color dark = rgb(0x2c2019);
inline constexpr Color orange = rgb(0xe8862a);
inline constexpr Color red = rgb(0xcf3b32);
inline constexpr Color pink = rgb(0xf07fa8);
inline constexpr Color purple = rgb(0x9a55d6);
inline constexpr Color navy = rgb(0x27355e);
inline constexpr Color blue = rgb(0x3583d6);
inline constexpr Color cyan = rgb(0x62d4ee);
inline constexpr Color teal = rgb(0x279c92);
inline constexpr Color green = rgb(0x55ab3c);
inline constexpr Color lime = rgb(0xb0e84e);
inline constexpr Color silver = rgb(0xc9d3dc);
inline constexpr Color grey = rgb(0x85827e);
}  // namespace palette

}  // namespace sandbox::art
