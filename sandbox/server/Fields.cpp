/*
 * Writes integers, highest byte first, and raw bytes to a growing buffer, and reads them back in
 * the same order.
 */
#include "sandbox/server/Fields.h"

namespace sandbox {

Fields& Fields::raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

Fields& Fields::integer(int64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes_ += static_cast<char>(value >> shift);
    return *this;
}

std::string_view FieldReader::raw(size_t count) {
    if (count > rest_.size()) {
        // Dropping the rest makes later reads of one or more bytes fail too; integer then returns
        // 0.
        overran_ = true;
        rest_ = {};
        return {};
    }
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

uint64_t FieldReader::integer(size_t width) {
    uint64_t value = 0;
    for (const char byte : raw(width)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

}  // namespace sandbox
