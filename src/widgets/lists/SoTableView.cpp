#include "widgets/lists/SoTableView.h"

#include <algorithm>

#include "widgets/Notify.h"

namespace nimbo {

SoTableView::SoTableView(Size size, ScrollDirection direction, int touchPriority) : ColorLayer({}, size) {
    TableView::Source source{
        .count = [this] { return static_cast<int>(items_.size()); },
        .cellSize = [this](int index) { return sizeOf(item(index)); },
        .fill = [this](TableCell& cell, int index) { fillCell(cell, index); },
        .tapped =
            [this](TableCell& cell) {
                if (Node* row = item(cell.index())) notify(onSelect, *row, cell.index());
            },
    };
    table_ = add(make<TableView>(size, direction, std::move(source)));
    table_->setTouchPriority(touchPriority);
    table_->onScroll = [this] {
        notify(onScroll);
        springBackWithOffset(reBoundOffset);
    };
    reload();
}

void SoTableView::addItem(Node* row) {
    if (row) items_.emplace_back(row);
}

Node* SoTableView::item(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index].get() : nullptr;
}

void SoTableView::reload() {
    pull_ = Pull::none;
    const float fromTop = table_->offset().y - table_->minOffset().y;
    table_->reload();

    const float lowest = along(table_->minOffset());
    const float kept = horizontal() ? table_->offset().x : lowest + fromTop;
    table_->setOffset(
        offsetAlong(horizontal() ? std::min(std::max(kept, lowest), 0.f) : std::max(std::min(kept, 0.f), lowest)));
}

void SoTableView::fillCell(TableCell& cell, int index) const {
    Node* row = item(index);
    // Rows come back into view later, with their animations where they were.
    for (Node* old : std::vector(cell.children())) {
        if (old != row) old->detach(Removal::keepActivity);
    }
    if (!row || row->parent() == &cell) return;
    row->detach(Removal::keepActivity);
    cell.add(row);
}

int SoTableView::calAllPage() const {
    const float view = along(size().at(anchor::topRight));
    const float content = along(table_->contentSize().at(anchor::topRight));
    return view > 0 ? static_cast<int>(std::max(content - 1, 0.f) / view) + 1 : 1;
}

void SoTableView::turnToPage(int page) {
    table_->setOffset(offsetAlong(along(table_->minOffset() + size().at(anchor::topRight) * (page - 1))));
}

void SoTableView::springBackWithOffset(Point offset) {
    const float reach = std::trunc(std::abs(along(offset)));
    if (reach == 0) return;
    table_->setBounces(true);
    const float rest = along(table_->minOffset());
    if (rest > 0) return;

    // The finger's way past the end counts, not the content's, which follows it only a share of that way.
    const float pulled = along(table_->pull());
    // A pull past the low end shows the top of a column, but the right end of a row.
    const Pull atLow = horizontal() ? Pull::last : Pull::first, atHigh = horizontal() ? Pull::first : Pull::last;
    // The content is held at the reach, which a sum in floats may bring back a hair short of it.
    const float far = reach - 0.01f;
    const Pull reached = pulled <= -far ? atLow : pulled >= far ? atHigh : Pull::none;
    if (table_->dragging()) {
        pull_ = reached;
        if (reached != Pull::none)
            table_->setOffset(table_->offsetForPull(offsetAlong(std::clamp(pulled, -reach, reach))));
    } else if (std::exchange(pull_, Pull::none) == reached && reached != Pull::none) {
        notify(reached == Pull::first ? onPrevious : onNext);
    }
}

}  // namespace nimbo
