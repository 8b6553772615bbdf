/*
 * Reads the first top-up's gifts off a packet, after an 8-bit count.
 */
#include "shops/rechargegift/RechargeGiftRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

FirstTopUpGifts FirstTopUpGifts::read(BuffPacket& packet) {
    return {.gifts = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFullFrameFirst)};
}

}  // namespace nimbo
