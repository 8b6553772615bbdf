/*
 * Builds the newest-events page from scene nodes: a paged list of rows on the left and three
 * captioned, scrolling texts on the right. The owner passes a callback that goes down to each
 * list's table, which reports the chosen row's index through it. The owner answers that index by
 * handing the event's texts to showDetail. The three text blocks are made once with the page,
 * while the list and its slider are replaced as a whole by each showEvents call.
 */
#include "rewards/welfare/NewestEventsPanel.h"

#include "engine/controls/ScrollView.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size listPanelSize{128, 244}, detailPanelSize{268, 244};
// Leaves a margin of 3 to the left, above and below, with the rest on the right for the slider:
// the pages end at x 121 and the track stands at 122.
constexpr Size pageSize{listPanelSize.width - 10, listPanelSize.height - 6};
constexpr float rowHeight = 70;
constexpr Size blockSize{250, 76};
// The index is the block, so this order decides which caption picture stands above which of
// showDetail's three texts.
constexpr std::array<int, NewestEventsPanel::detailBlocks> blockCaptions{1640, 1641, 1639};

// The icon sits inside the frame, so without the frame's picture the row has no icon either, but
// still its title. The title's bottom stays 5 above the row's edge, whatever the label's height.
Node* getEventTableCellNode(int16_t eventIcon, const std::string& eventTitle) {
    auto* row = make<Node>();
    row->setSize({listPanelSize.width - 6, rowHeight});
    const float middle = row->width() / 2;
    if (Sprite* frame = row->add(getSprite(npic(1057)), {.at = {middle, rowHeight - 28}, .tag = 0})) {
        addCentered(frame, getSprite(propsPicture(eventIcon)));
    }
    auto* title = row->add(make<TextLabel>(eventTitle, TextStyle{.size = 10}), {.tag = 1});
    title->setPosition({middle, 5 + title->height() / 2});
    if (Sprite* line = row->add(getSprite(npic(1062)), {.at = {middle, 0}, .tag = 2})) {
        line->setScale(0.5f, 1);
    }
    return row;
}

}  // namespace

// The page count must be at least 1, as the thumb's height is divided by it. The events are read
// only while the rows are built, so the list keeps no reference to them.
EventPages::EventPages(const std::vector<WelfareActiveLastestInfo>& events, int pages, std::function<void(int)> choose)
    : pages_(pages) {
    setSize(listPanelSize);
    const int count = static_cast<int>(events.size());
    eventTable_ = make<GameTableView>(
        TableOptions{.notifyForIndex = [choose = std::move(choose)](int, int current) { choose(current); }});
    // The first row starts as the chosen one, to match the first event's texts, which the page's
    // owner shows when the events arrive.
    eventTable_->currentIndex = 0;
    const float contentHeight = static_cast<float>(pages_) * pageSize.height;
    eventTable_->setSize({pageSize.width, contentHeight});
    // Rows stack by their own height, so a page of four reaches a little into the next one.
    for (int index = 0; index < count; ++index) {
        const WelfareActiveLastestInfo& event = events[static_cast<size_t>(index)];
        // Rows are placed from the top down while y grows upwards: with one page the content is
        // 238 high, so the first row's bottom is at 168 and the second's at 98. The tag is the
        // event's index.
        eventTable_->add(getEventTableCellNode(event.eventIcon, event.eventTitle),
                         {.at = {0, contentHeight - static_cast<float>(index + 1) * rowHeight}, .tag = index});
    }
    pager_ = add(make<CTPageScrollView>(pageSize, ScrollDirection::vertical, eventTable_), {.at = {3, 3}, .tag = 0});
    pager_->setPageSize(pageSize);
    pager_->onPageChanged = [this](int page) { newestEventPageCallBack(page); };
    // Pages count from the bottom: the last is the top one, where the first event is.
    pager_->scrollToPage(pages_);
    // The slider comes last because it is drawn over the list's panel and starts at the top page,
    // as the pager now does.
    makeEventsSliderPanel();
}

void EventPages::makeEventsSliderPanel() {
    // The track is 16 shorter than the panel, which leaves 8 free at either end.
    const Size trackSize{1, listPanelSize.height - 16};
    track_ = add(getSkScale9Tile(npic(1236), trackSize), {.tag = 1});
    track_->setPosition({listPanelSize.width - 5 - track_->width(), listPanelSize.height - 8 - track_->height()});
    // The thumb takes one page's share of the track and 2 more: with two pages on a track of 228
    // it is 116 high.
    const float thumbHeight = track_->height() / static_cast<float>(pages_) + 2;
    thumb_ = track_->add(getSkScale9Tile(npic(1237), {3, thumbHeight}), {.tag = 0});
    // Places the thumb for the first time, so its position does not depend on the pager having
    // reported the opening page.
    newestEventPageCallBack(pages_);
    // A single page needs no slider. It is hidden rather than left out, so that track() and
    // thumb() still have nodes to return.
    track_->setVisible(pages_ >= 2);
}

