#pragma once

#include "engine/time/Action.h"

namespace nimbo {

class Node;

/// What every step of one running action shares.
struct Performer {
    Node& node;
    bool stopped = false;
};

class Action::Recipe {
public:
    /// Brings the node to that many seconds after the start; true when that is the end. Time never goes back.
    using Playback = std::function<bool(double time)>;

    double duration = 0;  ///< Infinite for what never ends.
    /// The recipe and the performer outlive the playback.
    std::function<Playback(Performer&)> start;
    /// Empty when there is no way back.
    std::function<Action()> reverse;
};

}  // namespace nimbo
