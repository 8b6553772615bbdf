#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

/// Cuts its subtree to `clipArea()`, which is its own box unless overridden. Clips nest.
class ClipBox : public Node {
public:
    explicit ClipBox(Size size = {});

    std::optional<Rect> clipArea() const override;

protected:
    void drawSubtree(Renderer& renderer, const Transform& toWorld) override;
};

/// Draws its subtree only where a shape is, or with `hole` only where it is not. The shape is placed like a child and
/// not shown; its pixels count where they are at least half opaque.
class Stencil : public Node {
public:
    enum Mode { keep, hole };

    Stencil(Node* shape, Mode mode);

    Node* shape() const { return shape_; }

protected:
    void drawSubtree(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Node> shape_;
    Mode mode_;
};

}  // namespace nimbo
