/*
 * Turns the raw touches of one area into long presses, pans, pinches, swipes and taps. Each
 * recognizer tests a new touch against frame_, which entered() copies from the parent, and claims
 * it by returning true from touchBegan. Later events lead to onGesture, from a move, a release or,
 * for the long press, a timer. recognizing_ carries the state between these calls: for a pinch it
 * says that two fingers are down, for a tap it stays set between the taps of a series.
 */
#include "widgets/gestures/SkGestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/TouchDispatcher.h"
#include "engine/time/Clock.h"
#include "widgets/Notify.h"
#include "widgets/TouchPriority.h"

namespace nimbo {
namespace {

constexpr float swipeLength = 60;
constexpr std::chrono::milliseconds swipeTime{300};
constexpr std::chrono::milliseconds tapTime{150}, tapGap{220};
constexpr float tapSlop = 20;
/// Of each finger on some axis, for a move to count in a pinch.
constexpr float pinchStep = 2;

// Zero is opposite to nothing: opposite(3, -2) holds, opposite(3, 0) does not, so a finger at rest
// on an axis makes no pinch there.
bool opposite(float a, float b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

}  // namespace

SkGestureRecognizer::SkGestureRecognizer() {
    listenForTouches({.priority = priority::gesture, .swallows = false});
}

// The bounds are a snapshot: a parent that moves or grows later is still watched at its old place
// until this node enters again.
void SkGestureRecognizer::entered() {
    if (const Node* watched = parent()) {
        setSize(watched->size());
        frame_ = watched->worldBounds();
    }
}

void SkGestureRecognizer::cancel(const Touch& touch) const {
    if (cancelsTouchesInView) touchDispatcher().cancel(touch.finger, this);
}

std::chrono::milliseconds SkGestureRecognizer::now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(gameClock().steady());
}

bool SkLongPressGestureRecognizer::touchBegan(const Touch& touch) {
    if (recognizing_) {
        stopGestureRecognition();
        return false;
    }
    if (!isPositionBetweenBounds(touch.location)) return false;
    press_ = touch;
    after(
        minimumPressDuration, [this] { timerDidEnd(); }, "press");
    recognizing_ = true;
    return true;
}

void SkLongPressGestureRecognizer::timerDidEnd() {
    const Touch press = press_;
    notify(onGesture, SkLongPress{press.start});
    cancel(press);
    stopGestureRecognition();
}

void SkLongPressGestureRecognizer::stopGestureRecognition() {
    // The exchange lets this be called twice: after a report, the release of the finger comes here
    // again and finds nothing to stop.
    if (!std::exchange(recognizing_, false)) return;
    stopTimer("press");
}

bool SkPanGestureRecognizer::touchBegan(const Touch& touch) {
    if (recognizing_) {
        recognizing_ = false;
        return false;
    }
    recognizing_ = isPositionBetweenBounds(touch.location);
    return recognizing_;
}

void SkPanGestureRecognizer::touchMoved(const Touch& touch) {
    notify(onGesture, SkPan{touch.location, touch.delta()});
}

void SkPanGestureRecognizer::touchEnded(const Touch& touch) {
    recognizing_ = false;
    cancel(touch);
}

bool SkPinchGestureRecognizer::touchBegan(const Touch& touch) {
    if (recognizing_ || !isPositionBetweenBounds(touch.location)) return false;
    touches_.push_back(touch);
    // Set by the second finger, after which touchBegan turns a third away, so touches_ holds at
    // most two.
    recognizing_ = touches_.size() >= 2;
    return true;
}

void SkPinchGestureRecognizer::touchMoved(const Touch& touch) {
    for (Touch& held : touches_) {
        if (held.finger == touch.finger) held = touch;
    }
    if (!recognizing_ || touches_.size() < 2) return;
    const Point a = touches_[0].delta(), b = touches_[1].delta();
    const auto moved = [](Point delta) { return std::abs(delta.x) >= pinchStep || std::abs(delta.y) >= pinchStep; };
    if (!moved(a) || !moved(b)) return;

    const float distance = distanceBetweenPoints(touches_[0].location, touches_[1].location);
    // 0 stands for not yet measured. The first move in which both fingers pass pinchStep only
    // stores the distance; with 100 stored, a later opposed move at 140 reports apart and one at
    // 80 closer.
    if (startDistance_ == 0) {
        startDistance_ = distance;
        return;
    }
    if (opposite(a.x, b.x) || opposite(a.y, b.y)) {
        notify(onGesture, SkPinch{startDistance_ <= distance ? PinchType::apart : PinchType::closer});
    }
}

void SkPinchGestureRecognizer::touchEnded(const Touch& touch) {
    recognizing_ = false;
    startDistance_ = 0;
    // The finger that stays down is kept, so a new second one completes the pair and is measured
    // afresh.
    std::erase_if(touches_, [&](const Touch& held) { return held.finger == touch.finger; });
    cancel(touch);
}

bool SkSwipeGestureRecognizer::touchBegan(const Touch& touch) {
    if (recognizing_) {
        recognizing_ = false;
        return false;
    }
    start_ = touch.location;
    if (!isPositionBetweenBounds(touch.location)) return false;
    startTime_ = now();
    recognizing_ = true;
    return true;
}

// The x axis is tried first and the mask is applied last. A stroke of (80, 70) is right, so a mask
// of up alone gives 1 & 4 = 0, although 70 would be enough for up.
int SkSwipeGestureRecognizer::checkSwipeDirection(Point start, Point end, int mask) {
    int stroke = 0;
    if (end.x - start.x >= swipeLength) {
        stroke = swipe::right;
    } else if (start.x - end.x >= swipeLength) {
        stroke = swipe::left;
    } else if (end.y - start.y >= swipeLength) {
        stroke = swipe::up;
    } else if (start.y - end.y >= swipeLength) {
        stroke = swipe::down;
    }
    return stroke & mask;
}

void SkSwipeGestureRecognizer::touchEnded(const Touch& touch) {
    const bool wasRecognizing = std::exchange(recognizing_, false);
    if (!wasRecognizing || !isPositionBetweenBounds(touch.location)) return;
    // This length is the straight distance, while checkSwipeDirection wants 60 on a single axis:
    // (50, 50) is about 71 long, passes here and still yields no direction.
    if (distanceBetweenPoints(start_, touch.location) < swipeLength || now() - startTime_ > swipeTime) return;
    if (const int stroke = checkSwipeDirection(start_, touch.location, direction)) {
        notify(onGesture, SkSwipe{stroke, start_});
        cancel(touch);
    }
}

bool SkTapGestureRecognizer::touchBegan(const Touch& touch) {
    // taps_ == 0 tells a second finger during the first press from the next press of a series, for
    // which recognizing_ is also still set.
    if (recognizing_ && taps_ == 0) {
        stopGestureRecognition();
        return false;
    }
    pressPoint_ = touch.location;
    if (!isPositionBetweenBounds(touch.location)) return false;
    pressTime_ = now();
    // With two taps required, a press 220 ms after the release continues the series; at 221 ms the
    // count goes back to 0 and this press becomes the first.
    if (taps_ > 0 && taps_ < numberOfTapsRequired &&
        (pressTime_ - releaseTime_ > tapGap || distanceBetweenPoints(pressPoint_, releasePoint_) > tapSlop)) {
        stopGestureRecognition();
    }
    recognizing_ = true;
    return true;
}

void SkTapGestureRecognizer::touchEnded(const Touch& touch) {
    releaseTime_ = now();
    releasePoint_ = touch.location;
    if (releaseTime_ - pressTime_ > tapTime || distanceBetweenPoints(pressPoint_, releasePoint_) > tapSlop) {
        return stopGestureRecognition();
    }
    if (++taps_ < numberOfTapsRequired) return;
    notify(onGesture, SkTap{pressPoint_});
    cancel(touch);
    stopGestureRecognition();
}

void SkTapGestureRecognizer::stopGestureRecognition() {
    taps_ = 0;
    recognizing_ = false;
}

}  // namespace nimbo
