#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace nimbo {

inline std::string fileOf(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Every beginning of the file, and copies of it with a few bytes changed.
inline std::vector<std::string> damagedCopies(const std::vector<uint8_t>& bytes) {
    const std::string whole = fileOf(bytes);
    std::vector<std::string> copies;
    for (size_t length = 0; length < whole.size(); ++length) copies.push_back(whole.substr(0, length));
    std::mt19937 random(7);
    for (int copy = 0; copy < 150; ++copy) {
        std::string& garbled = copies.emplace_back(whole);
        for (int change = 0; change < 3; ++change) garbled[random() % garbled.size()] = static_cast<char>(random());
    }
    return copies;
}

}  // namespace nimbo
