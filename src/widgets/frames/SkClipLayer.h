#pragma once

#include "engine/draw/Clipping.h"

namespace nimbo {

/// A layer that cuts its children to its own rectangle. With touches on it blocks every touch for those asked after
/// it, wherever the touch lands, unless it dispatches them.
class SkClipLayer : public ClipBox {
public:
    /// Clipping on, touches off.
    static SkClipLayer* SkClipLayerWithFrame(Rect frame);

    explicit SkClipLayer(Rect frame);

    void setTouchEnabled(bool enabled);
    std::optional<Rect> clipArea() const override;
    bool touchBegan(const Touch& touch) override;

    bool touchDispatch = false;  ///< Lets the touches through.
    bool clipsToBounds = true;
};

/// A plain node that cuts its children to its own rectangle.
class SkNodeClipExt : public ClipBox {
public:
    using ClipBox::ClipBox;
};

}  // namespace nimbo
