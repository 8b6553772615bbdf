#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

class BuffPacket;

/// A change of the brawl's ranks: another player's line when it names one, else the own rank (0 for none).
struct BrawlRank {
    int8_t rank = 0;
    std::string name;
    int32_t score = 0;

    static BrawlRank read(BuffPacket& packet);
};

}  // namespace nimbo
