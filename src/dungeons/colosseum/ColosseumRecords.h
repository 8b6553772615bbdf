#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// One monster of the stage shown.
struct ColosseumInfo {
    int32_t monsterId = 0;
    std::string name = "(NULL)";
    int16_t portraitId = 0;  ///< "portrait/monster%d".
    int8_t state = 1;        ///< 1: it may be challenged now.
    std::vector<GoodsInfo> rewards;

    bool challengeable() const { return state == 1; }

    static ColosseumInfo read(BuffPacket& packet);
};

/// A stage of a ladder (1706, kinds 0 and 1).
struct ColosseumView {
    int8_t stage = 1;
    std::vector<ColosseumInfo> monsters;
    int8_t stageCount = 0;

    static ColosseumView read(BuffPacket& packet);
};

/// How far a sweep went (1709): every monster up to that one.
struct ColosseumSwept {
    int32_t sweptTo = 0;

    /// A byte that the window passes over, then the monster.
    static ColosseumSwept read(BuffPacket& packet);
};

/// A reward of a monster: an item whose slot carries its goods type. The byte before its quality is kept as sent.
GoodsInfo readColosseumReward(BuffPacket& packet);

/// What a sweep up to that monster leaves: every monster up to it beaten, the one after it open, the rest as they
/// were; with no monster of that id, every one beaten.
void applySweep(std::vector<ColosseumInfo>& monsters, int32_t sweptTo);

}  // namespace nimbo
