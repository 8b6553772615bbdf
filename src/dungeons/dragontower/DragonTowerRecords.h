#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// One floor of the tower.
struct DragonTowerInfo {
    int32_t id = 0;
    std::string name = "(NULL)";
    int16_t extraShort = 0;  ///< Carried and not shown.
    int8_t state = 1;        ///< 1 marks the current floor.
    std::vector<CommonGoodsInfo> awards;

    static DragonTowerInfo read(BuffPacket& packet);
};

/// The tower's floors (1706 of kind 2), lowest first.
struct DragonTowerView {
    int8_t mode = 0;
    std::vector<DragonTowerInfo> floors;

    static DragonTowerView read(BuffPacket& packet);
};

/// The 1-based place of the current floor: the last that is marked so; 0 when none is, for a tower that is done.
int currentFloor(const std::vector<DragonTowerInfo>& floors);

/// What a sweep pays and tells (1709). Only a sweep that went through carries its gains.
struct DragonTowerSweep {
    static constexpr int8_t swept = 2;

    int8_t status = 0;
    int32_t floorId = 0;
    int32_t experience = 0;
    int32_t silver = 0;
    std::string goods;

    static DragonTowerSweep read(BuffPacket& packet);
};

/// The five stairs of the page that holds the current floor.
struct TowerStairs {
    static constexpr int perPage = 5;
    enum class Look { current, passed, locked };

    int firstFloor = 0;  ///< The 0-based floor of the lowest stair.
    std::array<Look, perPage> stairs{};
    std::optional<int> figure;  ///< The stair that the player stands on.
};

/// `step` is the 1-based current floor. In a tower that is done every floor is passed and none can be fought.
TowerStairs towerStairs(int step, int floorCount, bool done);

}  // namespace nimbo
