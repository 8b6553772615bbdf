/*
 * Opens font files with FreeType and gives the measures and pictures of single characters.
 * `Font::named` shares one font for each name. `advance` reads unscaled font units, while `glyph`
 * looks in its cache and on a miss has `rasterise` render the character, thicken it with `grown`
 * and add it to the shared pages. The cache holds a reference to each picture, so `glyph` also
 * sweeps out those that nobody else uses.
 */
#include "engine/text/Font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/services/Files.h"
#include "engine/text/TextLabel.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

struct Fonts : Singleton<Fonts> {
    std::string defaultFile = "fonts/SiC.ttf";
    std::map<std::string, std::shared_ptr<Font>> byFile;
};

// FreeType takes sizes in 64ths: 12.5 pixels are passed as 800.
constexpr float subpixels = 64;
constexpr float maxGlyphPixels = 500;

Coverage coverageOf(const FT_Bitmap& bitmap) {
    Coverage shape{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int y = 0; y < shape.height; ++y) {
        // Rows in the bitmap lie `pitch` bytes apart, which can be more than the width, so they
        // are copied one by one without the padding.
        const uint8_t* const row = bitmap.buffer + y * bitmap.pitch;
        shape.values.insert(shape.values.end(), row, row + shape.width);
    }
    return shape;
}

/// Sweeps a soft-edged disc over the shape. Unlike stroking the contours, this cannot fold over in the narrow gaps of
/// a dense Chinese character.
Coverage grown(const Coverage& shape, float radius, int margin) {
    Coverage result{shape.width + 2 * margin, shape.height + 2 * margin};
    result.values.resize(static_cast<size_t>(result.width) * result.height);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // Full weight within the radius, fading to 0 over one more pixel. With radius 2, the
            // offset (1, 2) is 2.24 away and weighs 194, and (2, 2) weighs 43.
            const int weight = static_cast<int>(255 * std::min(radius + 1 - Point{dx, dy}.length(), 1.f));
            if (weight <= 0) continue;
            const uint8_t* from = shape.values.data();
            for (int y = 0; y < shape.height; ++y) {
                // `margin + dx` and `margin + dy` run from 0 to twice the margin, so each shifted
                // copy stays inside the enlarged result.
                uint8_t* to = &result.values[(y + margin + dy) * result.width + margin + dx];
                for (int x = 0; x < shape.width; ++x, ++to) {
                    const int value = *from++ * weight / 255;
                    // Keeps the strongest value instead of a sum, so overlapping copies cannot
                    // overflow a byte.
                    if (value > *to) *to = static_cast<uint8_t>(value);
                }
            }
        }
    }
    return result;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;

    ~Face() { FT_Done_FreeType(library); }  // The face goes with it.
};

void setDefaultFont(std::string file) {
    Fonts::getInstance().defaultFile = std::move(file);
}

std::shared_ptr<Font> Font::named(const std::string& file) {
    Fonts& fonts = Fonts::getInstance();
    const std::string& name = file.empty() ? fonts.defaultFile : file;
    // A font that failed to open stays in the map too, so its file is not tried again at each
    // request.
    std::shared_ptr<Font>& font = fonts.byFile[name];
    if (!font) {
        font = std::make_shared<Font>();
        const auto path = files().find(name);
        if (!(path && font->open(*path)) && name == fonts.defaultFile) logLine("text", "cannot open the font {}", name);
    }
    // An unusable font is replaced by the default one. The default is returned even without a
    // face, which ends the recursion.
    return font->face_ || name == fonts.defaultFile ? font : named({});
}

Font::Font() = default;

Font::~Font() = default;

bool Font::open(const std::string& path) {
    auto face = std::make_unique<Face>();
    // The face stays local until everything has worked; on failure it is freed and the font keeps
    // its preset measures.
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, path.c_str(), 0, &face->handle)) return false;
    // A font without outlines has no em to divide by below.
    if (!FT_IS_SCALABLE(face->handle)) return false;
    const float em = face->handle->units_per_EM;
    ascent_ = face->handle->ascender / em;
    // The descender is negative below the base line: 1900 and -500 in an em of 2000 give a line
    // height of 1.2.
    lineHeight_ = (face->handle->ascender - face->handle->descender) / em;
    face_ = std::move(face);
    return true;
}

float Font::advance(char32_t character) const {
    if (character < U' ') return 0;
    // Without a face, ASCII characters count as half an em and others as a full one.
    if (!face_) return character < 0x80 ? 0.5f : 1;
    FT_Fixed units = 0;
    FT_Get_Advance(face_->handle, FT_Get_Char_Index(face_->handle, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face_->handle->units_per_EM;
}

Font::Glyph Font::glyph(char32_t character, float size, float spread) {
    // Glyphs that no label shows are remembered up to a point, past which they would fill the pages.
    const auto texelsOf = [](const Glyph& glyph) {
        return glyph.piece ? static_cast<double>(glyph.box.size.width) * glyph.box.size.height : 0;
    };
    // Sweeps before the new glyph is added, as its picture would have no other owner yet and would
    // go at once.
    if (glyphs_.size() >= trimAt_ || texels_ >= trimTexelsAt_) {
        // A count of 1 is the cache's own reference; glyphs without a picture count 0 and go too.
        std::erase_if(glyphs_, [](const auto& entry) { return entry.second.piece.use_count() <= 1; });
        texels_ = 0;
        for (const auto& [key, kept] : glyphs_) texels_ += texelsOf(kept);
        // The limit grows with what is still in use, so that a sweep that frees little is not
        // repeated on each call: 3000 glyphs kept move it to 6000.
        trimAt_ = std::max(maxRemembered, 2 * glyphs_.size());
        trimTexelsAt_ = std::max(maxRememberedTexels, 2 * texels_);
    }
    // Sizes must match exactly to share an entry. Empty results are stored as well, which spares
    // another attempt.
    const auto [entry, isNew] = glyphs_.try_emplace({character, size, spread});
    if (isNew) {
        entry->second = rasterise(character, size, spread);
        texels_ += texelsOf(entry->second);
    }
    return entry->second;
}

Font::Glyph Font::rasterise(char32_t character, float size, float spread) const {
    // The spread counts on both sides: size 480 with spread 12 makes 504 and is refused.
    if (!face_ || character <= U' ' || size < 1 || size + 2 * spread > maxGlyphPixels) return {};
    // Sets the size on the shared face each time, since the last call may have left another. A
    // resolution of 0 means 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face_->handle, 0, std::lround(size * subpixels), 0, 0) ||
        FT_Load_Char(face_->handle, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) {
        return {};
    }
    const FT_GlyphSlot slot = face_->handle->glyph;
    Coverage shape = coverageOf(slot->bitmap);
    if (shape.values.empty()) return {};
    const int margin = static_cast<int>(std::ceil(spread));
    if (margin > 0) shape = grown(shape, spread, margin);
    // `bitmap_top` is the height of the top row above the base line, and `shape.height` already
    // includes both margins: a top of 10, margin 2 and grown height 16 put the lower edge at -4.
    return {Pages::getInstance().add(shape),
            {slot->bitmap_left - margin, slot->bitmap_top + margin - shape.height, shape.width, shape.height}};
}

}  // namespace nimbo
