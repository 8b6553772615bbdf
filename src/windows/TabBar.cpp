/*
 * Builds a bar of tab buttons from captions and a look, and hangs it in a window by its upper left
 * corner. The buttons are made before the bar itself, because the menu it derives from takes a
 * frame measured from them. The constructor then adds the buttons, selects the starting tab and
 * shuts the tabs whose opening level the player has not reached.
 */
#include "windows/TabBar.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "widgets/Pictures.h"
#include "widgets/lists/SkScrollButton.h"

namespace nimbo {
namespace {

constexpr float topMargin = 8;
constexpr float sideMargin = 10;

Sprite* face(int background, int caption) {
    return background > 0 ? getCaptionedSprite(npic(background), caption > 0 ? npic(caption) : std::string()) : nullptr;
}

SkScrollButton* makeTab(const Tab& tab, const TabLook& look) {
    auto* button = make<SkScrollButton>();
    // A caption of 0 or less for a state falls back on the tab's usual caption; a look without a
    // disabled picture falls back on its normal one in the same way.
    const int selected = tab.selectedCaption > 0 ? tab.selectedCaption : tab.caption;
    const int disabled = tab.disabledCaption > 0 ? tab.disabledCaption : tab.caption;
    button->setImageForState(face(look.disabled > 0 ? look.disabled : look.normal, disabled), ButtonState::disabled);
    button->setImageForState(face(look.selected, selected), ButtonState::selected);
    button->setImageForState(face(look.normal, tab.caption), ButtonState::normal);
    return button;
}

Size sizeFor(const TabBarOptions& options, const std::vector<SkScrollButton*>& tabs) {
    // Starts one padding short because each tab adds one: three tabs 60 long with a padding of 4
    // come to 188.
    float length = -options.padding;
    float thickness = 0;
    const bool row = options.layout == MenuLayout::row;
    for (const SkScrollButton* tab : tabs) {
        length += (row ? tab->width() : tab->height()) + options.padding;
        thickness = std::max(thickness, row ? tab->height() : tab->width());
    }
    if (options.length > 0) length = options.length;
    return row ? Size{length, thickness} : Size{thickness, length};
}

}  // namespace

const TabLook TabLook::small{.normal = 1045, .selected = 1044, .disabled = 1046};
const TabLook TabLook::wide{.normal = 1174, .selected = 1173, .disabled = 1175};
const TabLook TabLook::side{.normal = 1181, .selected = 1179, .disabled = 1180};

namespace {

std::vector<SkScrollButton*> makeTabs(const TabBarOptions& options) {
    std::vector<SkScrollButton*> tabs;
    for (const Tab& tab : options.captions) tabs.push_back(makeTab(tab, options.look));
    return tabs;
}

}  // namespace

// Both steps work on this one parameter: makeTabs just reads it, and the second constructor takes
// it by reference and moves onSelect out of it.
TabBar::TabBar(TabBarOptions options) : TabBar(options, makeTabs(options)) {}

TabBar::TabBar(TabBarOptions& options, const std::vector<SkScrollButton*>& tabs)
    : SkScrollMenu({.layout = options.layout,
                    .frame = {{}, sizeFor(options, tabs)},
                    .padding = options.padding,
                    .priority = options.priority}) {
    addMenuItems(tabs);
    setMenuItemSelected(options.selected);
    // Set after the starting tab is selected, so that selection does not reach the caller's
    // function.
    onSelect = std::move(options.onSelect);
    const auto& own = GameData::getInstance().ownPlayer;
    // Without a player the level counts as 0, which shuts a tab that opens at 1 or more. At level
    // 12, a tab for 12 is open and one for 15 is shut.
    const int level = own ? own->level : 0;
    for (size_t tab = 0; tab < options.captions.size(); ++tab) {
        if (options.captions[tab].openingLevel > level) setEnabled(static_cast<int>(tab), false);
    }
}

void TabBar::setEnabled(int tab, bool enabled) {
    if (SkScrollButton* button = item(tab)) {
        button->setDisable(!enabled);
        // Takes the state from the menu's selection, so a chosen tab that is enabled again shows
        // as chosen.
        if (enabled) button->setState(tab == selected() ? ButtonState::selected : ButtonState::normal);
    }
}

TabBar* addTabBar(Node& parent, TabBarOptions options) {
    // Read before options is moved into the bar.
    const std::optional<Point> at = options.at;
    auto* bar = make<TabBar>(std::move(options));
    const Point corner = at.value_or(Point{sideMargin, parent.height() - topMargin});
    // The corner is the bar's upper left, while the bar is placed by its lower edge. In a parent
    // 400 high, a bar 30 high without a given point has its top at 392 and is placed at 362.
    return parent.add(bar, {.at = {corner.x, corner.y - bar->height()}});
}

}  // namespace nimbo
