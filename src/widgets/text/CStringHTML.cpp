/*
 * Turns mark-up into a flat list of records, one for each character or picture. The text is first
 * split into "<html>" segments and the plain runs between them, then each body is read into one
 * record of text and style, and finally text records are cut into characters that repeat the
 * style. The caller's `counter` numbers the segments and runs on from one call to the next.
 */
#include "widgets/text/CStringHTML.h"

#include <fmt/format.h>

#include "core/util/Strings.h"

namespace nimbo::markup {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view segmentOpen = "<html>", segmentClose = "<html/>", textClose = "<t/>";
/// Each "<html/>" ahead of its "<html>" repeats the rest of the text, so a crafted line would grow by the square.
constexpr size_t maxBytesRead = 1 << 17;

/// What the value leaves out keeps the starting component; without a comma that is all three. Some texts write the
/// components in angle brackets, "<255,0,0>", which read as the same colour.
Rgb readColor(std::string_view value, Rgb color) {
    // "10,20" sets red and green and keeps the starting blue. Components are not clamped: 256
    // wraps to 0.
    if (value.starts_with('<')) value.remove_prefix(1);
    const auto component = [](std::string_view text) { return static_cast<uint8_t>(leadingInt(text)); };
    const size_t first = value.find(',');
    if (first == npos) return color;
    color.r = component(value);
    const size_t second = value.find(',', first + 1);
    if (second == npos) return color;
    color.g = component(value.substr(first + 1));
    if (second + 1 < value.size()) color.b = component(value.substr(second + 1));
    return color;
}

void readLink(std::string_view keys, CStringHTML& record) {
    record.underline = leadingInt(getValueByKeyString(keys, 'u')) != 0;
    record.itemId = leadingInt(getValueByKeyString(keys, 'i'));
    record.value = getValueByKeyString(keys, 'v');
}

void readStyle(std::string_view keys, CStringHTML& record) {
    // Without the key the caller's colour stays; with an incomplete value the gaps are filled from
    // white, not from that colour.
    if (const auto value = getValueByKeyString(keys, 'c'); !value.empty())
        record.color = readColor(value, color::white);
    if (const auto value = getValueByKeyString(keys, 'f'); !value.empty()) record.fontName = value;
    record.strokeColor = readColor(getValueByKeyString(keys, 'm'), noOutline);
    record.fontSize = leadingInt(getValueByKeyString(keys, 's'));
    record.shadow = leadingInt(getValueByKeyString(keys, 'y'));
    readLink(keys, record);
}

std::optional<CStringHTML> readBody(std::string_view body, int segment, Rgb color) {
    const std::string_view text = getValueByKeyString(body, 't');
    // An explicit empty "<t><t/>" drops the whole body, even one that names a picture.
    if (text.empty()) return std::nullopt;

    CStringHTML record{.color = color, .segment = segment};
    if (const auto picture = getValueByKeyString(body, 'p'); !picture.empty()) {
        record.text = picture;
        record.isPicture = true;
        readLink(body, record);
    } else {
        record.text = text;
        // Style keys are read only after the first "<t/>", so tags within the text are not taken
        // for style. "<t>Hi<t/><s>20<s/>" gives the text "Hi" and size 20. Without a closing tag,
        // the three bytes of an opening "<t>" are skipped.
        const size_t close = body.find(textClose);
        readStyle(body.substr(close == npos ? std::min<size_t>(3, body.size()) : close + textClose.size()), record);
    }
    return record;
}

std::string plainBody(std::string_view text) {
    return fmt::format("<t>{}<t/>", text);
}

}  // namespace

std::string_view firstCharacter(std::string_view text) {
    // Counts the UTF-8 continuation bytes, 10xxxxxx, that follow the first byte, so the bytes C3
    // A9 stay together. Starting at 1 makes even a stray continuation byte count as a character,
    // without which the loop in `getStringHTMLVector` would never end.
    size_t length = 1;
    while (length < text.size() && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

std::string_view getValueByKeyString(std::string_view body, char key) {
    const char open[] = {'<', key, '>', '\0'}, close[] = {'<', key, '/', '>', '\0'};
    if (const size_t start = body.find(open); start != npos) {
        const std::string_view rest = body.substr(start + 3);
        // Searches from the end, so the value may hold its own closing tag: "<t>a<t/>b<t/>" gives
        // "a<t/>b".
        if (const size_t end = rest.rfind(close); end != npos) return rest.substr(0, end);
    }
    // A body without a complete pair of text tags is all text; any other key is then empty.
    return key == 't' ? body : std::string_view{};
}

std::vector<CStringHTML> readSegments(std::string_view text, int& counter, Rgb color) {
    std::vector<CStringHTML> segments;
    size_t bytesRead = 0;
    const auto read = [&](std::string_view body) {
        bytesRead += body.size();
        // The number is used up even when the body gives no record, so segment numbers may have
        // gaps.
        if (auto record = readBody(body, counter++, color)) segments.push_back(std::move(*record));
    };

    // The limit is tested between rounds, so the last round may run past it.
    for (std::string_view rest = text; !rest.empty() && bytesRead < maxBytesRead;) {
        const size_t open = rest.find(segmentOpen), close = rest.find(segmentClose);
        // With either tag missing, all that is left becomes plain text, tags included.
        if (open == npos || close == npos) {
            read(plainBody(rest));
            break;
        }
        if (open > 0) read(plainBody(rest.substr(0, open)));
        const size_t start = open + segmentOpen.size();
        // A closing tag ahead of the opening one does not end this segment. "<html/>ab<html>cd"
        // gives "<html/>ab" and "cd", and then, as only the first tag is removed, "ab<html>cd" as
        // well.
        read(rest.substr(start, close < open ? npos : close - start));
        rest.remove_prefix(close + segmentClose.size());
    }
    return segments;
}

std::vector<CStringHTML> getStringHTMLVector(const CStringHTML& segment) {
    if (segment.isPicture) return {segment};
    std::vector<CStringHTML> items;
    CStringHTML item = segment;
    for (std::string_view rest = segment.text; !rest.empty(); rest.remove_prefix(item.text.size())) {
        // Only the text changes from item to item; style, link and segment number stay those of
        // the segment.
        item.text = firstCharacter(rest);
        items.push_back(item);
    }
    return items;
}

std::vector<CStringHTML> creatLabelExtHTML(std::string_view text, int& counter, Rgb color) {
    std::vector<CStringHTML> segments = readSegments(text, counter, color);
    // Reached with text such as "<html><t><t/><html/>", whose only body is empty. An empty text
    // still gives an empty list.
    if (segments.empty()) {
        // The raw text, under a number that the counter has not reached, so that no label shows it.
        if (auto raw = readBody(plainBody(text), counter, color)) segments.push_back(std::move(*raw));
    }
    std::vector<CStringHTML> items;
    for (const CStringHTML& segment : segments) std::ranges::move(getStringHTMLVector(segment), back_inserter(items));
    return items;
}

}  // namespace nimbo::markup
