#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

class BuffPacket;

/// The server's answer to an order: its kind and state, and the order for the channel, which this window leaves to
/// the VIP window's top-up page.
struct RechargeAnswer {
    int8_t kind = 0;
    int8_t state = 0;
    int16_t code = 0;
    std::string order;

    static RechargeAnswer read(BuffPacket& packet);
};

}  // namespace nimbo
