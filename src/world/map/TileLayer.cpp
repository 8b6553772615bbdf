/*
 * Keeps sprites for the cells near the shown area of a map. A call of showArea works out the
 * wanted range of cells, removes the sprites that have left it, adds those that have entered it
 * and stores the range for the next call to compare with. Cells are numbered column by column, and
 * that one number indexes the map's arrays and tags the sprite, so a later call can find the
 * sprite again.
 */
#include "world/map/TileLayer.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "widgets/Pictures.h"
#include "world/map/SceneryLayer.h"

namespace nimbo {
namespace {

constexpr int floorMarkTile = 9;
constexpr int stairsMarkTile = 3;

}  // namespace

TileLayer::TileLayer(MapData map, TexturePtr tileSet, bool markCells)
    : map_(std::move(map)), tileSet_(std::move(tileSet)), markCells_(markCells) {
    // Smoothing would pull in the neighbouring tile of the strip and show seams.
    if (tileSet_) tileSet_->setFilter(Filter::nearest);
}

void TileLayer::showArea(const MapRect& area) {
    const int tile = map_.tile;
    // With tiles of 32 on 20 columns, an area from x 100 that is 200 wide gives left (100 - 32) /
    // 32 = 2 and right 300 / 32 = 9. Both ends are clamped to the map.
    const CellRange wanted{.left = std::max(area.x - tile, 0) / tile,
                           .top = std::max(area.y - tile, 0) / tile,
                           .right = std::min((area.x + area.width) / tile, map_.cols - 1),
                           .bottom = std::min((area.y + area.height) / tile, map_.rows - 1)};
    // The first call removes nothing, because shown_ starts with its right and bottom at -1.
    for (int col = shown_.left; col <= shown_.right; ++col) {
        for (int row = shown_.top; row <= shown_.bottom; ++row) {
            if (!wanted.contains(col, row)) removeTagged(col * map_.rows + row);
        }
    }
    for (int col = wanted.left; col <= wanted.right; ++col) {
        for (int row = wanted.top; row <= wanted.bottom; ++row) {
            if (!shown_.contains(col, row)) addTile(col, row);
        }
    }
    shown_ = wanted;
}

void TileLayer::addTile(int col, int row) {
    const int cell = col * map_.rows + row;
    // A negative tile marks a cell without a picture.
    if (!tileSet_ || map_.tiles[cell] < 0) return;

    const CellAttribute attribute = map_.attributes[cell];
    Sprite* sprite = setTranchar(make<Sprite>(tilePicture(map_.tiles[cell])), attribute.transform());
    if (markCells_ && attribute.floor()) addCentered(sprite, make<Sprite>(tilePicture(floorMarkTile)));
    if (markCells_ && attribute.stairs()) addCentered(sprite, make<Sprite>(tilePicture(stairsMarkTile)));
    const Point center = changeCoordinate(sprite->size(), col * map_.tile, row * map_.tile, attribute.transform(),
                                          map_.rows * map_.tile);
    add(sprite, {.at = center, .z = cell, .tag = cell});
}

SpriteFrame TileLayer::tilePicture(int index) const {
    return SpriteFrame::part(tileSet_, {index * map_.tile, 0, map_.tile, map_.tile});
}

}  // namespace nimbo
