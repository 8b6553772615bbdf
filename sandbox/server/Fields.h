#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

/// Writes a payload, big-endian: `Fields().i8(1).i32(id).str(name)`. A number gives its low bits.
class Fields {
public:
    Fields& i8(int64_t value) { return integer(value, 1); }
    Fields& i16(int64_t value) { return integer(value, 2); }
    Fields& i32(int64_t value) { return integer(value, 4); }
    Fields& i64(int64_t value) { return integer(value, 8); }
    /// A 16-bit byte count and the bytes.
    Fields& str(std::string_view text) { return i16(static_cast<int64_t>(text.size())).raw(text); }
    Fields& raw(std::string_view bytes);
    Fields& add(const Fields& more) { return raw(more.bytes_); }

    /// Calls `write(fields, row)` for each row. The count is the caller's to write, as its width varies.
    template <class Rows, class Write>
    Fields& each(const Rows& rows, Write write) {
        for (const auto& row : rows) write(*this, row);
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

private:
    Fields& integer(int64_t value, int width);

    std::string bytes_;
};

/// Reads a payload that outlives it. Past the end it gives zeros and empty texts.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    int8_t i8() { return static_cast<int8_t>(integer(1)); }
    int16_t i16() { return static_cast<int16_t>(integer(2)); }
    uint16_t u16() { return static_cast<uint16_t>(integer(2)); }
    int32_t i32() { return static_cast<int32_t>(integer(4)); }
    int64_t i64() { return static_cast<int64_t>(integer(8)); }
    std::string str() { return std::string(raw(u16())); }
    std::string_view raw(size_t count);

    size_t remaining() const { return rest_.size(); }
    /// Whether a read has gone past the end.
    bool overran() const { return overran_; }

private:
    uint64_t integer(size_t width);

    std::string_view rest_;
    bool overran_ = false;
};

}  // namespace sandbox
