#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "core/data/GoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// One offer of a shop that takes goods, or reputation, for goods. Its `offer.description` is the line that the
/// reputation and dragon-tower shops show under the name.
struct ExchangeItem {
    sGoods offer;
    std::vector<CommonGoodsInfo> demands;  ///< In order; five show.
    std::string description;               ///< Empty for an offer that asks nothing.

    static ExchangeItem read(BuffPacket& packet);
};

/// One page of such a shop.
struct ExchangePage {
    int32_t shopId = 0;
    std::vector<ExchangeItem> rows;

    static ExchangePage read(BuffPacket& packet);
};

}  // namespace nimbo
