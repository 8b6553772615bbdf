/*
 * Reads the standing of a dungeon run from the server's packet.
 */
#include "dungeons/exit/ExitRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

DuplicateExitInfo DuplicateExitInfo::read(BuffPacket& packet) {
    // Each read moves the packet on, so these lines must keep the order in which the fields are
    // sent; the goods come last, behind their own count byte.
    DuplicateExitInfo info;
    info.dungeonName = packet.ReadString();
    info.monsterNum = packet.ReadInt16();
    info.monsterMax = packet.ReadInt16();
    info.clearCount = packet.ReadInt8();
    info.clearMax = packet.ReadInt8();
    info.bossName = packet.ReadString();
    info.experience = packet.ReadInt32();
    info.silver = packet.ReadInt32();
    info.goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShort);
    return info;
}

}  // namespace nimbo
