#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// The lines of the map the player is on, and the one he is on.
struct MapLines {
    std::vector<int8_t> statuses;
    int8_t current = 0;

    static MapLines read(BuffPacket& packet);
};

/// Whether a village can be entered, and what it says of itself.
struct VillageInfo {
    int8_t status = 0;  ///< 1: closed.
    std::string text;

    static VillageInfo read(BuffPacket& packet);
};

}  // namespace nimbo
