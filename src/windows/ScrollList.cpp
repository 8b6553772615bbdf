/*
 * Stacks rows in a vertical scrolling list and draws the thin bar that shows how far it is
 * scrolled. The list holds its rows in rows_ and hangs them in the table, which is the scroll
 * view's container. A change of rows ends in layOut, which works out the places again and goes
 * back to the top. Scrolling comes in through the view's onScroll, which moves the indicator
 * before it calls the owner's callback.
 */
#include "windows/ScrollList.h"

#include <algorithm>

#include "widgets/Pictures.h"
#include "widgets/lists/GameTableView.h"

namespace nimbo {
namespace {

constexpr float trackInset = 15;
constexpr float thumbWidth = 3;

}  // namespace

void placeCorner(Node* node, Point corner) {
    if (!node) return;
    // Moves the node by the distance from its present lower left corner to the wanted one, so the
    // anchor does not enter into it.
    const Rect bounds = node->bounds();
    node->setPosition(node->position() + (corner - bounds.origin));
}

ScrollIndicator::ScrollIndicator(float length) {
    const float trackLength = std::max(length - trackInset, 1.f);
    setSize({thumbWidth, trackLength});
    track_ = add(getSkScale9Tile(npic(1236), {1, trackLength}), {.at = {1, 0}});
    thumb_ = add(getSkScale9Tile(npic(1237), {thumbWidth, trackLength}), {.z = 1});
    show(1, 0);
}

void ScrollIndicator::show(float pages, float ratio) {
    setVisible(pages > 1);
    if (pages <= 1 || !thumb_) return;
    // For a list 100 high the track is 85: two pages give a thumb of 44.5 and a travel of 40.5.
    // Heights count upwards, so ratio 0 puts the thumb at 40.5 and ratio 1 at 0.
    const float thumbLength = height() / pages + 2;
    thumb_->setScale(1, thumbLength / std::max(thumb_->height(), 1.f));
    const float travel = height() - thumbLength;
    thumb_->setPosition({0, travel * (1 - std::clamp(ratio, 0.f, 1.f))});
}

void ScrollIndicator::follow(const ScrollView& view) {
    const float content = view.contentSize().height;
    const float shown = view.height();
    // Leaving here when the content fits also keeps the divisions below from dividing by zero.
    // Otherwise, with a view of 100, content of 300 and an offset of -50, fromTop is 150, which
    // gives 3 pages and a ratio of 0.75.
    if (content <= shown || shown <= 0) return show(1, 0);
    // The offset runs from (view - content) at the top to 0 at the bottom.
    const float fromTop = view.offset().y - (shown - content);
    show(content / shown, fromTop / (content - shown));
}

ScrollList::ScrollList(ScrollListOptions options) : options_(std::move(options)), selection_(options_.mark) {
    setSize(options_.size);
    view_ = add(make<ScrollView>(options_.size, ScrollDirection::vertical));
    view_->setTouchPriority(options_.priority);
    table_ = make<GameTableView>(TableOptions{.frame = {{}, options_.size}, .priority = options_.priority});
    table_->notifyForIndex = [this](int, int current) {
        if (options_.onTap && current >= 0) options_.onTap(current);
    };
    view_->setContainer(table_);
    if (options_.indicator) {
        indicator_ = add(make<ScrollIndicator>(options_.size.height),
                         {.at = {options_.size.width - options_.indicatorInset, trackInset / 3}, .z = 1});
    }
    view_->onScroll = [this] {
        if (indicator_) indicator_->follow(*view_);
        if (options_.onScroll) options_.onScroll();
    };
    layOut();
}

void ScrollList::setRows(const std::vector<Node*>& rows) {
    // The rows leave the table while rows_ still holds them, so the pointers stay good until the
    // clear. Null entries are skipped below, and the indices count just the rows that are kept.
    for (const auto& row : rows_) table_->remove(row.get());
    rows_.clear();
    selection_.forget();
    for (Node* row : rows) {
        if (row) rows_.emplace_back(row);
    }
    layOut();
}

void ScrollList::addRow(Node* row) {
    if (!row) return;
    rows_.emplace_back(row);
    // Lays out the whole list again, so adding a row also scrolls to the top; the chosen index
    // still fits, since the new row comes last.
    layOut();
}

Node* ScrollList::row(int index) const {
    return index >= 0 && index < rowCount() ? rows_[index].get() : nullptr;
}

void ScrollList::select(int index) {
    selection_.choose(index, [this](int at) { return row(at); });
}

void ScrollList::layOut() {
    const int columns = std::max(options_.columns, 1);
    // Rounds up to whole lines: 5 rows in 2 columns take 3. A line is as high as its highest row.
    std::vector<float> lineHeights((rows_.size() + columns - 1) / columns, 0.f);
    for (size_t index = 0; index < rows_.size(); ++index) {
        float& line = lineHeights[index / columns];
        line = std::max(line, rows_[index]->bounds().size.height);
    }
    float total = 0;
    for (const float line : lineHeights) total += line + options_.gap;
    total = std::max(total - options_.gap, 0.f);
    // Content at least as high as the view makes a short list hang from the top, because the rows
    // are placed downwards from contentHeight.
    const float contentHeight = std::max(total, options_.size.height);
    table_->setSize({options_.size.width, contentHeight});

    float top = contentHeight;
    for (size_t index = 0; index < rows_.size(); ++index) {
        Node* row = rows_[index].get();
        if (row->parent() != table_) table_->add(row);
        row->setTag(static_cast<int>(index));
        const Size size = row->bounds().size;
        const int column = static_cast<int>(index) % columns;
        // The spare width is shared out before, between and after the columns: 3 rows of 100 in a
        // width of 320 leave gaps of 5 and start at 5, 110 and 215.
        const float gap = columns > 1 ? (options_.size.width - columns * size.width) / (columns + 1) : 0;
        placeCorner(row, {gap + column * (size.width + gap), top - size.height});
        if (column == columns - 1 || index + 1 == rows_.size()) top -= lineHeights[index / columns] + options_.gap;
    }
    scrollToTop();
}

void ScrollList::scrollToTop() {
    view_->scrollToTop();
    if (indicator_) indicator_->follow(*view_);
}

}  // namespace nimbo
