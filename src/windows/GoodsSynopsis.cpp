/*
 * Lays a title over a wrapped description and sizes a stretched panel around both, with a margin
 * of 2 points at the left and right.
 */
#include "windows/GoodsSynopsis.h"

#include <algorithm>

#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"

namespace nimbo {

Node* makeGoodsSynopsis(std::string_view name, std::string_view description, float wrap) {
    // The title keeps this style without a wrap, so a long name can make the panel wider than the
    // wrap.
    constexpr RichTextStyle style{.size = 14, .priority = priority::scene};
    RichTextStyle wrapped = style;
    wrapped.wrap = {wrap, 0};
    auto* tip = make<Node>();
    auto* body = make<SkLabelExtHTML>(description, wrapped);
    auto* title = make<SkLabelExtHTML>(name, style);
    // A wrapped label is as wide as its wrap; the panel hugs the longest line that it shows.
    float widest = title->width();
    for (const Size line : body->lineSizes()) widest = std::max(widest, line.width);
    // With a title 80 wide and lines of 200 and 150, the panel is 204 wide even at a wrap of 275.
    const Size size{widest + 4, body->height() + title->height() + 4};
    tip->setSize(size);
    tip->add(getSkScale9Tile(pic(1021), size), {.tag = 0});
    tip->add(body, {.z = 1, .tag = 1});
    placeCorner(body, {2, 0});
    tip->add(title, {.z = 2, .tag = 2});
    placeCorner(title, {2, size.height - title->height() - 2});
    return tip;
}

}  // namespace nimbo
