#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// One activity of the schedule.
struct ActiveViewInfo {
    enum State : int8_t { open = 0, underway = 1, over = 2 };

    int16_t ID = 0;
    std::string Name;  ///< Mark-up, as are the texts below.
    std::string Text;
    int8_t Done = 0;
    int8_t Limit = 0;  ///< 0 shows no progress.
    int8_t State = open;
    std::string StateText;  ///< Shown in the first tab in the place of the go button of an activity that is over.

    static ActiveViewInfo read(BuffPacket& packet);
};

/// The activities of one kind, as the schedule's view reply lists them.
struct DailyScheduleInfo {
    int8_t kind = 0;
    std::vector<ActiveViewInfo> Items;

    static DailyScheduleInfo read(BuffPacket& packet);
};

}  // namespace nimbo
