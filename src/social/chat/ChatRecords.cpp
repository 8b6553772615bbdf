/*
 * Decodes the insert lists: a 16-bit count with its items, then the same for pets. Each read moves
 * the packet on, so the statements must stay in wire order.
 */
#include "social/chat/ChatRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

chat::AdditiveAsItem readItem(BuffPacket& packet) {
    chat::AdditiveAsItem item;
    item.itemId = packet.ReadInt32();
    item.name = packet.ReadString();
    item.slot = packet.ReadInt16();
    item.amount = packet.ReadInt8();
    item.icon = packet.ReadInt16();
    item.flag = packet.ReadInt8();
    item.quality = packet.ReadInt8();
    item.effectId = packet.ReadInt16();
    item.des = packet.ReadString();
    return item;
}

chat::AdditiveAsPet readPet(BuffPacket& packet) {
    chat::AdditiveAsPet pet;
    pet.petId = packet.ReadInt32();
    pet.portrait = packet.ReadInt16();
    pet.name = packet.ReadString();
    pet.flag = packet.ReadInt8();
    return pet;
}

}  // namespace

InsertLists InsertLists::read(BuffPacket& packet) {
    InsertLists lists{.items = readList(packet, packet.ReadUInt16(), readItem)};
    // The pet count stands behind the last item, so it can be read once the items are done.
    lists.pets = readList(packet, packet.ReadUInt16(), readPet);
    return lists;
}

}  // namespace nimbo
