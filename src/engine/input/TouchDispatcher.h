#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/Touch.h"

namespace nimbo {

/// Hands touches to the handlers. One added during a touch does not see that touch; a removed one gets nothing more.
/// Nodes come here through `Node::listenForTouches`.
class TouchDispatcher {
public:
    struct Contact {
        int finger = 0;
        Point location;  ///< World points.
    };

    TouchDispatcher();
    ~TouchDispatcher();

    Subscription add(TouchHandler& handler, TouchRule rule);
    Subscription add(MultiTouchHandler& handler, int priority);

    void dispatch(TouchPhase phase, std::span<const Contact> contacts);
    /// Cancels the finger for everyone who claimed it, but `keeper`. It may be called from a handler.
    void cancel(int finger, const TouchHandler* keeper = nullptr);
    void cancelAll();
    /// Who has claimed the finger that is down, in the order they were asked; none when it is up.
    std::vector<const TouchHandler*> claimants(int finger) const;

    size_t handlerCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

TouchDispatcher& touchDispatcher();

}  // namespace nimbo
