#pragma once

#include <functional>
#include <vector>

#include "engine/controls/ScrollView.h"
#include "widgets/TouchPriority.h"
#include "windows/Selection.h"

namespace nimbo {

class GameTableView;

/// The thin bar at the right edge of a list that tells how far it is scrolled; anchored at its lower left corner.
/// It shows only while the content is taller than the view.
class ScrollIndicator : public Node {
public:
    explicit ScrollIndicator(float length);

    /// How many views the content fills, and how far it is scrolled: 0 at the top, 1 at the bottom.
    void show(float pages, float ratio);
    /// Reads both from the view.
    void follow(const ScrollView& view);
    Node* thumb() const { return thumb_; }

private:
    Node* track_ = nullptr;
    Node* thumb_ = nullptr;
};

struct ScrollListOptions {
    Size size;
    float gap = 0;  ///< Between rows.
    /// Rows side by side in a line, filled left to right and top to bottom, spread evenly across the width.
    int columns = 1;
    int priority = priority::window;
    bool indicator = true;
    /// From the list's right edge in to the indicator; one of 0 or less stands it beside rows as wide as the list.
    float indicatorInset = 6;
    /// A tap on a row, by its index.
    std::function<void(int row)> onTap;
    /// How the chosen row shows.
    SelectionMark mark = markGoodsCell;
    /// Each step of the rows' scrolling, for what stands beside a row.
    std::function<void()> onScroll;
};

/// A column of ready-made rows, the first at the top, that scrolls when they do not fit; anchored at its lower left
/// corner. With more columns, each line holds that many rows. Each row is tagged with its index. The list keeps the
/// mark on the row chosen.
class ScrollList : public Node {
public:
    explicit ScrollList(ScrollListOptions options);

    /// Replaces the rows and shows the top; none is chosen.
    void setRows(const std::vector<Node*>& rows);
    void addRow(Node* row);
    void clear() { setRows({}); }
    /// Null past the ends.
    Node* row(int index) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// The chosen row, or -1.
    int selected() const { return selection_.index(); }
    /// Moves the mark to that row; -1 for none.
    void select(int index);

    ScrollView& view() const { return *view_; }
    GameTableView& table() const { return *table_; }
    ScrollIndicator* indicator() const { return indicator_; }
    void scrollToTop();

private:
    void layOut();

    ScrollListOptions options_;
    ScrollView* view_;
    GameTableView* table_;
    ScrollIndicator* indicator_ = nullptr;
    std::vector<Ref<Node>> rows_;
    Selection selection_;
};

/// Puts a node's lower left corner at that point, whatever its anchor.
void placeCorner(Node* node, Point corner);

}  // namespace nimbo
