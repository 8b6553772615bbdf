#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// A prize of a floor of the ladder.
using LotteryInfo = CommonGoodsInfo;

inline constexpr int ladderFloors = 7;

/// The ladder as the server shows it: the prizes of each floor and, while a run is in progress, where it stands.
struct LotteryView {
    struct Run {
        int8_t CanStep = 0;    ///< Non-zero: the next floor may be tried.
        int8_t CurStages = 0;  ///< The floor, from 0; kept within the ladder.
        int32_t wonId = 0;     ///< The prize already won on it.
    };

    std::array<std::vector<LotteryInfo>, ladderFloors> floors;
    std::optional<Run> run;

    /// Floors past the ladder's seven are read and dropped.
    static LotteryView read(BuffPacket& packet);
};

/// What the server chose for a spin.
struct SpinResult {
    int8_t CanStep = 0;
    int32_t wonId = 0;

    static SpinResult read(BuffPacket& packet);
};

}  // namespace nimbo
