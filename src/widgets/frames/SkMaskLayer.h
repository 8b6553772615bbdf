#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"

namespace nimbo {

/// Covers the window with one colour except where it has been scratched off, so that what lies below shows through the
/// holes. Holes are in world points and the cover in the layer's own, so leave the layer at the origin, unscaled.
///
///     mask->begin();  mask->scratchOff(rect);  mask->scratchOff(sprite);  mask->end();
class SkMaskLayer : public Node {
public:
    static SkMaskLayer* create(Rgba color) { return make<SkMaskLayer>(color); }

    explicit SkMaskLayer(Rgba color);

    /// Forgets the holes and takes the cover away.
    void begin();
    void scratchOff(Rect world);
    /// A hole of the sprite's box, with a copy of the sprite in the cover's colour over it.
    void scratchOff(const Sprite& sprite);
    /// Covers what the holes leave.
    void end();
    /// Takes the cover away and keeps the holes.
    void clearAll();

    /// Both tint the layer's own colour, and pass to the cover.
    void setColor(Rgb color) override;
    void setOpacity(uint8_t opacity) override;

    const std::vector<Ref<ColorLayer>>& colorLayers() const { return colorLayers_; }
    const std::vector<Ref<Sprite>>& sprites() const { return sprites_; }

private:
    Rgb modifiedColor() const;
    uint8_t modifiedOpacity() const;
    void addColorLayer(Rect area);
    void addSprite(const Sprite& sprite);

    Rgba base_;
    std::vector<Ref<ColorLayer>> colorLayers_;
    std::vector<Ref<Sprite>> sprites_;
    std::vector<Rect> scratched_;
};

/// Whether the two share an area; touching edges do not.
bool strictIntersect(const Rect& a, const Rect& b);
/// Bottom rows first, each from the left.
bool SkRectCMP(const Rect& a, const Rect& b);
/// The parts of `whole` outside every cut, with neighbours on a row joined.
std::vector<Rect> split(const Rect& whole, const std::vector<Rect>& cuts);
/// Joins rectangles whose sides meet exactly and which have the same bottom and top.
void merge(std::vector<Rect>& pieces);

}  // namespace nimbo
