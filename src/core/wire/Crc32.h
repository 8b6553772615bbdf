#pragma once

#include "core/wire/ByteArray.h"

namespace nimbo {

/// The CRC-32 of IEEE 802.3.
struct Crc32 {
    uint32_t value = 0;

    void Update(ByteView bytes);
    static uint32_t GetCrcLong(ByteView bytes);
};

}  // namespace nimbo
