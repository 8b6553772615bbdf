/*
 * Puts the sky scenery on a surface of its own and, once that exists, scaled effects in front of
 * it.
 */
#include "world/map/GameMapObject.h"

#include "widgets/GameEffectCache.h"
#include "world/map/GameMapObjectCache.h"
#include "world/map/SceneryLayer.h"

namespace nimbo {

// The items are copied, so building does not need the map data any more.
GameMapObject::GameMapObject(const MapData& map) : items_(map.skyScenery) {
    setMapSize(map.cols * map.tile, map.rows * map.tile);
}

GameMapObject::~GameMapObject() {
    GameMapObjectCache::purgeInstance();
    GameEffectCache::purgeInstance();
}

void GameMapObject::analyticMap(const MapRect& view, bool refresh) {
    refresh_ = refresh;
    scenery_ = make<SceneryLayer>(items_, wholeMap(), refresh ? view : wholeMap());
    makeSurfaceLayer(view, surfaceTag).add(scenery_, {.z = sceneryTag, .tag = sceneryTag});
}

void GameMapObject::analyticDynamicObject(std::span<const DynamicObject> effects) {
    addEffectLayer(effects, effectsTag, true);
}

void GameMapObject::upDataMap() {
    // Without refresh the layer was filled for the whole map at the start, and moving the surface
    // is enough.
    if (refresh_) scenery_->upDataSceneItem(view());
}

}  // namespace nimbo
