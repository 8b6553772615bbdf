/*
 * Turns the item store or a sort reply into the lists that the bag's tabs draw. The list of all
 * cells is the leading one; the three category lists are derived from it and padded with
 * placeholders to the same length. Single changes go to the full list and the shown tab, so
 * another category list can lag behind until the items are regrouped.
 */
#include "character/bag/BagCells.h"

#include <algorithm>

namespace nimbo {
namespace {

GoodsInfo placeholder(CellState state, int16_t slot = GoodsInfo::noSlot) {
    return GoodsInfo::emptyCell(slot, state);
}

}  // namespace

BagTab tabOf(GoodsCategory category) {
    switch (category) {
        case GoodsCategory::consumable:
        case GoodsCategory::equipment: return BagTab::equipment;
        case GoodsCategory::gem:
        case GoodsCategory::quest: return BagTab::materials;
        case GoodsCategory::pet: return BagTab::pets;
        default: return BagTab::all;
    }
}

// Walks the cells once and fills all lists together. With 5 cells, 3 of them open, and one
// equipment item in slot 1, the equipment tab gets the item, the open places 0 and 2, and two
// locked places.
BagCells BagCells::fromStore(const BagView& view, const GoodsMap& bag) {
    BagCells cells;
    const auto stored = bag.snapshot();
    std::array<std::vector<GoodsInfo>, bagTabCount - 1> placeholders;
    for (int16_t index = 0; index < view.cells; ++index) {
        const bool open = index < view.openCells;
        GoodsInfo cell = placeholder(open ? CellState::open : CellState::locked, index);
        // A stored item in a cell that is not open is passed over, and the cell stays locked.
        if (const auto found = stored.find(index); open && found != stored.end()) {
            cell.isEmpty = false;
            goodsInfoAttCpy(cell, found->second);
        }
        const BagTab home = cell.isEmpty ? BagTab::all : tabOf(cell.category);
        for (int tab = 1; tab < bagTabCount; ++tab) {
            if (tab == static_cast<int>(home)) {
                cells.tabs_[tab - 1].push_back(cell);
            } else {
                // Open places keep their slot number, so that a later change can find them by it;
                // locked ones have none.
                placeholders[tab - 1].push_back(placeholder(cell.cellState, open ? index : GoodsInfo::noSlot));
            }
        }
        cells.all_.push_back(std::move(cell));
    }
    for (int tab = 1; tab < bagTabCount; ++tab) {
        auto& list = cells.tabs_[tab - 1];
        std::ranges::move(placeholders[tab - 1], std::back_inserter(list));
    }
    cells.markUnlocking();
    return cells;
}

// Open cells beyond the entries received become free places without a slot number.
BagCells BagCells::fromSort(const SortedBag& sorted) {
    BagCells cells;
    for (int16_t index = 0; index < sorted.cells; ++index) {
        if (index < sorted.openCells && index < static_cast<int>(sorted.entries.size())) {
            GoodsInfo cell = sorted.entries[index];
            cell.cellState = CellState::open;
            if (cell.goodsId < 1) cell.category = GoodsCategory::none;
            cells.all_.push_back(std::move(cell));
        } else {
            cells.all_.push_back(placeholder(index < sorted.openCells ? CellState::open : CellState::locked));
        }
    }
    // Regrouping comes before the mark, so the category tabs show the next cell to open as a plain
    // locked one.
    cells.regroup();
    cells.markUnlocking();
    return cells;
}

const std::vector<GoodsInfo>& BagCells::tab(BagTab tab) const {
    return tab == BagTab::all ? all_ : tabs_[static_cast<int>(tab) - 1];
}

std::vector<GoodsInfo>& BagCells::tab(BagTab tab) {
    return tab == BagTab::all ? all_ : tabs_[static_cast<int>(tab) - 1];
}

int BagCells::openCount() const {
    return static_cast<int>(std::ranges::count(all_, CellState::open, &GoodsInfo::cellState));
}

int BagCells::unlockingIndex() const {
    const auto found = std::ranges::find(all_, CellState::unlocking, &GoodsInfo::cellState);
    return found == all_.end() ? -1 : static_cast<int>(found - all_.begin());
}

// Items come first, in cell order, then free places up to the open count, then locked ones: one
// item in a bag of 5 cells with 3 open gives one item, two free and two locked places.
void BagCells::regroup() {
    const int open = openCount();
    for (int tab = 1; tab < bagTabCount; ++tab) {
        auto& list = tabs_[tab - 1];
        list.clear();
        for (const GoodsInfo& cell : all_) {
            if (!cell.isEmpty && static_cast<int>(tabOf(cell.category)) == tab) list.push_back(cell);
        }
        while (list.size() < all_.size()) {
            const bool free = static_cast<int>(list.size()) < open;
            list.push_back(placeholder(free ? CellState::open : CellState::locked));
        }
    }
}

int BagCells::apply(const GoodsInfo& item, BagTab shown, bool mayFillPlaceholder) {
    if (shown != BagTab::all) {
        // The full list is updated as well, since the next regrouping reads from it.
        const auto cell = std::ranges::find(all_, item.slot, &GoodsInfo::slot);
        if (cell != all_.end()) *cell = item;
    }
    auto& list = tab(shown);
    const auto taker = std::ranges::find_if(list, [&](const GoodsInfo& record) {
        return record.slot == item.slot || (mayFillPlaceholder && record.slot == GoodsInfo::noSlot);
    });
    if (taker == list.end()) return -1;
    *taker = item;
    return static_cast<int>(taker - list.begin());
}

// Touches the full list alone. If cell 40 was unlocking, it opens, cell 41 starts unlocking and 40
// is returned; after the last cell there is no next one to mark.
int BagCells::openUnlockingCell() {
    const int index = unlockingIndex();
    if (index < 0) return -1;
    all_[index].cellState = CellState::open;
    if (index + 1 < size()) all_[index + 1].cellState = CellState::unlocking;
    return index;
}

// Open cells stand at the front, so their count is also the index of the first closed one: with 40
// open, cell 40 is marked. A bag that is fully open gets no mark.
void BagCells::markUnlocking() {
    const int open = std::min(openCount(), size());
    if (open < mostOpenBagCells && open < size()) all_[open].cellState = CellState::unlocking;
}

}  // namespace nimbo
