/*
 * Decodes a PreviewInfo field by field, each read moving the packet on, so the order of the reads
 * is the wire order.
 */
#include "character/preview/PreviewRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

PreviewInfo PreviewInfo::read(BuffPacket& packet) {
    PreviewInfo info;
    for (int8_t& part : info.parts) part = packet.ReadInt8();
    // Read and dropped; without it the later fields would start one byte early.
    packet.ReadInt8();
    info.listPrice = packet.ReadInt32();
    info.salePrice = packet.ReadInt32();
    info.itemId = packet.ReadInt32();
    info.slot = packet.ReadInt16();
    info.goodsId = packet.ReadInt16();
    return info;
}

}  // namespace nimbo
