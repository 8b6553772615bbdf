/*
 * Draws single characters into textures and keeps them in a map under a text key, and estimates
 * the height of wrapped mark-up from the same textures. A lookup that misses parses its key,
 * renders a label onto a canvas and stores the result. The height estimate measures through that
 * path too, so it also fills the cache.
 */
#include "widgets/text/CStringHTMLCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/util/Strings.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Files.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr std::string_view separator = "<&>";

/// Takes the next field off the key.
std::string_view nextField(std::string_view& key, std::string_view fallback) {
    // Without a separator the rest of the key is the field and the key becomes empty, so later
    // calls give their fallbacks: "A" alone yields the text "A", then the default font and "12".
    const size_t end = key.find(separator);
    const std::string_view field = key.substr(0, end);
    key = end == std::string_view::npos ? "" : key.substr(end + separator.size());
    return field.empty() ? fallback : field;
}

TexturePtr render(std::string_view key) {
    const std::string_view text = nextField(key, "");
    const std::string_view font = nextField(key, gameFont);
    const int size = std::clamp(leadingInt(nextField(key, "12")), 1, maxFontSize);

    auto* label = make<TextLabel>(
        text, TextStyle{.size = static_cast<float>(size), .font = std::string(staysInside(font) ? font : gameFont)});
    label->setAnchor(anchor::bottomLeft);
    auto* canvas = make<Canvas>(label->size());
    canvas->paint(*label);
    return canvas->texture();
}

}  // namespace

// Argument 0 is the separator, used twice: text "A", font "f" and size 20 give "A<&>f<&>20".
std::string CStringHTMLCache::keyOf(const CStringHTML& item) {
    return fmt::format("{1}{0}{2}{0}{3}", separator, item.text, item.fontName, item.fontSize);
}

TexturePtr CStringHTMLCache::getTexture2dByKey(std::string_view key) {
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    return textures_[std::string(key)] = render(key);
}

void CStringHTMLCache::removeUnuseTexture() {
    // A count of one is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

size_t CStringHTMLCache::getUTF8Count(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so "a我", four bytes long, counts as 2.
    return static_cast<size_t>(std::ranges::count_if(text, [](uint8_t byte) { return (byte & 0xC0) != 0x80; }));
}

Size CStringHTMLCache::measure(CStringHTML item, std::string_view fontName, int fontSize) {
    if (item.fontName.empty()) item.fontName = fontName;
    if (item.fontSize <= 0) item.fontSize = fontSize;
    if (!item.isPicture && static_cast<uint8_t>(item.text.front()) >= 0x80) item.text = "我";
    const TexturePtr texture = item.isPicture ? getTexture(item.text) : getTexture2dByStringHTMLKey(item);
    return texture ? texture->size() : Size{};
}

int CStringHTMLCache::getStringHeightByWidth(std::string_view text, std::string_view fontName, int fontSize,
                                             float width) {
    int height = 0, counter = 0;
    Size row;
    // Each row's height is cut to a whole number, and an empty row adds nothing.
    const auto closeRow = [&] { height += static_cast<int>(std::exchange(row, {}).height); };
    for (const CStringHTML& item : markup::creatLabelExtHTML(text, counter, color::white)) {
        if (item.text == "\n") {
            closeRow();
            continue;
        }
        const Size size = measure(item, fontName, fontSize);
        // A row that would be filled exactly also wraps: 90 + 10 at width 100 starts a new one. An
        // overwide character stays on an empty row.
        if (width > 0 && row.width > 0 && row.width + size.width >= width) closeRow();
        row = {row.width + size.width, std::max(row.height, size.height)};
    }
    closeRow();
    return height;
}

}  // namespace nimbo
