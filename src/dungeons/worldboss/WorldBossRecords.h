#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeons/towerlevels/TowerLevelsRecords.h"

namespace nimbo {

class BuffPacket;

/// One place of the world boss's damage ranking (1775): a named one of the top three, or without a name the own.
struct BossRankEntry {
    int8_t rank = 0;  ///< 0: the own role is not ranked.
    std::string name;
    int16_t damage = 0;  ///< The share of the boss's HP, in tenths of a per cent.

    static BossRankEntry read(BuffPacket& packet);
};

/// One of the fight's awards: the tower's goods, by another name.
using Award = LevelGoods;

/// The fight's end (1776): three figures, named by their pictures, and what it has won.
struct BossResult {
    std::array<int32_t, 3> figures{};
    std::vector<Award> awards;

    static BossResult read(BuffPacket& packet);
};

}  // namespace nimbo
