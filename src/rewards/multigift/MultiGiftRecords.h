#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// One pack that a gift box offers: its price now and before, and its goods.
struct MultiGiftBoxInfo {
    int32_t packId = 0;
    int32_t nowPrice = 0;  ///< 0 for a free pack.
    int32_t oldPrice = 0;
    std::vector<CommonGoodsInfo> goods;

    /// The price now in tenths of the old one, as a discount mark shows it; 0 for a free pack or one without an old
    /// price, which show no mark.
    int64_t discount() const;

    static MultiGiftBoxInfo read(BuffPacket& packet);
};

/// The packs of the box in that bag cell.
struct MultiGiftBoxView {
    int16_t targetGridId = 0;
    std::vector<MultiGiftBoxInfo> packs;

    static MultiGiftBoxView read(BuffPacket& packet);
};

/// Whether the pack chosen was handed out.
struct MultiGiftBoxResult {
    bool taken = false;

    static MultiGiftBoxResult read(BuffPacket& packet);
};

}  // namespace nimbo
