#include "equipment/common/CharmGoods.h"

#include "core/data/GoodsInfo.h"

namespace nimbo {

CharmGoods CharmGoods::listCopy() const {
    CharmGoods copy;
    copy.cellState = cellState;
    copy.isEmpty = isEmpty;
    copy.goodsId = goodsId;
    copy.name = name;
    copy.slot = slot;
    copy.count = count;
    copy.icon = icon;
    copy.kind = kind;
    copy.extraByte = extraByte;
    copy.nameColour = nameColour;
    copy.quality = quality;
    copy.gemKind = gemKind;
    copy.effectId = effectId;
    copy.synopsis = synopsis;
    return copy;
}

CharmGoods conventGoodsInfoToCharmGoods(const GoodsInfo& item) {
    CharmGoods record;
    record.cellState = 1;
    record.isEmpty = false;
    record.goodsId = item.goodsId;
    record.name = item.name;
    record.slot = item.slot;
    record.count = item.count;
    record.icon = item.icon;
    record.kind = item.kind;
    record.extraByte = item.extraByte;
    record.nameColour = item.nameColour;
    record.quality = item.quality;
    record.effectId = item.effectId;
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
