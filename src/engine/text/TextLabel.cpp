/*
 * Lays out and draws text labels in two stages. A change of text or style builds a new TextLayout,
 * which breaks the lines and fixes the size and the first base line in points. Drawing then places
 * the glyphs for the renderer's resolution and keeps them in the layout until that resolution
 * changes. Colours are applied only while drawing, so they need no new layout.
 */
#include "engine/text/TextLabel.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/Lines.h"

namespace nimbo {

/// Lines are measured at once, in points. Glyphs are fetched only when drawn, for the resolution that holds then.
struct TextLayout {
    std::shared_ptr<Font> font;
    std::vector<TextLine> lines;
    Size size;
    float lineHeight = 0;
    float firstBaseLine = 0;

    // The resolution the glyphs below were placed for; 0 until the first draw, which therefore
    // places them.
    float pixelsPerPoint = 0;
    /// Their boxes are in local points.
    std::vector<Font::Glyph> glyphs;
    // Filled only when the style has an outline.
    std::vector<Font::Glyph> outlines;

    TextLayout(std::string_view text, const TextStyle& style);
    std::vector<Font::Glyph> placeGlyphs(const TextStyle& style, float spread) const;
};

// The font has to be set before the lines are broken, since measuring asks it for advances.
TextLayout::TextLayout(std::string_view text, const TextStyle& style) : font(Font::named(style.font)) {
    lines = breakIntoLines(text, style.box.width,
                           [&](char32_t character) { return font->advance(character) * style.size; });
    if (lines.empty() || style.size <= 0) return;

    // A whole number of points per line; half of what the rounding adds goes above the letters
    // through the ascent.
    lineHeight = std::ceil(font->lineHeight() * style.size);
    const float ascent = font->ascent() * style.size + (lineHeight - font->lineHeight() * style.size) / 2;
    if (style.box.height > 0) {
        // Counts the base lines that lie inside the box. A height of 40, an ascent of 12 and a
        // line height of 15 give floor(28 / 15) + 1 = 2 lines. At least one line is kept, however
        // low the box.
        const float baseLinesInside = std::floor((style.box.height - ascent) / lineHeight) + 1;
        lines.resize(static_cast<size_t>(std::clamp<float>(baseLinesInside, 1, lines.size())));
    }
    const float textHeight = lineHeight * lines.size();
    size = {style.box.width > 0 ? style.box.width : widestOf(lines),
            style.box.height > 0 ? style.box.height : textHeight};

    // Can be negative, since a last line is kept when only its base line is inside.
    const float room = size.height - textHeight;
    const VerticalAlign align = style.verticalAlign;
    const float above = align == VerticalAlign::top ? 0 : align == VerticalAlign::center ? room / 2 : room;
    // Heights count upwards from the bottom edge, so later lines get smaller values.
    firstBaseLine = size.height - above - ascent;
}

std::vector<Font::Glyph> TextLayout::placeGlyphs(const TextStyle& style, float spread) const {
    std::vector<Font::Glyph> placed;
    float baseLine = firstBaseLine;
    for (const TextLine& line : lines) {
        float pen = line.indent(style.align, size.width);
        for (const char32_t character : line.characters) {
            const auto [piece, box] = font->glyph(character, style.size * pixelsPerPoint, spread * pixelsPerPoint);
            // Only the drawn position is rounded to whole pixels; the pen keeps its fraction, so
            // errors don't add up along the line. At 2 pixels per point, a pen at 10.3 draws at
            // pixel 21, which is 10.5 points.
            const Point pixel =
                box.origin + Point{std::round(pen * pixelsPerPoint), std::round(baseLine * pixelsPerPoint)};
            if (piece) placed.push_back({piece, {pixel / pixelsPerPoint, box.size / pixelsPerPoint}});
            // Moves on even when there was no piece to draw, as the line was measured with every
            // advance.
            pen += font->advance(character) * style.size;
        }
        baseLine -= lineHeight;
    }
    return placed;
}

void Label::setText(std::string_view text) {
    // Equal text keeps the present layout and the glyphs placed in it.
    if (text == text_) return;
    text_ = text;
    layOut();
}

TextLabel::TextLabel(std::string_view text, TextStyle style) {
    setAnchor(anchor::center);
    setStyle(std::move(style));
    setText(text);
}

// Defined here because TextLayout is complete only in this file, and the unique_ptr needs that to
// delete it.
TextLabel::~TextLabel() = default;

void TextLabel::setStyle(TextStyle style) {
    style_ = std::move(style);
    // The base version is enough, as style_ already holds the colour.
    Label::setColor(style_.color);
    layOut();
}

void TextLabel::setColor(Rgb color) {
    style_.color = color;
    Label::setColor(color);
}

void TextLabel::layOut() {
    layout_ = text().empty() ? nullptr : std::make_unique<TextLayout>(text(), style_);
    setSize(layout_ ? layout_->size : Size{});
}

void TextLabel::draw(Renderer& renderer, const Transform& toWorld) {
    if (!layout_ || opacity() == 0) return;
    TextLayout& layout = *layout_;
    // Outlines, shadows and tall letters reach beyond the box.
    const Size reach{layout.size.width + 2 * style_.size, layout.size.height + 2 * style_.size};
    // Leaves before any glyph is placed, so a label out of sight costs no glyph lookups.
    if (!renderer.sees(toWorld.apply(Rect::around(layout.size.center(), reach)))) return;

    if (layout.pixelsPerPoint != renderer.pixelsPerPoint()) {
        layout.pixelsPerPoint = renderer.pixelsPerPoint();
        layout.glyphs = layout.placeGlyphs(style_, 0);
        if (style_.outline) layout.outlines = layout.placeGlyphs(style_, style_.outlineWidth);
    }

    const auto drawPass = [&](const std::vector<Font::Glyph>& glyphs, Rgba tint, Point offset = {}) {
        // Glyphs are sharp only when their pixels are the screen's.
        const Point origin = renderer.snap(toWorld.apply(offset));
        const Transform snapped{toWorld.a, toWorld.b, toWorld.c, toWorld.d, origin.x, origin.y};
        // The tint is a copy, so the scaling does not carry over to the next pass.
        tint.a = tint.a * opacity() / 255;
        for (const auto& [piece, box] : glyphs) renderer.picture({piece->page()}, piece->window(), box, snapped, tint);
    };
    // The passes run from back to front: shadow, outline, then the letters. With an outline the
    // shadow uses the wider shapes, to match the whole silhouette.
    if (style_.shadow && style_.shadow->a != 0) {
        drawPass(style_.outline ? layout.outlines : layout.glyphs, *style_.shadow, style_.shadowOffset);
    }
    if (style_.outline) drawPass(layout.outlines, withAlpha(*style_.outline));
    drawPass(layout.glyphs, withAlpha(color()));
}

Size measureText(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).size;
}

}  // namespace nimbo
