#pragma once

#include "engine/draw/Texture.h"
#include "world/map/MapPlane.h"

namespace nimbo {

/// A map's tiles. All are cut from one strip, so they draw as one batch; a tile's z and tag are its cell's index.
class TileLayer : public Node {
public:
    TileLayer(MapData map, TexturePtr tileSet, bool markCells);

    /// Keeps sprites for the cells of that area and a margin of one tile, and for no others.
    void showArea(const MapRect& area);

private:
    /// Both ends included.
    struct CellRange {
        int left = 0, top = 0, right = -1, bottom = -1;

        bool contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
    };

    void addTile(int col, int row);
    SpriteFrame tilePicture(int index) const;

    MapData map_;
    TexturePtr tileSet_;
    bool markCells_;
    CellRange shown_;
};

}  // namespace nimbo
