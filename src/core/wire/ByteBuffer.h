#pragma once

#include <array>

#include "core/wire/ByteArray.h"

namespace nimbo {

/// A big-endian buffer of fixed capacity, filled up to it and then, after `flip`, read up to the limit. What does not
/// fit is logged and neither written nor read; such a read gives zero.
class ByteBuffer {
public:
    explicit ByteBuffer(size_t capacity) : buffer_(capacity), limit_(capacity) {}
    explicit ByteBuffer(ByteView bytes) : buffer_(bytes.begin(), bytes.end()), limit_(bytes.size()) {}

    void put(ByteView bytes);
    void put(int8_t value);
    void putByte(int8_t value);
    void putBoolean(bool value);
    void putShort(int16_t value);
    void putInt(int32_t value);
    void putLong(int64_t value);
    void putFloat(float value);
    /// Up to its first zero byte.
    void putUTF(std::string_view text);
    /// The position stays.
    void setIntAt(int32_t value, size_t index);
    /// Of bools, signed integers or strings, after a 32-bit count.
    template <class T>
    void putArray(const std::vector<T>& list) {
        putInt(static_cast<int32_t>(list.size()));
        for (const T& element : list) putElement(element);
    }

    /// Zeroes `bytes` when there are too few to fill it.
    void get(std::span<uint8_t> bytes);
    int8_t get();
    int8_t getByte();
    bool getBoolean();
    int16_t getShort();
    int32_t getInt();
    int64_t getLong();
    float getFloat();
    std::string getUTF();
    /// Up to the next line feed, which is passed over, or to the capacity.
    std::string getLine();
    std::array<uint8_t, 4> getAsBytes();
    template <class T>
    std::vector<T> getArray() {
        return getArray<T>(getInt());
    }
    /// Elements with no count before them; the list ends at the limit.
    template <class T>
    std::vector<T> getArray(int32_t count) {
        std::vector<T> list;
        for (T element{}; count > 0 && remaining() >= leastSize<T>; --count) {
            getElement(element);
            list.push_back(element);
        }
        return list;
    }
    /// The 32-bit value that far past the position. It also logs the start of the buffer, for tracing a stream.
    int32_t getLength(size_t offset) const;

    /// One beyond the limit is logged, and taken all the same.
    void setPosition(size_t position);
    size_t getPosition() const { return position_; }
    size_t getLimit() const { return limit_; }
    size_t getCapacity() const { return buffer_.size(); }
    ByteView getBuffer() const { return buffer_; }
    size_t remaining() const { return limit_ > position_ ? limit_ - position_ : 0; }
    /// The bytes before the position.
    std::vector<uint8_t> toByteArray() const;

    void clear();
    void flip();
    /// Moves the unread bytes to the start, to be written after.
    void compact();
    void rewind() { position_ = 0; }

private:
    template <class T>
    static constexpr size_t leastSize = std::integral<T> ? sizeof(T) : sizeof(int16_t);

    void putElement(bool value) { putBoolean(value); }
    void putElement(int8_t value) { putByte(value); }
    void putElement(int16_t value) { putShort(value); }
    void putElement(int32_t value) { putInt(value); }
    void putElement(int64_t value) { putLong(value); }
    void putElement(const std::string& text) { putUTF(text); }
    void getElement(bool& value) { value = getBoolean(); }
    void getElement(int8_t& value) { value = getByte(); }
    void getElement(int16_t& value) { value = getShort(); }
    void getElement(int32_t& value) { value = getInt(); }
    void getElement(int64_t& value) { value = getLong(); }
    void getElement(std::string& text) { text = getUTF(); }

    bool hasRoom(size_t length, std::string_view complaint) const;
    void putNumber(uint64_t value, size_t width, std::string_view complaint);
    uint64_t getNumber(size_t width, std::string_view reader);

    std::vector<uint8_t> buffer_;
    size_t limit_;
    size_t position_ = 0;
};

/// Big-endian; 0 when the four bytes are not there.
int32_t readIntFromBuffer(ByteView bytes, size_t offset);

}  // namespace nimbo
