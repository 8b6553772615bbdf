/*
 * Moves typed values in and out of a block whose size is fixed at construction, with one position
 * shared by writing and reading. Puts are checked against the capacity and the number readers
 * against the limit, so flip has to come between filling and reading, and clear or compact before
 * filling again. Most of the work runs through putNumber and getNumber, which check the range,
 * convert the byte order and then move the position. The limit never exceeds the capacity, which
 * keeps reads up to it inside the block.
 */
#include "core/wire/ByteBuffer.h"

#include <algorithm>
#include <bit>

#include <fmt/ranges.h>

#include "platform/Log.h"

namespace nimbo {

namespace {

constexpr std::string_view logTag = "wire";
constexpr size_t tracedBytes = 73;

bool fits(size_t offset, size_t length, size_t end) {
    // Testing the offset first keeps the subtraction from wrapping, and no sum is formed that
    // could overflow: offset 6 and end 8 leave 2, so even a length of SIZE_MAX is refused.
    return offset <= end && length <= end - offset;
}

void store(uint64_t value, std::span<uint8_t> field) {
    for (size_t left = field.size(); uint8_t & byte : field) byte = static_cast<uint8_t>(value >> (8 * --left));
}

uint64_t load(ByteView field) {
    uint64_t value = 0;
    for (const uint8_t byte : field) value = value << 8 | byte;
    return value;
}

}  // namespace

bool ByteBuffer::hasRoom(size_t length, std::string_view complaint) const {
    // The limit plays no part here, so a put after flip is still measured against the whole
    // buffer.
    if (fits(position_, length, getCapacity())) return true;
    logLine(logTag, "error {}position={},len={},capacity={}", complaint, position_, length, getCapacity());
    return false;
}

void ByteBuffer::putNumber(uint64_t value, size_t width, std::string_view complaint) {
    if (!hasRoom(width, complaint)) return;
    // Signed values arrive sign-extended to 64 bits and only the low bytes are kept: -2 as a short
    // is stored as FF FE.
    store(value, std::span(buffer_).subspan(position_, width));
    position_ += width;
}

void ByteBuffer::put(ByteView bytes) {
    if (!hasRoom(bytes.size(), "-ByteBuffer::put(const char* bytes,int offset,int len)---")) return;
    std::ranges::copy(bytes, buffer_.data() + position_);
    position_ += bytes.size();
}

void ByteBuffer::put(int8_t value) {
    putNumber(value, sizeof value, "ByteBuffer::put---");
}

void ByteBuffer::putByte(int8_t value) {
    putNumber(value, sizeof value, "ByteBuffer::putByte----");
}

void ByteBuffer::putBoolean(bool value) {
    putNumber(value, 1, "putBoolean position+len> limit------------");
}

void ByteBuffer::putShort(int16_t value) {
    putNumber(value, sizeof value, "-ByteBuffer::putShort---");
}

void ByteBuffer::putInt(int32_t value) {
    putNumber(value, sizeof value, "ByteBuffer::putInt--");
}

void ByteBuffer::putLong(int64_t value) {
    putNumber(value, sizeof value, "ByteBuffer::putLong-");
}

void ByteBuffer::putFloat(float value) {
    // The bit pattern is stored, not the rounded number, and getFloat reverses the cast.
    putNumber(std::bit_cast<uint32_t>(value), sizeof value, "-ByteBuffer::putFloat---");
}

void ByteBuffer::putUTF(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // The reader takes the length as signed, so a longer text has no room in any buffer.
    const size_t length = text.size() <= INT16_MAX ? sizeof(int16_t) + text.size() : SIZE_MAX;
    // Checks prefix and text together, 7 bytes for a text of 5, so that a length is never written
    // without its text, which would put the reader out of step.
    if (!hasRoom(length, "ByteBuffer::putUTF----")) return;
    putShort(static_cast<int16_t>(text.size()));
    put(bytesOf(text));
}

void ByteBuffer::setIntAt(int32_t value, size_t index) {
    // The index counts from the start of the buffer, so a field reserved earlier can be filled in
    // once its value is known.
    if (fits(index, sizeof value, getCapacity())) return store(value, std::span(buffer_).subspan(index, sizeof value));
    logLine(logTag, "error ByteBuffer::setIntAt--index={},len={},capacity={}", index, sizeof value, getCapacity());
}

uint64_t ByteBuffer::getNumber(size_t width, std::string_view reader) {
    // On refusal the position stays, so a narrower read may still succeed afterwards.
    if (width > remaining()) {
        logLine(logTag, "error ByteBuffer::{}() position+{}> limit------------position={},limit={}", reader, width,
                position_, limit_);
        return 0;
    }
    position_ += width;
    return load(getBuffer().subspan(position_ - width, width));
}

void ByteBuffer::get(std::span<uint8_t> bytes) {
    if (!fits(position_, bytes.size(), limit_)) {
        // The caller's bytes are cleared so that no earlier contents pass for data that was read.
        std::ranges::fill(bytes, 0);
        return logLine(logTag,
                       "error ByteBuffer::get(char* bytes,int offset,int len) position+len> "
                       "limit------------position={},len={},limit={}",
                       position_, bytes.size(), limit_);
    }
    std::ranges::copy(getBuffer().subspan(position_, bytes.size()), bytes.begin());
    position_ += bytes.size();
}

int8_t ByteBuffer::get() {
    return static_cast<int8_t>(getNumber(1, "get"));
}

int8_t ByteBuffer::getByte() {
    return static_cast<int8_t>(getNumber(1, "getByte"));
}

bool ByteBuffer::getBoolean() {
    return getNumber(1, "getBoolean") != 0;
}

int16_t ByteBuffer::getShort() {
    return static_cast<int16_t>(getNumber(sizeof(int16_t), "getShort"));
}

int32_t ByteBuffer::getInt() {
    return static_cast<int32_t>(getNumber(sizeof(int32_t), "getInt"));
}

int64_t ByteBuffer::getLong() {
    return static_cast<int64_t>(getNumber(sizeof(int64_t), "getLong"));
}

float ByteBuffer::getFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(getNumber(sizeof(float), "getFloat")));
}

