/*
 * Builds the shared look of the daily reward windows: a titled frame with a column of tabs, panels
 * for a tab's content, and a list with column headers. A caller starts with addDailyFrame, puts
 * panels into the content node it returns, and places a DailyList in one of them. Rows come from
 * makeDailyRow, which takes the list's own width and columns so that cells line up by the same
 * shares, and then go to setRows. Text cells are made by makeDailyText or, where a tap leads
 * somewhere, by DailyLink.
 */
#include "rewards/DailyPanels.h"

#include "core/texts/Palette.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/ScrollList.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr float tabsLength = 250;
constexpr float rowHeight = 30;
constexpr float panelMargin = 4;
constexpr int separatorTag = 100;
constexpr TabLook uprightTabs{.normal = 1178, .selected = 1176, .disabled = 1177};

/// The separator is drawn at twice its picture's width.
Node* makeWideDivider() {
    Sprite* line = getSprite(npic(1062));
    if (line) line->setScale(2, 1);
    return line;
}

// With the content 276 high, an upper panel of 128 has its middle at 276 - 4 - 64 = 208 and covers
// 144 to 272. A lower panel of 138 has its middle at 4 + 69 = 73 and covers 4 to 142, which leaves
// 2 points between them. The returned holder lies over the panel picture with the same size, so
// children are placed from the panel's corner.
Node* addContentPanel(Node& content, float height, bool atTop) {
    const Size size{content.width() - 2 * panelMargin, height};
    const float middle = atTop ? content.height() - panelMargin - height / 2 : panelMargin + height / 2;
    content.add(makePanel(Panel::content, size), {.at = {content.width() / 2, middle}});
    auto* holder = content.add(make<Node>(), {.at = {content.width() / 2, middle}, .anchor = anchor::center});
    holder->setSize(size);
    return holder;
}

}  // namespace

DailyFrame addDailyFrame(Window& window, DailyFrameOptions options) {
    DailyFrame daily;
    daily.frame = addWindowFrame(window, {.size = DailyFrame::size,
                                          .inner = DailyFrame::contentSize,
                                          .innerBottom = 7,
                                          .innerShift = 10,
                                          .offset = {0, -10},
                                          .onClose = std::move(options.onClose)});
    WindowFrame& frame = *daily.frame;
    // Without a caption the plain title picture is used.
    Sprite* title = options.titleCaption.empty() ? getSprite(options.title)
                                                 : getCaptionedSprite(options.title, options.titleCaption);
    frame.add(title, {.at = {DailyFrame::size.width / 2, DailyFrame::size.height + 2}, .z = 1000});

    // Centred at 250, 145, the 446 by 276 content covers x 27 to 473 and y 7 to 283, so its bottom
    // agrees with innerBottom above. A change to one needs the other changed too.
    daily.content = frame.add(make<Node>(), {.at = {250, 145}, .anchor = anchor::center, .z = 3, .tag = 3});
    daily.content->setSize(DailyFrame::contentSize);
    daily.tabs = addTabBar(frame, {.captions = std::move(options.tabs),
                                   .look = uprightTabs,
                                   .layout = MenuLayout::column,
                                   .length = tabsLength,
                                   .padding = 0,
                                   .at = Point{2, DailyFrame::size.height - 30},
                                   .selected = options.selected,
                                   .onSelect = std::move(options.onSelect)});
    return daily;
}

Node* addUpperPanel(Node& content, float height) {
    return addContentPanel(content, height, true);
}

Node* addLowerPanel(Node& content, float height) {
    return addContentPanel(content, height, false);
}

DailyList::DailyList(Size panel, std::vector<DailyColumn> columns) : columns_(std::move(columns)) {
    setSize(panel);
    auto* header = add(make<Node>(), {.at = {5, panel.height - 10}, .anchor = anchor::left, .tag = 0});
    header->setSize({DailyFrame::contentSize.width - 20, 20});
    for (size_t column = 0; column < columns_.size(); ++column) {
        const int tag = static_cast<int>(column);
        header->add(getSprite(npic(columns_[column].header)),
                    {.at = {columns_[column].at * header->width(), header->height() / 2}, .z = tag, .tag = tag});
    }
    if (Node* line = makeWideDivider()) {
        // The line's upper edge lies 18 points below the panel's top, whatever the picture's
        // height.
        add(line, {.at = {5, panel.height - 18 - line->height() / 2}, .anchor = anchor::left, .z = 1, .tag = 1});
    }
    // The list reaches from 5 points above the panel's bottom to 20 below its top: 5 to 118 in a
    // panel 138 high.
    list_ = add(make<ScrollList>(ScrollListOptions{.size = {panel.width - 20, panel.height - 25}}),
                {.at = {5, 5}, .z = 2, .tag = 2});
}

void DailyList::setRows(const std::vector<Node*>& rows) {
    list_->setRows(rows);
}

float DailyList::rowWidth() const {
    return list_->width();
}

Node* makeDailyRow(float width, const std::vector<DailyColumn>& columns, const std::vector<Node*>& cells) {
    auto* row = make<Node>();
    row->setSize({width, rowHeight});
    // The shorter of the two vectors ends the row, so surplus cells are not added and surplus
    // columns stay empty.
    for (size_t column = 0; column < cells.size() && column < columns.size(); ++column) {
        Node* cell = cells[column];
        if (!cell) continue;
        // Tags follow the column and not the count of cells added: after a null cell in column 0,
        // the cell of column 1 still has tag 2. The divider's tag, 100, stays clear of them for
        // rows of fewer than 100 columns.
        const int tag = static_cast<int>(column) + 1;
        row->add(cell, {.z = tag, .tag = tag});
        const Point middle{columns[column].at * width, rowHeight / 2};
        // A button is placed by its centre whatever its anchor.
        if (cell->anchor() == anchor::center || dynamic_cast<SkButton*>(cell)) {
            cell->setPosition(middle);
        } else {
            // Other cells are placed by their corner, half their size back from the middle: a cell
            // of 80 by 16 in a column at 0.25 of a 400 wide row has its middle at 100, 15 and its
            // corner at 60, 7.
            placeCorner(cell, middle - cell->size().center());
        }
    }
    row->add(makeWideDivider(), {.at = {width / 2, 0}, .z = separatorTag, .tag = separatorTag});
    return row;
}

// The label is first made without a wrap, to measure it. A text that fits keeps its natural width,
// which lets makeDailyRow centre it.
SkLabelExtHTML* makeDailyText(std::string_view markup, float width, int touchPriority) {
    auto* label =
        make<SkLabelExtHTML>(markup, RichTextStyle{.size = 12, .color = palette::darkBrown, .priority = touchPriority});
    // Centred words that never run past the row: a longer text wraps within it.
    if (label->width() > width) {
        label->setStyle(RichTextStyle{.size = 12,
                                      .color = palette::darkBrown,
                                      .wrap = {width, 0},
                                      .align = Align::center,
                                      .priority = touchPriority});
        // The words are set again so that they follow the style that now wraps them.
        label->setString(markup);
    }
    return label;
}

DailyLink::DailyLink(std::string_view markup, std::function<void()> onFollow)
    : SkLabelExtHTML(markup, RichTextStyle{.size = 12, .color = palette::darkBrown, .priority = priority::window}),
      onFollow_(std::move(onFollow)) {
    // The link is its own delegate, so the listener lives exactly as long as the label.
    setDelegate(this);
}

// A tap on words that are not underlined does nothing, nor does a link made with an empty
// function.
void DailyLink::skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) {
    if (run.underline && onFollow_) onFollow_();
}

}  // namespace nimbo
