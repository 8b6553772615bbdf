#include "rewards/lottery/LotteryLadder.h"

#include <algorithm>
#include <utility>

namespace nimbo {

const std::vector<LotteryInfo>& LotteryLadder::prizes(int floor) const {
    static const std::vector<LotteryInfo> none;
    return floor >= 0 && floor < ladderFloors ? floors_[static_cast<size_t>(floor)] : none;
}

std::optional<int> LotteryLadder::placeOf(int32_t prizeId) const {
    const auto& shown = prizes(floor_);
    const auto found = std::ranges::find(shown, prizeId, &LotteryInfo::id);
    if (found == shown.end()) return std::nullopt;
    return static_cast<int>(found - shown.begin());
}

void LotteryLadder::stopped() {
    buttons_ = {.spin = false, .next = canStep_ != 0, .end = true, .close = false};
}

void LotteryLadder::show(const LotteryView& view) {
    floors_ = view.floors;
    if (!view.run) return;
    canStep_ = view.run->CanStep;
    floor_ = view.run->CurStages;
    reward_ = placeOf(view.run->wonId);
    stopped();
}

void LotteryLadder::spin(const SpinResult& result, int laps) {
    buttons_ = {.spin = false, .next = false, .end = false, .close = false};
    canStep_ = result.CanStep;
    won_ = placeOf(result.wonId);
    const int count = static_cast<int>(prizes(floor_).size());
    if (count == 0) {
        // Nothing to run along: the spin ends where it began, with nothing won to show.
        steps_ = 0;
        reward_.reset();
        stopped();
        return;
    }
    // Whole laps, then on to the prize; a prize that is not on the floor stops the run at the first cell.
    const int place = won_.value_or(count);
    steps_ = place + 1 + count * (std::clamp(laps, 0, 2) + 2);
}

std::optional<int> LotteryLadder::advance(float seconds) {
    delay_ += seconds;
    if (steps_ == 0 || delay_ < 1.0f / static_cast<float>(steps_)) return std::nullopt;
    delay_ = 0;
    const int count = static_cast<int>(prizes(floor_).size());
    if (choice_ < 0 || choice_ >= count) choice_ = 0;
    const int cell = choice_;
    if (--steps_ > 0) {
        ++choice_;
    } else {
        // The slot shows only a prize that the floor has.
        reward_ = won_;
        stopped();
    }
    return cell;
}

bool LotteryLadder::climb() {
    if (floor_ >= ladderFloors - 1) return false;
    buttons_ = {.spin = true, .next = false, .end = true, .close = false};
    choice_ = -1;
    ++floor_;
    return true;
}

}  // namespace nimbo
