#pragma once

#include <cstdint>

#include "widgets/popup/AskAndWait.h"

namespace nimbo {

struct CommonGoodsInfo;

/// Whose item it is, as the details command numbers the places.
enum class ItemSource { bag = 0, worn = 1, storage = 2, otherPlayer = 3, catalogue = 4 };

/// Asks for an item's details; the world opens the window for them when they come. `position` is the slot of an item
/// that someone has, and the goods type of one from the catalogue.
void askItemDetails(ItemSource source, int position, int32_t goodsId, int32_t ownerId = 0);
void askItemDetails(const CommonGoodsInfo& reward);

}  // namespace nimbo
