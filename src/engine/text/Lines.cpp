/*
 * Splits UTF-8 text into measured lines. The text is decoded to code points, cut at line feeds
 * into paragraphs, and each paragraph is filled greedily, line by line, ending lines where
 * mayBreakBetween allows. No state is kept between calls; widths come from the caller's advanceOf,
 * which is asked about a character more than once and so has to answer alike each time.
 */
#include "engine/text/Lines.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace nimbo {
namespace {

using Advance = std::function<float(char32_t)>;

/// A text must fit a box of its own measured width, whatever the rounding.
constexpr float tolerance = 0.01f;

/// How many characters go on the first line; at least one of any.
size_t fitting(std::u32string_view text, float maxWidth, const Advance& advanceOf) {
    // Zero or less means no limit, so the paragraph stays on one line.
    if (maxWidth <= 0) return text.size();
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Noted before the width test, so a break right before the overflowing character counts.
        // At 10 per character and a maxWidth of 35, "ab cd" overflows at c and 3 is returned.
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advanceOf(text[i]);
        if (i > 0 && width > maxWidth + tolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void addParagraph(std::vector<TextLine>& lines, std::u32string_view rest, float maxWidth, const Advance& advanceOf) {
    // Runs once even for an empty paragraph, so two line feeds in a row leave an empty line
    // between them.
    do {
        std::u32string_view line = rest.substr(0, fitting(rest, maxWidth, advanceOf));
        rest.remove_prefix(line.size());
        // The spaces at which a line wraps belong to neither side.
        while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        while (rest.starts_with(U' ')) rest.remove_prefix(1);

        // Measured afresh, because the spaces trimmed above must not shift the alignment.
        float width = 0;
        for (const char32_t character : line) width += advanceOf(character);
        lines.push_back({std::u32string(line), width});
    } while (!rest.empty());
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：？！）》」』】”’…,.;:?!)]%", opening = U"（《「『【“‘([";
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x80; };
    return !(inWord(before) && inWord(after)) && closing.find(after) == closing.npos &&
           opening.find(before) == opening.npos;
}

float TextLine::indent(Align align, float boxWidth) const {
    // In a box of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned.
    return align == Align::left ? 0 : (boxWidth - width) / (align == Align::center ? 2 : 1);
}

std::vector<TextLine> breakIntoLines(std::string_view text, float maxWidth, const Advance& advanceOf) {
    const std::u32string characters = utf8::decode(text);
    std::vector<TextLine> lines;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
        addParagraph(lines, paragraph, maxWidth, advanceOf);
        // Skips the line feed as well; the last paragraph may have none, hence the limit.
        rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
    }
    return lines;
}

float widestOf(const std::vector<TextLine>& lines) {
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &TextLine::width)->width;
}

}  // namespace nimbo
