#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/draw/Clipping.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// The scrolling area under a scroll menu: its content follows the finger, and a flick throws it as far again.
/// Anchored at its lower left corner; the content layer is placed by its top centre.
class SkScrollLayerExt : public ClipBox {
public:
    explicit SkScrollLayerExt(Rect frame, int touchPriority = priority::window, bool swallows = true);

    Node& contentLayer() const { return *content_; }
    void setContentLayerSize(Size size) { content_->setSize(size); }
    /// The node's y is measured down from the content's top. The content grows to hold one that lies above it, and
    /// all are then stacked from the top.
    void addToContentLayer(Node* node);
    void setContentOffset(Point topCenter, bool animated = false);
    /// Eases the content back when it has left an edge of the frame bare.
    void constraintContent();
    void scrollingEnd();

    bool isTouch() const { return finger_.has_value(); }
    bool isScrolling() const { return isScrolling_; }

    std::optional<Rect> clipArea() const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    std::function<void()> scrollViewTouchMoving;
    std::function<void()> scrollViewWillBeginDecelerating;
    std::function<void()> scrollViewDidEndDecelerating;
    /// The content came to rest without needing to be eased back.
    std::function<void()> scrollViewDidEndMoving;

    bool clipsToBounds = true;
    bool showsHorizontalScrollIndicator = false;
    bool showsVerticalScrollIndicator = false;
    bool lockHorizontal = false;
    bool lockVertical = false;
    bool touchDispatch = false;  ///< Lets every touch through.

protected:
    void left() override;
    void drawSubtree(Renderer& renderer, const Transform& toWorld) override;

private:
    /// What the locks leave of a way in the world.
    Point allowedWay(Point from, Point to) const;
    void easeContent(Point to, std::function<void()> then);
    void updateIndicators();

    Node* content_;
    Node* verticalIndicator_;
    Node* horizontalIndicator_;
    std::optional<int> finger_;
    std::chrono::microseconds beginTime_{};
    bool isScrolling_ = false;
};

}  // namespace nimbo
