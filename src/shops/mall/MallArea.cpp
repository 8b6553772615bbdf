/*
 * Lays out the mall's goods area once, when it is made: a heading of tabs or banner, and a grid of
 * three columns by two rows below it. Afterwards only the time line comes and goes.
 */
#include "shops/mall/MallArea.h"

#include "core/texts/ShopTexts.h"
#include "widgets/text/Labels.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"

namespace nimbo {
namespace {

constexpr Size cardGap{2, 2};
constexpr Point gridCorner{10, 43};

enum Child { gridTag = 0, tabsTag = 2, timeTag = 3 };

}  // namespace

MallArea::MallArea(Size size, TabBar* tabs, Node* banner, std::function<void(int)> onPageChanged) {
    setSize(size);
    // Tabs win if both are given, and the banner is then not added.
    if (tabs) {
        tabs_ = add(tabs, {.z = tabsTag, .tag = tabsTag});
        placeCorner(tabs_, {10, size.height - tabs_->height() - 15});
    } else if (banner) {
        banner_ = add(banner, {.at = {banner->width() / 2 + 20, size.height - 25}, .z = tabsTag, .tag = tabsTag});
    }
    // The indicator stands against the right edge of the pages, a little above their bottom.
    grid_ = add(make<PagedGrid>(PagedGridOptions{
                    .columns = 3,
                    .rows = 2,
                    .cell = cardSize,
                    .gap = cardGap,
                    .onPageChanged = std::move(onPageChanged),
                    .indicator = PageIndicatorPlace{.at = {3 * (cardSize.width + cardGap.width) - cardGap.width, 5},
                                                    .length = size.height - 100}}),
                {.z = gridTag, .tag = gridTag});
    placeCorner(grid_, gridCorner + Point{3, 2});
}

void MallArea::showTimeLine(bool limited) {
    // The pointer itself records whether the line is up, so asking twice for the same state
    // neither adds a second label nor discards one that is not there.
    if (limited == (timeLine_ != nullptr)) return;
    if (!limited) return discard(timeLine_);
    timeLine_ = add(getLabelExt(text::limitedTimeLeft, 10), {.z = timeTag, .tag = timeTag});
    timeLine_->setPosition({width() - 100, height() - 25});
}

}  // namespace nimbo
