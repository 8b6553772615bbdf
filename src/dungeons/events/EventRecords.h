#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// What the server gives for an event run's score (1760).
struct EventRewards {
    std::vector<CommonGoodsInfo> goods;

    static EventRewards read(BuffPacket& packet);
};

}  // namespace nimbo
