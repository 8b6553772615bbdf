#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>

namespace nimbo {

/// The entry of an array or vector at an index that came from outside, or null when there is none.
template <class Table>
constexpr auto* findAt(Table& table, int64_t index) {
    return index >= 0 && index < std::ssize(table) ? std::data(table) + index : nullptr;
}

/// A copy of that entry, or else `fallback`: `lookUp(text::qualityNames, quality)`.
template <class Table>
constexpr std::ranges::range_value_t<Table> lookUp(const Table& table, int64_t index,
                                                   std::ranges::range_value_t<Table> fallback = {}) {
    const auto* entry = findAt(table, index);
    return entry ? *entry : fallback;
}

}  // namespace nimbo
