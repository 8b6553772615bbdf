#pragma once

#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The experience gathered offline and the day's VIP reward, as the welfare window is told of them.
struct WelfareReceiveInfo {
    bool offlineReceived = false;  ///< Today's offline experience is taken.
    bool vipGiftTaken = false;
    int32_t offlineMinutes = 0;
    int32_t offlineExp = 0;  ///< Of the single take; the others give twice and four times as much.
};

/// The welfare page: the offline experience and the day's welfare goods.
struct WelfareView {
    WelfareReceiveInfo info;
    std::vector<CommonGoodsInfo> goods;

    static WelfareView read(BuffPacket& packet);
};

/// One of the game's newest events: its row's name and icon, and the three texts of its details.
struct WelfareActiveLastestInfo {
    std::string eventTitle;
    int16_t eventIcon = 0;  ///< "props/%d".
    std::string eventText1;
    std::string eventText2;
    std::string eventText3;

    static WelfareActiveLastestInfo read(BuffPacket& packet);
};

struct NewestEvents {
    std::vector<WelfareActiveLastestInfo> events;

    static NewestEvents read(BuffPacket& packet);
};

/// A text that the server announces; no page shows it.
struct WelfareAnnouncement {
    std::string text;

    static WelfareAnnouncement read(BuffPacket& packet);
};

}  // namespace nimbo
