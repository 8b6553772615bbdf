/*
 * Reads a duel's outcome in wire order: the result byte, an award count byte, then that many
 * awards.
 */
#include "dungeons/duel/DuelRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

ArenaScore ArenaScore::read(BuffPacket& packet) {
    ArenaScore score;
    score.result = packet.ReadInt8();
    score.awards = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShort);
    return score;
}

}  // namespace nimbo
