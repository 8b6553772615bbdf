#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// The player's VIP standing: the level, and what the next one still needs.
struct VipViewInfo {
    int8_t vipLevel = 0;
    int32_t rechargeNow = 0;
    int32_t rechargeNeed = 0;
    int32_t onlineNow = 0;
    int32_t onlineNeed = 0;

    static VipViewInfo read(BuffPacket& packet);
};

/// A top-up that the server offers.
struct rechargeViewInfo {
    int8_t rechargeId = 0;
    std::string goodsName;
    int16_t iconId = 0;
    int32_t price = 0;  ///< In yuan.
    int32_t extra = 0;
    int8_t markFlag = 0;
    int8_t canBuy = 0;
    int8_t extraByte = 0;
    int32_t extraValue = 0;
    std::string description;

    static rechargeViewInfo read(BuffPacket& packet);
};

/// The top-up offers, the whole list each time.
struct RechargeOffers {
    std::vector<rechargeViewInfo> offers;

    static RechargeOffers read(BuffPacket& packet);
};

/// What the channel is asked to charge, from the server's order.
struct RechargeOrder {
    float amount = 0;
    int serverId = 0;
    std::string orderId;
    int64_t roleId = 0;

    /// Defaults for what is missing, or of another type; all of them for text that is no JSON object.
    static RechargeOrder parse(std::string_view json);
    /// The reply to an offer: three fields that the window passes over, then the order as JSON.
    static RechargeOrder read(BuffPacket& packet);
    /// Only an amount above 0 with an order is worth paying.
    bool payable() const { return amount > 0 && !orderId.empty(); }
};

}  // namespace nimbo
