/*
 * Serialises numbers, texts and raw bytes into one growing block and reads them back. Writes go
 * through extend, which enlarges the block and moves the write position; reads go through
 * read_bytes, which moves the read position or raises the exhausted flag. The two positions are
 * independent, so a block can be read while it is still being filled. Views that reads return
 * point into the block, and a write that makes it grow invalidates them.
 */
#include "core/wire/ByteArray.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/util/CUnicodeConverter.h"
#include "core/wire/LittleEndian.h"
#include "engine/base/Utf8.h"
#include "engine/services/Files.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

constexpr size_t growthStep = 32768;
constexpr size_t longestText = UINT16_MAX;

}  // namespace

ByteArray ByteArray::load(std::string_view name) {
    return ByteArray(files().read(name).value_or(Bytes{}));
}

ByteArray ByteArray::load(std::string_view resourceName, const std::string& path) {
    Bytes contents = getFileData(path);
    return contents.empty() ? load(resourceName) : ByteArray(std::move(contents));
}

Bytes ByteArray::getFileData(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};

    Bytes contents(size);
    std::ifstream file(path, std::ios::binary);
    // Fewer bytes than the size measured above count as a failure, so a partial file is never
    // returned.
    if (!file.read(reinterpret_cast<char*>(contents.data()), static_cast<std::streamsize>(size))) return {};
    return contents;
}

std::span<uint8_t> ByteArray::extend(size_t count) {
    if (count > space()) {
        // Rounds the shortage up to whole steps: with capacity 16384, 16380 written and 10 more to
        // come, 6 are lacking, so one step brings the capacity to 49152.
        const size_t steps = (count - space() + growthStep - 1) / growthStep;
        block_.resize(capacity() + steps * growthStep);
    }
    write_ += count;
    return std::span(block_).subspan(write_ - count, count);
}

void ByteArray::copy(ByteView bytes) {
    std::ranges::copy(bytes, extend(bytes.size()).begin());
}

void ByteArray::writeBigEndian(uint64_t value, size_t width) {
    // The highest byte goes first: 0x1234 at width 2 is shifted by 8 for 0x12, then by 0 for 0x34.
    // Bits above the width are dropped, so sign extension of a negative value does no harm.
    for (uint8_t& byte : extend(width)) byte = static_cast<uint8_t>(value >> (8 * --width));
}

void ByteArray::write_float(float value) {
    copy(toLittleEndian(value));
}

void ByteArray::write_double(double value) {
    copy(toLittleEndian(value));
}

void ByteArray::write_string(std::string_view text) {
    // Cut before the length is written, so that the 16-bit prefix matches the bytes that follow.
    if (text.size() > longestText) text = utf8::firstBytes(text, longestText);
    write_ushort(static_cast<uint16_t>(text.size()));
    write_chars(text);
}

void ByteArray::write_wstring(std::string_view text) {
    auto units = CUnicodeConverter::UTF8Str_To_UTF16Str(text);
    if (!units) return logLine("wire", "ByteArray::write_wstring error ");

    if (constexpr size_t most = longestText / sizeof(char16_t); units->size() > most) {
        // At most 32767 units fit. If the first unit to be dropped is a low surrogate, its high
        // half would be left alone at the end, so the cut moves one unit back.
        units->resize(CUnicodeConverter::isLowSurrogate((*units)[most]) ? most - 1 : most);
    }
    write_ushort(static_cast<uint16_t>(units->size() * sizeof(char16_t)));
    for (const char16_t unit : *units) copy(toLittleEndian(unit));
}

void ByteArray::write_stream(ByteView bytes) {
    write_int(static_cast<int32_t>(bytes.size()));
    copy(bytes);
}

ByteView ByteArray::read_bytes(size_t count) {
    // The read position never exceeds the capacity, so this subtraction cannot wrap, whereas
    // adding a huge count to the position could.
    if (count > capacity() - read_) {
        exhausted_ = true;
        return {};
    }
    read_ += count;
    return {base() + read_ - count, count};
}

uint64_t ByteArray::readBigEndian(size_t width) {
    uint64_t value = 0;
    // A refused read gives an empty view, so the loop does not run and the value stays 0.
    for (const uint8_t byte : read_bytes(width)) value = value << 8 | byte;
    return value;
}

float ByteArray::read_float() {
    return fromLittleEndian<float>(read_bytes(sizeof(float)));
}

double ByteArray::read_double() {
    return fromLittleEndian<double>(read_bytes(sizeof(double)));
}

std::string ByteArray::read_string() {
    const std::string_view field = textOf(read_bytes(read_ushort()));
    return std::string(field.substr(0, field.find('\0')));
}

std::string ByteArray::read_wstring() {
    const ByteView field = read_bytes(read_ushort());
    std::u16string units;
    // An odd last byte is left out, though the position has already passed it.
    for (size_t at = 0; at + 1 < field.size(); at += 2) units += fromLittleEndian<char16_t>(field.subspan(at));

    const auto text = CUnicodeConverter::UTF16Str_To_UTF8Str(units);
    if (!text) logLine("wire", "ByteArray::read_wstring error read string length ={} failed ", field.size());
    return text.value_or("");
}

ByteView ByteArray::read_stream() {
    return read_bytes(read_uint());
}

}  // namespace nimbo
