/*
 * Converts values to and from little-endian bytes by copying memory as it stands, which the
 * assertion below makes correct.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace nimbo {

static_assert(std::endian::native == std::endian::little, "every device that the game runs on is little-endian");

template <class T>
std::array<uint8_t, sizeof(T)> toLittleEndian(T value) {
    return std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
}

/// Zero when there are too few bytes.
template <class T>
T fromLittleEndian(std::span<const uint8_t> bytes) {
    // A short span leaves this zero; bytes beyond the value's size are ignored.
    T value{};
    if (bytes.size() >= sizeof(T)) std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

}  // namespace nimbo
