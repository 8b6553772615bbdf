#pragma once

#include <vector>

#include "world/map/MapData.h"

namespace nimbo {

/// A best-first route search. A route's score is the sum of its cells' distances from the goal, so it heads straight
/// there and is not always the shortest.
class BStarFinderKK {
public:
    /// The cells run column after column, as in `MapData`.
    explicit BStarFinderKK(std::vector<CellAttribute> cells) : cells_(std::move(cells)) {}
    void initMap(std::vector<CellAttribute> cells) { cells_ = std::move(cells); }

    /// The route's floor and ladder cells, start first, each as row x columns + column. Empty when there is none.
    std::vector<int> find(int x1, int y1, int x2, int y2, int columns, int rows);
    std::vector<int> find(int x1, int y1, int goalTile, int columns, int rows);

    /// On the grid of the last search: whether the cell is closed, and whether it has no floor.
    bool isHit(int x, int y) const { return !cell(x, y).passable(); }
    bool isHitEnd(int x, int y) const { return !isAisle(y, x); }
    bool isAisle(int row, int col) const { return cell(col, row).floor(); }
    bool isStairs(int row, int col) const { return cell(col, row).stairs(); }

private:
    CellAttribute cell(int x, int y) const;
    bool onGrid(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }

    std::vector<CellAttribute> cells_;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace nimbo