std::string ByteBuffer::getUTF() {
    const int16_t length = getShort();
    // A length of zero or below gives an empty text, as does one that reaches past the limit. In
    // each case only the two length bytes, if they were there, have been passed over.
    if (length <= 0 || !fits(position_, length, limit_)) return {};
    position_ += length;
    return std::string(textOf(buffer_).substr(position_ - length, length));
}

std::string ByteBuffer::getLine() {
    if (position_ >= getCapacity()) return {};
    const std::string_view rest = textOf(buffer_).substr(position_);
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // The line feed is passed over only if there is one: in "ab\ncd" the first call moves the
    // position to 3, the second to 5 and not 6.
    position_ += std::min(line.size() + 1, rest.size());
    return std::string(line);
}

std::array<uint8_t, 4> ByteBuffer::getAsBytes() {
    std::array<uint8_t, 4> bytes{};
    get(bytes);
    return bytes;
}

int32_t ByteBuffer::getLength(size_t offset) const {
    const std::string_view text = textOf(buffer_);
    logLine(logTag, "{},\n {} ", fmt::join(getBuffer().first(std::min(tracedBytes, getCapacity())), ","),
            text.substr(0, text.find('\0')));
    // Looks ahead without moving the position, and is bounded by the end of the buffer, not by the
    // limit.
    return readIntFromBuffer(buffer_, position_ + offset);
}

void ByteBuffer::setPosition(size_t position) {
    if (position > limit_) {
        logLine(logTag, "error ByteBuffer::setPosition p> limit------------p={},limit={}", position, limit_);
    }
    // With the position past the limit, remaining() is 0 and the number readers give zero until it
    // is moved back.
    position_ = position;
}

std::vector<uint8_t> ByteBuffer::toByteArray() const {
    // setPosition can leave the position beyond the buffer, hence the bound.
    return {buffer_.data(), buffer_.data() + std::min(position_, getCapacity())};
}

void ByteBuffer::clear() {
    position_ = 0;
    limit_ = getCapacity();
}

void ByteBuffer::flip() {
    // The limit must be taken before the position is reset, or nothing would be left to read.
    limit_ = std::min(position_, getCapacity());
    position_ = 0;
}

void ByteBuffer::compact() {
    const size_t unread = remaining();
    // With position 6 and limit 10, the 4 unread bytes move down by 6, and writing goes on at 4.
    // The unread count is taken first because both fields it depends on change below. A position
    // past the limit counts as nothing unread.
    std::shift_left(buffer_.data(), buffer_.data() + limit_, static_cast<ptrdiff_t>(limit_ - unread));
    position_ = unread;
    limit_ = getCapacity();
}

int32_t readIntFromBuffer(ByteView bytes, size_t offset) {
    if (!fits(offset, sizeof(int32_t), bytes.size())) return 0;
    return static_cast<int32_t>(load(bytes.subspan(offset, sizeof(int32_t))));
}

}  // namespace nimbo
