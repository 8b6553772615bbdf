#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "rewards/lottery/LotteryRecords.h"

namespace nimbo {

/// The ladder between the server's replies: the floor the player stands on, the prize won there, which of the four
/// buttons may be pressed, and the highlight's run along the floor, which slows as it nears the prize the server chose.
class LotteryLadder {
public:
    struct Buttons {
        bool spin = true, next = false, end = false, close = true;
        bool operator==(const Buttons&) const = default;
    };

    /// The chance shown for climbing from each floor to the next.
    static constexpr std::array<int, ladderFloors> rate{90, 70, 50, 30, 20, 10, 0};

    /// Replaces the prizes of every floor and, for a run in progress, takes its floor and prize.
    void show(const LotteryView& view);
    /// Starts the run of the highlight: `laps` (0 to 2) more than two whole laps, then on to the prize.
    void spin(const SpinResult& result, int laps);
    /// One frame of the run. Gives the cell that the highlight moves to, when it moves.
    std::optional<int> advance(float seconds);
    /// To the next floor, whose first spin starts at its first cell. Nothing on the last floor.
    bool climb();

    int floor() const { return floor_; }
    int chance() const { return rate[static_cast<size_t>(floor_)]; }
    const std::vector<LotteryInfo>& prizes(int floor) const;
    /// The highlighted cell of the floor, or -1.
    int highlighted() const { return choice_; }
    int stepsLeft() const { return steps_; }
    bool spinning() const { return steps_ > 0; }
    /// The prize in the reward slot, by its place on the floor.
    std::optional<int> reward() const { return reward_; }
    Buttons buttons() const { return buttons_; }

private:
    /// The buttons of a run that has stopped on a floor.
    void stopped();
    std::optional<int> placeOf(int32_t prizeId) const;

    std::array<std::vector<LotteryInfo>, ladderFloors> floors_;
    int floor_ = 0;
    int choice_ = -1;
    /// Counted wide: a floor of many prizes asks for more steps than a byte holds.
    int steps_ = 0;
    float delay_ = 0;
    int8_t canStep_ = 0;
    std::optional<int> won_;
    std::optional<int> reward_;
    Buttons buttons_;
};

}  // namespace nimbo
