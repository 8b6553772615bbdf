#pragma once

#include <string_view>

#include "engine/text/TextLabel.h"
#include "widgets/text/SkLabelExtShadow.h"

namespace nimbo {

/// Plain text in the game's font, anchored at its centre.
TextLabel* getLabel(std::string_view text, float size, Rgb color = color::white);
/// In a bitmap font when a file is given (null when it cannot be had), else in the style's font.
Label* getLabel(std::string_view text, std::string_view bitmapFontFile, TextStyle style);

/// White text with a black outline, centred on its position.
SkLabelExtShadow* getLabelExt(std::string_view text, float size);
SkLabelExtShadow* getLabelExt(int64_t number, float size);

enum class LabelType { tealOnWhite, goldOnGrey, white, red, green };
SkLabelExtShadow* getShadowLabel(std::string_view text, float size, LabelType type);

}  // namespace nimbo
