#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

using ByteView = std::span<const uint8_t>;

inline ByteView bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view textOf(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A zero-filled block with a read and a write position. Integers are big-endian, floats little-endian. Reads are
/// bounded by the capacity, not by the write position; one that does not fit gives zero and does not move.
class ByteArray {
public:
    explicit ByteArray(size_t capacity = 0) : block_(capacity) {}
    /// Holds exactly these bytes, to be read: both positions are 0.
    explicit ByteArray(std::vector<uint8_t> contents) : block_(std::move(contents)) {}

    /// Finds the file as any resource is found. One that cannot be read gives capacity 0.
    static ByteArray load(std::string_view name);
    /// The file at `path` when it has contents, else the resource.
    static ByteArray load(std::string_view resourceName, const std::string& path);
    /// Empty on failure.
    static std::vector<uint8_t> getFileData(const std::string& path);

    const uint8_t* base() const { return block_.data(); }
    size_t capacity() const { return block_.size(); }
    size_t readPosition() const { return read_; }
    size_t writePosition() const { return write_; }
    size_t space() const { return capacity() - write_; }
    /// Written and not yet read.
    size_t length() const { return write_ > read_ ? write_ - read_ : 0; }
    ByteView readable() const { return {base() + read_, length()}; }
    /// Whether a read has been refused, which is how a file that was cut short shows.
    bool exhausted() const { return exhausted_; }

    void rd_skip(size_t count) { read_bytes(count); }
    void wr_skip(size_t count) { extend(count); }
    void copy(ByteView bytes);

    void write_char(int8_t value) { write(value); }
    void write_uchar(uint8_t value) { write(value); }
    void write_bool(bool value) { write(value); }
    void write_short(int16_t value) { write(value); }
    void write_ushort(uint16_t value) { write(value); }
    void write_int(int32_t value) { write(value); }
    void write_uint(uint32_t value) { write(value); }
    void write_int64(int64_t value) { write(value); }
    void write_uint64(uint64_t value) { write(value); }
    void write_float(float value);
    void write_double(double value);
    /// A text over 65535 bytes is cut between characters.
    void write_string(std::string_view text);
    /// As UTF-16; malformed UTF-8 writes nothing.
    void write_wstring(std::string_view text);
    void write_stream(ByteView bytes);
    void write_chars(std::string_view text) { copy(bytesOf(text)); }
    /// As wide as its type.
    template <std::integral T>
    void write(T value) {
        writeBigEndian(static_cast<uint64_t>(value), sizeof(T));
    }

    int8_t read_char() { return read<int8_t>(); }
    uint8_t read_uchar() { return read<uint8_t>(); }
    bool read_bool() { return read<bool>(); }
    int16_t read_short() { return read<int16_t>(); }
    uint16_t read_ushort() { return read<uint16_t>(); }
    int32_t read_int() { return read<int32_t>(); }
    uint32_t read_uint() { return read<uint32_t>(); }
    int64_t read_int64() { return read<int64_t>(); }
    uint64_t read_uint64() { return read<uint64_t>(); }
    float read_float();
    double read_double();
    /// A zero byte ends the text; the position still moves past the whole field.
    std::string read_string();
    std::string read_wstring();
    /// These two point into the block, and are empty when the bytes are not there.
    ByteView read_bytes(size_t count);
    ByteView read_stream();
    template <std::integral T>
    T read() {
        return static_cast<T>(readBigEndian(sizeof(T)));
    }

private:
    /// Moves the write position over `count` bytes, growing as needed, and returns them.
    std::span<uint8_t> extend(size_t count);
    void writeBigEndian(uint64_t value, size_t width);
    uint64_t readBigEndian(size_t width);

    std::vector<uint8_t> block_;
    size_t read_ = 0;
    size_t write_ = 0;
    bool exhausted_ = false;
};

}  // namespace nimbo
