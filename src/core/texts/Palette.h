#pragma once

#include <array>

#include "engine/base/Color.h"

/// The game's own colours; the pure ones are in `color`.
namespace nimbo::palette {

inline constexpr Rgb label{246, 226, 198}, labelOutline{76, 33, 13};
inline constexpr Rgb greenItem{165, 236, 29}, greenItemOutline{34, 51, 5};
inline constexpr Rgb blueItem{50, 246, 230}, blueItemOutline{14, 54, 67};
inline constexpr Rgb amber{254, 182, 20}, darkBrown{80, 29, 12}, pink{252, 74, 210};
inline constexpr Rgb lightBlue{135, 206, 255}, purple{205, 105, 201}, orange{255, 128, 0};

/// By an item's `nameColour`.
inline constexpr std::array nameColours{color::white, color::green, lightBlue, purple, orange};
/// White for a quality that has no colour of its own.
constexpr Rgb nameColour(int quality) {
    return quality >= 1 && quality <= static_cast<int>(nameColours.size()) ? nameColours[quality - 1] : color::white;
}

/// Another player's name. Rows are the own attack modes 0, 2, 3, 1, -2, 4; columns his modes 0, 1, 2, 3, 4, -2.
inline constexpr std::array<std::array<Rgb, 6>, 6> attackModeColours{{
    {label, label, label, label, label, color::blue},
    {label, color::yellow, color::yellow, color::yellow, label, color::blue},
    {label, color::yellow, color::yellow, color::yellow, label, color::blue},
    {label, color::yellow, color::yellow, color::yellow, color::yellow, color::blue},
    {color::blue, label, label, label, label, color::blue},
    {label, label, label, label, label, color::blue},
}};

/// Colours by number; the numbers that have none of their own are white.
inline constexpr std::array<Rgb, 29> numbered = [] {
    std::array<Rgb, 29> colours{color::red,         color::blue,  color::red,      color::green,
                                color::magenta,     orange,       color::black,    Rgb{128, 128, 128},
                                Rgb{255, 128, 128}, color::white, Rgb{150, 50, 0}, Rgb{130, 90, 50},
                                Rgb{150, 255, 165}};
    for (size_t i = 13; i < colours.size(); ++i) colours[i] = color::white;
    colours[18] = color::magenta;
    return colours;
}();

}  // namespace nimbo::palette
