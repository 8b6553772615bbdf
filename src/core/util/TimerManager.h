#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "platform/Singleton.h"

namespace nimbo {

/// A countdown, known by its target and its id.
struct TimerStruct {
    const void* target = nullptr;
    int id = 0;
    float remaining = 0;     ///< Seconds.
    bool perSecond = false;  ///< Steps once a whole second, not on every tick.
    /// Called at each step; at the last one with 0.
    std::function<void(float remaining)> callback;
};

/// Runs many countdowns from one timer of the engine's. A callback may add and remove timers.
class TimerManager : public Singleton<TimerManager> {
public:
    void startSchedule();
    void stopSchedule() { schedule_.cancel(); }

    /// Ignored while a timer of the same target and id is held.
    void addTimer(TimerStruct timer);
    /// The timer is held until the end of the next tick, in which its target's other timers stand still too.
    void removeTimer(int id, const void* target);
    void handleRemoveAll();

    void handleLoop(float seconds);
    /// The seconds that the loop has seen.
    float elapsed() const { return elapsed_; }

private:
    struct Running : TimerStruct {
        float accumulated = 0;
        bool active = true;
    };

    Running* find(int id, const void* target) const;
    bool awaitsRemoval(const void* target) const;
    static void step(Running& timer, float seconds);

    std::vector<std::shared_ptr<Running>> timers_;
    float elapsed_ = 0;
    Subscription schedule_;
};

}  // namespace nimbo
