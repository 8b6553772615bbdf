#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The most cells that a bag opens.
inline constexpr int mostOpenBagCells = 200;

/// The grid counts of a bag reply.
struct BagView {
    int16_t cells = 0;
    int16_t openCells = 0;
    int16_t screenID = 0;
    uint32_t openTime = 0;  ///< Seconds until the unlocking cell opens by itself.

    static BagView read(BuffPacket& packet);
};

/// The bag after a sort: the counts, and one entry for each open cell.
struct SortedBag {
    int16_t cells = 0;
    int16_t openCells = 0;
    std::vector<GoodsInfo> entries;

    static SortedBag read(BuffPacket& packet);
};

/// The answer to opening the unlocking cell.
struct CellOpened {
    int32_t seconds = 0;  ///< Until the next cell opens by itself; 0 when none opened.

    static CellOpened read(BuffPacket& packet);
};

}  // namespace nimbo
