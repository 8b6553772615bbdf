/*
 * Decodes one page of a shop's offers by reading the packet's fields strictly in wire order, row
 * by row through the item reader.
 */
#include "shops/exchange/ExchangeRecords.h"

#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

ExchangeItem ExchangeItem::read(BuffPacket& packet) {
    ExchangeItem item{.offer = sGoods::read(packet)};
    // A zero byte ends the offer here, leaving demands and description empty.
    if (packet.ReadInt8() != 0) {
        item.demands = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFullFrameFirstWideCount);
        item.description = packet.ReadString();
    }
    return item;
}

ExchangePage ExchangePage::read(BuffPacket& packet) {
    ExchangePage page{.shopId = packet.ReadInt32()};
    packet.ReadInt8();
    page.rows = readList(packet, packet.ReadInt16(), ExchangeItem::read);
    return page;
}

}  // namespace nimbo
