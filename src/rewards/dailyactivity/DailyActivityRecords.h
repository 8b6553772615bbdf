#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// One of the day's timed activities.
struct DailyActivityInfo {
    std::string Name;      ///< Mark-up, as are the texts below.
    uint8_t IconType = 0;  ///< 0 an item's picture, otherwise a monster's portrait.
    int16_t Icon = 0;
    std::string Detail;
    std::string Summary;
    std::string Note;
    int8_t PathKind = 0;  ///< How the role walks to it; 0 where it cannot.
    int32_t TargetID = 0;
    /// A currency with its amount, or an item, whose count the server does not send.
    std::vector<CommonGoodsInfo> Goods;

    std::string iconPicture() const;
    static DailyActivityInfo read(BuffPacket& packet);
};

/// The day's activities, as the latest-activities reply lists them.
struct LatestActivities {
    std::vector<DailyActivityInfo> activities;

    static LatestActivities read(BuffPacket& packet);
};

}  // namespace nimbo
