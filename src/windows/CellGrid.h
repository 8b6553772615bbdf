#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class GameTableView;
class ScrollView;

struct CellGridOptions {
    float width = 300;
    float viewHeight = 110;  ///< Rows past it scroll.
    int columns = 5;
    int priority = priority::window;
    std::function<void(int previous, int current)> onTap;
};

/// Goods cells in rows, the first row at the top, spread evenly across the width; a cell's tag is its index. Anchored
/// at its lower left corner. A cell scrolled out of view takes no tap.
class CellGrid : public Node {
public:
    explicit CellGrid(CellGridOptions options);

    /// Replaces the cells and shows the top row.
    void setCells(const std::vector<Node*>& cells);
    /// Null past the ends.
    Node* cell(int index) const;
    int cellCount() const { return static_cast<int>(cells_.size()); }
    GameTableView& table() const { return *table_; }
    ScrollView& view() const { return *view_; }

private:
    CellGridOptions options_;
    ScrollView* view_ = nullptr;
    GameTableView* table_ = nullptr;
    std::vector<Ref<Node>> cells_;
};

}  // namespace nimbo
