#include "windows/ServerPagedList.h"

#include <algorithm>

#include "core/texts/CommonTexts.h"
#include "core/texts/Fill.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr float pageLineHeight = 16;
constexpr float pageLineSize = 10;
/// How far past an end the rows are pulled to turn the page, as a share of their height.
constexpr float pullShare = 0.25f;

}  // namespace

bool ServerPages::want(int page) {
    if (page < 0 || page >= pageCount_) return false;
    wanted_ = page;
    ++unanswered_;
    return true;
}

void ServerPages::restart() {
    shown_ = 0;
    pageCount_ = 1;
    want(0);
}

bool ServerPages::accept(int pageCount, int page) {
    unanswered_ = std::max(unanswered_ - 1, 0);
    if (page != wanted_ && unanswered_ > 0) return false;
    unanswered_ = 0;
    // A list without rows still has its one page.
    pageCount_ = std::max(pageCount, 1);
    shown_ = std::clamp(page, 0, pageCount_ - 1);
    wanted_ = shown_;
    return true;
}

ServerPagedList::ServerPagedList(ServerPagedListOptions options) : options_(std::move(options)) {
    setSize({options_.size.width, options_.size.height + pageLineHeight});
    table_ = add(make<SoTableView>(options_.size, ScrollDirection::vertical, options_.priority),
                 {.at = {0, pageLineHeight}});
    table_->table().setTopDown(true);
    table_->reBoundOffset = {0, options_.size.height * pullShare};
    table_->onPrevious = [this] { previous(); };
    table_->onNext = [this] { next(); };
    table_->onSelect = [this](Node&, int index) {
        if (options_.onTap && index < rowCount_) options_.onTap(index);
    };
    pageLine_ = add(getLabelExt("", pageLineSize), {.at = {width() / 2, pageLineHeight / 2}});
    setRows({});
}

void ServerPagedList::askFirst() {
    pages_.restart();
    showPageLine();
    if (options_.onAsk) options_.onAsk(pages_.wanted());
}

void ServerPagedList::previous() {
    ask(pages_.wanted() - 1);
}

void ServerPagedList::next() {
    ask(pages_.wanted() + 1);
}

void ServerPagedList::ask(int page) {
    if (pages_.want(page) && options_.onAsk) options_.onAsk(page);
}

Node* ServerPagedList::row(int index) const {
    return index < rowCount_ ? table_->item(index) : nullptr;
}

void ServerPagedList::setRows(const std::vector<Node*>& rows) {
    table_->clearItems();
    rowCount_ = 0;
    float height = 0;
    for (Node* row : rows) {
        if (!row) continue;
        table_->addItem(row);
        ++rowCount_;
        height += sizeOf(row).height;
    }
    // A short page is filled out to the view, which a list has to fill before it can be pulled past an end.
    if (height < options_.size.height) {
        auto* filler = make<Node>();
        filler->setSize({options_.size.width, options_.size.height - height});
        table_->addItem(filler);
    }
    table_->reload();
    table_->table().scrollToTop();
    showPageLine();
}

void ServerPagedList::showPageLine() {
    pageLine_->setString(text::fill(text::pageOfPages, pages_.page() + 1, pages_.pageCount()));
}

}  // namespace nimbo
