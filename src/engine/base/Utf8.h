#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

/// A malformed byte counts as one character throughout, and decodes as U+FFFD.
namespace utf8 {

std::vector<std::string_view> characters(std::string_view text);
std::u32string decode(std::string_view text);
size_t length(std::string_view text);
std::string_view firstCharacters(std::string_view text, size_t count);
/// The longest run of whole characters that fits.
std::string_view firstBytes(std::string_view text, size_t bytes);
std::string_view withoutLast(std::string_view text);

}  // namespace utf8

}  // namespace nimbo
