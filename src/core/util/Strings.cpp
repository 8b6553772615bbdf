/*
 * Edits, splits, formats and checks text, and parses maps written as C arrays. `replace` does the
 * work for the other replacing functions, and `readMapDataText` builds on `SplitString` and
 * `leadingInt`. The functions share no state, and the character tests are plain ASCII, so a byte
 * of a longer UTF-8 character never passes as a letter.
 */
#include "core/util/Strings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Utf8.h"

namespace nimbo {

namespace {

constexpr auto npos = std::string_view::npos;

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int replace(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    std::string result;
    int count = 0;
    size_t done = 0;
    // The search resumes after the part replaced, and the result grows apart from the text: "aaa"
    // with "aa" turned into "b" gives "ba".
    for (size_t hit = text.find(from); hit != npos; hit = text.find(from, done)) {
        result.append(text, done, hit - done).append(to);
        done = hit + from.size();
        ++count;
    }
    if (count > 0) text = std::move(result.append(text, done));
    return count;
}

std::string& Replace_all_distinct(std::string& text, std::string_view from, std::string_view to) {
    replace(text, from, to);
    return text;
}

std::string& Trim_line_feed(std::string& text) {
    return Replace_all_distinct(text, "\\n", "\n");
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string> SplitString(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto& piece = pieces.emplace_back(text.substr(0, text.find(separator)));
        // Drops the piece and its separator; `min` covers a last piece with no separator after it.
        // "a,,b," gives "a", "" and "b".
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string SplitStringAndCompose(std::string_view text, char separator) {
    std::string result(text);
    std::erase(result, separator);
    return result;
}

int leadingInt(std::string_view text) {
    // The copy supplies the ending null that `strtoll` needs. A number too long even for `strtoll`
    // comes back as its own limit, so the clamp still sees the right sign: "99999999999" gives
    // 2147483647.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string stringFormat(const char* format, ...) {
    constexpr size_t longest = 1023;
    // With room for one more character, so that one which lies across the limit is seen whole and left out.
    std::array<char, longest + 4> buffer{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return std::string(utf8::firstBytes(buffer.data(), longest));
}

bool IsValidEmailChar(char c) {
    return isLetterOrDigit(c) || c == '-' || c == '_' || c == '@' || c == '.';
}

bool IsValidEmail(std::string_view text) {
    if (text.size() < 5 || !isLetterOrDigit(text.front()) || text.back() == '.') return false;
    // The search for "@" below relies on this having found exactly one.
    if (!std::ranges::all_of(text, IsValidEmailChar) || std::ranges::count(text, '@') != 1) return false;
    const auto domainDots = std::ranges::count(text.substr(text.find('@')), '.');
    return domainDots >= 1 && domainDots <= 3 && text.find("@.") == npos && text.find(".@") == npos;
}

bool IsValidPassWordChar(char c) {
    return isLetterOrDigit(c);
}

bool IsValidPassWord(std::string_view text) {
    return text.size() >= 6 && text.size() <= 12 && std::ranges::all_of(text, IsValidPassWordChar);
}

std::optional<MapDataText> readMapDataText(std::string_view text) {
    constexpr int64_t mostValues = 1 << 24;
    const auto equals = text.find('=');
    if (equals == npos) return std::nullopt;

    MapDataText map;
    const auto declaration = SplitString(text.substr(0, equals), '[');
    // "map[2][3]" splits into "map", "2]" and "3]", and `leadingInt` stops at the bracket. With a
    // single pair of brackets the height stays 0, and so no values are kept.
    if (declaration.size() > 1) map.width = leadingInt(declaration[1]);
    if (declaration.size() > 2) map.height = leadingInt(declaration.back());
    const int64_t size = int64_t{map.width} * map.height;
    // The signs are tested apart, as two negatives would multiply to a positive size. The upper
    // limit bounds the memory that `resize` takes below.
    if (map.width < 0 || map.height < 0 || size > mostValues) return std::nullopt;

    std::string values(text.substr(equals + 1, text.find(';', equals) - equals - 1));
    // Without its braces a nested list reads as one flat row of values.
    std::erase_if(values, [](char c) { return c == '{' || c == '}' || c == ' '; });
    for (const auto& value : SplitString(values, ',')) {
        if (value.empty()) break;
        map.values.push_back(leadingInt(value));
    }
    map.values.resize(static_cast<size_t>(size));
    return map;
}

}  // namespace nimbo
