/*
 * Computes where the columns of a row have their middles and places cells there. A ColumnRow holds
 * either a column count or a list of shares, and middle uses the shares whenever there are some.
 * It keeps no row, so positions follow the size of the row passed in.
 */
#include "windows/ColumnRow.h"

#include <algorithm>

namespace nimbo {

ColumnRow ColumnRow::even(int columns, Size used) {
    ColumnRow row;
    // At least one column, as middle divides by the count.
    row.columns_ = std::max(columns, 1);
    row.used_ = used;
    return row;
}

ColumnRow ColumnRow::at(std::vector<float> shares) {
    ColumnRow row;
    row.shares_ = std::move(shares);
    return row;
}

Point ColumnRow::middle(const Node& row, int column) const {
    if (!shares_.empty()) {
        // A column out of range takes the nearest share: -1 the first, one past the end the last.
        const float share = shares_[static_cast<size_t>(std::clamp(column, 0, static_cast<int>(shares_.size()) - 1))];
        return {row.width() * share, row.height() / 2};
    }
    const float width = used_.width > 0 ? used_.width : row.width();
    const float height = used_.height > 0 ? used_.height : row.height();
    // Three columns over 300 have their middles at 50, 150 and 250. The column is not clamped
    // here.
    return {width / (2.f * static_cast<float>(columns_)) * static_cast<float>(2 * column + 1), height / 2};
}

void ColumnRow::fill(Node& row, const std::vector<Node*>& cells, const ColumnCells& put) const {
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
        this->put(row, column, cells[static_cast<size_t>(column)], put);
    }
}

// The tag follows the column, not the number of cells put: with a first tag of 10, column 2 gets
// 12 even if column 1 is empty.
void ColumnRow::put(Node& row, int column, Node* cell, const ColumnCells& put) const {
    if (!cell) return;
    row.add(cell, {.at = middle(row, column),
                   .anchor = put.anchor ? Placement::OptionalPoint(*put.anchor) : Placement::OptionalPoint(),
                   .z = put.z,
                   .tag = put.firstTag ? std::optional(*put.firstTag + column) : std::nullopt});
}

}  // namespace nimbo
