#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLabel.h"

namespace nimbo {

struct TextLine {
    std::u32string characters;
    float width = 0;

    /// Where it starts in a box that wide.
    float indent(Align align, float boxWidth) const;
};

/// Breaks at line feeds and, given a width, wherever the next character would not fit. Latin words and numbers stay
/// whole where they can, and closing punctuation starts no line. An empty text has no lines.
std::vector<TextLine> breakIntoLines(std::string_view text, float maxWidth,
                                     const std::function<float(char32_t)>& advanceOf);

float widestOf(const std::vector<TextLine>& lines);

/// Whether a line may end between the two: not inside a Latin word or number, before closing punctuation or after
/// opening punctuation.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace nimbo
