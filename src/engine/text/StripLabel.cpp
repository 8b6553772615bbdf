/*
 * Draws text as equal cells cut from one texture: the size is the character count times the glyph
 * size, and each character's distance from first_ picks its cell, counted along the rows.
 */
#include "engine/text/StripLabel.h"

#include "engine/base/Utf8.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"

namespace nimbo {

StripLabel* StripLabel::fromFile(std::string_view text, std::string_view file, Size glyph, char first) {
    TexturePtr strip = textureCache().load(file);
    return strip ? make<StripLabel>(text, std::move(strip), glyph, first) : nullptr;
}

StripLabel::StripLabel(std::string_view text, TexturePtr strip, Size glyph, char first)
    : strip_(std::move(strip)), glyph_(glyph), first_(first) {
    // Reaches layOut, which reads glyph_, so the members have to be set before this.
    setText(text);
}

void StripLabel::layOut() {
    setSize(text().empty() ? Size{} : Size{utf8::length(text()) * glyph_.width, glyph_.height});
}

void StripLabel::draw(Renderer& renderer, const Transform& toWorld) {
    if (!strip_ || glyph_.width <= 0 || glyph_.height <= 0) return;
    // A glyph size that was worked out from the strip's must not lose the last glyph to rounding.
    constexpr float slack = 0.01f;
    const int columns = static_cast<int>(strip_->size().width / glyph_.width + slack);
    const int rows = std::max(1, static_cast<int>(strip_->size().height / glyph_.height + slack));

    Point pen;
    for (const char32_t character : utf8::decode(text())) {
        // The cast keeps a first_ above 127 from going negative where char is signed. From '0',
        // the character '7' gives 7, which in a strip of 4 columns is column 3, row 1.
        const int index = static_cast<int>(character) - static_cast<uint8_t>(first_);
        // With no columns no index passes, so the division below never meets a zero.
        if (index >= 0 && index < columns * rows) {
            const SpriteFrame cell = SpriteFrame::part(strip_, {glyph_.at({index % columns, index / columns}), glyph_});
            renderer.picture({strip_.get()}, cell.window(), {pen, glyph_}, toWorld, withAlpha(color(), opacity()));
        }
        pen.x += glyph_.width;
    }
}

}  // namespace nimbo
