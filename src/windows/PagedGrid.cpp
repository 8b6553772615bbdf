/*
 * Lays cells out in fixed pages on a table inside a page scroll view, and translates between its
 * own page numbers, from 0 at the top or left, and the view's. setCells() sizes the content and
 * places every cell; turning or showing a page then only scrolls and updates the indicator. cells_
 * holds a reference to each cell and gives the index that tags, taps and the selection share.
 */
#include "windows/PagedGrid.h"

#include <algorithm>

#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/GameTableView.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

Size pageSizeOf(const PagedGridOptions& options) {
    // Each cell brings a gap and the last gap is taken off again: 4 columns of 55 with gaps of 1
    // give 223.
    return {options.columns * (options.cell.width + options.gap.width) - options.gap.width,
            options.rows * (options.cell.height + options.gap.height) - options.gap.height};
}

}  // namespace

PagedGrid::PagedGrid(PagedGridOptions options) : options_(std::move(options)), selection_(options_.mark) {
    const Size page = pageSizeOf(options_);
    setSize(page);
    table_ = make<GameTableView>(TableOptions{.frame = {{}, page}, .priority = options_.priority});
    table_->notifyForIndex = [this](int, int current) {
        if (options_.onTap && current >= 0) options_.onTap(current);
    };
    view_ = add(make<CTPageScrollView>(
        page, options_.vertical ? ScrollDirection::vertical : ScrollDirection::horizontal, table_, options_.priority));
    view_->setPageSize(page);
    view_->onPageChanged = [this](int) {
        // The callback's own number is ignored, as it is not in the grid's counting; page()
        // converts the view's current page.
        showIndicator(this->page());
        if (options_.onPageChanged) options_.onPageChanged(this->page());
    };
    if (options_.indicator) {
        indicator_ = add(make<ScrollIndicator>(options_.indicator->length), {.at = options_.indicator->at, .z = 1});
    }
    // Gives the table and view the size of one empty page, so it must come after both are made.
    setCells({});
}

int PagedGrid::pageCount() const {
    // Rounds up: with 16 to a page, 17 cells take 2 pages. No cells would give 0, hence the floor
    // of 1.
    return std::max(1, (cellCount() + perPage() - 1) / perPage());
}

int PagedGrid::viewPage(int page) const {
    // In a column of 3 pages, page 0 is the view's 3 and page 2 its 1. page() is the inverse, so
    // the two must change together.
    return options_.vertical ? pageCount() - page : page + 1;
}

int PagedGrid::page() const {
    return options_.vertical ? pageCount() - view_->currentPage() : view_->currentPage() - 1;
}

void PagedGrid::showPage(int page, float seconds) {
    const int shown = std::clamp(page, 0, pageCount() - 1);
    view_->scrollToPage(viewPage(shown), seconds);
    showIndicator(shown);
}

void PagedGrid::showIndicator(int page) {
    const int pages = pageCount();
    // A single page has no way to go, and the test also avoids dividing by 0.
    if (indicator_) indicator_->show(static_cast<float>(pages), pages > 1 ? static_cast<float>(page) / (pages - 1) : 0);
}

void PagedGrid::select(int index) {
    selection_.choose(index, [this](int at) { return cell(at); });
}

Node* PagedGrid::cell(int index) const {
    return index >= 0 && index < cellCount() ? cells_[index].get() : nullptr;
}

void PagedGrid::replaceCell(int index, Node* replacement) {
    Node* old = cell(index);
    if (!old || !replacement) return;
    // The position must be read while the old cell still has its parent.
    const Point corner = old->toWorld({});
    table_->remove(old);
    cells_[index] = replacement;
    table_->add(replacement, {.tag = index});
    placeCorner(replacement, table_->toLocal(corner));
    selection_.replaced(index, *replacement);
}

void PagedGrid::setCells(const std::vector<Node*>& cells) {
    for (const auto& cell : cells_) table_->remove(cell.get());
    cells_.clear();
    selection_.forget();
    for (Node* cell : cells) {
        // Null entries are skipped and the cells after them move up, so an index here can differ
        // from that in the list passed in.
        if (cell) cells_.emplace_back(cell);
    }

    const Size page = size();
    // Counted only now, because pageCount() reads the new cells_.
    const int pages = pageCount();
    const Size content =
        options_.vertical ? Size{page.width, page.height * pages} : Size{page.width * pages, page.height};
    table_->setSize(content);
    view_->setContentSize(content);

    const float stepX = options_.cell.width + options_.gap.width;
    const float stepY = options_.cell.height + options_.gap.height;
    int index = 0;
    for (const auto& cell : cells_) {
        const int onPage = index / perPage();
        const int column = index % options_.columns;
        const int row = index % perPage() / options_.columns;
        // With the default options and 20 cells the content is 446 high. Cell 17 is on page 1,
        // column 1, row 0; its page corner is (0, 0) and the cell goes to (56, 168), its top at
        // the page's 223.
        const Point pageCorner =
            options_.vertical ? Point{0, content.height - page.height * (onPage + 1)} : Point{page.width * onPage, 0};
        table_->add(cell.get(), {.tag = index++});
        placeCorner(cell.get(),
                    pageCorner + Point{column * stepX, page.height - (row + 1) * stepY + options_.gap.height});
    }
    // A new list opens on its first page, which for a column is the scroll view's last.
    view_->scrollToPage(0);
    view_->scrollToPage(viewPage(0));
    showIndicator(0);
}

}  // namespace nimbo
