/*
 * Lays a list of nodes out in a table that scrolls inside a fixed view, and reports taps by cell
 * index. The constructor builds the view and the table once; setCells then refills the table,
 * sizes it to its rows and drops the earlier choice. A tap only calls onTap: the mark moves when
 * the owner calls select.
 */
#include "windows/CellGrid.h"

#include <algorithm>

#include "engine/controls/ScrollView.h"
#include "widgets/lists/GameTableView.h"

namespace nimbo {

CellGrid::CellGrid(CellGridOptions options) : options_(std::move(options)), selection_(options_.mark) {
    setSize({options_.width, options_.viewHeight});
    view_ = add(make<ScrollView>(size(), ScrollDirection::vertical));
    view_->setTouchPriority(options_.priority);
    table_ = make<GameTableView>(TableOptions{.frame = {{}, size()}, .priority = options_.priority});
    // A negative index means that no row is current, and is not passed on as a tap.
    table_->notifyForIndex = [this](int, int current) {
        if (options_.onTap && current >= 0) options_.onTap(current);
    };
    view_->setContainer(table_);
}

void CellGrid::setCells(const std::vector<Node*>& cells) {
    table_->removeChildren();
    table_->currentIndex = GameTableView::noRow;
    table_->previousIndex = GameTableView::noRow;
    cells_.clear();
    selection_.forget();
    const int columns = std::max(options_.columns, 1);
    const Size cell = options_.cell;
    // The gap also stands before the first column and after the last: five cells of 55 in 300
    // leave 25 for six gaps, about 4.2 each.
    const float gap = (options_.width - columns * cell.width) / (columns + 1);
    // Rounds up, so 11 cells in five columns take three rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // Never lower than the view, so that a few rows still start at its top edge.
    const float height = std::max(rows * cell.height, options_.viewHeight);
    table_->setSize({options_.width, height});
    for (size_t index = 0; index < cells.size(); ++index) {
        const int at = static_cast<int>(index);
        // The y axis points up, so rows count down from the height: with three rows of 55, cell 7
        // is in column 2 of row 1, at 165 - 2 * 55 = 55.
        const Point corner{gap + (at % columns) * (cell.width + gap), height - (at / columns + 1) * cell.height};
        table_->add(cells[index], {.at = corner, .tag = at});
        cells_.emplace_back(cells[index]);
    }
    view_->scrollToTop();
}

void CellGrid::select(int index) {
    selection_.choose(index, [this](int at) { return cell(at); });
}

Node* CellGrid::cell(int index) const {
    return index >= 0 && index < cellCount() ? cells_[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace nimbo
