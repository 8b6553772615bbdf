#pragma once

#include <functional>
#include <vector>

#include "engine/controls/TableView.h"
#include "engine/scene/Layer.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// A scrolling list of ready-made rows, of which only those in view are on stage; it can be pulled past an end to ask
/// for more. Item 0 is at the left, or at the bottom unless `table().setTopDown(true)`. A row keeps its own position
/// in its cell.
class SoTableView : public ColorLayer {
public:
    explicit SoTableView(Size size, ScrollDirection direction = ScrollDirection::vertical,
                         int touchPriority = priority::window);

    /// These two show with the next `reload`.
    void addItem(Node* row);
    void clearItems() { items_.clear(); }
    const std::vector<Ref<Node>>& items() const { return items_; }
    /// Null past the ends.
    Node* item(int index) const;
    /// Measures the rows anew. The view stays as far from the top or left as it was, so a new list shows its start.
    void reload();

    TableView& table() const { return *table_; }
    void setTouchEnabled(bool enabled) { table_->setTouchEnabled(enabled); }
    void setTouchPriority(int priority) { table_->setTouchPriority(priority); }

    /// How many views the content takes.
    int calAllPage() const;
    /// Page 1 is the top, or the right end.
    void turnToPage(int page);

    std::function<void(Node& row, int index)> onSelect;
    std::function<void()> onScroll;
    /// The top or left edge, and the bottom or right edge, was pulled in by `reBoundOffset` and let go.
    std::function<void()> onPrevious;
    std::function<void()> onNext;
    /// x counts for a row and y for a column; 0 turns pulling off.
    Point reBoundOffset;

private:
    enum class Pull { none, first, last };

    bool horizontal() const { return table_->direction() == ScrollDirection::horizontal; }
    float along(Point point) const { return horizontal() ? point.x : point.y; }
    Point offsetAlong(float offset) const { return horizontal() ? Point{offset, 0} : Point{0, offset}; }
    void fillCell(TableCell& cell, int index) const;
    void springBackWithOffset(Point offset);

    std::vector<Ref<Node>> items_;
    TableView* table_ = nullptr;
    Pull pull_ = Pull::none;
};

}  // namespace nimbo
