#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"
#include "windows/Selection.h"

namespace nimbo {

class CTPageScrollView;
class GameTableView;
class ScrollIndicator;

/// Where a paged grid's page indicator stands: its lower left corner from the grid's, and how long it is.
struct PageIndicatorPlace {
    Point at;
    float length = 0;
};

struct PagedGridOptions {
    int columns = 4;
    int rows = 4;
    Size cell{55, 55};
    Size gap{1, 1};  ///< Between cells; a page is as large as its cells and gaps.
    bool vertical = true;
    int priority = priority::window;
    std::function<void(int index)> onTap;
    /// After a finger turned the page, counted from 0 at the top or at the left.
    std::function<void(int page)> onPageChanged;
    /// Of a column of pages, the bar that tells which page is shown; it shows only while there are pages to turn.
    std::optional<PageIndicatorPlace> indicator;
    /// How the chosen cell shows.
    SelectionMark mark = markGoodsCell;
};

/// Pages of equal cells, the first page at the top (or at the left), filled row by row; anchored at its lower left
/// corner. A cell's tag is its index over all pages, and it is placed by its lower left corner. The grid keeps the
/// page indicator in step with the page shown, and the mark on the cell chosen.
class PagedGrid : public Node {
public:
    explicit PagedGrid(PagedGridOptions options);

    /// Replaces the cells; always at least one page. Shows the first page, and none is chosen.
    void setCells(const std::vector<Node*>& cells);
    /// Null past the ends.
    Node* cell(int index) const;
    /// Puts a new cell in the place of one, on the page that is shown; nothing past the ends. The chosen one stays
    /// chosen.
    void replaceCell(int index, Node* cell);
    int cellCount() const { return static_cast<int>(cells_.size()); }
    int perPage() const { return options_.columns * options_.rows; }
    int pageCount() const;
    /// From 0.
    int page() const;
    void showPage(int page, float seconds = 0);

    /// The chosen cell, or -1.
    int selected() const { return selection_.index(); }
    /// Moves the mark to that cell; -1 for none.
    void select(int index);

    GameTableView& table() const { return *table_; }
    CTPageScrollView& view() const { return *view_; }
    /// Null without one.
    ScrollIndicator* indicator() const { return indicator_; }

private:
    /// The page scroll view counts its pages from 1 at the bottom of a column.
    int viewPage(int page) const;
    void showIndicator(int page);

    PagedGridOptions options_;
    CTPageScrollView* view_;
    GameTableView* table_;
    ScrollIndicator* indicator_ = nullptr;
    std::vector<Ref<Node>> cells_;
    Selection selection_;
};

}  // namespace nimbo
