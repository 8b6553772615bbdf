#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/time/Action.h"

namespace nimbo {

class Node;

/// Runs one node's actions, ahead of each frame's timers. It starts paused.
class ActionPlayer {
public:
    explicit ActionPlayer(Node& node) : node_(node) {}

    void run(Action action, int tag);
    /// The first with that tag.
    void stop(int tag);
    void stopAll();
    bool has(int tag) const;
    size_t count() const;
    void setPaused(bool paused);

private:
    struct Run;

    void advance(float seconds);
    /// Forgets what has ended, and takes frames only while there is something to do.
    void settle();

    Node& node_;
    std::vector<std::shared_ptr<Run>> runs_;
    Subscription frames_;
    bool paused_ = true;
    bool advancing_ = false;
};

}  // namespace nimbo
