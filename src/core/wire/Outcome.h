#pragma once

#include "core/wire/BuffPacket.h"

namespace nimbo {

/// The answer to the many requests that the server only grants or refuses: one byte, 0 for refused.
struct Outcome {
    bool success = false;

    static Outcome read(BuffPacket& packet) { return {.success = packet.ReadInt8() != 0}; }
};

}  // namespace nimbo
