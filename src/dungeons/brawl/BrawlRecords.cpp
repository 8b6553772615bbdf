/*
 * Reads one rank change from the packet in wire order: rank, name, then score.
 */
#include "dungeons/brawl/BrawlRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

BrawlRank BrawlRank::read(BuffPacket& packet) {
    BrawlRank update{.rank = packet.ReadInt8()};
    update.name = packet.ReadString();
    update.score = packet.ReadInt32();
    return update;
}

}  // namespace nimbo
