/*
 * Reads text-format bitmap fonts and lays out labels with them. `fromFile` finds the font among
 * those in use or has `readFont` parse it; `layOut` then breaks the text into lines and stores a
 * placed copy of each glyph, and `draw` sends these copies to the renderer. Pixel measures in the
 * file become points on reading, by the scale of the picture.
 */
#include "engine/text/BitmapLabel.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/services/Files.h"
#include "engine/text/Lines.h"
#include "platform/Singleton.h"

namespace nimbo {

/// In points.
struct BitmapFont {
    struct Glyph {
        TextureWindow window;
        Rect box;  ///< From the pen at the top of the line, y up.
        float advance = 0;
    };

    TexturePtr picture;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;

    /// A character that the font lacks takes no room.
    Glyph glyph(char32_t character) const {
        const auto found = glyphs.find(character);
        return found == glyphs.end() ? Glyph{} : found->second;
    }
};

namespace {

/// Parsed once for all the labels alive that use them.
struct BitmapFonts : Singleton<BitmapFonts> {
    // Weak, so a font is freed with its last label; the entry stays behind, expired, and the next
    // request reads the file again.
    std::map<std::string, std::weak_ptr<const BitmapFont>> byFile;
};

/// A line of a font file: a kind, then `key=value` pairs, with quotes around texts.
struct Record {
    std::string_view line;

    bool is(std::string_view kind) const { return line.substr(0, line.find(' ')) == kind; }

    std::string_view text(std::string_view key) const {
        // The leading space makes the key match as a whole: `id` is not found in `grid=5`.
        const std::string marker = ' ' + std::string(key) + '=';
        const size_t found = line.find(marker);
        if (found == line.npos) return {};
        std::string_view value = line.substr(found + marker.size());
        // A quoted text runs to the next quote and may hold spaces: `file="my font.png"` gives `my
        // font.png`. Other values end at the next space or with the line.
        const bool quoted = value.starts_with('"');
        value.remove_prefix(quoted);
        return value.substr(0, value.find(quoted ? '"' : ' '));
    }

    int number(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        // A missing key gives 0, as its text is empty.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
};

BitmapFont::Glyph readGlyph(Record record, const TexturePtr& picture) {
    // Needs a loaded picture: at 2 pixels per point, 40 pixels become 20 points.
    const auto points = [&](std::string_view key) { return record.number(key) / picture->pixelsPerPoint(); };
    const Rect area{points("x"), points("y"), points("width"), points("height")};
    // The file counts `yoffset` downwards to the top of the glyph, while the box starts at its
    // lower edge with y up: an offset of 3 and a height of 10 put that edge at -13.
    return {.window = SpriteFrame::part(picture, area).window(),
            .box = {{points("xoffset"), -points("yoffset") - area.size.height}, area.size},
            .advance = points("xadvance")};
}

std::shared_ptr<const BitmapFont> readFont(std::string_view file) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(files().readText(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Record record{line};
        if (record.is("common")) {
            // Still in pixels, as the scale is unknown until the picture is loaded; converted at
            // the end.
            font->lineHeight = record.number("lineHeight");
        } else if (record.is("page") && !font->picture && staysInside(record.text("file"))) {
            // The name is relative to the font file: `fonts/a.fnt` with `b.png` loads
            // `fonts/b.png`. Once a picture is loaded, further pages are skipped.
            font->picture =
                textureCache().load(std::filesystem::path(file).replace_filename(record.text("file")).string());
            if (!font->picture) return nullptr;
        } else if (record.is("char") && font->picture) {
            // Characters listed before the page are skipped, since their measures need its scale.
            // Of two lines with the same id the later one counts.
            font->glyphs[record.number("id")] = readGlyph(record, font->picture);
        }
    }
    // Also the way out for a missing file, which reads as empty text. Past this test there is a
    // picture, because glyphs are added only with one.
    if (font->glyphs.empty()) {
        files().reportMissing(file);
        return nullptr;
    }
    font->lineHeight /= font->picture->pixelsPerPoint();
    return font;
}

}  // namespace

struct BitmapLabel::Layout {
    std::shared_ptr<const BitmapFont> font;
    float wrapWidth;
    Align align;
    std::vector<BitmapFont::Glyph> glyphs;  ///< Their boxes are in local points.
};

BitmapLabel* BitmapLabel::fromFile(std::string_view text, std::string_view fontFile, float width, Align align) {
    auto& known = BitmapFonts::getInstance().byFile[std::string(fontFile)];
    auto font = known.lock();
    // A failed read leaves the entry empty, so the next label tries the file again.
    if (!font) known = font = readFont(fontFile);
    return font ? make<BitmapLabel>(text, std::move(font), width, align) : nullptr;
}

// The font must not be null. `layout_` is filled before the body runs, because `layOut` reads the
// font and the width from it.
BitmapLabel::BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font, float width, Align align)
    : layout_(std::make_unique<Layout>(Layout{std::move(font), width, align})) {
    setAnchor(anchor::center);
    setText(text);
}

// Defined where `Layout` is complete, which `unique_ptr` needs to delete it.
BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::layOut() {
    const BitmapFont& font = *layout_->font;
    const auto lines =
        breakIntoLines(text(), layout_->wrapWidth, [&](char32_t character) { return font.glyph(character).advance; });
    // Comes before the placing, which starts at `height()` and indents within `width()`. Three
    // lines of 20 points make a height of 60.
    setSize({widestOf(lines), font.lineHeight * lines.size()});

    layout_->glyphs.clear();
    Point pen{0, height()};
    for (const TextLine& line : lines) {
        pen.x = line.indent(layout_->align, width());
        for (const char32_t character : line.characters) {
            // A copy, so moving its box leaves the font's own glyph unmoved for other labels.
            BitmapFont::Glyph& glyph = layout_->glyphs.emplace_back(font.glyph(character));
            glyph.box.origin += pen;
            pen.x += glyph.advance;
        }
        // With y up, the next line lies lower.
        pen.y -= font.lineHeight;
    }
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld) {
    for (const BitmapFont::Glyph& glyph : layout_->glyphs) {
        renderer.picture({layout_->font->picture.get()}, glyph.window, glyph.box, toWorld,
                         withAlpha(color(), opacity()));
    }
}

}  // namespace nimbo
