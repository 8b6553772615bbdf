#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/wire/BuffPacket.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"
#include "windows/Selection.h"

namespace nimbo {

class ScrollIndicator;
class SkLabelExtShadow;
class SoTableView;

/// One page of a list that the server sends a page at a time, as its replies open: how many pages there are, which
/// one this is, and its rows.
template <class Row>
struct ServerPage {
    int pageCount = 0;
    int page = 0;  ///< From 0.
    std::vector<Row> rows;

    static ServerPage read(BuffPacket& packet) {
        ServerPage taken;
        taken.pageCount = packet.ReadUInt8();
        taken.page = packet.ReadUInt8();
        taken.rows = readList(packet, packet.ReadUInt8(), &Row::read);
        return taken;
    }
};

/// Which page of such a list is shown and which is wanted. Only pages that exist are asked for, and a reply that
/// answers an earlier request, while the page last asked for is still to come, is dropped.
class ServerPages {
public:
    int page() const { return shown_; }
    int pageCount() const { return pageCount_; }
    /// The page asked for last, or the one shown.
    int wanted() const { return wanted_; }

    /// Whether that page may be asked for; it is then the page wanted.
    bool want(int page);
    /// A list that starts again, as a new tab does, wants its first page.
    void restart();
    /// Whether a reply that holds that page is to be shown; it then is the page shown.
    bool accept(int pageCount, int page);

private:
    int shown_ = 0;
    int pageCount_ = 1;
    int wanted_ = 0;
    int unanswered_ = 0;  ///< Requests sent that no reply has answered yet.
};

struct ServerPagedListOptions {
    Size size;  ///< Of the rows; the page line lies under them.
    /// Across, the rows lie side by side, and a page is turned by swiping past the right or the left end.
    ScrollDirection direction = ScrollDirection::vertical;
    int priority = priority::window;
    /// What the page line says before the first page has come; empty for page 1 of 1.
    std::string waitingLine;
    /// Beside the page line, on its left and its right, while there is a page before or after the one shown.
    std::string previousHint;
    std::string nextHint;
    /// Sends the request for that page, with its wait overlay.
    std::function<void(int page)> onAsk;
    /// While it says no, pulling past an end asks for nothing, as for a list left on screen under another tab.
    std::function<bool()> mayAsk;
    /// After the mark has moved to the row.
    std::function<void(int row)> onTap;
    /// Shows a row as selected or not. With it the first row of each page is selected, and a tap moves the mark.
    SelectionMark mark;
};

/// The rows of one page of a list that the server pages, with "page n / m" under them and, down a column, a scroll
/// indicator at their right edge. Pulling the rows past their top or bottom (or their left or right end) asks for the
/// previous or the next page. Anchored at its lower left corner, the page line included.
class ServerPagedList : public Node {
public:
    explicit ServerPagedList(ServerPagedListOptions options);

    /// Asks for the first page, as a list does when it opens or starts again.
    void askFirst();
    /// Ask for the page before or after the one wanted; nothing past the ends.
    void previous();
    void next();
    /// Asks for the page shown again, as after a change that the server made to what the list holds.
    void askAgain();
    /// Shows a reply's page and its rows; false, and nothing shown, for a page no longer asked for.
    template <class Row>
    bool show(const ServerPage<Row>& page, const std::function<Node*(const Row&)>& makeRow) {
        if (!pages_.accept(page.pageCount, page.page)) return false;
        std::vector<Node*> rows;
        for (const Row& row : page.rows) rows.push_back(makeRow(row));
        answered_ = true;
        setRows(rows);
        return true;
    }
    /// The same for a page that is drawn whole, as one row.
    template <class Row>
    bool showWhole(const ServerPage<Row>& page, const std::function<Node*(const ServerPage<Row>&)>& makePage) {
        if (!pages_.accept(page.pageCount, page.page)) return false;
        answered_ = true;
        setRows({makePage(page)});
        return true;
    }

    /// Replaces the rows of the page shown, as when one leaves before the server has heard of it.
    void showRows(const std::vector<Node*>& rows) { setRows(rows); }

    const ServerPages& pages() const { return pages_; }
    /// Null past the ends.
    Node* row(int index) const;
    int rowCount() const { return rowCount_; }
    /// The row that bears the mark, or -1 for a list without one or without rows.
    int selected() const { return selection_.index(); }
    SoTableView& table() const { return *table_; }
    SkLabelExtShadow& pageLine() const { return *pageLine_; }
    /// Null for rows that lie across.
    ScrollIndicator* indicator() const { return indicator_; }
    /// Null without their texts.
    SkLabelExtShadow* previousHint() const { return previousHint_; }
    SkLabelExtShadow* nextHint() const { return nextHint_; }

private:
    bool across() const;
    void ask(int page);
    void setRows(const std::vector<Node*>& rows);
    void showPageLine();
    void select(int index);

    ServerPagedListOptions options_;
    ServerPages pages_;
    SoTableView* table_ = nullptr;
    SkLabelExtShadow* pageLine_ = nullptr;
    SkLabelExtShadow* previousHint_ = nullptr;
    SkLabelExtShadow* nextHint_ = nullptr;
    ScrollIndicator* indicator_ = nullptr;
    int rowCount_ = 0;
    Selection selection_;
    bool answered_ = false;
};

}  // namespace nimbo
