#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"
#include "windows/Selection.h"

namespace nimbo {

class GameTableView;
class ScrollView;

struct CellGridOptions {
    float width = 300;
    float viewHeight = 110;  ///< Rows past it scroll.
    int columns = 5;
    /// Of every cell; goods cells by default.
    Size cell{55, 55};
    int priority = priority::window;
    std::function<void(int cell)> onTap;
    /// How the chosen cell shows.
    SelectionMark mark = markGoodsCell;
};

/// Cells in rows, goods cells unless told otherwise, the first row at the top, spread evenly across the width; a cell's
/// tag is its index. Anchored at its lower left corner. A cell scrolled out of view takes no tap. The grid keeps the
/// mark on the cell chosen.
class CellGrid : public Node {
public:
    explicit CellGrid(CellGridOptions options);

    /// Replaces the cells and shows the top row; none is chosen.
    void setCells(const std::vector<Node*>& cells);
    /// Null past the ends.
    Node* cell(int index) const;
    int cellCount() const { return static_cast<int>(cells_.size()); }
    /// The chosen cell, or -1.
    int selected() const { return selection_.index(); }
    /// Moves the mark to that cell; -1 for none.
    void select(int index);
    GameTableView& table() const { return *table_; }
    ScrollView& view() const { return *view_; }

private:
    CellGridOptions options_;
    ScrollView* view_ = nullptr;
    GameTableView* table_ = nullptr;
    std::vector<Ref<Node>> cells_;
    Selection selection_;
};

}  // namespace nimbo
