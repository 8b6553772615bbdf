#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/AvatarPreview.h"

namespace nimbo {

class BuffPacket;

/// One seated player of a duel room (1782).
struct ArenaRoomPlayerInfo {
    int32_t playerId = 0;
    std::string name;
    uint8_t level = 0;
    int32_t combatPower = 0;
    int8_t modelByte1 = 0;  ///< The figure's sex.
    int8_t modelByte2 = 0;  ///< Its job.
    std::array<int8_t, AvatarLook::partCount> parts{};
    int8_t winCount = 0;
    int8_t drawCount = 0;
    int8_t escapeCount = 0;

    AvatarLook look() const { return {.sex = modelByte1, .job = modelByte2, .parts = parts}; }

    static ArenaRoomPlayerInfo read(BuffPacket& packet);
};

/// Who sits in the room (1782).
struct ArenaRoomPlayers {
    std::vector<ArenaRoomPlayerInfo> players;

    static ArenaRoomPlayers read(BuffPacket& packet);
};

}  // namespace nimbo
