#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Signal.h"

namespace nimbo {

/// Gets the seconds since it last fired.
using Tick = std::function<void(float elapsed)>;

struct Timing {
    static constexpr int forEver = -1;

    float interval = 0;    ///< Seconds; 0 is every frame.
    float firstDelay = 0;  ///< When above 0, the wait before the first firing, in place of the interval.
    int times = forEver;   ///< Firings in all.
    int order = 0;         ///< Within a frame lower orders fire first, equal ones oldest first.
};

/// Runs timers. A timer fires at most once a frame and then counts from 0. It is known by its owner and its name;
/// anything may be started or stopped from inside a tick, and a scheduler may end inside its own.
class Scheduler {
public:
    using Owner = const void*;

    Scheduler();
    ~Scheduler();

    /// When the owner already has a timer of that name, only its interval changes. Nameless timers never match.
    void start(Owner owner, std::string_view name, Timing timing, Tick tick);
    void stop(Owner owner, std::string_view name);
    void stopAll(Owner owner);
    /// Stops every timer.
    void clear();
    bool has(Owner owner, std::string_view name) const;
    /// A paused owner's timers, later ones too, neither fire nor count. Unpause before the owner ends.
    void setPaused(Owner owner, bool paused);

    /// A timer for something that is not a node; it stops with the subscription.
    Subscription subscribe(Timing timing, Tick tick);

    /// Makes this a private scheduler that `driver` advances every frame until either ends or `stopFollowing`.
    void follow(Scheduler& driver, int order = 0);
    void stopFollowing();
    void setTimeScale(float scale);
    float timeScale() const;

    void advance(float seconds);
    size_t timerCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// The one that the engine advances every frame.
Scheduler& mainScheduler();

}  // namespace nimbo
