/*
 * Holds the choices, records and cells that the enhancement and gem windows work on. Records and
 * cells are two maps under the same keys but are not linked: changing a record redraws nothing,
 * and only `clear` and `empty` touch both.
 */
#include "equipment/common/WorkBench.h"

#include "equipment/common/WorkCell.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

// The second piece, the material, the readiness and a run in progress stay as they were.
void WorkBench::choose(const CharmGoods& piece, From from) {
    choiceEquip_ = piece;
    from_ = from;
    tempData_ = 0;
}

void WorkBench::letGo() {
    choiceEquip_.reset();
    tempData_ = 0;
    running_ = false;
}

void WorkBench::clear() {
    letGo();
    from_ = From::list;
    choiceOtherEquip_.reset();
    material_.reset();
    forbid();
    cellGoodsMap_.clear();
    // The cells stay registered; `forgetCells` is what drops them.
    emptyCells();
}

const CharmGoods* WorkBench::record(int key) const {
    const auto found = cellGoodsMap_.find(key);
    return found != cellGoodsMap_.end() ? &found->second : nullptr;
}

void WorkBench::keepOnly(int key) {
    std::erase_if(cellGoodsMap_, [key](const auto& entry) { return entry.first != key; });
}

std::vector<CharmGoods> WorkBench::takeFrom(int key) {
    std::vector<CharmGoods> taken;
    // The key itself need not exist: from 2, the keys 1, 3 and 5 yield 3 and 5.
    for (auto entry = cellGoodsMap_.lower_bound(key); entry != cellGoodsMap_.end();
         entry = cellGoodsMap_.erase(entry)) {
        taken.push_back(std::move(entry->second));
    }
    return taken;
}

WorkCell* WorkBench::addCell(Node& panel, int key, Point corner, int z, std::function<void()> onTap,
                             std::string_view hint) {
    auto* added =
        panel.add(make<WorkCell>(priority::window, std::move(onTap), hint), {.at = corner, .z = z, .tag = key});
    // A plain pointer, so `forgetCells` must be called when the panel goes, before any cell is
    // used again.
    cells_[key] = added;
    return added;
}

WorkCell* WorkBench::cell(int key) const {
    const auto found = cells_.find(key);
    return found != cells_.end() ? found->second : nullptr;
}

void WorkBench::emptyCells() const {
    for (const auto& [key, shown] : cells_) shown->clear();
}

void WorkBench::empty(int key) {
    // Either half may be missing; the other is still dealt with.
    if (WorkCell* shown = cell(key)) shown->clear();
    cellGoodsMap_.erase(key);
}

}  // namespace nimbo
