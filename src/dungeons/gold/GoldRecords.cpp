/*
 * Reads the two gold dungeon replies field by field; the order of the reads is the order of the
 * packet and must stay so.
 */
#include "dungeons/gold/GoldRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

GoldResult GoldResult::read(BuffPacket& packet) {
    GoldResult result;
    result.silver = packet.ReadInt32();
    result.damage = packet.ReadInt32();
    return result;
}

GoldEntries GoldEntries::read(BuffPacket& packet) {
    GoldEntries entries;
    entries.entered = packet.ReadInt8();
    entries.allowed = packet.ReadInt8();
    return entries;
}

}  // namespace nimbo
