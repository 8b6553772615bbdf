#include "engine/controls/ScrollView.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/time/Clock.h"

namespace nimbo {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view motionTimer = "ScrollView.motion";

constexpr float tapSlop = 6;           // Points.
constexpr float overdragShare = 0.5f;  // Of the finger's way, past an end.
constexpr auto trailLength = 110ms;    // A finger that has rested this long throws nothing.
constexpr float springSeconds = 0.25f;

// Points a second.
constexpr float slowestCoast = 12;
constexpr float fastestCoast = 2500;
constexpr float fastestTappable = 90;

// A speed falls by a factor of e this many times a second.
constexpr float friction = 2.6f;
constexpr float frictionPastEnd = 28;

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction, Node* container)
    : ClipBox(viewSize), direction_(direction) {
    setContainer(container);
    listenForTouches({.swallows = false, .ahead = true});
    // Off stage the end of a touch never comes.
    whileOnStage([this] { return Subscription([this] { dragging_ = touchHasMoved_ = false; }); });
}

void ScrollView::setContainer(Node* container) {
    if (!container) {
        container = make<Node>();
        container->setSize(size());
    }
    if (container == container_) return;
    stopGliding();
    Node::remove(container_);
    container_ = container;
    Node::adopt(*container, {.anchor = anchor::bottomLeft});
}

void ScrollView::setContentSize(Size size) {
    container_->setSize(size);
}

void ScrollView::setTouchPriority(int priority) {
    if (priority == touchRule().priority) return;
    const bool enabled = listensForTouches();
    dragging_ = touchHasMoved_ = false;
    listenForTouches({.priority = priority, .swallows = false, .ahead = true});
    if (!enabled) ignoreTouches();
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled) return listenForTouches(touchRule());
    dragging_ = touchHasMoved_ = false;
    ignoreTouches();
}

void ScrollView::setOffset(Point offset) {
    stopGliding();
    moveContainer(bounces_ ? offset : restingOffset(offset));
}

void ScrollView::glideTo(Point offset, float seconds) {
    stopGliding();
    everyFrame(motionTimer, [this, from = this->offset(), to = offset, seconds, time = 0.f](float elapsed) mutable {
        time += elapsed;
        const float left = time < seconds ? 1 - time / seconds : 0;
        if (left == 0) stopGliding();
        moveContainer(to + (from - to) * (left * left));
    });
}

void ScrollView::stopGliding() {
    stopTimer(motionTimer);
    velocity_ = {};
}

Point ScrollView::minOffset() const {
    return {width() - container_->width() * container_->scaleX(),
            height() - container_->height() * container_->scaleY()};
}

Point ScrollView::maxOffset() const {
    return {};
}

void ScrollView::scrollToTop() {
    setOffset({offset().x, minOffset().y});
}

void ScrollView::adopt(Node& child, const Placement& placement) {
    if (&child != container_) container_->add(&child, placement);
}

void ScrollView::remove(Node* child, Removal removal) {
    if (child == container_) return Node::remove(child, removal);
    container_->remove(child, removal);
}

void ScrollView::removeChildren() {
    container_->removeChildren();
}

Node* ScrollView::child(int tag) const {
    return container_->child(tag);
}

std::optional<Rect> ScrollView::clipArea() const {
    return clips_ ? ClipBox::clipArea() : std::nullopt;
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (dragging_ && touch.finger != finger_) return false;
    if (!shown() || !worldBounds().contains(touch.location) || clippedAt(touch.location)) return false;
    // A finger that catches a flying list means to stop it, not to pick what happens to pass.
    touchHasMoved_ = velocity_.length() > fastestTappable;
    stopGliding();
    dragging_ = true;
    finger_ = touch.finger;
    followed_ = toLocal(touch.location);
    trail_.clear();
    track(followed_);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!dragging_ || touch.finger != finger_) return;
    const Point location = toLocal(touch.location);
    track(location);
    if (!touchHasMoved_ && (touch.location - touch.start).length() <= tapSlop) return;
    // A drag that began on a control inside the view is the view's from here on: the control neither acts on its
    // end nor keeps its pressed look.
    if (!std::exchange(touchHasMoved_, true)) touchDispatcher().cancel(touch.finger, this);

    // Past an end the content follows only a share of the way. Undo that, move, and apply it again.
    const Point way = alongDirection(location - std::exchange(followed_, location));
    const Point pulled = restingOffset(offset()) + pull() + way;
    const Point held = restingOffset(pulled);
    moveContainer(bounces_ ? held + (pulled - held) * overdragShare : held);
}

