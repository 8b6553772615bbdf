#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The calendar's columns; the server's first weekday is kept within them.
inline constexpr int weekDays = 7;

/// The goods of a sign-in: a currency with its amount, or an item with its count.
using CheckinGoods = CommonGoodsInfo;

/// One goods line of a cumulative gift.
struct CheckInGiftItem {
    std::string Name;
    int8_t Count = 0;
};

/// A gift for signing on so many days of the month.
struct CheckInGift {
    int8_t Days = 0;
    std::string Title;
    std::vector<CheckInGiftItem> Items;
};

/// Where the month stands.
struct CheckinSignInfo {
    int8_t SignRow = 0;  ///< The sign-in row (1 to 3) that may sign; -1 for none.
    int8_t SignedDays = 0;
    int8_t MonthDays = 0;
    int8_t FirstWeekday = 0;  ///< Empty cells before day 1; kept within a week.
    std::vector<int8_t> SignedDayList;

    bool signedOn(int day) const;
};

/// The state after a sign-in or a re-sign: the row, the count and the days, which replace the old ones.
struct CheckinSigned {
    int8_t SignRow = 0;
    int8_t SignedDays = 0;
    std::vector<int8_t> SignedDayList;

    static CheckinSigned read(BuffPacket& packet);
};

/// All that the view reply tells.
struct CheckinView {
    CheckinSignInfo sign;
    std::vector<CheckinGoods> GoodsVtr;
    std::vector<CheckinGoods> NextGoodsVtr;
    std::vector<CheckInGift> CheckInGiftVtr;

    static CheckinView read(BuffPacket& packet);
};

}  // namespace nimbo
