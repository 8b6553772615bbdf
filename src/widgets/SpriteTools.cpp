/*
 * Changes how sprites blend and paints nodes into canvases. The painting helpers work on the
 * caller's own nodes: they move, recolour or reblend a node for the length of one call and then
 * put its old values back. The light functions, by contrast, leave their change on the sprite.
 */
#include "widgets/SpriteTools.h"

#include <numbers>

#include "engine/time/Clock.h"

namespace nimbo {
namespace {

void light(Sprite* sprite, Blend blend, Rgb color) {
    if (!sprite) return;
    sprite->setBlend(blend);
    sprite->setColor(color);
}

/// Paints the node with its centre at that point, and leaves it where it was.
void paintAround(Canvas& canvas, Node& node, Point center) {
    // Shifts the node by the gap between its present centre and the wanted one. A node at (10, 10)
    // whose bounds centre on (30, 20), wanted at (50, 50), goes to (30, 40) while it is painted.
    const Point position = node.position();
    node.setPosition(position + center - node.bounds().center());
    canvas.paint(node);
    node.setPosition(position);
}

void paintBlended(Canvas& canvas, Sprite& sprite, Blend blend) {
    const Blend own = sprite.blend();
    sprite.setBlend(blend);
    paintAround(canvas, sprite, canvas.size().center());
    sprite.setBlend(own);
}

}  // namespace

void highLightSkSprite(Sprite* sprite) {
    light(sprite, additiveBlend, {244, 244, 244});
}

void darkenSkSprite(Sprite* sprite) {
    light(sprite, additiveBlend, {65, 66, 67});
}

void resetSkSprite(Sprite* sprite) {
    light(sprite, {}, color::white);
}

Canvas* createStroke(Node* label, float width, Rgb color) {
    if (!label) return nullptr;
    auto* canvas = make<Canvas>(Size{label->width() + 2 * width, label->height() + 2 * width});
    const Rgb ownColor = label->color();
    const bool wasVisible = label->visible();
    label->setColor(color);
    // A hidden label is shown while it is painted, so that it gets a halo too.
    label->setVisible(true);

    constexpr int copies = 12;
    for (int copy = 0; copy < copies; ++copy) {
        const double angle = 2 * std::numbers::pi * copy / copies;
        // The copies stand 30 degrees apart on a circle of radius `width`: copy 0 is straight
        // above the centre, copy 3 straight to its right. The canvas is larger by `width` on each
        // side to hold them.
        paintAround(*canvas, *label, canvas->size().center() + Point{std::sin(angle), std::cos(angle)} * width);
    }

    label->setColor(ownColor);
    label->setVisible(wasVisible);
    canvas->setPosition(label->bounds().center());
    return canvas;
}

Sprite* createMaskSkSprite(Sprite* mask, Sprite* sprite) {
    if (!mask || !sprite) return nullptr;
    auto* canvas = make<Canvas>(mask->size());
    // The order matters: this pass writes the mask's pixels, alpha included, and the next
    // multiplies the sprite by the alpha it finds there. Where that alpha is half, half of the
    // sprite's colour remains; where it is zero, nothing does.
    paintBlended(*canvas, *mask, {BlendFactor::one, BlendFactor::zero});
    paintBlended(*canvas, *sprite, {BlendFactor::destinationAlpha, BlendFactor::zero});
    return canvas;
}

SkRenderTextureSprite* createHeadSkSprite(Size size, Node* top, Node* middle, Node* bottom) {
    auto* canvas = make<Canvas>(size);
    // Painted from the back to the front, so that `top` ends up over the others.
    for (Node* layer : {bottom, middle, top}) {
        if (layer) canvas->paint(*layer);
    }
    return SkRenderTextureSprite::create(canvas);
}

int64_t curNanoTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(gameClock().timeOfDay()).count();
}

}  // namespace nimbo