Point ScrollView::pull() const {
    return (offset() - restingOffset(offset())) / overdragShare;
}

Point ScrollView::offsetForPull(Point pull) const {
    const Point low = minOffset(), high = maxOffset();
    const Point end{pull.x < 0 ? low.x : high.x, pull.y < 0 ? low.y : high.y};
    return end + alongDirection(pull) * overdragShare;
}

void ScrollView::touchEnded(const Touch& touch) {
    if (!dragging_ || touch.finger != finger_) return;
    track(toLocal(touch.location));
    dragging_ = false;
    if (!std::exchange(touchHasMoved_, false)) return springBack();

    moveContainer(offset());
    const Point velocity = fingerVelocity();
    if (velocity.length() < slowestCoast || restingOffset(offset()) != offset()) return springBack();
    stopGliding();
    velocity_ = velocity;
    everyFrame(motionTimer, [this](float seconds) { coast(seconds); });
}

void ScrollView::touchCancelled(const Touch& touch) {
    if (!dragging_ || touch.finger != finger_) return;
    dragging_ = touchHasMoved_ = false;
    springBack();
}

void ScrollView::scrolled() {
    if (const auto call = onScroll) call();
}

Point ScrollView::alongDirection(Point vector) const {
    return {direction_ == ScrollDirection::vertical ? 0 : vector.x,
            direction_ == ScrollDirection::horizontal ? 0 : vector.y};
}

Point ScrollView::restingOffset(Point offset) const {
    const Point low = minOffset(), high = maxOffset();
    if (direction_ != ScrollDirection::vertical) offset.x = std::min(std::max(offset.x, low.x), high.x);
    if (direction_ != ScrollDirection::horizontal) offset.y = std::max(std::min(offset.y, high.y), low.y);
    return offset;
}

void ScrollView::moveContainer(Point offset) {
    // A listener may hold the content in place by setting the offset at every step.
    if (announcing_ && offset == this->offset()) return;
    container_->setPosition(offset);
    const bool outer = std::exchange(announcing_, true);
    scrolled();
    announcing_ = outer;
}

void ScrollView::track(Point location) {
    const auto now = gameClock().steady();
    std::erase_if(trail_, [now](const Sample& sample) { return now - sample.time > trailLength; });
    trail_.push_back({now, location});
}

Point ScrollView::fingerVelocity() const {
    // A host may deliver a whole frame's moves at one instant.
    constexpr float shortestSpan = 1.f / 30;
    const std::chrono::duration<float> span = trail_.back().time - trail_.front().time;
    const Point way = alongDirection(trail_.back().location - trail_.front().location);
    const Point velocity = way / std::max(span.count(), shortestSpan);
    return velocity * (fastestCoast / std::max(velocity.length(), fastestCoast));
}

void ScrollView::coast(float seconds) {
    // Short steps keep the turn at an end the same at any frame rate.
    constexpr float longestStep = 1.f / 240;
    Point next = offset();
    for (; seconds > 0 && velocity_.length() >= slowestCoast; seconds -= longestStep) {
        const float step = std::min(seconds, longestStep);
        next += velocity_ * step;
        const Point rest = restingOffset(next);
        velocity_.x *= std::exp(-step * (next.x == rest.x ? friction : frictionPastEnd));
        velocity_.y *= std::exp(-step * (next.y == rest.y ? friction : frictionPastEnd));
        if (!bounces_) next = rest;
    }
    const bool spent = velocity_.length() < slowestCoast;
    moveContainer(next);
    // Unless a listener has moved the content itself, which clears the velocity.
    if (spent && velocity_ != Point{}) {
        stopGliding();
        springBack();
    }
}

void ScrollView::springBack() {
    if (const Point rest = restingOffset(offset()); rest != offset()) glideTo(rest, springSeconds);
}

}  // namespace nimbo
