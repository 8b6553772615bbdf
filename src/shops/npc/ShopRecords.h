#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// What an NPC shop offers, as the server sends it when it opens the shop.
struct ShopContents {
    int32_t ShopID = 0;
    int8_t ShopType = 0;  ///< 0 prices in silver, anything else in gold.
    std::vector<sGoods> sGoodsVtr;

    /// Stops at the end of the payload, and drops a record cut short there.
    static ShopContents read(BuffPacket& packet);
};

}  // namespace nimbo
