/*
 * Reads the escort's terms in wire order and keeps the quality in range.
 */
#include "dungeons/convoy/ConvoyRecords.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"

namespace nimbo {

MissionGuardMoney MissionGuardMoney::read(BuffPacket& packet) {
    MissionGuardMoney terms;
    terms.postCount = packet.ReadInt8();
    // GameConvoy indexes with quality - 1, so 0 becomes 1 and 9 becomes 5.
    terms.quality = std::clamp(packet.ReadInt8(), lowestQuality, highestQuality);
    terms.money = packet.ReadInt32();
    terms.repute = packet.ReadInt16();
    packet.ReadInt16();
    return terms;
}

}  // namespace nimbo
