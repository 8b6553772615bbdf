#pragma once

#include "engine/controls/ScrollView.h"

namespace nimbo {

/// Holds one item's nodes, placed from its lower left corner.
class TableCell : public Node {
public:
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

/// A scrolling row or column that keeps cells only for the items in view. Item 0 is at the left, or at the bottom.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> count;
        std::function<Size(int index)> cellSize;
        /// The cell may be a reused one that still holds another item's children.
        std::function<void(TableCell& cell, int index)> fill;
        /// For a tap, not a drag.
        std::function<void(TableCell& cell)> tapped;
    };

    /// Shows nothing until `reload`.
    TableView(Size viewSize, ScrollDirection direction, Source source);

    /// Asks for everything again and keeps the offset.
    void reload();
    void reloadCell(int index);
    /// Null when that item is out of view.
    TableCell* cellAt(int index) const;
    /// Puts item 0 at the top of a vertical table; it counts from the next `reload`.
    void setTopDown(bool topDown) { topDown_ = topDown; }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void scrolled() override;

private:
    Source source_;
    bool topDown_ = false;
};

}  // namespace nimbo
