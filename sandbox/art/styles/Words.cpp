#include "styles/Style.h"

namespace sandbox::art {
namespace {

using namespace palette;

TextStyle bareLettering(const Look& look, Color normal) {
    TextStyle style = look.lettering(0, look.color.value_or(normal));
    style.outline = look.edge.value_or(ink);
    return style;
}

void word(Image& image, Rect box, const Look& look) {
    drawText(image, box, look.caption, bareLettering(look, cream));
}

void heading(Image& image, Rect box, const Look& look) {
    TextStyle style = bareLettering(look, yellow.mixed(gold, 0.4));
    style.outline = look.edge.value_or(style.color.mixed(red, 0.4).darker(0.72));
    drawText(image, box, look.caption, style);
}

/// The caption's characters in cells of equal width, each figure in the part of its cell that the next one leaves
/// uncovered.
void digits(Image& image, Rect box, const Look& look) {
    const auto glyphs = characters(look.caption.empty() ? "0123456789" : look.caption);
    const double step = box.width / static_cast<double>(glyphs.size());
    Rect cell{box.x, box.y, std::max(step - look.overlap, 1.0), box.height};
    for (const auto& glyph : glyphs) {
        image.scoped([&] {
            // Figures do not fill their line, so its box may overshoot the cell.
            image.rect(cell).clip();
            drawText(image, cell.inset(-cell.width * 0.07, -cell.height * 0.12), glyph, bareLettering(look, white));
        });
        cell.x += step;
    }
}

const Styles styles{{"word", word}, {"vword", word}, {"heading", heading}, {"digits", digits}};

}  // namespace
}  // namespace sandbox::art
