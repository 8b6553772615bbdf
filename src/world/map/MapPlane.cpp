/*
 * Keeps a view of the map and slides one surface node so that the view's origin meets the window's
 * top left corner. Map y runs down and scene y runs up, so positions are flipped here. When the
 * view moves, the subclass updates its layers first, then the surface shifts.
 */
#include "world/map/MapPlane.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"

namespace nimbo {
namespace {

constexpr float pointsPerEffectPixel = 0.5f;

/// On a map smaller than the view the far edges meet, so the origin is negative.
int clampOrigin(int origin, int viewLength, int mapLength) {
    // A view of 480 at 900 on a map of 1200 is held at 720; on a map of 300 it starts at -180.
    return origin + viewLength > mapLength ? mapLength - viewLength : std::max(origin, 0);
}

}  // namespace

Point MapPlane::toScreen(int x, int y) const {
    // In a window 320 high with the view at y 40, map y 100 lands at 320 - 60 = 260.
    return {x - view_.x, windowSize().height - (y - view_.y)};
}

void MapPlane::upDataMapCoordinate(int x, int y, int width, int height) {
    view_.x = clampOrigin(x, width, mapWidth_);
    view_.y = clampOrigin(y, height, mapHeight_);
    // Before the first surface the subclass has no layers to update either.
    if (!surface_) return;
    upDataMap();
    setSurfaceLayer();
}

void MapPlane::setMapSize(int width, int height) {
    mapWidth_ = width;
    mapHeight_ = height;
}

Node& MapPlane::makeSurfaceLayer(const MapRect& view, int tag) {
    discard(surface_);
    view_ = view;
    // With this anchor the surface's position is that of map point 0, 0.
    surface_ = add(make<Node>(), {.anchor = anchor::topLeft, .z = tag, .tag = tag});
    surface_->setSize({mapWidth_, mapHeight_});
    setSurfaceLayer();
    return *surface_;
}

void MapPlane::addEffectLayer(std::span<const DynamicObject> effects, int tag, bool scaled) {
    if (!surface_) return;
    Node* layer = surface_->add(make<Node>(), {.z = tag, .tag = tag});
    layer->setSize(surface_->size());
    int index = 0;
    for (const DynamicObject& effect : effects) {
        // On a map 600 points high, an effect at pixel y 100 goes to 600 - 50 = 550.
        GameEffectCache::playCartoon_UnRecycle(
            layer, effect.effectID,
            {.tag = index++,
             .at = {effect.x * pointsPerEffectPixel, mapHeight_ - effect.y * pointsPerEffectPixel},
             .flip = effect.mirrored,
             .scale = scaled ? effect.scale : 1.f});
    }
}

void MapPlane::setSurfaceLayer() {
    surface_->setPosition(toScreen(0, 0));
}

}  // namespace nimbo
