#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// The map the player is on, as the switch reply describes it.
struct MapInfoStruct {
    static constexpr int16_t keepPosition = -1;
    static constexpr int8_t mainCity = 5;
    // The maps whose instance panels the world mounts.
    static constexpr int8_t brawl = 12, towerDefence = 18, giftBubble = 19, fallingTreasure = 20, gold = 21,
                            worldBoss = 22, duel = 23;

    uint32_t mapId = 0;
    std::string mapName;
    int8_t extraByte = 0;  ///< The extra fields are kept as sent.
    int64_t extraValue = 0;
    int16_t extraShort = 0;
    int8_t safeZone = 0;  ///< Not 0: players may not attack each other.
    int16_t entryBlock = keepPosition;
    int8_t mapType = 0;  ///< 5 and below ordinary maps, 6 and above instances.
    std::string extraText;
    int32_t mapFileId = 0;
    int8_t pkMode = 0;

    bool isInstance() const { return mapType > mainCity; }

    static MapInfoStruct read(BuffPacket& packet);
};

/// A way off the map.
struct MemberOfMapExit {
    int32_t mapId = 0;
    int16_t block = 0;
    int16_t extraShort = 0;
    int8_t extraByte = 0;
    std::string name;
    int8_t extraByte2 = 0;
    int8_t index = 0;  ///< Its place in the reply, which the switch request names.
    int8_t flag = 1;
};

}  // namespace nimbo
