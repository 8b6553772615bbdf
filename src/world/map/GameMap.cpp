/*
 * Loads a map file, then builds a background and, in front of it, a surface with the tiles and two
 * scenery layers. Reading sets the data and the map size that building works from, so it comes
 * first; effects need the surface and come last. When the view moves, the base class calls back
 * here to update tiles and scenery, if culling or refresh is on. A map that could not be read
 * still gets its layers, but no background or tile set.
 */
#include "world/map/GameMap.h"

#include <fmt/format.h>

#include "engine/services/Files.h"
#include "platform/Log.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "world/map/GameMapObjectCache.h"
#include "world/map/SceneryLayer.h"
#include "world/map/TileLayer.h"

namespace nimbo {
namespace {

constexpr int firstBackground = 100000;

std::optional<MapData> readMap(std::string_view path, int multiple) {
    const auto file = files().read(path);
    return file ? MapData::read(*file, multiple) : std::nullopt;
}

}  // namespace

GameMap::GameMap(MapOptions options) : options_(options) {
    setMapSize(cols() * tile(), rows() * tile());
}

GameMap::~GameMap() {
    GameMapObjectCache::purgeInstance();
    GameEffectCache::purgeInstance();
}

bool GameMap::analyticMapDataOther(std::string_view name) {
    // A damaged download counts as missing, so the installed file gets its turn.
    auto map = readMap(files().writableDirectory() + std::string(name), options_.multiple);
    if (!map) map = readMap(name, options_.multiple);
    if (!map) logLine("map", "{} is missing or damaged", name);

    empty_ = !map;
    data_ = std::move(map).value_or(MapData{});
    setMapSize(cols() * tile(), rows() * tile());
    return !empty_;
}

void GameMap::analyticMap(const MapRect& view, bool refresh) {
    refresh_ = refresh;
    // Building again must not leave two backgrounds.
    removeTagged(backgroundTag);
    TexturePtr tileSet;
    if (!empty_) {
        // A `mapID` of 7 selects picture 100007.
        const std::string background = FIT_STR(fmt::format("mapData/{}", firstBackground + data_.mapID), "jpg");
        add(make<MapBackground>(background, options_.scroll), {.z = backgroundTag, .tag = backgroundTag});
        tileSet = getTexture(fmt::format("surface/{}", data_.textureID));
    }

    Node& surface = makeSurfaceLayer(view, surfaceTag);
    const auto addLayer = [&surface](auto* layer, int tag) { return surface.add(layer, {.z = tag, .tag = tag}); };
    // Both scenery layers are laid out for the whole map; this area decides which of their sprites
    // exist at first.
    const MapRect area = refresh ? view : wholeMap();
    backScenery_ = addLayer(make<SceneryLayer>(data_.backScenery, wholeMap(), area), backSceneryTag);
    frontScenery_ = addLayer(make<SceneryLayer>(data_.frontScenery, wholeMap(), area), frontSceneryTag);
    tiles_ = addLayer(make<TileLayer>(data_, tileSet, options_.markCells), tilesTag);
    tiles_->showArea(options_.cullTiles ? view : wholeMap());
}

void GameMap::analyticDynamicObject(std::span<const DynamicObject> behindTiles,
                                    std::span<const DynamicObject> beforeTiles) {
    // A rebuilt surface starts without effects, so they must be added again after `analyticMap`.
    addEffectLayer(behindTiles, backEffectsTag, false);
    addEffectLayer(beforeTiles, frontEffectsTag, false);
}

CellAttribute GameMap::cell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return {};
    // Column after column: with 5 rows, row 3 of column 2 is 2 * 5 + 3 = 13.
    return data_.attributes[col * rows() + row];
}

void GameMap::upDataMap() {
    if (options_.cullTiles) tiles_->showArea(view());
    if (refresh_) {
        backScenery_->upDataSceneItem(view());
        frontScenery_->upDataSceneItem(view());
    }
}

}  // namespace nimbo
