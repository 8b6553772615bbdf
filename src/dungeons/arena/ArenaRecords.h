#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

struct ArenaPlayerInfo {
    int32_t playerId = 0;
    std::string name;

    static ArenaPlayerInfo read(BuffPacket& packet);
};

/// One duel room of the hall.
struct ArenaRoomInfo {
    int16_t roomId = 0;
    int8_t roomState = 0;  ///< Not 0: the room takes no one, a duel being under way.
    std::vector<ArenaPlayerInfo> players;

    static ArenaRoomInfo read(BuffPacket& packet);
};

/// The daily duel's rooms (1780), row after row.
struct ArenaListInfo {
    uint8_t usedCount = 0;
    uint8_t totalCount = 0;
    uint8_t rangeLow = 0;  ///< Of the levels that fight here.
    uint8_t rangeHigh = 0;
    std::vector<ArenaRoomInfo> rooms;

    static ArenaListInfo read(BuffPacket& packet);
};

/// The own brawl (1789).
struct ArenaWarViewInfo {
    uint8_t rangeLow = 0;
    uint8_t rangeHigh = 0;
    int32_t score = 0;

    static ArenaWarViewInfo read(BuffPacket& packet);
};

/// What one row of the hall shows of its room.
struct ArenaRoomRow {
    std::string firstName;
    std::string secondName;
    std::string seats;
    bool joinable = true;
    int16_t roomId = 0;  ///< What joining the row names; 0 for a row without a room.

    bool operator==(const ArenaRoomRow&) const = default;
};

/// Whether the player sits in any room of the list.
bool isMemberOfData(const ArenaListInfo& list, int32_t ownId);
bool isSameOfPlayerInfo(const ArenaPlayerInfo& player, int32_t ownId);

/// The row of the hall's list; a player who sits in a room may join no other.
ArenaRoomRow arenaRoomRow(const ArenaListInfo* list, int row, int32_t ownId);

}  // namespace nimbo
