/*
 * Reads UTF-8 text one character at a time. `firstOf` alone decides what is well formed, and the
 * public functions step through the text by the byte count it gives, so they agree on where each
 * character ends. The views they return point into the caller's text and own nothing, so that text
 * must outlive them.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <cstdint>

namespace nimbo::utf8 {
namespace {

struct Character {
    char32_t code;
    size_t bytes;
};

/// The text is not empty.
Character firstOf(std::string_view text) {
    constexpr Character malformed{U'\uFFFD', 1};
    constexpr std::array<char32_t, 5> lowestCode{0, 0, 0x80, 0x800, 0x10000};

    // Where `char` is signed, a lead such as 0xC3 would be negative and pass as ASCII without the
    // cast.
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xC0 || lead >= 0xF8) return malformed;
    const size_t bytes = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < bytes) return malformed;

    // The shift keeps the lead's payload bits: for three bytes the mask is 0x0F, so E2 82 AC gives
    // 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7Fu >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80) return malformed;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // An overlong form is malformed too: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach. Just its first byte is consumed, and 80 is then judged by itself.
    return code < lowestCode[bytes] || code > 0x10FFFF || surrogate ? malformed : Character{code, bytes};
}

std::string_view takeFirst(std::string_view& text) {
    const auto character = text.substr(0, firstOf(text).bytes);
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) result.push_back(takeFirst(text));
    return result;
}

std::u32string decode(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto [code, bytes] = firstOf(text);
        result.push_back(code);
        text.remove_prefix(bytes);
    }
    return result;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

std::string_view firstCharacters(std::string_view text, size_t count) {
    auto rest = text;
    for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view firstBytes(std::string_view text, size_t bytes) {
    size_t kept = 0;
    for (auto rest = text; !rest.empty();) {
        // A character that would cross the limit is left out whole: "a" and a three-byte
        // character, cut to 3 bytes, give "a".
        const size_t next = kept + takeFirst(rest).size();
        if (next > bytes) break;
        kept = next;
    }
    return text.substr(0, kept);
}

std::string_view withoutLast(std::string_view text) {
    return text.empty() ? text : firstBytes(text, text.size() - 1);
}

}  // namespace nimbo::utf8
