/*
 * Reads an NPC shop's contents off a packet: the id, the type, then a 16-bit count and the goods.
 */
#include "shops/npc/ShopRecords.h"

#include "core/texts/Palette.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

ShopContents ShopContents::read(BuffPacket& packet) {
    ShopContents contents{.ShopID = packet.ReadInt32(), .ShopType = packet.ReadInt8()};
    contents.sGoodsVtr = readList(packet, packet.ReadInt16(), sGoods::readWithDemands);
    return contents;
}

}  // namespace nimbo
