/*
 * Steps a list of countdowns from one scheduler subscription. Removal and expiry clear `active`,
 * and `handleLoop` erases such timers after its pass; until then they block a new timer of the
 * same key and hold back their target's others.
 */
#include "core/util/TimerManager.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/time/Scheduler.h"

namespace nimbo {

void TimerManager::startSchedule() {
    schedule_ = mainScheduler().subscribe({.interval = stage().frameInterval()},
                                          [this](float seconds) { handleLoop(seconds); });
}

void TimerManager::addTimer(TimerStruct timer) {
    if (!find(timer.id, timer.target)) timers_.push_back(std::make_shared<Running>(Running{std::move(timer)}));
}

void TimerManager::removeTimer(int id, const void* target) {
    if (auto* timer = target ? find(id, target) : nullptr) timer->active = false;
}

void TimerManager::handleRemoveAll() {
    // A pass under way holds its own copies, which `clear` does not reach; the flag makes it skip
    // them.
    for (const auto& timer : timers_) timer->active = false;
    timers_.clear();
}

void TimerManager::handleLoop(float seconds) {
    elapsed_ += seconds;
    // Over a copy, as a callback may change the list.
    for (const auto& timer : std::vector(timers_)) {
        if (timer->active && !awaitsRemoval(timer->target)) step(*timer, seconds);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->active; });
}

TimerManager::Running* TimerManager::find(int id, const void* target) const {
    const auto found =
        std::ranges::find_if(timers_, [&](const auto& timer) { return timer->id == id && timer->target == target; });
    return found == timers_.end() ? nullptr : found->get();
}

bool TimerManager::awaitsRemoval(const void* target) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return !timer->active && timer->target == target; });
}

void TimerManager::step(Running& timer, float seconds) {
    if (timer.perSecond) {
        timer.accumulated += seconds;
        // Ticks of 0.4 s step at the third, when 1.2 is reached, and carry 0.2 on. A longer tick
        // still steps once and leaves the rest for later ticks.
        if (timer.accumulated <= 1) return;
        timer.accumulated -= 1;
        seconds = 1;
    }
    // The clamp ends on exactly 0, which the last callback receives and the test for the end
    // compares with.
    timer.remaining = std::max(timer.remaining - seconds, 0.f);
    if (timer.callback) timer.callback(timer.remaining);
    if (timer.remaining == 0) timer.active = false;
}

}  // namespace nimbo
