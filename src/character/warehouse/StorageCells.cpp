/*
 * Builds the warehouse grid as one record per cell, from the item store or from a sort reply, and
 * keeps it current afterwards. Either builder fills the list in cell order; `expand` and `apply`
 * then replace records in place, so the number of cells stays as built.
 */
#include "character/warehouse/StorageCells.h"

#include <algorithm>

namespace nimbo {

StorageCells StorageCells::fromStore(const StorageView& view, const GoodsMap& storage) {
    StorageCells cells;
    const auto stored = storage.snapshot();
    for (int16_t index = 0; index < view.cells; ++index) {
        const bool open = index < view.openCells;
        GoodsInfo cell = GoodsInfo::emptyCell(index, open ? CellState::open : CellState::locked);
        // Only an open cell takes its item: with 16 of 32 cells open, index 20 stays locked and
        // empty even when the store has something for slot 20.
        if (const auto found = stored.find(index); open && found != stored.end()) {
            cell.isEmpty = false;
            goodsInfoAttCpy(cell, found->second);
        }
        cells.cells_.push_back(std::move(cell));
    }
    return cells;
}

StorageCells StorageCells::fromSort(const SortedStorage& sorted) {
    StorageCells cells;
    for (int16_t index = 0; index < sorted.view.cells; ++index) {
        // Open cells beyond the listed entries become empty ones, so a short list still gives a
        // full grid.
        if (index < static_cast<int>(sorted.entries.size())) {
            GoodsInfo cell = sorted.entries[index];
            cell.cellState = CellState::open;
            cells.cells_.push_back(std::move(cell));
        } else {
            const bool open = index < sorted.view.openCells;
            cells.cells_.push_back(GoodsInfo::emptyCell(index, open ? CellState::open : CellState::locked));
        }
    }
    return cells;
}

int StorageCells::goodsCount() const {
    return static_cast<int>(std::ranges::count(cells_, false, &GoodsInfo::isEmpty));
}

void StorageCells::expand(int open) {
    // The smaller bound keeps an `open` larger than the grid from running past its end. Cells that
    // are already open keep their items.
    for (int index = 0; index < std::min(open, size()); ++index) {
        if (cells_[index].cellState == CellState::locked) cells_[index] = GoodsInfo::emptyCell(cells_[index].slot);
    }
}

int StorageCells::apply(const GoodsInfo& item) {
    const auto cell = std::ranges::find(cells_, item.slot, &GoodsInfo::slot);
    if (cell == cells_.end()) return -1;
    *cell = item;
    return static_cast<int>(cell - cells_.begin());
}

}  // namespace nimbo
