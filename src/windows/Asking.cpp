/*
 * Both versions end in one request; a reward goes as a catalogue item and leaves `ownerId` at its
 * default of 0.
 */
#include "windows/Asking.h"

#include "core/data/CommonGoodsInfo.h"
#include "core/wire/MessageIds.h"

namespace nimbo {

void askItemDetails(ItemSource source, int position, int32_t goodsId, int32_t ownerId) {
    askAndWait(msg::itemView, source, position, goodsId, ownerId);
}

void askItemDetails(const CommonGoodsInfo& reward) {
    askItemDetails(ItemSource::catalogue, reward.goodsType, reward.id);
}

}  // namespace nimbo
