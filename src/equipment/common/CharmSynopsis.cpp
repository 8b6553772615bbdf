#include "equipment/common/CharmSynopsis.h"

#include <algorithm>

#include "equipment/common/CharmCell.h"
#include "equipment/common/CharmGoods.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"

namespace nimbo {
namespace {

constexpr int columns = 4;
constexpr int textSize = 14;
constexpr float margin = 2, synopsisWidth = 275;
enum Child { frameTag, synopsisTag, nameTag };

}  // namespace

void showCharmSynopsis(Node& tip, const CharmGoods* record, Point gridCorner, int rows, int index) {
    tip.removeChildren();
    tip.setSize({});
    if (!record || record->isEmpty) return;
    auto* name =
        make<SkLabelExtHTML>(record->name, RichTextStyle{.size = textSize, .color = charmColour(record->nameColour)});
    SkLabelExtHTML* synopsis =
        record->synopsis.empty()
            ? nullptr
            : make<SkLabelExtHTML>(record->synopsis, RichTextStyle{.size = textSize, .wrap = {synopsisWidth, 0}});
    const float synopsisHeight = synopsis ? synopsis->height() + margin : 0;
    // A wrapped label is as wide as its wrap; the tip hugs the longest line that it shows.
    float widest = name->width();
    if (synopsis) {
        for (const Size line : synopsis->lineSizes()) widest = std::max(widest, line.width);
    }
    const float width = widest + 2 * margin;
    const Size size{width, name->height() + synopsisHeight + 2 * margin};
    tip.setSize(size);
    tip.add(getSkScale9Tile(pic(1021), size), {.z = frameTag, .tag = frameTag});
    if (synopsis) tip.add(synopsis, {.at = {margin, margin}, .z = synopsisTag, .tag = synopsisTag});
    tip.add(name, {.at = {margin, size.height - margin - name->height()}, .z = nameTag, .tag = nameTag});

    // It hangs below the cell touched: from the left edge in the two left columns, centred on the third, and from
    // the right edge in the last.
    const int column = index % columns;
    const int row = index / columns % std::max(rows, 1);
    constexpr float side = GoodsCell::side;
    const float x = column <= 1   ? gridCorner.x + side * column
                    : column == 2 ? gridCorner.x + 2 * side - (size.width - side) / 2
                                  : gridCorner.x + 3 * side - (size.width - side);
    const float y = gridCorner.y + side * (rows - row) - size.height - side;
    tip.setPosition({x, y});
}

}  // namespace nimbo
