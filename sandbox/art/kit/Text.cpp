/*
 * Draws captions as filled glyph outlines, taken from FreeType and replayed as cairo paths. Text
 * is cut into characters and then lines, whose glyphs come from one cache shared by all callers.
 * The block is measured in ems first, and the font size follows from the box, so a glyph is loaded
 * once and scaled for each use.
 */
#include "kit/Text.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace sandbox::art {
namespace {

// All in ems.
constexpr double lineHeight = 1.08;
constexpr double margin = 0.1;          // room for the outline
constexpr double middleOfLine = 0.355;  // above the baseline
constexpr double emboldening = 0.03;

constexpr double mostSqueeze = 0.8;  // text narrows this far before it shrinks

/// Outlines in ems, y downward from the baseline. Shared by all threads.
class Font {
public:
    struct Glyph {
        double advance = 0;
        std::shared_ptr<cairo_path_t> outline;
    };

    // The reference outlives the lock safely: a std::map does not move its elements when others
    // are inserted, and nothing is erased.
    static const Glyph& glyph(const std::string& character) {
        static Font font;
        const std::lock_guard lock(font.mutex_);
        const auto found = font.glyphs_.find(character);
        // The right side of the assignment runs first, so a load that throws leaves no empty entry
        // behind.
        return found != font.glyphs_.end() ? found->second : font.glyphs_[character] = font.load(character);
    }

private:
    Font() {
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, fontPath(), 0, &face_)) {
            throw std::runtime_error(std::string("cannot read ") + fontPath());
        }
    }
    ~Font() { FT_Done_FreeType(library_); }

    Glyph load(const std::string& character) {
        if (FT_Load_Char(face_, codePoint(character), FT_LOAD_NO_SCALE))
            throw std::runtime_error("no glyph " + character);
        const double em = face_->units_per_EM;
        FT_Outline& outline = face_->glyph->outline;
        // With 1000 units to the em the outline grows by 30, and moving it back by 15 both ways
        // keeps the glyph centred.
        const auto growth = static_cast<FT_Pos>(em * emboldening);
        FT_Outline_Embolden(&outline, growth);
        FT_Outline_Translate(&outline, -growth / 2, -growth / 2);

        // Traced large, as paths are kept in fixed point.
        Image tracer({1, 1});
        // FreeType's y points up, cairo's down.
        static constexpr auto at = [](const FT_Vector* v) { return Point{1.0 * v->x, -1.0 * v->y}; };
        static constexpr auto on = [](void* image) -> Image& { return *static_cast<Image*>(image); };
        // Each new contour closes the one before it, which leaves the last to be closed after the
        // walk. Returning 0 tells FreeType to go on.
        const FT_Outline_Funcs steps{
            [](auto* to, void* image) { return on(image).close().moveTo(at(to)), 0; },
            [](auto* to, void* image) { return on(image).lineTo(at(to)), 0; },
            [](auto* via, auto* to, void* image) { return on(image).curveTo(at(via), at(to)), 0; },
            [](auto* a, auto* b, auto* to, void* image) { return on(image).curveTo(at(a), at(b), at(to)), 0; }};
        FT_Outline_Decompose(&outline, &steps, &tracer);
        // cairo reports a path in the units of the current scale, so scaling by em after tracing
        // divides the coordinates: 500 of 1000 units is copied as 0.5.
        tracer.close().scale(em, em);
        return {static_cast<double>(face_->glyph->advance.x) / em, {cairo_copy_path(tracer.pen()), cairo_path_destroy}};
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, Glyph> glyphs_;
};

struct Line {
    std::vector<const Font::Glyph*> glyphs;
    double width = 0;
};

std::vector<Line> breakLines(std::string_view text, bool vertical) {
    // There is at least one line, which extent relies on. Vertical text puts each character on its
    // own line, so there "ab" and "a\nb" both give two.
    std::vector<Line> lines(1);
    for (const auto& character : characters(text)) {
        if (character == "\n" || (vertical && !lines.back().glyphs.empty())) lines.emplace_back();
        if (character == "\n") continue;
        lines.back().glyphs.push_back(&Font::glyph(character));
        lines.back().width += lines.back().glyphs.back()->advance;
    }
    return lines;
}

Size extent(const std::vector<Line>& lines) {
    // Two lines are 1.08 + 1 + 0.2 = 2.28 ems high.
    return {std::ranges::max(lines, {}, &Line::width).width + 2 * margin,
            static_cast<double>(lines.size() - 1) * lineHeight + 1 + 2 * margin};
}

void trace(Image& image, const Line& line, Point middle, double emWidth, double emHeight) {
    image.scoped([&] {
        // Glyph points pass through these from last to first: centred in ems, then scaled, then
        // moved into place.
        image.translate(middle).scale(emWidth, emHeight).translate({-line.width / 2, middleOfLine});
        for (const auto* glyph : line.glyphs) {
            cairo_append_path(image.pen(), glyph->outline.get());
            image.translate({glyph->advance, 0});
        }
    });
}

}  // namespace

void drawText(Image& image, Rect box, std::string_view text, const TextStyle& style) {
    if (text.empty() || box.shortSide() <= 0) return;
    const auto lines = breakLines(text, style.vertical);
    const Size ems = extent(lines);
    // Dividing by mostSqueeze lets the height exceed what the width allows by up to a quarter. For
    // 5 by 1.2 ems in a box of 100 by 40, size is min(33.3, 25) = 25 and emWidth is 20, which is
    // 0.8 of it.
    double size = std::min(box.height / ems.height, box.width / ems.width / mostSqueeze);
    if (style.size > 0) size = std::min(size, style.size);
    const double emWidth = std::min(size, box.width / ems.width);

    // The middle of the first line: three lines at size 10 start 2 * 10.8 / 2 = 10.8 above the
    // centre.
    Point middle = box.centre() - Point{0, static_cast<double>(lines.size() - 1) * lineHeight * size / 2};
    for (const Line& line : lines) {
        trace(image, line, middle, emWidth, size);
        // Grows more slowly on large text: 1.9 at size 10, but 3.0 instead of 3.8 at size 20. The
        // fill comes second and covers the inner half of the stroke.
        if (style.outline.a > 0) image.stroke(style.outline, std::min(size * 0.19, 1.4 + size * 0.08));
        image.fill(Paint::vertical(Rect::around(middle, 0, size),
                                   {style.color.lighter(0.45), style.color, style.color.darker(0.12)}));
        middle.y += lineHeight * size;
    }
}

Size measureText(std::string_view text, const TextStyle& style) {
    // No box decides here, so a style.size of 0 measures as 0 by 0.
    const Size ems = extent(breakLines(text, style.vertical));
    return {ems.width * style.size, ems.height * style.size};
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. The second test keeps back() valid if
        // the text begins with one.
        if ((byte & 0xc0) != 0x80 || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

char32_t codePoint(const std::string& character) {
    // The mask keeps the payload of the lead byte: 0x7f, 0x1f, 0x0f or 0x07 for one to four bytes.
    // C3 A9 gives 3 << 6 | 0x29 = 0xE9. The character must not be empty.
    char32_t code = static_cast<uint8_t>(character[0]) & 0xff >> (character.size() == 1 ? 1 : character.size() + 1);
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
    return code;
}

const char* fontPath() {
    return ART_FONT;
}

}  // namespace sandbox::art
