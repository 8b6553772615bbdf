#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/text/SkLabelExtHTML.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {

class ScrollList;
class Window;

// What the day's activeness and the schedule of the day's activities share: their frame with the tabs down its left
// edge, and the list in their lower panel.

struct DailyFrameOptions {
    std::string title;  ///< Pictures: the title and, when given, a caption centred on it.
    std::string titleCaption;
    /// Each tab's captions, normal, selected and disabled, on the upright tab looks.
    std::vector<Tab> tabs;
    int selected = 0;
    std::function<void(int tab)> onSelect;
    std::function<void()> onClose;
};

struct DailyFrame {
    static constexpr Size size = wideFrame;
    static constexpr Size contentSize{446, 276};
    /// Of the upper and lower panels that most tabs show.
    static constexpr float upperHeight = 128, lowerHeight = 138;

    WindowFrame* frame = nullptr;
    TabBar* tabs = nullptr;
    /// Right of the tabs, the inner panel's size; a tab's panels go here.
    Node* content = nullptr;
};

/// Centres the frame 10 points below the window's middle. The first tab is selected without
/// calling `onSelect`.
DailyFrame addDailyFrame(Window& window, DailyFrameOptions options);

/// A panel of the content, as wide as the content less 8: at its top, or with its bottom 4 points above the bottom.
Node* addUpperPanel(Node& content, float height);
Node* addLowerPanel(Node& content, float height);

/// A header picture of the lower list, and where its middle stands, as a share of the width.
struct DailyColumn {
    int header = 0;
    float at = 0;
};

/// The lower panel's list: the headers of its columns, a line under them, and the rows, the first at the top, which
/// scroll with a bar at the right once there are more than the panel shows.
class DailyList : public Node {
public:
    DailyList(Size panel, std::vector<DailyColumn> columns);

    void setRows(const std::vector<Node*>& rows);
    /// A row's width.
    float rowWidth() const;
    ScrollList& list() const { return *list_; }
    const std::vector<DailyColumn>& columns() const { return columns_; }

private:
    std::vector<DailyColumn> columns_;
    ScrollList* list_ = nullptr;
};

/// A row of the list, 30 points high: each cell centred at its column, and a line along the bottom. A cell may be null.
Node* makeDailyRow(float width, const std::vector<DailyColumn>& columns, const std::vector<Node*>& cells);
/// The dark words of a cell, centred, at most as wide as the row.
SkLabelExtHTML* makeDailyText(std::string_view markup, float width, int touchPriority = priority::window);

/// Blue, underlined words that do what they lead to when tapped. What they lead to is kept beside them, never read
/// back from the words, which are the server's.
class DailyLink : public SkLabelExtHTML, private SkLabelExtHTMLDelegate {
public:
    DailyLink(std::string_view words, std::function<void()> onFollow);

private:
    void skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) override;

    std::function<void()> onFollow_;
};

}  // namespace nimbo
