#include "engine/draw/ProgressSprite.h"

#include <algorithm>
#include <numbers>

#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"

namespace nimbo {
namespace {

/// In fractions of the picture.
Rect barOf(Fill fill, float share) {
    switch (fill) {
        case Fill::fromRight: return {1 - share, 0, share, 1};
        case Fill::fromBottom: return {0, 0, 1, share};
        case Fill::fromTop: return {0, 1 - share, 1, share};
        default: return {0, 0, share, 1};
    }
}

/// Where a hand that has gone that share of a clockwise turn meets the edge of the unit square.
Point rimAt(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Point hand{std::sin(angle), std::cos(angle)};
    return anchor::center + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressSprite* ProgressSprite::fromFile(std::string_view file, Fill fill) {
    TexturePtr texture = textureCache().load(file);
    return texture ? make<ProgressSprite>(SpriteFrame::whole(std::move(texture)), fill) : nullptr;
}

ProgressSprite::ProgressSprite(SpriteFrame frame, Fill fill) : frame_(std::move(frame)), fill_(fill) {
    setAnchor(anchor::center);
    setSize(frame_.fullSize);
}

void ProgressSprite::setPercent(float percent) {
    // A gauge of 0 out of 0 is not a number, and counts as empty.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressSprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (percent_ == 0) return;
    const float share = percent_ / 100;
    const Material material{frame_.texture.get()};
    const Rect area = frame_.placedArea();
    const TextureWindow window = frame_.window();
    const Rgba tint = premultiplied(withAlpha(color(), opacity()));
    const auto vertex = [&](Point fraction) {
        return Vertex{toWorld.apply(area.origin + area.size.at(fraction)), window.at(fraction), tint};
    };

    if (fill_ != Fill::clockwise && fill_ != Fill::counterClockwise) {
        const Rect bar = barOf(fill_, share);
        renderer.quad(material,
                      {vertex(bar.origin), vertex({bar.right(), bar.bottom()}), vertex({bar.right(), bar.top()}),
                       vertex({bar.left(), bar.top()})},
                      frame_.stored());
        return;
    }
    // One quad a quarter: the centre, the middle of a side, a corner, the middle of the next side.
    const float direction = fill_ == Fill::clockwise ? 1 : -1;
    const auto rim = [&](float turn) { return vertex(rimAt(direction * std::min(turn, share))); };
    for (float turn = 0; turn < share; turn += 0.25f) {
        renderer.quad(material, {vertex(anchor::center), rim(turn), rim(turn + 0.125f), rim(turn + 0.25f)},
                      frame_.stored());
    }
}

}  // namespace nimbo
