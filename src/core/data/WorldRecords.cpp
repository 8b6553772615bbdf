/*
 * Reads a kind of monster from a packet, field by field in wire order.
 */
#include "core/data/WorldRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

MemberOfMonster MemberOfMonster::readKind(BuffPacket& packet) {
    MemberOfMonster kind;
    kind.typeId = packet.ReadInt16();
    kind.model = packet.ReadUInt8();
    kind.name = packet.ReadString();
    kind.level = packet.ReadInt16();
    kind.maxHp = packet.ReadInt32();
    kind.camp = packet.ReadInt8();
    kind.kind = packet.ReadInt8();
    // This byte is dropped, but must be read to keep the later fields aligned.
    packet.ReadInt8();
    kind.height = packet.ReadInt16();
    kind.shake = packet.ReadInt8();
    // Integer division rounds toward zero: 5 becomes 2.
    kind.attackRange = static_cast<int16_t>(packet.ReadInt16() / 2);
    kind.untargetable = packet.ReadInt8();
    kind.invasionWeight = packet.ReadInt16();
    return kind;
}

}  // namespace nimbo
