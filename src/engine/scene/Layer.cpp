/*
 * Gives layers the window's size and fills colour layers with one rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"

namespace nimbo {

Layer::Layer() {
    setSize(windowSize());
    setAnchor(anchor::center);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Rgba fill) : ColorLayer(fill, windowSize()) {}

ColorLayer::ColorLayer(Rgba fill, Size size) {
    setSize(size);
    // Named as `Node`'s own: a virtual call from a constructor would not reach a subclass's
    // override.
    Node::setColor(fill.rgb());
    Node::setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    if (opacity() == 0) return;
    // Only at 255 does the fill hide all that lies beneath it.
    if (opacity() == 255) renderer.opaque(Rect{{}, size()}, toWorld);
    renderer.fill(Rect{{}, size()}, toWorld, withAlpha(color(), opacity()));
}

}  // namespace nimbo
