/*
 * Reads an event run's rewards: a count byte, then that many short goods records.
 */
#include "dungeons/events/EventRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

EventRewards EventRewards::read(BuffPacket& packet) {
    return {.goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShort)};
}

}  // namespace nimbo
