#pragma once

#include <cstdint>
#include <vector>

#include "character/warehouse/WarehouseRecords.h"
#include "core/data/GameData.h"

namespace nimbo {

/// One record for each cell of the warehouse, open or locked, in cell order.
class StorageCells {
public:
    static constexpr int columns = 4, rows = 4, perPage = columns * rows;

    /// The counts over the items that the store holds.
    static StorageCells fromStore(const StorageView& view, const GoodsMap& storage);
    /// The cells of a sort, which the store is then made to hold.
    static StorageCells fromSort(const SortedStorage& sorted);

    const std::vector<GoodsInfo>& all() const { return cells_; }
    int size() const { return static_cast<int>(cells_.size()); }
    /// Whole pages only: the cells past the last full page are kept but not shown.
    int pages() const { return size() / perPage; }
    int shownCount() const { return pages() * perPage; }
    int goodsCount() const;

    /// The first `open` cells that are locked open, empty.
    void expand(int open);
    /// An item arrived, changed or went: its cell takes it. Gives the cell's index, or -1 when no cell has its slot.
    int apply(const GoodsInfo& item);

private:
    std::vector<GoodsInfo> cells_;
};

}  // namespace nimbo
