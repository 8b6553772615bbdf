#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "character/bag/BagRecords.h"
#include "core/data/GameData.h"

namespace nimbo {

/// The bag's tabs: every cell, then the items of some categories each.
enum class BagTab { all, equipment, materials, pets };
inline constexpr int bagTabCount = 4;

/// What the bag shows: one record for each cell, and for each category tab the items of its categories in cell order,
/// followed by free and locked places, so that every tab is as long as the bag.
class BagCells {
public:
    /// The counts of a bag reply over the items of the store.
    static BagCells fromStore(const BagView& view, const GoodsMap& bag);
    /// The cells of a sort, which the store is then made to hold.
    static BagCells fromSort(const SortedBag& sorted);

    const std::vector<GoodsInfo>& tab(BagTab tab) const;
    int size() const { return static_cast<int>(all_.size()); }
    int openCount() const;
    /// The cell that opens next, when there is one.
    int unlockingIndex() const;

    /// Sorts the items into the category tabs anew.
    void regroup();
    /// An item arrived, changed or went. Gives the index of the record it took in the tab that is shown, or -1.
    int apply(const GoodsInfo& item, BagTab shown, bool mayFillPlaceholder);
    /// The unlocking cell has opened: the next one, if any, unlocks. Gives the index of the opened cell, or -1.
    int openUnlockingCell();

private:
    std::vector<GoodsInfo>& tab(BagTab tab);
    void markUnlocking();

    std::vector<GoodsInfo> all_;
    std::array<std::vector<GoodsInfo>, bagTabCount - 1> tabs_;
};

/// The tab whose categories those are; `all` for none of them.
BagTab tabOf(GoodsCategory category);

}  // namespace nimbo
