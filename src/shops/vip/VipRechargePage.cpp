/*
 * Lays the offers out in a tappable two-by-two pager on one panel.
 */
#include "shops/vip/VipRechargePage.h"

#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {

VipRechargePage::VipRechargePage(Size frame, std::vector<Node*> offers, Size cell, int priority,
                                 std::function<void(int)> onTap) {
    const Size panelSize{frame.width - 18, 180};
    add(makePanel(Panel::content, panelSize), {.at = {frame.width / 2, 11 + panelSize.height / 2}});
    offers_ = add(make<PagedGrid>(PagedGridOptions{
        .columns = 2, .rows = 2, .cell = cell, .gap = {6, 4}, .priority = priority, .onTap = std::move(onTap)}));
    offers_->setCells(offers);
    // Centres the grid on the panel: one of 346 by 164 in a 380 wide frame stands at 17 and 11 + 8
    // = 19.
    placeCorner(offers_, {(frame.width - offers_->width()) / 2, 11 + (panelSize.height - offers_->height()) / 2});
}

}  // namespace nimbo
