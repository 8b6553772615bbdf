/*
 * Shows one page of a list at a time and turns pages when the rows are pulled past an end. A turn
 * runs through ask, where ServerPages checks the page and notes it as wanted before onAsk is
 * called; the rows stay as they are until a reply passes accept. setRows then rebuilds the table,
 * the mark, the indicator and the page line. askFirst does not consult mayAsk, and redraws the
 * page line before it asks.
 */
#include "windows/ServerPagedList.h"

#include <algorithm>

#include "core/texts/CommonTexts.h"
#include "core/texts/Fill.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/text/Labels.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr float pageLineHeight = 16;
constexpr float pageLineSize = 10;
/// How far past an end the rows are pulled to turn the page, as a share of their height.
constexpr float pullShare = 0.25f;
/// Between the page line and a hint beside it.
constexpr float hintGap = 20;
/// The indicator's track is shorter than the rows by three times this; it sits this far above their bottom.
constexpr float indicatorInset = 5;
constexpr float indicatorMargin = 6;

}  // namespace

bool ServerPages::want(int page) {
    if (page < 0 || page >= pageCount_) return false;
    wanted_ = page;
    ++unanswered_;
    return true;
}

void ServerPages::restart() {
    // The count of unanswered requests is kept, so replies still due from before the restart are
    // counted down by accept. The page count has to be at least 1 before want(0), which would
    // refuse the page otherwise.
    shown_ = 0;
    pageCount_ = 1;
    want(0);
}

bool ServerPages::accept(int pageCount, int page) {
    unanswered_ = std::max(unanswered_ - 1, 0);
    // Example: two quick turns from page 0 want page 1, then page 2, with 2 requests unanswered.
    // The reply with page 1 leaves 1 unanswered and is dropped; the one with page 2 is shown. Once
    // no other reply is due, a page other than the one wanted is taken too, so the list cannot
    // wait for ever on a page the server did not send.
    if (page != wanted_ && unanswered_ > 0) return false;
    unanswered_ = 0;
    // A list without rows still has its one page.
    pageCount_ = std::max(pageCount, 1);
    shown_ = std::clamp(page, 0, pageCount_ - 1);
    wanted_ = shown_;
    return true;
}

ServerPagedList::ServerPagedList(ServerPagedListOptions options)
    : options_(std::move(options)), selection_(options_.mark) {
    setSize({options_.size.width, options_.size.height + pageLineHeight});
    table_ = add(make<SoTableView>(options_.size, options_.direction, options_.priority), {.at = {0, pageLineHeight}});
    if (across()) {
        table_->reBoundOffset = {options_.size.width * pullShare, 0};
    } else {
        table_->table().setTopDown(true);
        table_->reBoundOffset = {0, options_.size.height * pullShare};
    }
    table_->onPrevious = [this] { previous(); };
    table_->onNext = [this] { next(); };
    table_->onSelect = [this](Node&, int index) {
        // The filler that setRows puts after a short page is an item as well, with the index
        // rowCount_; a tap on it is ignored.
        if (index >= rowCount_) return;
        select(index);
        if (options_.onTap) options_.onTap(index);
    };
    if (!across()) {
        indicator_ = add(make<ScrollIndicator>(options_.size.height),
                         {.at = {options_.size.width - indicatorMargin, pageLineHeight + indicatorInset}, .z = 1});
        table_->onScroll = [this] { indicator_->follow(table_->table()); };
    }
    pageLine_ = add(getLabelExt("", pageLineSize), {.at = {width() / 2, pageLineHeight / 2}});
    const auto hint = [this](const std::string& words) {
        return words.empty() ? nullptr : add(getLabelExt(words, pageLineSize), {.at = {0, pageLineHeight / 2}});
    };
    previousHint_ = hint(options_.previousHint);
    nextHint_ = hint(options_.nextHint);
    // Draws the empty list, filler and page line included, so it has to come after the labels and
    // the indicator are made.
    setRows({});
}

bool ServerPagedList::across() const {
    return options_.direction == ScrollDirection::horizontal;
}

void ServerPagedList::askFirst() {
    pages_.restart();
    showPageLine();
    if (options_.onAsk) options_.onAsk(pages_.wanted());
}

void ServerPagedList::previous() {
    // Counts from the page wanted and not the one shown, so two pulls before a reply go back two
    // pages. From page 0 this asks for -1, which want refuses.
    ask(pages_.wanted() - 1);
}

void ServerPagedList::next() {
    ask(pages_.wanted() + 1);
}

void ServerPagedList::askAgain() {
    // The page shown becomes the wanted one again, which gives up a turn still under way: its
    // reply is dropped while this one is due.
    ask(pages_.page());
}

void ServerPagedList::ask(int page) {
    // Tested before want, so that a refused request is not counted as unanswered.
    if (options_.mayAsk && !options_.mayAsk()) return;
    if (pages_.want(page) && options_.onAsk) options_.onAsk(page);
}

Node* ServerPagedList::row(int index) const {
    return index >= 0 && index < rowCount_ ? table_->item(index) : nullptr;
}

void ServerPagedList::select(int index) {
    if (options_.mark) selection_.choose(index, [this](int at) { return row(at); });
}

void ServerPagedList::setRows(const std::vector<Node*>& rows) {
    table_->clearItems();
    rowCount_ = 0;
    // Without this, an old choice of row 0 would make select(0) below return early and leave the
    // new first row unmarked.
    selection_.forget();
    float length = 0;
    for (Node* row : rows) {
        if (!row) continue;
        table_->addItem(row);
        ++rowCount_;
        length += across() ? sizeOf(row).width : sizeOf(row).height;
    }
    // A short page is filled out to the view, which a list has to fill before it can be pulled past an end.
    const float view = across() ? options_.size.width : options_.size.height;
    if (length < view) {
        auto* filler = make<Node>();
        filler->setSize(across() ? Size{view - length, options_.size.height}
                                 : Size{options_.size.width, view - length});
        table_->addItem(filler);
    }
    table_->reload();
    table_->table().scrollToTop();
    if (indicator_) indicator_->follow(table_->table());
    select(0);
    showPageLine();
}

void ServerPagedList::showPageLine() {
    const bool waiting = !answered_ && !options_.waitingLine.empty();
    pageLine_->setString(waiting ? options_.waitingLine
                                 : text::fill(text::pageOfPages, pages_.page() + 1, pages_.pageCount()));
    const float middle = width() / 2, half = pageLine_->width() / 2;
    if (previousHint_) {
        previousHint_->setPosition({middle - half - hintGap - previousHint_->width() / 2, pageLineHeight / 2});
        previousHint_->setVisible(pages_.page() > 0);
    }
    if (nextHint_) {
        nextHint_->setPosition({middle + half + hintGap + nextHint_->width() / 2, pageLineHeight / 2});
        nextHint_->setVisible(pages_.page() + 1 < pages_.pageCount());
    }
}

}  // namespace nimbo
