/*
 * Keeps the runs of one node and advances them from a single frame subscription. Starting,
 * stopping and pausing change the list or a flag and then call settle, which drops ended runs and
 * subscribes or cancels as needed. During a frame settle does nothing until all runs have had
 * their turn, so the list does not shrink under the loop.
 */
#include "engine/time/ActionPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/time/ActionRecipe.h"
#include "engine/time/Scheduler.h"

namespace nimbo {

struct ActionPlayer::Run {
    Action action;
    int tag;
    Performer performer;
    Action::Recipe::Playback playback;
    double time = 0;

    bool live() const { return !performer.stopped; }

    void advance(float seconds) {
        time += seconds;
        // Ending by itself and being stopped set the same flag, so settle has one thing to check.
        if (playback(time)) performer.stopped = true;
    }
};

void ActionPlayer::run(Action action, int tag) {
    // Playbacks keep the performer's address, so each run is allocated on its own and stays put
    // when the vector grows.
    runs_.push_back(std::make_shared<Run>(Run{std::move(action), tag, {node_}}));
    settle();
}

void ActionPlayer::stop(int tag) {
    // Skips runs that were stopped during this frame but are still listed.
    const auto found = std::ranges::find_if(runs_, [tag](const auto& run) { return run->live() && run->tag == tag; });
    if (found == runs_.end()) return;
    (*found)->performer.stopped = true;
    settle();
}

void ActionPlayer::stopAll() {
    for (const auto& run : runs_) run->performer.stopped = true;
    settle();
}

bool ActionPlayer::has(int tag) const {
    return std::ranges::any_of(runs_, [tag](const auto& run) { return run->live() && run->tag == tag; });
}

size_t ActionPlayer::count() const {
    return std::ranges::count_if(runs_, &Run::live);
}

void ActionPlayer::setPaused(bool paused) {
    paused_ = paused;
    settle();
}

void ActionPlayer::advance(float seconds) {
    advancing_ = true;
    // Actions that begin together all see the node as it is before any of them moves it.
    for (const auto& run : runs_) {
        // Empty only before the run's first frame.
        if (!run->playback) run->playback = run->action.recipe().start(run->performer);
    }
    // By index: a step may start further actions, which wait for the next frame.
    for (size_t i = 0, count = runs_.size(); i < count && !paused_; ++i) {
        // Checked at each turn, since an earlier run may have stopped this one.
        if (runs_[i]->live()) runs_[i]->advance(seconds);
    }
    advancing_ = false;
    settle();
}

void ActionPlayer::settle() {
    // advance calls settle again once its loop is over.
    if (advancing_) return;
    std::erase_if(runs_, [](const auto& run) { return !run->live(); });
    if (paused_ || runs_.empty()) {
        frames_.cancel();
    } else if (!frames_) {
        // The lowest possible order puts this ahead of timers with a higher one.
        constexpr Timing beforeAllTimers{.order = std::numeric_limits<int>::min()};
        frames_ = mainScheduler().subscribe(beforeAllTimers, [this](float seconds) { advance(seconds); });
    }
}

}  // namespace nimbo
