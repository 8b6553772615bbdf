#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GameData.h"

namespace nimbo {

class BuffPacket;

/// The counts of the warehouse's contents reply.
struct StorageView {
    int16_t cells = 0;
    int16_t openCells = 0;

    static StorageView read(BuffPacket& packet);
};

/// The warehouse after a sort: the counts, and an entry for each open cell.
struct SortedStorage {
    StorageView view;
    std::vector<GoodsInfo> entries;

    static SortedStorage read(BuffPacket& packet);
};

/// The warehouse has grown.
struct StorageExpansion {
    int16_t cells = 0;  ///< How many are open now.

    static StorageExpansion read(BuffPacket& packet);
};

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
