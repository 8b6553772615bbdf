#pragma once

#include <array>
#include <cstdint>

namespace nimbo {

class BuffPacket;

/// What the server dresses the figure in for a fitting, and the item or goods that it is.
struct PreviewInfo {
    std::array<int8_t, 7> parts{};  ///< Weapon, body, wings, hair, face, tiara and mask.
    int32_t listPrice = 0;          ///< Gold; 0 for none.
    int32_t salePrice = 0;
    int32_t itemId = 0;
    int16_t slot = 0;
    int16_t goodsId = 0;  ///< The shop's.

    static PreviewInfo read(BuffPacket& packet);
};

}  // namespace nimbo
