#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The goods of the next online gift, in reply order. Two trailing numbers follow them, which nothing shows.
struct OnlineGift {
    std::vector<CommonGoodsInfo> goods;

    static OnlineGift read(BuffPacket& packet);
};

}  // namespace nimbo
