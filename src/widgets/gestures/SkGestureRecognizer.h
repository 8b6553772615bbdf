#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

// Recognizers watch the area of the node they are added to, as it is when they enter the stage. They are asked before
// every other control and take nothing from them, unless `cancelsTouchesInView` cancels a recognized touch.

namespace nimbo {

class SkGestureRecognizer : public Layer {
public:
    SkGestureRecognizer();

    /// In world points.
    const Rect& frame() const { return frame_; }
    bool isPositionBetweenBounds(Point world) const { return frame_.contains(world); }
    static float distanceBetweenPoints(Point a, Point b) { return (b - a).length(); }

    /// After a recognition, the touch is cancelled for every other control that claimed it.
    bool cancelsTouchesInView = false;

protected:
    void entered() override;
    void cancel(const Touch& touch) const;
    static std::chrono::milliseconds now();

    bool recognizing_ = false;

private:
    Rect frame_;
};

struct SkLongPress {
    Point location;  ///< Where the press began.
};

/// Reports once, while the finger is still down.
class SkLongPressGestureRecognizer : public SkGestureRecognizer {
public:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch&) override { stopGestureRecognition(); }
    void touchCancelled(const Touch&) override { stopGestureRecognition(); }

    float minimumPressDuration = 0.5f;  ///< Seconds.
    std::function<void(const SkLongPress&)> onGesture;

private:
    void timerDidEnd();
    void stopGestureRecognition();

    Touch press_;
};

struct SkPan {
    Point location;
    Point delta;  ///< Since the last move.
};

/// Reports every move of a finger that began inside.
class SkPanGestureRecognizer : public SkGestureRecognizer {
public:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    std::function<void(const SkPan&)> onGesture;
};

enum class PinchType { closer = 1, apart = 2 };

struct SkPinch {
    PinchType type;
};

/// Two fingers that move opposite ways, compared with their distance when the pinch began.
class SkPinchGestureRecognizer : public SkGestureRecognizer {
public:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

    std::function<void(const SkPinch&)> onGesture;

private:
    std::vector<Touch> touches_;
    float startDistance_ = 0;
};

namespace swipe {
inline constexpr int right = 1, left = 2, up = 4, down = 8;
}

struct SkSwipe {
    int direction;   ///< One of `swipe`.
    Point location;  ///< Where it began.
};

/// At least 60 points within 300 ms. The first direction that the stroke makes decides, and is reported only if it is
/// in `direction`.
class SkSwipeGestureRecognizer : public SkGestureRecognizer {
public:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { recognizing_ = false; }

    /// 0 if the stroke is none that the mask accepts.
    static int checkSwipeDirection(Point start, Point end, int mask);

    int direction = 0;  ///< The directions reported.
    std::function<void(const SkSwipe&)> onGesture;

private:
    Point start_;
    std::chrono::milliseconds startTime_{};
};

struct SkTap {
    Point location;  ///< Where the last press of the series began.
};

/// Presses of at most 150 ms that move at most 20 points, each within 220 ms and 20 points of the last release.
class SkTapGestureRecognizer : public SkGestureRecognizer {
public:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { stopGestureRecognition(); }

    unsigned numberOfTapsRequired = 1;
    std::function<void(const SkTap&)> onGesture;

private:
    void stopGestureRecognition();

    unsigned taps_ = 0;
    Point pressPoint_;
    Point releasePoint_;
    std::chrono::milliseconds pressTime_{};
    std::chrono::milliseconds releaseTime_{};
};

}  // namespace nimbo
