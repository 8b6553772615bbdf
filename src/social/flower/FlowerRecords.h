#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// One kind of flower that may be sent: what it gives each side, and what the bag holds of it.
struct FlowerInfo {
    int8_t index = 0;  ///< Its place in the reply, which names its bundle and icon.
    int32_t id = 0;    ///< The flower item, which the send command and the purchase name.
    std::string name;
    int16_t ownedCount = 0;
    int16_t targetCharm = 0;
    int16_t selfCharm = 0;
    int32_t price = 0;  ///< Of one, in gold.

    static FlowerInfo read(BuffPacket& packet);
};

/// Whom the flowers go to (1213): his kinds of flower, the flowers he has been given, his charm and his face.
struct PlayerFlowers {
    int32_t playerID = 0;
    std::string name;
    std::vector<FlowerInfo> flowers;
    std::vector<std::string> history;  ///< Lines of mark-up; a player named in one is a link to him.
    int32_t charm = 0;
    int8_t portraitFirst = 0;  ///< The portrait's tens, then its units.
    int8_t portraitSecond = 0;

    int portrait() const { return portraitFirst * 10 + portraitSecond; }

    static PlayerFlowers read(BuffPacket& packet);
};

}  // namespace nimbo
