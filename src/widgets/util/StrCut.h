#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

/// The pieces between the separators, empty ones kept; an empty text has none.
std::vector<std::string> strCut(std::string_view text, std::string_view separator);
/// The same read as decimal numbers, 0 for a piece that is none.
std::vector<int> strCutNum(std::string_view text, std::string_view separator);

}  // namespace nimbo
