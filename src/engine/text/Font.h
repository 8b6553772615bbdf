#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/draw/Pages.h"

namespace nimbo {

/// A font file: what its characters measure, and their pictures in the atlas. Without a file it still measures, so
/// that layouts hold, and draws nothing.
class Font {
public:
    struct Glyph {
        PiecePtr piece;  ///< Null for a shape that is empty, or too large for a page.
        Rect box;        ///< In pixels from the pen on the base line, y up.
    };

    /// An empty or unknown name gives the default font.
    static std::shared_ptr<Font> named(const std::string& file);

    Font();
    ~Font();

    /// In fractions of the font size.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t character) const;

    /// The character at that size, grown all round by `spread`; both are in pixels.
    Glyph glyph(char32_t character, float size, float spread);

private:
    struct Face;

    bool open(const std::string& path);
    Glyph rasterise(char32_t character, float size, float spread) const;

    /// Of the glyphs that no label shows: so many, or pictures of so many texels, half the glyphs' part of the first
    /// page, as a few hundred large glyphs would fill more than thousands of small ones. With their borders and the
    /// ends of their shelves they fill most of that part, and glyphs beyond it go to a page of their own.
    static constexpr size_t maxRemembered = 4096;
    static constexpr double maxRememberedTexels = double(Pages::side) * Pages::side / 8;

    std::unique_ptr<Face> face_;
    float ascent_ = 0.9f;
    float lineHeight_ = 1.2f;
    std::map<std::tuple<char32_t, float, float>, Glyph> glyphs_;
    size_t trimAt_ = maxRemembered;
    double texels_ = 0;
    double trimTexelsAt_ = maxRememberedTexels;
};

}  // namespace nimbo
