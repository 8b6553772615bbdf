#pragma once

#include <algorithm>
#include <cstdint>

namespace nimbo {

/// How much of `whole` the part is, from 0 to 1. A whole of 0 or less gives 0.
constexpr float shareOf(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    return static_cast<float>(static_cast<double>(std::clamp<int64_t>(part, 0, whole)) / static_cast<double>(whole));
}

/// The same in whole per cent, rounded down: 0 to 100. Exact for any 32-bit amounts, signed or not.
constexpr int percentOf(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    return static_cast<int>(static_cast<double>(std::clamp<int64_t>(part, 0, whole)) * 100 /
                            static_cast<double>(whole));
}

}  // namespace nimbo
