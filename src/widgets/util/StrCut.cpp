/*
 * Cuts a text in one pass from left to right; the numeric version converts the pieces of the
 * first.
 */
#include "widgets/util/StrCut.h"

#include "core/util/Strings.h"

namespace nimbo {

std::vector<std::string> strCut(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t from = 0;
    for (size_t found; !separator.empty() && (found = text.find(separator, from)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(from, found - from));
        from = found + separator.size();
    }
    // The rest after the last separator, even when empty: `a,b,` cut at `,` ends with an empty
    // piece. An empty separator leaves the text whole.
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::vector<int> strCutNum(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : strCut(text, separator)) numbers.push_back(leadingInt(piece));
    return numbers;
}

}  // namespace nimbo
