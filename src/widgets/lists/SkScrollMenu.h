#pragma once

#include <functional>
#include <vector>

#include "widgets/lists/SkScrollButton.h"
#include "widgets/lists/SkScrollLayerExt.h"

namespace nimbo {

enum class MenuLayout { row, column, columnUpwards };

struct ScrollMenuOptions {
    MenuLayout layout = MenuLayout::row;
    Rect frame;
    float padding = 0;  ///< Between items.
    float margin = 0;   ///< Before the first and after the last.
    /// Off, a column can be dragged even while its items fit.
    bool startLocked = true;
    bool clips = true;
    int priority = priority::window;
    std::function<void(int index)> onSelect;
};

/// A row or column of buttons of which one is selected; it scrolls when they do not fit, and swallows every touch
/// inside its frame. An item's tag is its index. For a window's tabs see `addTabBar`.
class SkScrollMenu : public SkScrollLayerExt {
public:
    explicit SkScrollMenu(ScrollMenuOptions options);

    void addMenuItems(const std::vector<SkScrollButton*>& items);
    int itemCount() const { return static_cast<int>(items_.size()); }
    /// Null past the ends.
    SkScrollButton* item(int index) const;

    /// An index without an item changes nothing. `onSelect` is called as it would be for a tap, if `callBack` is set.
    void setMenuItemSelected(int index, bool callBack = false);
    /// -1 when none is.
    int getMenuItemSelected() const;
    SkScrollButton* checkTouchButton(const Touch& touch) const;

    bool swapMenuItem(int a, int b);
    bool deleteMenuItem(int index);
    void removeAllMenuItems();
    void setMenuItemsState(ButtonState state);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    std::function<void(int index)> onSelect;
    bool canClickRepeat = false;  ///< Choosing the selected item again calls `onSelect` again.

private:
    /// Shows the item selected; true when that is news to `onSelect`.
    bool menuItemSelect(SkScrollButton& chosen);
    void layOutItems();

    MenuLayout layout_;
    float padding_;
    float margin_;
    std::vector<Ref<SkScrollButton>> items_;
    Weak<SkScrollButton> selected_;
    bool mayBeTap_ = false;
};

}  // namespace nimbo
