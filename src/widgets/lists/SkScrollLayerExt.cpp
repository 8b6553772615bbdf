/*
 * Moves one content node inside a frame by drag, flick or call, and eases it back when it leaves
 * an edge of the frame bare. A lifted finger either settles the content at once or throws it on;
 * both ways, like a cancelled touch, lead to constraintContent. That method reports rest, or
 * starts a last ease that ends in scrollingEnd. isScrolling_ stays set from the first move or ease
 * until one of these two clears it.
 */
#include "widgets/lists/SkScrollLayerExt.h"

#include <algorithm>

#include "engine/scene/Layer.h"
#include "engine/time/Clock.h"
#include "widgets/Notify.h"

namespace nimbo {
namespace {

constexpr Rgba indicatorColor{50, 50, 50, 180};
constexpr float indicatorThickness = 4;
constexpr float easeSeconds = 0.3f, easeRate = 3;
constexpr float flickSpeed = 0.5f;  // Points a millisecond.

}  // namespace

SkScrollLayerExt::SkScrollLayerExt(Rect frame, int touchPriority, bool swallows)
    : ClipBox(frame.size),
      content_(add(make<Node>(), {.at = frame.size.at(anchor::top), .anchor = anchor::top})),
      verticalIndicator_(add(make<ColorLayer>(indicatorColor, Size{}))),
      horizontalIndicator_(add(make<ColorLayer>(indicatorColor, Size{}))) {
    setPosition(frame.origin);
    content_->setSize(frame.size);
    updateIndicators();
    listenForTouches({.priority = touchPriority, .swallows = swallows});
}

void SkScrollLayerExt::addToContentLayer(Node* node) {
    if (!node) return;
    content_->add(node, {.at = {node->position().x, content_->height() - node->position().y}});
    const float excess = node->bounds().top() - content_->height();
    if (excess <= 0) return;

    content_->setSize({content_->width(), content_->height() + excess});
    float top = content_->height();
    for (Node* row : content_->children()) {
        // Shifting by the distance between the wanted and the present top works for any anchor. In
        // a content grown to 250, rows 50 and 80 high get their tops at 250 and 200, in child
        // order and without gaps.
        row->setY(row->position().y + top - row->bounds().top());
        top -= row->bounds().size.height;
    }
}

void SkScrollLayerExt::setContentOffset(Point topCenter, bool animated) {
    if (animated) return easeContent(topCenter, [this] { constraintContent(); });
    content_->stopActions();
    content_->setPosition(topCenter);
    constraintContent();
}

void SkScrollLayerExt::constraintContent() {
    const Point at = content_->position();
    const float half = content_->width() / 2;
    // x is the content's middle and y its top. With a frame of 100 by 200 and a content of 300 by
    // 500, x is held between -50 and 150, and y between 200 and 500. A content smaller than the
    // frame rests against the left and top edges.
    const Point held{at.x > half ? half : std::max(at.x, std::min(half, width() - half)),
                     std::max(std::min(at.y, content_->height()), height())};
    if (held == at) {
        isScrolling_ = false;
        return notify(scrollViewDidEndMoving);
    }
    notify(scrollViewWillBeginDecelerating);
    easeContent(held, [this] { scrollingEnd(); });
}

void SkScrollLayerExt::scrollingEnd() {
    content_->stopActions();
    isScrolling_ = false;
    notify(scrollViewDidEndDecelerating);
}

void SkScrollLayerExt::easeContent(Point to, std::function<void()> then) {
    isScrolling_ = true;
    content_->stopActions();
    content_->run(act::sequence({act::easeOut(act::moveTo(easeSeconds, to), easeRate), act::call(std::move(then))}));
}

std::optional<Rect> SkScrollLayerExt::clipArea() const {
    return clipsToBounds ? ClipBox::clipArea() : std::nullopt;
}

Point SkScrollLayerExt::allowedWay(Point from, Point to) const {
    const Point way = toLocal(to) - toLocal(from);
    return {lockHorizontal ? 0 : way.x, lockVertical ? 0 : way.y};
}

bool SkScrollLayerExt::touchBegan(const Touch& touch) {
    if (finger_ || touchDispatch || !shown()) return false;
    if (!worldBounds().contains(touch.location) || clippedAt(touch.location)) return false;
    content_->stopActions();
    finger_ = touch.finger;
    beginTime_ = gameClock().steady();
    return true;
}

void SkScrollLayerExt::touchMoved(const Touch& touch) {
    content_->setPosition(content_->position() + allowedWay(touch.previous, touch.location));
    isScrolling_ = true;
    notify(scrollViewTouchMoving);
}

void SkScrollLayerExt::touchEnded(const Touch& touch) {
    finger_.reset();
    const std::chrono::duration<float, std::milli> held = gameClock().steady() - beginTime_;
    const Point way = allowedWay(touch.start, touch.location);
    // The speed is the mean over the whole touch: in 200 ms the finger must cover at least 100
    // points. Movement in a locked direction counts towards that length, but not towards the
    // throw.
    if (way == Point{} || (touch.location - touch.start).length() < flickSpeed * held.count()) {
        return constraintContent();
    }
    notify(scrollViewWillBeginDecelerating);
    setContentOffset(content_->position() + way, true);
}

void SkScrollLayerExt::touchCancelled(const Touch&) {
    finger_.reset();
    constraintContent();
}

void SkScrollLayerExt::left() {
    // A finger left set would make touchBegan refuse each later touch.
    finger_.reset();
}

void SkScrollLayerExt::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    // Actions move the content between frames, so the bars are measured again before each draw.
    updateIndicators();
    ClipBox::drawSubtree(renderer, toWorld);
}

void SkScrollLayerExt::updateIndicators() {
    const Rect content = content_->bounds();
    verticalIndicator_->setVisible(showsVerticalScrollIndicator && !content.empty());
    horizontalIndicator_->setVisible(showsHorizontalScrollIndicator && !content.empty());
    if (verticalIndicator_->visible()) {
        // A frame 200 high over a content of 500 gives a share of 0.4 and a bar 80 long. Scrolled
        // to its top, the content has its bottom at -300, which puts the bar at 120, flush with
        // the frame's top.
        const float share = height() / content.size.height;
        verticalIndicator_->setSize({indicatorThickness, height() * share});
        verticalIndicator_->setPosition({width() - indicatorThickness, -content.bottom() * share});
    }
    if (horizontalIndicator_->visible()) {
        const float share = width() / content.size.width;
        horizontalIndicator_->setSize({width() * share, indicatorThickness});
        horizontalIndicator_->setPosition({-content.left() * share, 0});
    }
}

}  // namespace nimbo
