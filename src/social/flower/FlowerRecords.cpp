/*
 * Decodes a reply about the receiver and his flowers. Values follow each other without names, so
 * the order and width of the reads must match the sender's.
 */
#include "social/flower/FlowerRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

FlowerInfo FlowerInfo::read(BuffPacket& packet) {
    FlowerInfo flower;
    flower.id = packet.ReadInt32();
    flower.name = packet.ReadString();
    flower.ownedCount = packet.ReadInt16();
    flower.targetCharm = packet.ReadInt16();
    flower.selfCharm = packet.ReadInt16();
    flower.price = packet.ReadInt32();
    return flower;
}

PlayerFlowers PlayerFlowers::read(BuffPacket& packet) {
    PlayerFlowers player;
    player.playerID = packet.ReadInt32();
    player.name = packet.ReadString();
    // The count is evaluated as an argument, so it is read before the first entry.
    player.flowers = readList(packet, packet.ReadInt8(), FlowerInfo::read);
    // The packet holds no index; the place in the list supplies it: 0, 1, 2.
    for (size_t index = 0; index < player.flowers.size(); ++index) {
        player.flowers[index].index = static_cast<int8_t>(index);
    }
    player.history = readList(packet, packet.ReadInt8(), &BuffPacket::ReadString);
    player.charm = packet.ReadInt32();
    player.portraitFirst = packet.ReadInt8();
    player.portraitSecond = packet.ReadInt8();
    return player;
}

}  // namespace nimbo
