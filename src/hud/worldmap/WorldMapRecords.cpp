/*
 * Takes the world map's two records off the packet field by field, in the order of the wire, which
 * the reads must keep.
 */
#include "hud/worldmap/WorldMapRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

MapLines MapLines::read(BuffPacket& packet) {
    MapLines lines{.statuses = readList(packet, packet.ReadInt8(), &BuffPacket::ReadInt8)};
    lines.current = packet.ReadInt8();
    return lines;
}

VillageInfo VillageInfo::read(BuffPacket& packet) {
    VillageInfo village{.status = packet.ReadInt8()};
    village.text = packet.ReadString();
    return village;
}

}  // namespace nimbo
