/*
 * Decodes the two world boss messages, where the order of the reads is the wire layout and must
 * stay as it is.
 */
#include "dungeons/worldboss/WorldBossRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

BossRankEntry BossRankEntry::read(BuffPacket& packet) {
    BossRankEntry entry;
    entry.rank = packet.ReadInt8();
    entry.name = packet.ReadString();
    entry.damage = packet.ReadInt16();
    return entry;
}

BossResult BossResult::read(BuffPacket& packet) {
    BossResult result;
    for (int32_t& figure : result.figures) figure = packet.ReadInt32();
    // The count byte is read before readList starts on the awards, since arguments are evaluated
    // first.
    result.awards = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShortFrameFirst);
    return result;
}

}  // namespace nimbo
