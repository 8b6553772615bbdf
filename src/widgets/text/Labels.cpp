/*
 * Builds ready-styled labels: plain, bitmap-font or outlined ones, the last from a small set of
 * colour schemes.
 */
#include "widgets/text/Labels.h"

#include "engine/text/BitmapLabel.h"

namespace nimbo {

TextLabel* getLabel(std::string_view text, float size, Rgb color) {
    return make<TextLabel>(text, TextStyle{.size = size, .color = color});
}

Label* getLabel(std::string_view text, std::string_view bitmapFontFile, TextStyle style) {
    if (bitmapFontFile.empty()) return make<TextLabel>(text, std::move(style));
    // Only the style's box width and alignment reach a bitmap label; its size, font and colour
    // have no effect here.
    return BitmapLabel::fromFile(text, bitmapFontFile, style.box.width, style.align);
}

SkLabelExtShadow* getLabelExt(std::string_view text, float size) {
    return make<SkLabelExtShadow>(text, ShadowLabelStyle{.size = size});
}

SkLabelExtShadow* getLabelExt(int64_t number, float size) {
    return getLabelExt(std::to_string(number), size);
}

SkLabelExtShadow* getShadowLabel(std::string_view text, float size, LabelType type) {
    ShadowLabelStyle style{.size = size};
    switch (type) {
        // The first two schemes replace the whole style, so they must repeat the size. White keeps
        // the default colours, while red and green change the fill and leave the default outline.
        case LabelType::tealOnWhite: style = {.size = size, .color = {14, 115, 133}, .outline = color::white}; break;
        case LabelType::goldOnGrey: style = {.size = size, .color = {242, 190, 9}, .outline = {59, 56, 54}}; break;
        case LabelType::white: break;
        case LabelType::red: style.color = {195, 36, 36}; break;
        case LabelType::green: style.color = {180, 246, 77}; break;
    }
    return make<SkLabelExtShadow>(text, style);
}

}  // namespace nimbo
