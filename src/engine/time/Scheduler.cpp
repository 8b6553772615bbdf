/*
 * Runs timers that are kept in a shared `State`, where `accounts` finds them by owner and name and
 * `running` holds them in firing order. A new timer goes through `joining` and enters `running` at
 * the start of the next `advance`, which then adds the elapsed time to each live timer and fires
 * those that are due. Stopping takes a timer out of its account at once but only marks it in
 * `running`; the next `admit` sweeps it out. This keeps the list steady while ticks start and stop
 * timers.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace nimbo {
namespace {

/// Six frames of 1/30 s must make 0.2 s, however they round.
constexpr float tolerance = 1e-4f;

struct Timer {
    Scheduler::Owner owner = nullptr;
    std::string name;
    Timing timing;
    Tick tick;
    float elapsed = 0;
    bool paused = false;
    bool firing = false;
    bool stopped = false;

    // With a first delay of 1 and an interval of 0.2 it is due at 1 s, then every 0.2 s, because
    // `fire` zeroes the delay. With both at 0 it is due on every frame.
    bool due() const { return elapsed + tolerance >= (timing.firstDelay > 0 ? timing.firstDelay : timing.interval); }

    /// Lets go of what the tick holds at once, unless it is running.
    void stop() {
        stopped = true;
        // A running function must not be destroyed under itself, so a firing timer keeps its tick
        // and `fire` calls `stop` again afterwards.
        if (!firing) std::exchange(tick, nullptr);
    }
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace

struct Scheduler::State {
    // Timers made by `subscribe` have no entry here.
    struct Account {
        std::vector<TimerPtr> timers;
        bool paused = false;
    };

    /// In firing order. It changes only between rounds: new timers wait in `joining`, stopped ones are skipped.
    std::vector<TimerPtr> running;
    std::vector<TimerPtr> joining;
    std::unordered_map<Owner, Account> accounts;
    Subscription driver;
    float timeScale = 1;

    TimerPtr add(Timer timer) { return joining.emplace_back(std::make_shared<Timer>(std::move(timer))); }

    TimerPtr find(Owner owner, std::string_view name) const {
        const auto account = accounts.find(owner);
        if (name.empty() || account == accounts.end()) return nullptr;
        for (const auto& timer : account->second.timers) {
            if (timer->name == name) return timer;
        }
        return nullptr;
    }

    // A paused account stays even without timers: it is the only record that the owner's later
    // timers must start paused.
    void closeIfIdle(Owner owner) {
        const auto account = accounts.find(owner);
        if (account != accounts.end() && account->second.timers.empty() && !account->second.paused) {
            accounts.erase(account);
        }
    }

    // `timer` must not refer to an element of the account's own list, which the erase shifts.
    void stop(const TimerPtr& timer) {
        if (const auto account = accounts.find(timer->owner); account != accounts.end()) {
            std::erase(account->second.timers, timer);
            closeIfIdle(timer->owner);
        }
        timer->stop();
    }

    void admit() {
        std::erase_if(running, [](const TimerPtr& timer) { return timer->stopped; });
        for (auto& timer : joining) {
            const auto orderOf = [](const TimerPtr& other) { return other->timing.order; };
            // The upper bound places a timer behind its equals: order 0 joining 0, 0, 5 goes in at
            // index 2.
            const auto place = std::ranges::upper_bound(running, timer->timing.order, {}, orderOf);
            running.insert(place, std::move(timer));
        }
        joining.clear();
    }

    void fire(const TimerPtr& timer) {
        // Set before the stop below, which would otherwise drop the tick that is about to run.
        timer->firing = true;
        timer->timing.firstDelay = 0;
        // The last firing frees the name beforehand, so that the tick can start its successor.
        if (timer->timing.times > 0 && --timer->timing.times == 0) stop(timer);
        // The tick gets the whole time and the overshoot is not carried over: an interval of 0.2
        // with frames of 0.15 fires at 0.3, passes 0.3 and counts from 0 again.
        timer->tick(std::exchange(timer->elapsed, 0));
        timer->firing = false;
        if (timer->stopped) timer->stop();
    }
};

Scheduler::Scheduler() : state_(std::make_shared<State>()) {}

Scheduler::~Scheduler() {
    // The driver's callback holds a plain `this`, so it must be cancelled before the object goes.
    stopFollowing();
    clear();
}

void Scheduler::start(Owner owner, std::string_view name, Timing timing, Tick tick) {
    if (const auto existing = state_->find(owner, name)) {
        existing->timing.interval = timing.interval;
        return;
    }
    // Tested before the account is looked up, so that a refused timer leaves no empty account
    // behind. A negative count passes and repeats without end.
    if (timing.times == 0 || !tick) return;
    auto& account = state_->accounts[owner];
    account.timers.push_back(state_->add({.owner = owner,
                                          .name = std::string(name),
                                          .timing = timing,
                                          .tick = std::move(tick),
                                          .paused = account.paused}));
}

void Scheduler::stop(Owner owner, std::string_view name) {
    if (const auto timer = state_->find(owner, name)) state_->stop(timer);
}

void Scheduler::stopAll(Owner owner) {
    const auto account = state_->accounts.find(owner);
    if (account == state_->accounts.end()) return;
    // The list is moved out first: dropping a tick destroys what it captured, and that may call
    // back into the scheduler and change the accounts.
    const auto timers = std::exchange(account->second.timers, {});
    state_->closeIfIdle(owner);
    for (const auto& timer : timers) timer->stop();
}

void Scheduler::clear() {
    state_->accounts.clear();
    auto timers = std::exchange(state_->joining, {});
    // `running` is copied, not emptied, because a round may be walking through it; marked timers
    // are skipped there.
    timers.insert(timers.end(), state_->running.begin(), state_->running.end());
    for (const auto& timer : timers) timer->stop();
}

bool Scheduler::has(Owner owner, std::string_view name) const {
    return state_->find(owner, name) != nullptr;
}

void Scheduler::setPaused(Owner owner, bool paused) {
    // Creates the account when there is none, so an owner can be paused before its first timer.
    // Unpausing one without timers removes it again below.
    auto& account = state_->accounts[owner];
    account.paused = paused;
    for (const auto& timer : account.timers) timer->paused = paused;
    state_->closeIfIdle(owner);
}

Subscription Scheduler::subscribe(Timing timing, Tick tick) {
    if (timing.times == 0 || !tick) return {};
    // Held weakly, so the subscription may outlive the timer and the scheduler.
    const std::weak_ptr<Timer> weak = state_->add({.timing = timing, .tick = std::move(tick)});
    return Subscription([weak] {
        if (const auto timer = weak.lock()) timer->stop();
    });
}

void Scheduler::follow(Scheduler& driver, int order) {
    // The default interval of 0 makes it fire on every frame of the driver. Time scales multiply:
    // 2 on the driver and 0.5 here give normal speed.
    state_->driver = driver.subscribe({.order = order}, [this](float elapsed) { advance(elapsed); });
}

void Scheduler::stopFollowing() {
    state_->driver.cancel();
}

void Scheduler::setTimeScale(float scale) {
    state_->timeScale = scale;
}

float Scheduler::timeScale() const {
    return state_->timeScale;
}

void Scheduler::advance(float seconds) {
    const auto state = state_;  // A tick may end this scheduler.
    seconds *= state->timeScale;
    state->admit();
    for (const auto& timer : state->running) {
        // Checked per timer, since an earlier tick of this round may have stopped or paused a
        // later one.
        if (timer->stopped || timer->paused) continue;
        timer->elapsed += seconds;
        if (timer->due()) state->fire(timer);
    }
}

size_t Scheduler::timerCount() const {
    // Stopped timers can linger in both lists until the next `admit`, so the sizes alone would
    // count too many.
    const auto live = [](const TimerPtr& timer) { return !timer->stopped; };
    return std::ranges::count_if(state_->running, live) + std::ranges::count_if(state_->joining, live);
}

}  // namespace nimbo
