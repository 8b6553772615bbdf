#pragma once

#include <map>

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
    bool horizontal() const { return direction() == ScrollDirection::horizontal; }
    int itemCount() const { return static_cast<int>(edges_.size()) - 1; }
    /// Slots count from the left or the bottom. The map is its own inverse.
    int slotOf(int index) const { return flipped_ ? itemCount() - 1 - index : index; }
    int itemAt(Point world) const;
    void refresh();
    void showCell(int index);
    void retireCell(int index);

    Source source_;
    std::vector<float> edges_{0};  ///< Where each slot begins, and where the last one ends.
    std::vector<Size> sizes_;      ///< By slot.
    std::map<int, Ref<TableCell>> cells_;
    std::vector<Ref<TableCell>> spares_;
    int pressed_ = -1;
    unsigned refreshes_ = 0;
    bool flipped_ = false;
    bool topDown_ = false;
};

}  // namespace nimbo
