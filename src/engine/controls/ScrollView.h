#pragma once

#include <chrono>

#include "engine/draw/Clipping.h"

namespace nimbo {

enum class ScrollDirection { horizontal, vertical, both };

/// A window, of the node's own size, onto a larger container. The offset is the container's position: (0, 0) shows
/// the bottom left of the content, and scrolling on makes it negative. Children and tags go to the container.
/// It claims the touches that begin inside it, at priority 0 until told otherwise, and never swallows. It hears them
/// before the controls of its priority, so that a drag may begin on a button of its content; once the finger has
/// gone further than a tap may, the touch is taken from every other handler.
class ScrollView : public ClipBox {
public:
    explicit ScrollView(Size viewSize, ScrollDirection direction = ScrollDirection::both, Node* container = nullptr);

    Node& container() const { return *container_; }
    void setContainer(Node* container);
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size);

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    /// On by default: a drag may pass the ends and springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    void setClips(bool clips) { clips_ = clips; }
    void setTouchPriority(int priority);
    void setTouchEnabled(bool enabled);

    Point offset() const { return container_->position(); }
    /// Stops any gliding. Without bouncing it is held between the limits.
    void setOffset(Point offset);
    void glideTo(Point offset, float seconds = 0.15f);
    void stopGliding();
    /// The view's size less the content's, and (0, 0). For content shorter than the view the first is positive, and
    /// the content rests at the top and at the left.
    Point minOffset() const;
    Point maxOffset() const;
    void scrollToTop();
    /// How far the finger has gone past an end, where the content follows it only a share of the way: negative past
    /// the top or the right end. (0, 0) while the content rests between its ends.
    Point pull() const;
    /// The offset at which the content shows that pull past the nearer end.
    Point offsetForPull(Point pull) const;

    /// From the touch's beginning to its end; `touchHasMoved` once it has gone further than a tap may.
    bool dragging() const { return dragging_; }
    bool touchHasMoved() const { return touchHasMoved_; }

    /// For every step of the offset, and once more where a drag lets go, no longer `dragging`. It may set the offset.
    std::function<void()> onScroll;

    void remove(Node* child, Removal removal = Removal::stopActivity) override;
    void removeChildren() override;
    Node* child(int tag) const override;
    std::optional<Rect> clipArea() const override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void adopt(Node& child, const Placement& placement) override;
    /// Calls `onScroll`.
    virtual void scrolled();

private:
    struct Sample {
        std::chrono::microseconds time;
        Point location;
    };

    Point alongDirection(Point vector) const;
    /// The nearest offset at which the content may rest.
    Point restingOffset(Point offset) const;
    void moveContainer(Point offset);
    void track(Point location);
    Point fingerVelocity() const;
    void coast(float seconds);
    void springBack();

    Ref<Node> container_;
    std::vector<Sample> trail_;  ///< The finger's last moments, in local points.
    Point followed_;             ///< Where the finger was when the content last moved with it.
    Point velocity_;             ///< Points a second, while coasting.
    int finger_ = 0;
    ScrollDirection direction_;
    bool bounces_ = true;
    bool clips_ = true;
    bool announcing_ = false;
    bool dragging_ = false;
    bool touchHasMoved_ = false;
};

}  // namespace nimbo
