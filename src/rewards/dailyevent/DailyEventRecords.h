#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// A row of the overview: what an activity of the day brings towards the activeness.
struct DailyActivetyInfo {
    int16_t ID = 0;
    std::string Name;  ///< Mark-up.
    int8_t Value = 0;
    int8_t Done = 0;
    int8_t Limit = 0;

    static DailyActivetyInfo read(BuffPacket& packet);
};

/// One of the gift boxes that the activeness unlocks.
struct DailyGiftGoods {
    enum State : int8_t { locked = 0, ready = 1, taken = 2 };

    int16_t GiftID = 0;
    std::string GiftText;  ///< Mark-up; as a rule the activeness it needs.
    CommonGoodsInfo goods;
    int8_t State = locked;

    static DailyGiftGoods read(BuffPacket& packet);
};

/// A row of the daily tasks or the daily instances, with the place that its link walks to.
struct DailyTaskInfo {
    int16_t ID = 0;
    std::string Name;
    int8_t Done = 0;
    int8_t Limit = 0;
    int8_t Value = 0;
    int32_t TargetID = 0;
    std::string LinkText;

    static DailyTaskInfo read(BuffPacket& packet);
};
using DailyInstanceInfo = DailyTaskInfo;

/// A row of the fourth tab.
struct DailyActiveInfo {
    int16_t ID = 0;
    std::string Name;
    std::string Text;
    int8_t Value = 0;
    int32_t TargetID = 0;
    std::string LinkText;

    static DailyActiveInfo read(BuffPacket& packet);
};

/// All that the activeness window shows, from its one view reply.
struct DailyActiveSummary {
    int16_t ActiveValue = 0;
    int16_t ActiveMax = 0;
    std::vector<DailyActivetyInfo> Activities;
    std::vector<DailyGiftGoods> Gifts;
    std::vector<DailyTaskInfo> DailyTaskVtr;
    std::vector<DailyInstanceInfo> DailyInstanceVtr;
    std::vector<DailyActiveInfo> DailyActiveVtr;

    static DailyActiveSummary read(BuffPacket& packet);
};

}  // namespace nimbo
