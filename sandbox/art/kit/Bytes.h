/*
 * Appends integers, floats and strings to one growing byte string through chainable calls, with
 * integers in the order chosen at construction.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox::art {

/// Builds a binary file. Strings are a 16-bit length and the bytes; floats are always little-endian.
class Bytes {
public:
    explicit Bytes(std::endian order = std::endian::big) : order_(order) {}

    Bytes& int8(int64_t value) { return put(value, 1, order_); }
    Bytes& int16(int64_t value) { return put(value, 2, order_); }
    Bytes& int32(int64_t value) { return put(value, 4, order_); }
    Bytes& float32(float value) { return put(std::bit_cast<uint32_t>(value), 4, std::endian::little); }
    // The length counts bytes, not characters, and follows the chosen order.
    Bytes& string(std::string_view text) { return int16(std::ssize(text)).raw(text); }
    Bytes& raw(std::string_view bytes) {
        data_ += bytes;
        return *this;
    }

    const std::string& data() const { return data_; }

private:
    Bytes& put(int64_t value, int count, std::endian order) {
        for (int i = 0; i < count; ++i) {
            // Big-endian takes the highest byte first: int16(0x1234) shifts by 8, then 0, giving
            // 12 34; little-endian gives 34 12. Higher bits are dropped, so int8(300) writes 44.
            data_ += static_cast<char>(value >> 8 * (order == std::endian::big ? count - 1 - i : i));
        }
        return *this;
    }

    std::endian order_;
    std::string data_;
};

}  // namespace sandbox::art
