#pragma once

#include <cstdint>

namespace nimbo {

class BuffPacket;

/// Today's terms of the gold hand.
struct SilverExchangeView {
    int16_t allowed = 0;    ///< Exchanges a day.
    int16_t available = 0;  ///< Left today.
    int32_t cost = 0;       ///< Gold for one.
    int32_t yield = 0;      ///< Silver for one.

    static SilverExchangeView read(BuffPacket& packet);
};

/// What one exchange gave.
struct SilverExchangeResult {
    int32_t spent = 0;
    int32_t gained = 0;
    int8_t critical = 0;  ///< The multiplier in tenths; 0 for none.

    float multiplier() const { return static_cast<float>(critical) / 10.0f; }

    static SilverExchangeResult read(BuffPacket& packet);
};

}  // namespace nimbo
