#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// What the first top-up gives.
struct FirstTopUpGifts {
    std::vector<CommonGoodsInfo> gifts;

    static FirstTopUpGifts read(BuffPacket& packet);
};

}  // namespace nimbo
