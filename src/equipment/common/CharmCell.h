#pragma once

#include "engine/base/Color.h"
#include "windows/GoodsCell.h"

namespace nimbo {

struct CharmGoods;

/// What a cell of the equipment-growth windows shows of a record: nothing without an open cell, the icon of a real
/// item, and its count unless `showCount` is off.
GoodsLook charmLook(const CharmGoods& record, bool showCount = true);

/// A goods cell of that look, veiled when there is not enough of the record for the operation.
GoodsCell* makeCharmCell(const CharmGoods& record, bool showCount = true);

/// The colour of a name or an attribute line by its colour index; white for one outside the table.
Rgb charmColour(int index);

}  // namespace nimbo
