/*
 * Decodes a lucky box view from a packet in wire order: the counts, jackpot and cost first, then
 * two lists, each after a one-byte length.
 */
#include "rewards/luckybox/LuckyBoxRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

LuckyBoxView LuckyBoxView::read(BuffPacket& packet) {
    LuckyBoxView view{.FreeTimes = packet.ReadInt8(), .BuyTimes = packet.ReadInt8(), .BuyTimesMax = packet.ReadInt8()};
    view.Pond = packet.ReadInt32();
    view.Cost = packet.ReadInt16();
    view.Goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFull);
    view.Records = readList(packet, packet.ReadInt8(), &BuffPacket::ReadString);
    return view;
}

}  // namespace nimbo
