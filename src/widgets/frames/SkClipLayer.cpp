/*
 * Places a clipping box by its frame and adds switches for clipping and for blocking touches, both
 * of which are read anew at each query.
 */
#include "widgets/frames/SkClipLayer.h"

#include "widgets/TouchPriority.h"

namespace nimbo {

SkClipLayer* SkClipLayer::SkClipLayerWithFrame(Rect frame) {
    return make<SkClipLayer>(frame);
}

SkClipLayer::SkClipLayer(Rect frame) : ClipBox(frame.size) {
    // Makes the position mean the corner, as `frame.origin` does.
    setPlacedByCorner(true);
    setPosition(frame.origin);
}

void SkClipLayer::setTouchEnabled(bool enabled) {
    if (enabled) return listenForTouches({.priority = priority::scene});
    ignoreTouches();
}

std::optional<Rect> SkClipLayer::clipArea() const {
    return clipsToBounds ? ClipBox::clipArea() : std::nullopt;
}

bool SkClipLayer::touchBegan(const Touch&) {
    return shown() && !touchDispatch;
}

}  // namespace nimbo
