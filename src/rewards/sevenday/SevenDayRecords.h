#pragma once

#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// One day of the log-in streak: its cell's picture and name, and what it gives. A gift is a currency with its amount,
/// or an item with its looks and no count.
struct SevenDayGiftItemsInfo {
    int32_t Icon = 0;  ///< "props/%d".
    std::string Name;
    std::vector<CommonGoodsInfo> Gifts;

    static SevenDayGiftItemsInfo read(BuffPacket& packet);
};

/// The streak of log-in days, and whether today's gift waits to be taken.
struct SevenDayGiftSummary {
    int8_t Today = 0;  ///< From 0.
    bool CanReceive = false;
    std::vector<SevenDayGiftItemsInfo> Days;

    /// The day at that place of the strip, or null where the server sent none.
    const SevenDayGiftItemsInfo* day(int index) const;

    static SevenDayGiftSummary read(BuffPacket& packet);
};

/// Whether today's gift was handed out.
struct SevenDayGiftResult {
    bool received = false;

    static SevenDayGiftResult read(BuffPacket& packet);
};

}  // namespace nimbo
