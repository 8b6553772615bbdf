#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// A plan of the fund: so much gold for so many days. While it is deposited it is a running deposit.
struct WithdrawingInfo {
    int16_t ID = 0;  ///< The plan to deposit, or the deposit to withdraw.
    std::string Name;
    int8_t Kind = 0;
    int32_t Amount = 0;  ///< Gold.
    int32_t Extra = 0;   ///< Kept as sent.
    int8_t Term = 0;     ///< Days.
    std::string Description;
    int8_t Saved = 0;  ///< Not 0 while deposited.
    int8_t DaysIn = 0;
    int32_t Gain = 0;  ///< Gold that the deposit will yield.

    bool running() const { return Saved != 0; }

    static WithdrawingInfo read(BuffPacket& packet);
};

/// Every plan and deposit, as the fund's view sends them.
struct FundView {
    std::vector<WithdrawingInfo> plans;

    static FundView read(BuffPacket& packet);
};

/// A withdrawal that the server has made.
struct FundSale {
    int16_t id = 0;

    static FundSale read(BuffPacket& packet);
};

}  // namespace nimbo