void EventPages::newestEventPageCallBack(int page) {
    // The pager gets its callback before the slider exists, so a page reported during the
    // constructor's scroll finds no nodes here.
    if (!track_ || !thumb_) return;
    const float thumbHeight = thumb_->height();
    // Counts thumb heights down from the track's top. With two pages and a thumb of 116 on 228,
    // page 2 gives 228 - 58 = 170 and page 1 gives 228 - 174 = 54.
    const float centreY = track_->height() - static_cast<float>(2 * (pages_ - page) + 1) * thumbHeight / 2;
    thumb_->setPosition({track_->width() / 2 - thumb_->width() / 2, centreY - thumbHeight / 2});
}

NewestEventsPanel::NewestEventsPanel(Size size, std::function<void(int)> choose) : choose_(std::move(choose)) {
    setSize(size);
    Node& body = *this;
    listPanel_ = body.add(makePanel(Panel::content, listPanelSize),
                          {.at = {4 + listPanelSize.width / 2, size.height / 2}, .tag = 0});
    Node* detailPanel = body.add(makePanel(Panel::content, detailPanelSize),
                                 {.at = {size.width - 4 - detailPanelSize.width / 2, size.height / 2}, .tag = 1});
    const Size plate{detailPanelSize.width - 8, detailPanelSize.height - 8};
    detailPlate_ = detailPanel->add(getSkScale9Tile(npic(1623), plate), {.at = {4, 4}, .tag = 0});
    makeEventDetailPanel();
}

void NewestEventsPanel::showEvents(const std::vector<WelfareActiveLastestInfo>& events, int pages) {
    discard(pages_);
    if (events.empty()) return;
    // The callback is copied into each list, so the panel still has it for the next one.
    pages_ = listPanel_->add(make<EventPages>(events, pages, choose_));
}

void NewestEventsPanel::makeEventDetailPanel() {
    if (!detailPlate_) return;
    const Size plate = detailPlate_->size();
    // The heights add up exactly: 4 at the top, three blocks of 76 and two gaps of 2 make the
    // plate's 236. A change to any of them needs a change to another.
    float top = plate.height - 4;
    for (int block = 0; block < detailBlocks; ++block) {
        Node* node = getDetailMsgNode(blockCaptions[static_cast<size_t>(block)], blockSize, block);
        top -= blockSize.height;
        // Blocks take the even tags and the lines between them the odd ones, so no two children of
        // the plate share a tag.
        detailPlate_->add(node, {.at = {(plate.width - blockSize.width) / 2, top}, .tag = block * 2});
        if (block + 1 < detailBlocks) {
            if (Sprite* line = detailPlate_->add(getSprite(npic(1062)), {.tag = block * 2 + 1})) {
                line->setPosition({plate.width / 2, top - 1});
                // The gap is taken only where a line was drawn; without its picture the blocks
                // below move up by 2.
                top -= 2;
            }
        }
    }
}

// Besides building the block, this stores its text and its view under the block's index, which is
// how showDetail finds them later.
Node* NewestEventsPanel::getDetailMsgNode(int caption, Size size, int block) {
    auto* node = make<Node>();
    node->setSize(size);
    if (Sprite* picture = getSprite(npic(caption))) {
        node->add(picture, {.at = {0, size.height}, .anchor = anchor::topLeft, .tag = 0});
    }
    // White, with an outline that keeps it readable on the pale plate.
    auto* text =
        make<SkLabelExtHTML>("", RichTextStyle{.size = 10, .outline = {76, 33, 13}, .wrap = {size.width - 10, 0}});
    // The view is as wide as the text's wrap width, so long texts grow downwards only. The 24
    // taken from its height leave room for the caption above.
    auto* view = node->add(make<ScrollView>(Size{size.width - 10, size.height - 24}, ScrollDirection::vertical, text),
                           {.at = {5, 2}, .tag = 1});
    view->setTouchPriority(priority::window);
    view->scrollToTop();
    texts_[static_cast<size_t>(block)] = text;
    textViews_[static_cast<size_t>(block)] = view;
    return node;
}

// The texts match the blocks from top to bottom. Only pointers to the strings are gathered, which
// is enough as they are used within this call.
void NewestEventsPanel::showDetail(const std::string& text1, const std::string& text2, const std::string& text3) {
    if (!detailPlate_) return;
    const std::array<const std::string*, detailBlocks> texts{&text1, &text2, &text3};
    for (size_t block = 0; block < texts.size(); ++block) {
        if (!texts_[block]) continue;
        texts_[block]->setString(*texts[block]);
        // A new string can change the text's height, so the view is handed the text again before
        // it scrolls; the new event is then read from its start, not from where the last one was
        // left.
        textViews_[block]->setContainer(texts_[block]);
        textViews_[block]->scrollToTop();
    }
}

}  // namespace nimbo
