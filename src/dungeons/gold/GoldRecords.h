#pragma once

#include <cstdint>

namespace nimbo {

class BuffPacket;

/// What a run of the gold dungeon has earned (1764).
struct GoldResult {
    int32_t silver = 0;
    int32_t damage = 0;

    static GoldResult read(BuffPacket& packet);
};

/// How often the gold dungeon may be entered today (1765).
struct GoldEntries {
    int8_t entered = 0;
    int8_t allowed = 1;

    static GoldEntries read(BuffPacket& packet);
};

}  // namespace nimbo
