/*
 * Lays the items end to end as slots and keeps cells for the slots in view, handing cells that
 * leave to items that enter. A reload asks the source for sizes, turns them into running edges and
 * ends in refresh; scrolling goes straight to refresh, which retires and shows cells by comparing
 * those edges with the offset. Cells are keyed by item and edges by slot, with slotOf translating
 * between the two.
 */
#include "engine/controls/TableView.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"

namespace nimbo {

TableView::TableView(Size viewSize, ScrollDirection direction, Source source)
    : ScrollView(viewSize, direction), source_(std::move(source)) {}

void TableView::reload() {
    while (!cells_.empty()) retireCell(cells_.begin()->first);
    pressed_ = -1;
    // Taken over together with the sizes and edges it orders, so that slotOf agrees with them
    // until the next reload.
    flipped_ = topDown_ && !horizontal();

    const int count = source_.count ? source_.count() : 0;
    sizes_.clear();
    for (int index = 0; index < count; ++index) sizes_.push_back(source_.cellSize ? source_.cellSize(index) : Size{});
    if (flipped_) std::ranges::reverse(sizes_);
    edges_ = {0};
    for (const Size size : sizes_) {
        // Negative sizes count as zero, which keeps the edges sorted for the binary searches.
        // Sizes 50 and 30 give edges 0, 50 and 80.
        edges_.push_back(edges_.back() + std::max(0.f, horizontal() ? size.width : size.height));
    }
    setContentSize(horizontal() ? Size{edges_.back(), height()} : Size{width(), edges_.back()});
    refresh();
}

void TableView::reloadCell(int index) {
    if (!cells_.contains(index)) return;
    retireCell(index);
    refresh();
}

TableCell* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

bool TableView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    pressed_ = itemAt(touch.location);
    return true;
}

void TableView::touchEnded(const Touch& touch) {
    // A button of a row that took the tap has answered it; the row has not been tapped.
    const auto claimants = touchDispatcher().claimants(touch.finger);
    const bool taken = std::ranges::any_of(claimants, [this](const TouchHandler* other) {
        const auto* control = dynamic_cast<const Node*>(other);
        if (!control || control == this || !control->touchRule().swallows) return false;
        for (const Node* node = control; node; node = node->parent()) {
            if (node == this) return true;
        }
        return false;
    });
    // Judged before the base class ends the touch, after which the drag state may differ.
    const bool tap = dragging() && !touchHasMoved() && !taken;
    ScrollView::touchEnded(touch);
    // Null when no item was pressed or its cell has been retired since.
    TableCell* cell = cellAt(std::exchange(pressed_, -1));
    if (tap && cell && source_.tapped) source_.tapped(*cell);
}

void TableView::scrolled() {
    refresh();
    ScrollView::scrolled();
}

int TableView::itemAt(Point world) const {
    const Point local = container().toLocal(world);
    // The first edge beyond the point closes its slot. With edges 0, 50 and 80, a point at 50
    // finds 80 and so slot 1; one at 80 finds none.
    const auto next = std::ranges::upper_bound(edges_, horizontal() ? local.x : local.y);
    if (next == edges_.begin() || next == edges_.end()) return -1;
    return slotOf(static_cast<int>(next - edges_.begin()) - 1);
}

void TableView::refresh() {
    const float low = horizontal() ? -offset().x : -offset().y;
    const float high = low + (horizontal() ? width() : height());
    const auto inView = [&](int slot) {
        const float begin = edges_[slot], end = edges_[slot + 1];
        // A slot of no size can lie right on the border, where the strict overlap test would leave
        // it out.
        return begin == end ? begin >= low && end <= high : end > low && begin < high;
    };

    // A cell that is filled or leaves may scroll or reload the table; the refresh that this starts does the rest.
    const unsigned round = ++refreshes_;
    // Walks a copy, because retireCell takes entries out of cells_.
    for (const auto& [index, cell] : std::map(cells_)) {
        if (round == refreshes_ && !inView(slotOf(index))) retireCell(index);
    }
    // One step back from the first edge at or past low, to the slot that may span it. With edges
    // 0, 50 and 80 and low 60 that is slot 1.
    int slot = std::max(0, static_cast<int>(std::ranges::lower_bound(edges_, low) - edges_.begin()) - 1);
    for (; round == refreshes_ && slot < itemCount() && edges_[slot] <= high; ++slot) {
        if (inView(slot) && !cells_.contains(slotOf(slot))) showCell(slotOf(slot));
    }
}

void TableView::showCell(int index) {
    if (spares_.empty()) spares_.emplace_back(make<TableCell>());
    // Entered before fill runs, so that cellAt finds the cell from within it.
    TableCell* cell = cells_[index] = spares_.back();
    spares_.pop_back();

    const int slot = slotOf(index);
    cell->index_ = index;
    cell->setSize(sizes_[slot]);
    cell->setPosition(horizontal() ? Point{edges_[slot], 0} : Point{0, edges_[slot]});
    if (source_.fill) source_.fill(*cell, index);
    // By now fill may have had this cell retired, or a nested refresh may have added it already.
    if (cellAt(index) == cell && !cell->parent()) container().add(cell);
}

void TableView::retireCell(int index) {
    // The index must be in cells_; extract yields an empty handle for any other.
    const Ref<TableCell> cell = cells_.extract(index).mapped();
    // A row that is handed to a cell again goes on with its animations.
    cell->detach(Removal::keepActivity);
    spares_.push_back(cell);
}

}  // namespace nimbo
