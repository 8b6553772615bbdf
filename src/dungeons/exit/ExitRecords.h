#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// How a dungeon run stands, as the exit panel shows it.
struct DuplicateExitInfo {
    std::string dungeonName;
    int16_t monsterNum = 0;
    int16_t monsterMax = 0;
    int8_t clearCount = 0;
    int8_t clearMax = 0;
    std::string bossName;
    int32_t experience = 0;
    int32_t silver = 0;
    std::vector<CommonGoodsInfo> goods;

    static DuplicateExitInfo read(BuffPacket& packet);
};

}  // namespace nimbo
