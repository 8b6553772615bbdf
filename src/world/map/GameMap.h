#pragma once

#include <string_view>

#include "world/map/MapBackground.h"
#include "world/map/MapPlane.h"

namespace nimbo {

class SceneryLayer;
class TileLayer;

struct MapOptions {
    int multiple = 2;         ///< File pixels per point.
    bool cullTiles = false;   ///< Keeps sprites only for the tiles in view.
    bool markCells = false;   ///< Marks floors and ladders, for checking a map.
    BackgroundScroll scroll;  ///< Still by default.
};

/// The ground of the world: background, tiles, two scenery layers and looping effects, and the cells that say where
/// actors can stand. Read a file, build it, then add the effects.
class GameMap : public MapPlane {
public:
    static constexpr int backgroundTag = 1;
    static constexpr int surfaceTag = 3;
    /// The surface's children, from back to front.
    enum SurfaceTag { backSceneryTag, backEffectsTag, tilesTag, frontSceneryTag, frontEffectsTag };

    explicit GameMap(MapOptions options = {});
    ~GameMap() override;

    /// Reads the downloaded copy of a file such as "mapData/40013@2x.dat", else the installed one. When neither is
    /// sound the map is empty and the result false.
    bool analyticMapDataOther(std::string_view name);
    /// Builds the drawing. With `refresh` the scenery has sprites only while it is in view.
    void analyticMap(const MapRect& view, bool refresh = false);
    void analyticDynamicObject(std::span<const DynamicObject> behindTiles, std::span<const DynamicObject> beforeTiles);

    /// No file could be read; nothing should move on such a map.
    bool empty() const { return empty_; }
    const MapData& data() const { return data_; }
    /// None of the three is ever 0.
    int cols() const { return data_.cols; }
    int rows() const { return data_.rows; }
    int tile() const { return data_.tile; }

    /// Outside the grid there is nothing.
    CellAttribute cell(int row, int col) const;
    bool getAutoAisle(int row, int col) const { return cell(row, col).passable(); }
    bool getMapStairs(int row, int col) const { return cell(row, col).stairs(); }
    int getMapAisleData(int row, int col) const { return cell(row, col).floorKind(); }
    bool getMapSlope(int row, int col) const { return getMapAisleData(row, col) == CellAttribute::slopeFloor; }
    bool getMapAisle(int row, int col) const { return cell(row, col).floor(); }

protected:
    void upDataMap() override;

private:
    MapOptions options_;
    MapData data_;
    bool empty_ = true;
    bool refresh_ = false;
    SceneryLayer* backScenery_ = nullptr;
    SceneryLayer* frontScenery_ = nullptr;
    TileLayer* tiles_ = nullptr;
};

}  // namespace nimbo
