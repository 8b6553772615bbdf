#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nimbo {

/// The numeric tables of a binary image. Each is flat: its entries' values follow one another.
struct SkBinData {
    std::vector<int16_t> pairs;          ///< 2 values an entry.
    std::vector<int16_t> records;        ///< 4.
    std::vector<int16_t> ranges;         ///< 2: where a range's first and last value lie in `rangeItems`.
    std::vector<int16_t> rangeItems;     ///< 4.
    std::vector<int16_t> groupSizes;     ///< 1: how many of `groupItems` the group has.
    std::vector<int16_t> groupItems;     ///< 4.
    std::vector<int32_t> longRecordsA;   ///< 5.
    std::vector<int32_t> shortRecordsA;  ///< 3.
    std::vector<int32_t> shortRecordsB;  ///< 3.
    std::vector<int32_t> longRecordsB;   ///< 5.
    std::vector<int16_t> secondPairs;    ///< 2.

    /// Nothing for an image that is cut short, has a negative count, or holds more items than it announces.
    static std::optional<SkBinData> LoadSkBinData(std::span<const uint8_t> image);
};

}  // namespace nimbo
