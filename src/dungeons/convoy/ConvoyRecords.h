#pragma once

#include <cstdint>

namespace nimbo {

class BuffPacket;

/// The escort's terms (1557).
struct MissionGuardMoney {
    static constexpr int8_t lowestQuality = 1, highestQuality = 5;

    int8_t postCount = 0;            ///< Escorts left.
    int8_t quality = lowestQuality;  ///< Kept within the five qualities.
    int32_t money = 0;
    int16_t repute = 0;

    static MissionGuardMoney read(BuffPacket& packet);
};

}  // namespace nimbo
