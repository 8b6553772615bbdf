#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The counts of the warehouse's contents reply.
struct StorageView {
    int16_t cells = 0;
    int16_t openCells = 0;

    static StorageView read(BuffPacket& packet);
};

/// The warehouse after a sort: the counts, and an entry for each open cell.
struct SortedStorage {
    StorageView view;
    std::vector<GoodsInfo> entries;

    static SortedStorage read(BuffPacket& packet);
};

/// The warehouse has grown.
struct StorageExpansion {
    int16_t cells = 0;  ///< How many are open now.

    static StorageExpansion read(BuffPacket& packet);
};

}  // namespace nimbo
