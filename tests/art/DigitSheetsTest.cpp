#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/draw/Image.h"
#include "pack/Entry.h"
#include "support/engine/Paths.h"

namespace sandbox::art {
namespace {

/// Each digit sheet with the glyphs that the game cuts it into, in their order: the game divides the sheet's width by
/// their count, so a sheet short of one draws every figure after it from the wrong cell, or none.
const std::map<std::string, std::string> sheets{
    {"npic/digit00", "0123456789:"},
    {"npic/digit02", "0123456789+"},
    {"npic/digit03", "0123456789x"},
    {"npic/digit04", "0123456789"},
    {"npic/digit05", "0123456789"},
    {"npic/digit07", "0123456789"},
    {"npic/digit08", "0123456789"},
    {"npic/digit10", "0123456789"},
    {"npic/digit11", "0123456789"},
    {"npic/digit12", "0123456789"},
    {"npic/digit13", "0123456789"},
    {"npic/digit14", "0123456789:"},
    {"npic/digit15", "0123456789"},
    {"npic/digit16", "0123456789"},
    {"npic/digit17", "1234567"},
    {"npic/digit18", "0123456789"},
    {"npic/digit19", "0123456789:"},
    {"action/role_mp", "0123456789+"},
    {"ncontrolPanel/digit", "0123456789"},
    {"ncontrolPanel/digit01", "0123456789+-"},
    {"ncontrolPanel/digit02", "0123456789"},
};

/// Every digit sheet of the catalogue, with the characters it is drawn from.
std::map<std::string, std::string> catalogued() {
    std::map<std::string, std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(nimbo::catalogueDirectory())) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            for (const Entry& entry : parseLine(line)) {
                if (entry.style == "digits") found[entry.name] = entry.caption.empty() ? "0123456789" : entry.caption;
            }
        }
    }
    return found;
}

std::optional<nimbo::Image> packPicture(const std::string& name) {
    std::ifstream file(std::filesystem::path(nimbo::packDirectory()) / (name + "@2x.png"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const std::span encoded{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    return nimbo::measureImage(encoded) ? nimbo::decodeImage(encoded) : std::nullopt;
}

/// How many pixels of the cell are more than faintly covered.
int inkIn(const nimbo::Image& image, int left, int right) {
    int ink = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = left; x < right; ++x)
            ink += image.pixels[y * image.rowBytes() + x * nimbo::bytesPerPixel + 3] > 64;
    }
    return ink;
}

TEST(DigitSheets, HoldEveryGlyphTheGameCutsThemIntoAndDrawEach) {
    const auto drawn = catalogued();
    for (const auto& [name, glyphs] : drawn) {
        EXPECT_TRUE(sheets.contains(name)) << name << " is a digit sheet that the table does not know";
    }
    for (const auto& [name, glyphs] : sheets) {
        SCOPED_TRACE(name);
        const auto entry = drawn.find(name);
        ASSERT_NE(entry, drawn.end()) << "the catalogue draws no such sheet";
        EXPECT_EQ(entry->second, glyphs) << "the sheet's glyphs";
        const auto picture = packPicture(name);
        ASSERT_TRUE(picture) << "the pack holds no such picture";
        const auto characters = nimbo::utf8::characters(glyphs);
        const int count = static_cast<int>(characters.size());
        for (int glyph = 0; glyph < count; ++glyph) {
            const int left = picture->width * glyph / count, right = picture->width * (glyph + 1) / count;
            EXPECT_GE(inkIn(*picture, left, right), 8) << "glyph '" << characters[glyph] << "' is blank";
        }
    }
}

}  // namespace
}  // namespace sandbox::art
