#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// A prize that can come out of a lucky box.
using LuckyboxGoods = CommonGoodsInfo;

/// What the lucky boxes stand at.
struct LuckyBoxView {
    int8_t FreeTimes = 0;
    int8_t BuyTimes = 0;
    int8_t BuyTimesMax = 0;
    int32_t Pond = 0;  ///< The jackpot.
    int16_t Cost = 0;  ///< Gold for an opening once the free ones are used.
    std::vector<LuckyboxGoods> Goods;
    /// The winners, oldest first, in the server's mark-up.
    std::vector<std::string> Records;

    static LuckyBoxView read(BuffPacket& packet);
};

}  // namespace nimbo
