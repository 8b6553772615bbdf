#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

/// How the cells of a row of text in columns are put: their anchor where it is not their own, their z, and the tag of
/// the first, the others counting up from it.
struct ColumnCells {
    std::optional<Point> anchor;
    std::optional<int> z;
    std::optional<int> firstTag;
};

/// Where the columns of a row lie: each cell stands on its column's middle, halfway up the row. The same columns serve
/// the bar of captions over a list and each of its rows.
class ColumnRow {
public:
    /// Columns of equal width over the row, or over the part of it that `used` names from its lower left corner (a
    /// side left at 0 is the row's own).
    static ColumnRow even(int columns, Size used = {});
    /// Columns whose middles lie at these shares of the row's width.
    static ColumnRow at(std::vector<float> shares);

    /// Where the middle of that column lies on the row.
    Point middle(const Node& row, int column) const;
    /// Puts the cells on the row, the first in the first column; a null cell leaves its column empty.
    void fill(Node& row, const std::vector<Node*>& cells, const ColumnCells& put = {}) const;
    /// Puts one cell in one column.
    void put(Node& row, int column, Node* cell, const ColumnCells& put = {}) const;

private:
    int columns_ = 0;
    Size used_;
    std::vector<float> shares_;
};

}  // namespace nimbo
