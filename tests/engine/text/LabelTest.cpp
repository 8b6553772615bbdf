/*
 * Checks text from line breaking to pixels: how strings are cut into lines, what size a label
 * reports, where its ink lands, and how glyph pictures share pages. Sizes are asked of labels
 * directly, some of which are never shown, while positions come from scanning a capture for an
 * exact colour. The page tests work on the Pages singleton that the labels draw from, so they
 * count its pages while labels come and go. Strip and bitmap fonts are checked on the same letter
 * grid as other drawing.
 */
#include "engine/draw/DrawTest.h"
#include "engine/draw/Pages.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Lines.h"
#include "engine/text/StripLabel.h"

namespace nimbo {
namespace {

class Labels : public DrawTest {
protected:
    /// The world box around the pixels of that colour; empty when there are none.
    Rect inkOf(Rgb ink) {
        // Rows count from the top, and right and bottom are one past the last pixel found. The
        // box's world origin is therefore the surface point (left, bottom). Only exact matches
        // count, so softened glyph edges are left out.
        const Screenshot shot = capture();
        int left = shot.width, right = 0, top = shot.height, bottom = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at(x, y) != ink) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        return {stage().surfaceToWorld({left, bottom}), Size{right - left, bottom - top} / stage().pixelsPerPoint()};
    }
};

TEST(Lines, BreakWhereAReaderExpects) {
    // With a width of 1 for each character and 5 for the line, a full stop may not begin a line
    // and takes 五 down with it, an opening bracket may not end one, and 1000 stays whole. A word
    // longer than the line is cut. Spaces vanish at a break the breaker chose but stay beside a
    // newline in the text.
    const std::vector<std::pair<std::string, std::vector<std::u32string>>> cases = {
        {"", {}},
        {"一二三四五六七", {U"一二三四五", U"六七"}},
        {"一二三四五。六", {U"一二三四", U"五。六"}},
        {"一二三四（五）", {U"一二三四", U"（五）"}},
        {"获得了1000金", {U"获得了", U"1000金"}},
        {"go north now", {U"go", U"north", U"now"}},
        {"abcdefg", {U"abcde", U"fg"}},
        {"一\n\n 二 ", {U"一", U"", U" 二 "}}};
    for (const auto& [text, expected] : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakIntoLines(text, 5, [](char32_t) { return 1; }))
            lines.push_back(line.characters);
        EXPECT_EQ(lines, expected) << text;
    }
    // A line takes at least one character even when that is wider than the limit, so breaking
    // always moves on.
    EXPECT_EQ(breakIntoLines("一二", 0.5, [](char32_t) { return 1; }).size(), 2u);
}

TEST_F(Labels, TheSizeIsRightAtOnce) {
    auto* label = make<TextLabel>("勇者", TextStyle{.size = 20, .outline = color::black, .font = "no such font"});
    EXPECT_EQ(label->size(), Size(40, 24));
    label->setText("勇者\n的冒险");
    EXPECT_EQ(label->size(), Size(60, 48));
    // A box height of 0 lets the text grow: 45 points hold two characters of 20, so five
    // characters make three lines of 24, and the width is the box's own.
    label->setStyle({.size = 20, .box = {45, 0}});
    EXPECT_EQ(label->size(), Size(45, 72));
    label->setText("");
    EXPECT_EQ(label->size(), Size());

    const Size natural = measureText("Lv.17 战士", {.size = 13});
    // Text laid out in exactly its natural width must not wrap through rounding.
    EXPECT_EQ(measureText("Lv.17 战士", {.size = 13, .box = {natural.width, 0}}), natural);
}

TEST_F(Labels, ChineseIsDrawnWithItsOutlineAndShadow) {
    show(make<TextLabel>("十", TextStyle{.size = 34,
                                         .color = color::yellow,
                                         .outline = color::red,
                                         .shadow = withAlpha(color::blue),
                                         .shadowOffset = {3, -3}}),
         {100.3, 100.3});
    const Rect glyph = inkOf(color::yellow), outline = inkOf(color::red), shadow = inkOf(color::blue);
    EXPECT_NEAR(glyph.size.width, 30, 4);
    EXPECT_NEAR(glyph.size.height, 30, 4);
    EXPECT_EQ(pixelAt(glyph.origin + Point{4, 4}), color::black) << "a cross has empty corners";
    // The outline adds one point on each side. The exact comparison holds although the label
    // stands at a fractional position, and the shadow below is measured from the outline, not from
    // the bare glyph.
    EXPECT_EQ(outline, Rect::around(glyph.center(), {glyph.size.width + 2, glyph.size.height + 2}));
    EXPECT_EQ(shadow.right(), outline.right() + 3);
    EXPECT_EQ(shadow.bottom(), outline.bottom() - 3);
}

TEST_F(Labels, ABoxAlignsAndCuts) {
    const std::vector<std::tuple<Align, VerticalAlign, Point>> cases = {
        {Align::left, VerticalAlign::top, {10, 88}},
        {Align::center, VerticalAlign::center, {50, 50}},
        {Align::right, VerticalAlign::bottom, {90, 12}}};
    auto* label = show(make<TextLabel>("田"));
    for (const auto& [align, vertical, center] : cases) {
        label->setStyle({.size = 20, .box = {100, 100}, .align = align, .verticalAlign = vertical});
        EXPECT_LT((inkOf(color::white).center() - center).length(), 2);
    }
    label->setPosition({0, 100});
    label->setText("田田田田");
    label->setStyle({.size = 20, .box = {20, 50}});
    // The box is one character wide, so the text makes four lines of 24. Two fit into 50 points,
    // and the second ends at 150 - 48 = 102, its ink a little above that.
    EXPECT_NEAR(inkOf(color::white).bottom(), 104, 3);
}

