#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Image.h"

namespace sandbox::art {

struct TextStyle {
    double size = 0;  ///< The largest font size in points; 0 lets the box decide.
    Color color = palette::cream;
    Color outline = palette::ink;
    bool vertical = false;
};

/// Centres outlined text in `box`, shrunk until it fits. "\n" starts a new line.
void drawText(Image& image, Rect box, std::string_view text, const TextStyle& style = {});

/// The box that holds `text` at `style.size`.
Size measureText(std::string_view text, const TextStyle& style);

/// The UTF-8 characters of `text`.
std::vector<std::string> characters(std::string_view text);
char32_t codePoint(const std::string& character);

/// The installed font that captions are drawn in and that the pack ships.
const char* fontPath();

}  // namespace sandbox::art
