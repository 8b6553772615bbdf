/*
 * Sets a fixed card of the current level on the left panel and a one-card pager on the right one.
 * The cards go in before showPage(), which needs pages to turn to.
 */
#include "shops/vip/VipPrivilegesPage.h"

#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {

VipPrivilegesPage::VipPrivilegesPage(Size frame, Size side, Node* current, std::vector<Node*> cards, int shownCard,
                                     int priority) {
    // Leaves 5 on either side of a card in its panel: with a side of 180 the card is 170 wide, and
    // the left one starts at 9 + 5 = 14.
    const Size cardSize{side.width - 10, side.height};
    add(makePanel(Panel::content, side), {.at = Point{9, 11} + side.center()});
    add(makePanel(Panel::content, side), {.at = Point{frame.width - 9 - side.width, 11} + side.center()});
    current_ = add(current);
    placeCorner(current_, {14, 11});

    // The slider stands just inside the cards' right edge.
    cards_ = add(make<PagedGrid>(
        PagedGridOptions{.columns = 1,
                         .rows = 1,
                         .cell = cardSize,
                         .gap = {0, 0},
                         .priority = priority,
                         .indicator = PageIndicatorPlace{.at = {cardSize.width - 2, 5}, .length = side.height - 10}}));
    cards_->setCells(cards);
    placeCorner(cards_, {frame.width - 9 - side.width + 5, 11});
    cards_->showPage(shownCard);
}

}  // namespace nimbo
