#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;
struct GoodsLook;

/// A level's goods, and a stage's: their backdrop comes before their border.
using LevelGoods = CommonGoodsInfo;

/// One level of the tower defence: its marker on the map of levels, its monster and what a perfect clear gives.
struct LevelData {
    int8_t levelIndex = 0;
    std::string levelName;  ///< Mark-up.
    int8_t badgeIndex = 0;  ///< Of the grade stamps; below 0 none.
    int16_t posX = 0;       ///< Of the marker's lower left corner, in half points.
    int16_t posY = 0;
    int16_t monsterPortrait = 0;
    std::string monsterName;
    uint8_t monsterLevel = 0;
    int32_t rewardExp = 0;
    int32_t rewardSilver = 0;
    int8_t waves = 0;
    int16_t monsterCount = 0;
    std::vector<LevelGoods> goods;

    static LevelData read(BuffPacket& packet);
};

/// The levels, and where the player stands in them (1770).
struct TowerLevels {
    int8_t resetState = 0;  ///< 0: the reset button says it cannot reset.
    int8_t mapIdx = 0;      ///< The level whose `levelIndex` this is carries the flag.
    std::vector<LevelData> levels;
    bool guide = false;  ///< The challenge button is pointed at.

    static TowerLevels read(BuffPacket& packet);
};

/// Where the player stands after the levels have been started over (1772).
struct TowerReset {
    int8_t mapIdx = 0;

    static TowerReset read(BuffPacket& packet);
};

/// A level's goods, whose icons are numbered with at least two digits.
GoodsLook levelGoodsLook(const LevelGoods& goods);
/// The grade stamp of a badge, "npic/npic_1441" for 0.
std::string badgePicture(int8_t badgeIndex);

}  // namespace nimbo
