/*
 * Sends one input through the text converters and helpers in a single pass and drops their
 * results, so a run shows only whether the calls come back without a fault. No byte is set aside
 * to choose a path: the same bytes are read as UTF-8 text and as 16-bit units.
 */
#include <sstream>

#include "core/util/CUnicodeConverter.h"
#include "core/util/Strings.h"
#include "engine/base/Utf8.h"
#include "fuzz/support/Target.h"

// Text between UTF-8, UTF-16 and UCS-4 as the byte buffer and the labels convert it, and the checks and splits that
// the log-in screens and the tables make of a text.

namespace nimbo::fuzz {
namespace {

using namespace CUnicodeConverter;

const Registered unicode("unicode", [](std::span<const uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    // An odd last byte is left out, so five bytes give two units. They are copied because the
    // input need not be aligned for char16_t.
    std::u16string units(input.size() / 2, u'\0');
    std::memcpy(units.data(), input.data(), units.size() * 2);

    for (size_t at = 0; at < text.size();) {
        const Decoded one = UTF8_To_UCS4(text.substr(at));
        UCS4_To_UTF8(one.code);
        UCS4_To_UTF16(one.code);
        UniCharToUTF8(one.code);
        // A length of 0 would hold the loop at the same place for ever, so it moves on by at least
        // one.
        at += std::max<size_t>(one.length, 1);
    }
    for (size_t at = 0; at < units.size();) {
        const Decoded one = UTF16_To_UCS4(std::u16string_view(units).substr(at));
        at += std::max<size_t>(one.length, 1);
    }
    // Four raw bytes can make a code past U+10FFFF, such as 0xFFFFFFFF.
    if (input.size() >= 4) {
        char32_t code = 0;
        std::memcpy(&code, input.data(), 4);
        UCS4_To_UTF8(code);
        UCS4_To_UTF16(code);
        UniCharToUTF8(code);
    }
    if (const auto wide = UTF8Str_To_UTF16Str(text)) UTF16Str_To_UTF8Str(*wide);
    UTF16Str_To_UTF8Str(units);
    UTF8StrToUnicode(text);
    UTF8StrToUnicode(text, input.empty() ? 0 : input[0]);
    getUTF8Count(text);
    ConvertStringToURLCoding(text);

    std::ostringstream out;
    Print_UTF8Str_By_UTF16Str(out, units);
    Print_UTF16Str_By_UTF8Str(out, text, true);
    Print_UTF16Str_By_UTF8Str(out, text, false);

    utf8::characters(text);
    utf8::decode(text);
    utf8::length(text);
    utf8::firstCharacters(text, input.empty() ? 0 : input[0] % 16);
    utf8::firstBytes(text, input.empty() ? 0 : input[0]);
    utf8::withoutLast(text);

    // The new text contains the old one: a replacement that searched its own output again would
    // never finish on "a&b".
    std::string copy(text);
    Replace_all_distinct(copy, "&", "&&");
    Trim_line_feed(copy);
    trimmed(text);
    SplitString(text, ',');
    SplitStringAndCompose(text, '&');
    leadingInt(text);
    IsValidEmail(text);
    IsValidPassWord(text);
});

}  // namespace
}  // namespace nimbo::fuzz
