#pragma once

#include <functional>

#include "engine/controls/ScrollView.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// A scroll view that comes to rest on whole pages. Pages count from 1, from the left or *from the bottom*: the top of
/// a column is its last page. `ScrollList` hides that.
class CTPageScrollView : public ScrollView {
public:
    /// A page is as large as the view until `setPageSize`.
    CTPageScrollView(Size viewSize, ScrollDirection direction, Node* container = nullptr,
                     int touchPriority = priority::window);

    /// With a length of 0 it scrolls freely.
    void setPageSize(Size size) { pageSize_ = size; }
    /// Whole pages only.
    int getPages() const;
    int currentPage() const { return currentPage_; }
    /// Does not call `onPageChanged`, and does nothing for the current page.
    void scrollToPage(int page, float seconds = 0);

    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// When a finger leaves the view on another page.
    std::function<void(int page)> onPageChanged;
    float speed = 800;  ///< Of snapping, in points a second.

private:
    float along(Point point) const;
    float pageLength() const { return along(pageSize_.at(anchor::topRight)); }
    /// Held between the first and the last page.
    Point offsetFor(float offsetAlong) const;
    void snap();

    Size pageSize_;
    int currentPage_ = 1;
};

}  // namespace nimbo
