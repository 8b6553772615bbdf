#include "core/util/CUnicodeConverter.h"

#include <algorithm>
#include <bit>
#include <ostream>

#include <fmt/format.h>

namespace nimbo::CUnicodeConverter {

namespace {

constexpr char32_t byteOrderMark = 0xFEFF;
constexpr size_t longestCharacter = 6;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

size_t leadingOnes(char byte) {
    return std::countl_one(static_cast<uint8_t>(byte));
}

/// The payload bits of a whole character of two bytes or more.
char32_t gather(std::string_view character) {
    char32_t code = character.front() & (0x7F >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

/// Appends characters to `out` up to the first that fails, and tells whether none did.
template <class Text, class Decode, class Encode, class Out>
bool convert(Text text, Decode decode, Encode encode, Out& out) {
    while (!text.empty() && text.front() != 0) {
        const Decoded character = decode(text);
        const Out encoded = encode(character.code);
        if (character.length == 0 || encoded.empty()) return false;
        out += encoded;
        text.remove_prefix(character.length);
    }
    return true;
}

size_t printUnits(Output output, std::u16string_view units, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(bigEndian ? unit >> 8 : unit);
        bytes += static_cast<char>(bigEndian ? unit : unit >> 8);
    }
    return output.write(bytes);
}

}  // namespace

std::string UCS4_To_UTF8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};

    // A character of n bytes carries 5n + 1 bits.
    const size_t length = (std::bit_width(static_cast<uint32_t>(code)) + 3) / 5;
    if (length > longestCharacter) return {};

    std::string bytes(length, '\0');
    for (size_t i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    bytes[0] = static_cast<char>(0xFF00 >> length | code);
    return bytes;
}

std::string UniCharToUTF8(char32_t code) {
    return code <= 0x1FFFFF ? UCS4_To_UTF8(code) : "";
}

std::u16string UCS4_To_UTF16(char32_t code) {
    if (code <= 0xFFFF) return {static_cast<char16_t>(code)};
    if (code > 0xEFFFF) return {};
    return {static_cast<char16_t>((code >> 10) + 0xD7C0), static_cast<char16_t>((code & 0x3FF) + 0xDC00)};
}

Decoded UTF8_To_UCS4(std::string_view text) {
    if (text.empty()) return {};
    const size_t length = leadingOnes(text.front());
    if (length == 0) return {static_cast<char32_t>(text.front()), 1};
    if (length == 1 || length > longestCharacter || length > text.size()) return {};
    if (!std::ranges::all_of(text.substr(1, length - 1), isContinuation)) return {};
    return {gather(text.substr(0, length)), length};
}

Decoded UTF16_To_UCS4(std::u16string_view text) {
    if (text.empty() || isLowSurrogate(text[0])) return {};
    if (text[0] < 0xD800 || text[0] > 0xDBFF) return {text[0], 1};
    if (text.size() < 2 || !isLowSurrogate(text[1])) return {};
    return {static_cast<char32_t>(((text[0] & 0x3FF) << 10) + 0x10000 + (text[1] & 0x3FF)), 2};
}

std::optional<std::u16string> UTF8Str_To_UTF16Str(std::string_view text) {
    std::u16string units;
    if (!convert(text, UTF8_To_UCS4, UCS4_To_UTF16, units)) return std::nullopt;
    return units;
}

std::optional<std::string> UTF16Str_To_UTF8Str(std::u16string_view text) {
    std::string bytes;
    if (!convert(text, UTF16_To_UCS4, UCS4_To_UTF8, bytes)) return std::nullopt;
    return bytes;
}

std::u16string UTF8StrToUnicode(std::string_view text, size_t max) {
    std::u16string units;
    while (!text.empty() && (max == 0 || units.size() < max)) {
        const size_t ones = leadingOnes(text.front());
        const size_t length = ones == 0 ? 1 : ones >= 2 && ones <= 4 ? ones : 5;
        if (length > text.size()) break;
        units += static_cast<char16_t>(length == 1 ? text.front() : gather(text.substr(0, length)));
        text.remove_prefix(length);
    }
    return units;
}

size_t getUTF8Count(std::string_view text) {
    return text.empty() ? 0 : text.size() - std::ranges::count_if(text.substr(1), isContinuation);
}

std::string ConvertStringToURLCoding(std::string_view text) {
    std::string coded;
    for (const uint8_t byte : text) {
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            coded += static_cast<char>(byte);
        } else {
            coded += byte == ' ' ? "+" : fmt::format("%{:02X}", byte);
        }
    }
    return coded;
}

size_t Output::write(std::string_view bytes) const {
    if (file_) return std::fwrite(bytes.data(), 1, bytes.size(), file_);
    return stream_ && stream_->write(bytes.data(), std::ssize(bytes)) ? bytes.size() : 0;
}

size_t Print_UTF8_By_UCS4(Output output, char32_t code) {
    return output.write(UCS4_To_UTF8(code));
}

size_t Print_UTF16_By_UCS4(Output output, char32_t code, bool bigEndian) {
    return printUnits(output, UCS4_To_UTF16(code), bigEndian);
}

size_t Print_UTF8Str_By_UTF16Str(Output output, std::u16string_view text) {
    std::string bytes;
    convert(text, UTF16_To_UCS4, UCS4_To_UTF8, bytes);
    return output.write(bytes);
}

size_t Print_UTF16Str_By_UTF8Str(Output output, std::string_view text, bool bigEndian) {
    std::u16string units;
    convert(text, UTF8_To_UCS4, UCS4_To_UTF16, units);
    return printUnits(output, units, bigEndian);
}

size_t Print_UTF8_BOM(Output output) {
    return Print_UTF8_By_UCS4(output, byteOrderMark);
}

size_t Print_UTF16_BOM(Output output, bool bigEndian) {
    return Print_UTF16_By_UCS4(output, byteOrderMark, bigEndian);
}

}  // namespace nimbo::CUnicodeConverter
