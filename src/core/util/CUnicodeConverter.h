#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// Conversions between UTF-8 (the classic form, of up to 6 bytes), UTF-16 and code points. Texts end at a zero.
namespace nimbo::CUnicodeConverter {

struct Decoded {
    char32_t code = 0;
    size_t length = 0;  ///< Bytes or units taken; 0 when they are malformed.
};

constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Empty from 2^31 up.
std::string UCS4_To_UTF8(char32_t code);
/// Empty above 1FFFFF.
std::string UniCharToUTF8(char32_t code);
/// Empty above EFFFF.
std::u16string UCS4_To_UTF16(char32_t code);
Decoded UTF8_To_UCS4(std::string_view text);
Decoded UTF16_To_UCS4(std::u16string_view text);

/// Nothing when any character fails.
std::optional<std::u16string> UTF8Str_To_UTF16Str(std::string_view text);
std::optional<std::string> UTF16Str_To_UTF8Str(std::u16string_view text);
/// One unit a character, its low 16 bits, with no checks. At most `max` units unless that is 0.
std::u16string UTF8StrToUnicode(std::string_view text, size_t max = 0);

size_t getUTF8Count(std::string_view text);
/// Keeps letters and digits, turns a space into "+" and escapes every other byte.
std::string ConvertStringToURLCoding(std::string_view text);

/// Either kind of stream. A null or failed one takes nothing.
class Output {
public:
    Output(std::FILE* file) : file_(file) {}
    Output(std::ostream& stream) : stream_(&stream) {}

    size_t write(std::string_view bytes) const;

private:
    std::FILE* file_ = nullptr;
    std::ostream* stream_ = nullptr;
};

/// These return the bytes written. A text stops at the first character that fails.
size_t Print_UTF8_By_UCS4(Output output, char32_t code);
size_t Print_UTF16_By_UCS4(Output output, char32_t code, bool bigEndian);
size_t Print_UTF8Str_By_UTF16Str(Output output, std::u16string_view text);
size_t Print_UTF16Str_By_UTF8Str(Output output, std::string_view text, bool bigEndian);
size_t Print_UTF8_BOM(Output output);
size_t Print_UTF16_BOM(Output output, bool bigEndian);

}  // namespace nimbo::CUnicodeConverter
