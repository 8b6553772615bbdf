/*
 * Wraps a goods cell in a button of the cell's own size.
 */
#include "shops/GoodsButton.h"

#include <utility>

#include "widgets/SkButton.h"
#include "windows/ScrollList.h"

namespace nimbo {

SkButton* makeGoodsButton(const GoodsLook& look, std::function<void()> onTap) {
    auto* button = make<SkButton>(priority::window, std::move(onTap));
    auto* cell = button->add(make<GoodsCell>(look));
    // The corner goes half a side back on both axes, which brings the cell's middle to the
    // button's origin.
    placeCorner(cell, {-GoodsCell::side / 2, -GoodsCell::side / 2});
    button->setSize({GoodsCell::side, GoodsCell::side});
    return button;
}

}  // namespace nimbo
