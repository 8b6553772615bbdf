/*
 * Decodes a gift box's packs and the answer to taking one, and works out a pack's discount.
 */
#include "rewards/multigift/MultiGiftRecords.h"

#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

// Integer division drops the fraction: 55 now against 100 before gives 550 / 100 = 5.
int64_t MultiGiftBoxInfo::discount() const {
    // Wide, so that no price overflows it.
    return nowPrice == 0 || oldPrice == 0 ? 0 : int64_t{nowPrice} * 10 / oldPrice;
}

MultiGiftBoxInfo MultiGiftBoxInfo::read(BuffPacket& packet) {
    // Braced initialisers run left to right, so the reads keep the wire order.
    MultiGiftBoxInfo pack{.packId = packet.ReadInt32(), .nowPrice = packet.ReadInt32(), .oldPrice = packet.ReadInt32()};
    pack.goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFullFrameFirst);
    return pack;
}

MultiGiftBoxView MultiGiftBoxView::read(BuffPacket& packet) {
    MultiGiftBoxView view{.targetGridId = packet.ReadInt16()};
    view.packs = readList(packet, packet.ReadInt8(), MultiGiftBoxInfo::read);
    return view;
}

MultiGiftBoxResult MultiGiftBoxResult::read(BuffPacket& packet) {
    return {.taken = packet.ReadInt8() != 0};
}

}  // namespace nimbo
