#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "widgets/TouchPriority.h"
#include "widgets/lists/SkScrollMenu.h"

namespace nimbo {

/// One tab's captions, by picture number; a selected or disabled tab without its own shows the normal one. A tab that
/// opens at a level is disabled while the own player stands below it.
struct Tab {
    constexpr Tab(int caption) : caption(caption) {}
    constexpr Tab(int caption, int selectedCaption, int disabledCaption = 0, int openingLevel = 0)
        : caption(caption),
          selectedCaption(selectedCaption),
          disabledCaption(disabledCaption),
          openingLevel(openingLevel) {}

    int caption = 0;
    int selectedCaption = 0;
    int disabledCaption = 0;
    int openingLevel = 0;
};

/// The backgrounds of a tab, by picture number.
struct TabLook {
    int normal = 0;
    int selected = 0;
    int disabled = 0;

    static const TabLook small;  ///< 52 x 24.
    static const TabLook wide;   ///< 58 x 24, with a disabled look.
    static const TabLook side;   ///< 24 x 57, standing at a window's left edge.
};

struct TabBarOptions {
    std::vector<Tab> captions;
    TabLook look = TabLook::small;
    MenuLayout layout = MenuLayout::row;
    /// The bar's length; 0 fits the tabs. Tabs that do not fit scroll.
    float length = 0;
    float padding = 2;
    /// Where its upper left corner lies in the node it is added to; without it, just inside the top of that node.
    std::optional<Point> at;
    int selected = 0;
    int priority = priority::window;
    std::function<void(int tab)> onSelect;
};

/// A row or column of tabs of which one is selected. Selecting one by hand calls `onSelect` as a tap does.
class TabBar : public SkScrollMenu {
public:
    explicit TabBar(TabBarOptions options);

    int selected() const { return getMenuItemSelected(); }
    void select(int tab) { setMenuItemSelected(tab, true); }
    /// A disabled tab shows its disabled look and cannot be chosen.
    void setEnabled(int tab, bool enabled);

private:
    TabBar(TabBarOptions& options, const std::vector<SkScrollButton*>& tabs);
};

/// Adds a bar to the top of `parent` (inside a frame, above its inner panel), with the first tab selected, and returns
/// it. `onSelect` is not called for that first selection.
TabBar* addTabBar(Node& parent, TabBarOptions options);

}  // namespace nimbo
