#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/WorldRecords.h"
#include "dungeons/towerlevels/TowerLevelsRecords.h"

namespace nimbo {

class BuffPacket;

/// One monster of a wave, in the order that they come.
struct MonsterInfo {
    uint16_t typeId = 0;
    uint16_t monsterId = 0;  ///< Its key in the store, and its actor's tag.
    uint32_t position = 0;   ///< The position word.
};

/// One wave of the tower defence (1247): the kinds that it brings, its monsters and how many waves the stage has.
struct TowerWave {
    std::vector<MemberOfMonster> kinds;
    std::vector<MonsterInfo> monsters;
    int8_t waves = 0;

    static TowerWave read(BuffPacket& packet);
};

/// Where the server has last seen a monster (1248): in one byte of id, and at twice the x.
struct TowerMonsterX {
    uint8_t monsterId = 0;
    int16_t x = 0;

    static TowerMonsterX read(BuffPacket& packet);
};

/// How a stage has ended (1773).
struct TowerEnd {
    static constexpr int8_t gameEnd = 1, taskEnd = 2;

    bool passed = false;
    int8_t kind = 0;
    int8_t level = 0;
    int8_t rating = 0;  ///< 0 S to 3 C.
    int32_t silver = 0;
    int32_t experience = 0;
    std::vector<LevelGoods> goods;  ///< Of a game end.
    std::string items;              ///< Of a task end, as text; so are the next stage's three.
    int32_t nextSilver = 0;
    int32_t nextExperience = 0;
    std::string nextItems;

    static TowerEnd read(BuffPacket& packet);
};

}  // namespace nimbo