TEST_F(Labels, EverySizeAndOutlineAndPlainFillsShareOneCall) {
    show(block({70, 110, 150}));
    float top = 320;
    for (const float size : {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 34}) {
        top -= size * 1.4f;
        show(make<TextLabel>("魔龙巢穴，攻击+1250 Lv.gy", TextStyle{.size = size, .outline = color::black}), {4, top});
        if (size <= 18)
            show(make<TextLabel>("获得藏宝图 Exp 98%", TextStyle{.size = size, .color = color::yellow}), {270, top});
    }
    // The fills and all the glyphs must come from one page; a piece on another page would break
    // the batch.
    EXPECT_EQ(record().drawCalls, 1u);
    screenshot("engine-text");
}

TEST_F(Labels, TextOutlivesAFullPageAndAPageThatNothingHoldsGoes) {
    show(make<TextLabel>("旧"));
    const Screenshot before = capture();
    std::vector<PiecePtr> filling;
    while (Pages::getInstance().pageCount() < 2) {
        // The pieces are kept in the vector because a page lasts only while something holds a
        // piece of it. The byte count must match the 400 by 400 size.
        filling.push_back(Pages::getInstance().add(Coverage{400, 400, std::vector<uint8_t>(400 * 400, 255)}));
    }
    EXPECT_TRUE(capture() == before);

    filling.clear();
    const PiecePtr next = Pages::getInstance().add(Coverage{4, 4, std::vector<uint8_t>(16)});
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u);
    EXPECT_TRUE(capture() == before);
}

TEST_F(Labels, LargeTextThatComesAndGoesKeepsAPageOrTwo) {
    // Chat mark-up chooses its own size: a few hundred characters of it, each shown once, would otherwise leave a page
    // of pictures a few dozen glyphs and the process holding them all.
    for (char32_t code = U'一'; code < U'一' + 300; ++code) {
        // Encodes the code point as three UTF-8 bytes, which suits U+0800 to U+FFFF: U+4E00
        // becomes E4 B8 80.
        const std::string character{static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                                    static_cast<char>(0x80 | (code & 0x3F))};
        auto* line = show(make<TextLabel>(character, TextStyle{.size = 220}));
        capture();
        line->parent()->remove(line);
        step();
    }
    EXPECT_LE(Pages::getInstance().pageCount(), 2u);
}

TEST_F(Labels, TheTextOfWindowsThatComeAndGoKeepsToTheFirstPage) {
    // Window after window lays out lines of characters it alone shows, at the sizes windows use. What the font
    // remembers of them fits the glyphs' part of the first page, so that no page of glyphs comes to hold them, and
    // the text of the next window draws in the call of its pictures.
    char32_t code = U'一';
    // The code point runs on across windows, so 60 * 30 = 1800 different characters are drawn, at
    // sizes 14, 16 and 18 in turn.
    for (int window = 0; window < 60; ++window) {
        std::string line;
        for (int i = 0; i < 30; ++i, ++code) {
            line += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (code & 0x3F))};
        }
        auto* label = show(make<TextLabel>(line, TextStyle{.size = 14.f + static_cast<float>(window % 3) * 2}));
        capture();
        label->parent()->remove(label);
        step();
    }
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u);
}

TEST_F(Labels, WithoutAFontTextStillMeasures) {
    setDefaultFont(writeFile("broken.ttf", "no font"));
    EXPECT_EQ(show(make<TextLabel>("字a", TextStyle{.size = 10}))->width(), 15);
    EXPECT_EQ(record().quads, 0u);
    EXPECT_TRUE(logged("cannot open the font"));
}

TEST_F(Labels, ACharacterOutsideAStripTakesItsWidth) {
    auto* label = show(make<StripLabel>("2/03万1", pictureOf({"RGB"}), Size{10, 10}));
    EXPECT_EQ(label->size(), Size(60, 10));
    // The strip holds 0, 1 and 2 as R, G and B. The slash lies before 0 and the 3 past the strip's
    // end, so both leave a gap, as does 万, which counts as one character despite its three bytes.
    expectScreen({"B.R..G."});
}

TEST_F(Labels, ABitmapFontPlacesGlyphsFromTheTopOfTheLine) {
    writePng("two words.png", 40, 40);
    const std::string font =
        writeFile("digits.fnt",
                  "common lineHeight=40 base=30\r\npage id=0 file=\"two words.png\"\r\nchars count=2\r\n"
                  "char id=49 x=0 y=0 width=20 height=40 xoffset=0 yoffset=0 xadvance=40\r\n"
                  "char id=46 x=0 y=0 width=20 height=20 xoffset=20 yoffset=20 xadvance=40\r\n");
    // Font numbers are pixels, two to a point: an advance of 40 is 20 points, and the unknown
    // question mark takes no room, so the first line is 40 wide. The second is 20 wide and,
    // aligned right, starts at 20. The dot's offsets of 20 put it 10 points further right and 10
    // below the top of its line.
    EXPECT_EQ(sizeOf(show(BitmapLabel::fromFile("1?.\n1", font, 0, Align::right))), Size(40, 40));
    expectScreen({"R...", "R..R", "..R.", "..R."});

    expectMissing("cut.fnt");
    EXPECT_FALSE(BitmapLabel::fromFile("1", writeFile("cut.fnt", "common lineHeight=\nchar id=49 x")));
}

}  // namespace
}  // namespace nimbo
