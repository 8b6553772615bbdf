#include "core/wire/Crc32.h"

#include <zlib.h>

namespace nimbo {

void Crc32::Update(ByteView bytes) {
    // zlib takes a null pointer as a request to start over.
    if (!bytes.empty()) value = static_cast<uint32_t>(crc32_z(value, bytes.data(), bytes.size()));
}

uint32_t Crc32::GetCrcLong(ByteView bytes) {
    Crc32 crc;
    crc.Update(bytes);
    return crc.value;
}

}  // namespace nimbo
