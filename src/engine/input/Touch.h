#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace nimbo {

/// One finger, in world points.
struct Touch {
    int finger = 0;
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
    /// With y measured down from the top of the window.
    Point locationFromTop() const;
};

enum class TouchPhase { began, moved, ended, cancelled };

/// How a handler takes part. Lower priorities are asked first; among equals, the one registered later.
struct TouchRule {
    int priority = 0;
    bool swallows = true;  ///< Hides the touches it claims from everyone after it.
    /// Asked before the handlers of its priority that have no such rule, whenever they came: so a scroll view hears
    /// a drag that begins on a button inside it, which would otherwise swallow it first.
    bool ahead = false;

    bool operator==(const TouchRule&) const = default;
};

/// Handlers of one group and priority are asked by rank, the highest first, and by the rule above only among equal
/// ranks: so the part of a stack drawn in front answers first, whatever the order in which the parts came.
struct TouchRank {
    const void* group = nullptr;  ///< None: the handler keeps its place.
    int rank = 0;
};

/// Nothing tests bounds or visibility for a handler: that is its own business.
class TouchHandler {
public:
    /// True claims the touch: its moves and its end or cancellation follow.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    virtual TouchRank touchRank() const { return {}; }

protected:
    ~TouchHandler() = default;
};

/// Sees, after all single-touch handlers, the fingers that none of them swallowed.
class MultiTouchHandler {
public:
    virtual void touchesChanged(TouchPhase phase, std::span<const Touch> touches) = 0;

protected:
    ~MultiTouchHandler() = default;
};

}  // namespace nimbo
