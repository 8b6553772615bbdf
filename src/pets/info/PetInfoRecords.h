#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nimbo {

class BuffPacket;

/// Any player's pet, as the detail view shows it.
struct LookMemberOfPet {
    std::string ownerName;
    std::string petName;
    uint8_t modelID = 0;  ///< "monster%d".
    uint8_t level = 0;
    uint8_t quality = 0;  ///< 0 to 5; more is shown as 5.
    int8_t attType = 0;
    std::array<uint32_t, 8> attributes{};
    /// In the wire's order.
    std::array<uint32_t, 4> combatValues{};
    uint32_t combatPower = 0;
    int8_t evolveStage = 0;  ///< 1 to 3; 0 counts as 1.

    static LookMemberOfPet read(BuffPacket& packet);
};

}  // namespace nimbo
