#pragma once

#include "windows/GoodsCell.h"

namespace nimbo {

struct CommonGoodsInfo;

/// A reward's cell; without goods only its slot. A signed cell is greyed and stamped.
GoodsCell* makeGoodsForm(const CommonGoodsInfo* goods, bool selected = false, bool signedIn = false);
/// Greys and stamps a cell once, or shows the stamp again.
void stampSigned(GoodsCell& cell);
bool isStamped(const Node& cell);

}  // namespace nimbo
