#include "equipment/common/WorkBench.h"

#include "equipment/common/WorkCell.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

void WorkBench::choose(const CharmGoods& piece, From from) {
    piece_ = piece;
    from_ = from;
    refineLevel_ = 0;
}

void WorkBench::letGo() {
    piece_.reset();
    refineLevel_ = 0;
    running_ = false;
}

void WorkBench::clear() {
    letGo();
    from_ = From::list;
    second_.reset();
    material_.reset();
    forbid();
    records_.clear();
    emptyCells();
}

const CharmGoods* WorkBench::record(int key) const {
    const auto found = records_.find(key);
    return found != records_.end() ? &found->second : nullptr;
}

void WorkBench::keepOnly(int key) {
    std::erase_if(records_, [key](const auto& entry) { return entry.first != key; });
}

std::vector<CharmGoods> WorkBench::takeFrom(int key) {
    std::vector<CharmGoods> taken;
    for (auto entry = records_.lower_bound(key); entry != records_.end(); entry = records_.erase(entry)) {
        taken.push_back(std::move(entry->second));
    }
    return taken;
}

WorkCell* WorkBench::addCell(Node& panel, int key, Point corner, int z, std::function<void()> onTap,
                             std::string_view hint) {
    auto* added =
        panel.add(make<WorkCell>(priority::window, std::move(onTap), hint), {.at = corner, .z = z, .tag = key});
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
    if (WorkCell* shown = cell(key)) shown->clear();
    records_.erase(key);
}

}  // namespace nimbo
