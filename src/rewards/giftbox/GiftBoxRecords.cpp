/*
 * Takes the goods list off the packet, then steps past two 32-bit numbers that are not kept.
 */
#include "rewards/giftbox/GiftBoxRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

OnlineGift OnlineGift::read(BuffPacket& packet) {
    OnlineGift gift{.goods = readList(packet, packet.ReadInt8(), &CommonGoodsInfo::readFullFrameFirstSignedCount)};
    packet.ReadInt32();
    packet.ReadInt32();
    return gift;
}

}  // namespace nimbo
