#pragma once

#include <cstdint>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The duel's outcome (1787), with the awards that the server gives for it.
struct ArenaScore {
    static constexpr int8_t lost = 0, won = 1, drawn = 2;

    int8_t result = lost;
    std::vector<CommonGoodsInfo> awards;

    static ArenaScore read(BuffPacket& packet);
};

}  // namespace nimbo
