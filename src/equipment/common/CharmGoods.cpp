/*
 * Converts item records for the equipment windows and maps their tabs to detail view types.
 */
#include "equipment/common/CharmGoods.h"

namespace nimbo {

CharmGoods CharmGoods::listCopy() const {
    // Only the base part is copied, so a field added to `CharmGoods` starts at its default here
    // unless it is listed below.
    CharmGoods copy{static_cast<const GoodsInfo&>(*this)};
    copy.gemKind = gemKind;
    copy.synopsis = synopsis;
    return copy;
}

CharmGoods conventGoodsInfoToCharmGoods(const GoodsInfo& item) {
    CharmGoods record{item};
    // Overrides the state copied from the item.
    record.cellState = CellState::open;
    record.isEmpty = false;
    return record;
}

int getForgeWareViewTypeForGemstone(int tab) {
    switch (tab) {
        case 0: return 5;
        case 2: return 6;
        case 3: return 7;
        default: return 0;
    }
}

// Tabs 0 and 3 have no type and give 0.
int getForgeWareViewTypeForEquip(int tab) {
    switch (tab) {
        case 1: return 1;
        case 2: return 3;
        case 4: return 2;
        case 5: return 4;
        default: return 0;
    }
}

}  // namespace nimbo
