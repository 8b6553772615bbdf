/*
 * Both nodes wrap the drawing of their subtree in renderer state, a clip or a mask, and undo it
 * afterwards so that siblings are not affected.
 */
#include "engine/draw/Clipping.h"

#include "engine/draw/Renderer.h"

namespace nimbo {

ClipBox::ClipBox(Size size) {
    setSize(size);
}

std::optional<Rect> ClipBox::clipArea() const {
    return worldBounds();
}

void ClipBox::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    const std::optional<Rect> area = clipArea();
    // An override without an area leaves the subtree uncut.
    if (!area) return Node::drawSubtree(renderer, toWorld);
    // The two transforms cancel, except on a canvas, whose world is not the stage's.
    renderer.pushClip((toWorld * toWorldTransform().inverse()).apply(*area));
    Node::drawSubtree(renderer, toWorld);
    renderer.popClip();
}

Stencil::Stencil(Node* shape, Mode mode) : shape_(shape), mode_(mode) {}

void Stencil::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    renderer.beginMask(mode_ == hole);
    // Drawn between beginMask and applyMask, so it shapes the mask and not the picture. A null
    // shape adds nothing.
    if (shape_) shape_->render(renderer, toWorld);
    renderer.applyMask();
    Node::drawSubtree(renderer, toWorld);
    renderer.endMask();
}

}  // namespace nimbo
