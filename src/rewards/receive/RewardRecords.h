#pragma once

#include <cstdint>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The month of the check-in tab: a day's goods each, of which the first `SignedDays` are signed.
struct RewardCheckinInfo {
    int8_t Month = 0;
    int8_t SignedDays = 0;
    std::vector<int8_t> DayValues;  ///< Carried, not shown.
    std::vector<CommonGoodsInfo> DayGoods;

    static RewardCheckinInfo read(BuffPacket& packet);
};

/// The days signed after a sign-in.
struct SignedDays {
    int8_t days = 0;

    static SignedDays read(BuffPacket& packet);
};

/// A gift for reaching a level.
struct GiftLevelInfo {
    uint8_t Level = 0;
    uint8_t GiftID = 0;
    std::vector<CommonGoodsInfo> Goods;

    static GiftLevelInfo read(BuffPacket& packet);
};

/// The level gifts, the whole list each time.
struct LevelGifts {
    std::vector<GiftLevelInfo> gifts;

    static LevelGifts read(BuffPacket& packet);
};

/// The level gift that has been handed out.
struct TakenGift {
    uint8_t GiftID = 0;

    static TakenGift read(BuffPacket& packet);
};

/// The experience earned offline; option i gives `Exp` times 2^i.
struct OfflineExpInfo {
    bool Claimed = false;
    int32_t Minutes = 0;
    int32_t Exp = 0;

    static OfflineExpInfo read(BuffPacket& packet);
};

/// One level of the growth fund.
struct FundLevelInfo {
    /// The server's values; it sends any other for a level received too.
    enum State : int8_t { notReached = 0, receivable = 1, received = 2 };

    uint8_t Level = 0;
    int16_t Amount = 0;
    int8_t State = notReached;
    CommonGoodsInfo Goods;

    static FundLevelInfo read(BuffPacket& packet);
};

struct GrowupFundInfo {
    int16_t FundID = 0;
    int16_t Price = 0;
    CommonGoodsInfo PriceGoods;
    std::vector<FundLevelInfo> Levels;

    static GrowupFundInfo read(BuffPacket& packet);
};

/// The fund's level that has been paid, by its place in the list.
struct PaidFundLevel {
    int8_t row = 0;

    static PaidFundLevel read(BuffPacket& packet);
};

/// What a VIP's daily draw may give, and whether today's draw is made.
struct VipGiftView {
    bool drawn = false;
    std::vector<CommonGoodsInfo> goods;

    static VipGiftView read(BuffPacket& packet);
};

/// What the draw gave.
struct VipGiftDraw {
    std::vector<CommonGoodsInfo> goods;
    bool drawn = false;

    static VipGiftDraw read(BuffPacket& packet);
};

}  // namespace nimbo
