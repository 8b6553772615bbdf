#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// 1636: the chests' state. The countdown is the time until the next free draw of the left chest.
struct Gem_Draw_Data {
    int8_t markFlag = -1;   ///< 0 puts the marker on both chests.
    int8_t freeUsed = -1;   ///< Free draws used.
    int8_t freeTotal = -1;  ///< Free draws allowed; -1 until the state has come.
    int32_t waitMinutes = -1;
    int32_t waitSeconds = -1;  ///< 0 to 59.

    bool known() const { return freeTotal != -1; }
    bool counting() const { return waitMinutes > 0 || waitSeconds > 0; }
    /// One second less, never below 0:00; false once it is 0:00.
    bool tick();

    static Gem_Draw_Data read(BuffPacket& packet);
};

/// One gem that a draw brought.
struct sGems {
    int32_t id = 0;
    std::string name;
    int8_t count = 0;
    int16_t icon = 0;  ///< "props/%d".
    int8_t quality = 0;
    int8_t extraByte = 0;
    uint8_t rarity = 0;  ///< From 2 its own effect plays.
    int16_t effectId = 0;

    static sGems read(BuffPacket& packet);
};

/// 1635: what a draw brought, ordered so that the best of all but the first comes last, as the main prize.
struct GemDrawResult {
    std::vector<sGems> gems;

    static GemDrawResult read(BuffPacket& packet);
};

}  // namespace nimbo
