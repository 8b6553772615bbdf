/*
 * Records drawings of nodes as lists on a texture that the canvas itself shows as a sprite.
 * Paintings add up in the order of the calls until clear discards them.
 */
#include "engine/draw/Canvas.h"

#include <algorithm>

#include "engine/draw/Gpu.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"

namespace nimbo {

Canvas::Canvas(Size size) {
    auto state = std::make_unique<Texture::State>();
    state->pixelsPerPoint = stage().contentScale();
    const auto pixels = [&](float points) {
        // At least one pixel, so that an empty size still makes a texture. At scale 2, 10.4 points
        // become 21 pixels.
        return static_cast<int>(std::clamp<long>(std::lround(points * state->pixelsPerPoint), 1, maxImageSide));
    };
    state->image = {pixels(size.width), pixels(size.height)};
    state->paintings = Texture::State::Paintings{};
    target_ = std::make_shared<Texture>(std::move(state));
    setTexture(target_);
}

void Canvas::clear(Rgba fill) {
    // Replaces the recorded lists too. Without its GPU object the texture is made afresh at its
    // next use, which fills in the new background.
    target_->state().paintings = {.background = fill};
    target_->state().object.reset();
}

void Canvas::paint(Node& node) {
    // A texture cannot be drawn into itself.
    const bool wasVisible = visible();
    setVisible(false);
    Renderer renderer;
    renderer.begin({{}, target_->size()}, target_->pixelSize());
    node.render(renderer, {});
    target_->state().paintings->lists.push_back(renderer.takeList());
    setVisible(wasVisible);
}

std::vector<uint8_t> Canvas::readPixels() {
    return Gpu::getInstance().readPixels(*target_);
}

}  // namespace nimbo
