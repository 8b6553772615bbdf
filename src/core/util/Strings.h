#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

/// Replaces left to right and never looks into what it has put in. An empty `from` changes nothing.
std::string& Replace_all_distinct(std::string& text, std::string_view from, std::string_view to);
/// The same, giving the number of replacements.
int replace(std::string& text, std::string_view from, std::string_view to);
/// Turns each backslash followed by "n" into a line feed.
std::string& Trim_line_feed(std::string& text);
/// Without the blanks and tabs at both ends.
std::string_view trimmed(std::string_view text);

/// Empty pieces stay, except the one after a separator at the very end.
std::vector<std::string> SplitString(std::string_view text, char separator);
/// The text without its separators.
std::string SplitStringAndCompose(std::string_view text, char separator);

/// The decimal number that the text begins with, after any white space, held to the range of `int`; 0 without one.
int leadingInt(std::string_view text);

/// Keeps at most 1023 bytes, in whole characters. For the game's own templates use `text::fill`.
[[gnu::format(printf, 1, 2)]] std::string stringFormat(const char* format, ...);

bool IsValidEmailChar(char c);
bool IsValidEmail(std::string_view text);
bool IsValidPassWordChar(char c);
/// 6 to 12 ASCII letters and digits.
bool IsValidPassWord(std::string_view text);

struct MapDataText {
    int width = 0;
    int height = 0;
    std::vector<int32_t> values;  ///< Exactly width x height: a surplus is dropped, what is lacking is 0.
};

/// Reads an array written as C source: "map[2][3] = {1, 2, 3, 4, 5, 6};". Nothing without an "=" or with a size that
/// no map can have.
std::optional<MapDataText> readMapDataText(std::string_view text);

}  // namespace nimbo
