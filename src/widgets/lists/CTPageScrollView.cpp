/*
 * Brings a scroll view to rest on whole pages. Offsets run from 0 at page 1 down to negative
 * values, so page n lies at (1 - n) * pageLength(). Both scrollToPage and snap pass their goal
 * through offsetFor, which clamps it to the range of the content.
 */
#include "widgets/lists/CTPageScrollView.h"

#include <algorithm>

#include "widgets/Notify.h"

namespace nimbo {
namespace {

/// Of a page: what rounding may take from a length that is meant to be whole pages.
constexpr float tolerance = 0.001f;

}  // namespace

CTPageScrollView::CTPageScrollView(Size viewSize, ScrollDirection direction, Node* container, int touchPriority)
    : ScrollView(viewSize, direction, container), pageSize_(viewSize) {
    setTouchPriority(touchPriority);
}

float CTPageScrollView::along(Point point) const {
    switch (direction()) {
        case ScrollDirection::horizontal: return point.x;
        case ScrollDirection::vertical: return point.y;
        default: return 0;
    }
}

int CTPageScrollView::getPages() const {
    if (pageLength() <= 0) return 1;
    // The tolerance saves a page that rounding has shortened: 899.99 / 300 is 2.99997 and still
    // counts as 3.
    return static_cast<int>(along(contentSize().at(anchor::topRight)) / pageLength() + tolerance);
}

Point CTPageScrollView::offsetFor(float offsetAlong) const {
    const float lastPage = pageLength() - along(contentSize().at(anchor::topRight));
    const float lowest = std::max(along(minOffset()), std::min(lastPage, 0.f));
    if (direction() == ScrollDirection::horizontal) return {std::min(std::max(offsetAlong, lowest), 0.f), 0};
    return {0, std::max(std::min(offsetAlong, 0.f), lowest)};
}

void CTPageScrollView::scrollToPage(int page, float seconds) {
    if (std::exchange(currentPage_, page) == page || pageLength() <= 0) return;
    const Point target = offsetFor(static_cast<float>(1 - page) * pageLength());
    if (seconds > 0) return glideTo(target, seconds);
    setOffset(target);
}

void CTPageScrollView::touchEnded(const Touch& touch) {
    // The base class handles the release first, because snap does nothing while dragging() holds.
    ScrollView::touchEnded(touch);
    snap();
}

void CTPageScrollView::touchCancelled(const Touch& touch) {
    ScrollView::touchCancelled(touch);
    snap();
}

// With pages of 300, an offset of -450 gives ceil(1.5 - 0.5) = 1 and goes to -300, while -451 goes
// to -600. The page number comes from that target rather than from the present offset: 600 / 300 +
// 1 = 3.
void CTPageScrollView::snap() {
    const float length = pageLength();
    if (length <= 0 || dragging()) return;

    // Exactly half a page is not yet the next one.
    const Point target = offsetFor(-std::ceil(-along(offset()) / length - 0.5f) * length);
    glideTo(target, speed > 0 ? (target - offset()).length() / speed : 0);

    const int page = static_cast<int>(std::max(0.f, -along(target)) / length + tolerance) + 1;
    if (std::exchange(currentPage_, page) != page) notify(onPageChanged, page);
}

}  // namespace nimbo
