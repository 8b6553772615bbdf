/*
 * Lines up buttons on the scrolling content and keeps track of the one selected, by tap or by
 * call. Adding, swapping and deleting go through layOutItems, which sizes the content, unlocks
 * scrolling once that outgrows the frame, and renumbers the tags that touchEnded reports. Touches
 * go to the base class first for dragging; mayBeTap_ then decides whether the lifted finger also
 * chooses a button.
 */
#include "widgets/lists/SkScrollMenu.h"

#include <algorithm>

#include "widgets/Notify.h"

namespace nimbo {
namespace {

constexpr float tapSlop = 22;

}  // namespace

SkScrollMenu::SkScrollMenu(ScrollMenuOptions options)
    : SkScrollLayerExt(options.frame, options.priority),
      onSelect(std::move(options.onSelect)),
      layout_(options.layout),
      padding_(options.padding),
      margin_(options.margin) {
    clipsToBounds = options.clips;
    lockHorizontal = true;
    lockVertical = options.startLocked || layout_ == MenuLayout::row;
}

void SkScrollMenu::addMenuItems(const std::vector<SkScrollButton*>& items) {
    for (SkScrollButton* button : items) {
        if (button) items_.emplace_back(contentLayer().add(button, {.anchor = anchor::center}));
    }
    layOutItems();
}

SkScrollButton* SkScrollMenu::item(int index) const {
    return index >= 0 && index < itemCount() ? items_[index].get() : nullptr;
}

void SkScrollMenu::layOutItems() {
    const bool row = layout_ == MenuLayout::row;
    const auto lengthOf = [row](const Node& node) {
        return row ? node.bounds().size.width : node.bounds().size.height;
    };

    // The padding taken off here makes up for the one added after the last item. With margin 10,
    // padding 5 and three items of 40 the length is 20 - 5 + 3 * 45 = 150.
    float length = 2 * margin_ - padding_;
    for (const auto& button : items_) length += lengthOf(*button) + padding_;
    const Size content = row ? Size{std::max(width(), length), height()} : Size{width(), std::max(height(), length)};
    if (content != size()) (row ? lockHorizontal : lockVertical) = false;
    if (content != contentLayer().size()) {
        setContentLayerSize(content);
        // A new size returns the view to the first item: an upward column starts with the
        // content's bottom on the frame's bottom, the other layouts with top on top and left on
        // left.
        setContentOffset({content.width / 2, layout_ == MenuLayout::columnUpwards ? content.height : height()});
    }

    float edge = margin_;
    int index = 0;
    for (const auto& button : items_) {
        const float middle = edge + lengthOf(*button) / 2;
        // y grows upwards, so a plain column is measured from the top: in a content of 150 with
        // margin 10, a first item of 40 has its middle at 120. An upward column has it at 30.
        const float y = layout_ == MenuLayout::column ? content.height - middle : middle;
        place(button, {.at = row ? Point{middle, height() / 2} : Point{width() / 2, y}, .tag = index++});
        edge += lengthOf(*button) + padding_;
    }
}

bool SkScrollMenu::menuItemSelect(SkScrollButton& chosen) {
    for (const auto& button : items_) {
        if (button != &chosen && !button->disabled()) button->setState(ButtonState::normal);
    }
    chosen.setState(ButtonState::selected);
    // The exchange comes first, so the choice is remembered even when canClickRepeat decides the
    // answer.
    return std::exchange(selected_, &chosen) != &chosen || canClickRepeat;
}

void SkScrollMenu::setMenuItemSelected(int index, bool callBack) {
    // A finger still down must not choose another item when it lifts after this call.
    mayBeTap_ = false;
    SkScrollButton* chosen = item(index);
    if (chosen && menuItemSelect(*chosen) && callBack) notify(onSelect, index);
}

int SkScrollMenu::getMenuItemSelected() const {
    for (int index = 0; index < itemCount(); ++index) {
        if (items_[index]->getState() == ButtonState::selected) return index;
    }
    return -1;
}

SkScrollButton* SkScrollMenu::checkTouchButton(const Touch& touch) const {
    for (const auto& button : items_) {
        if (button->containsTouchLocation(touch)) return button;
    }
    return nullptr;
}

bool SkScrollMenu::swapMenuItem(int a, int b) {
    if (!item(a) || !item(b)) return false;
    std::swap(items_[a], items_[b]);
    layOutItems();
    return true;
}

bool SkScrollMenu::deleteMenuItem(int index) {
    if (!item(index)) return false;
    items_[index]->detach();
    items_.erase(items_.begin() + index);
    layOutItems();
    return true;
}

void SkScrollMenu::removeAllMenuItems() {
    for (const auto& button : std::exchange(items_, {})) button->detach();
    layOutItems();
}

void SkScrollMenu::setMenuItemsState(ButtonState state) {
    for (const auto& button : items_) button->setState(state);
}

bool SkScrollMenu::touchBegan(const Touch& touch) {
    if (!SkScrollLayerExt::touchBegan(touch)) return false;
    mayBeTap_ = true;
    return true;
}

void SkScrollMenu::touchMoved(const Touch& touch) {
    SkScrollLayerExt::touchMoved(touch);
    // Once past the slop the touch stays a drag, even if the finger returns to its start.
    if ((touch.location - touch.start).length() > tapSlop) mayBeTap_ = false;
}

void SkScrollMenu::touchEnded(const Touch& touch) {
    SkScrollLayerExt::touchEnded(touch);
    SkScrollButton* touched = std::exchange(mayBeTap_, false) ? checkTouchButton(touch) : nullptr;
    if (!touched || touched->disabled() || !menuItemSelect(*touched)) return;
    notify(onSelect, touched->tag());
    announceClick();
}

}  // namespace nimbo
