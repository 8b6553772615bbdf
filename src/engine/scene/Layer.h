#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

/// A window-sized node, placed by its corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour and opacity; transparent unless given one.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Rgba fill = {});
    ColorLayer(Rgba fill, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// The root of what is on stage.
class Scene : public Layer {};

}  // namespace nimbo
