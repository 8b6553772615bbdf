/*
 * Reads the HUD's records from a packet, field by field in wire order, so reordering the reads
 * would shift every later value.
 */
#include "hud/HudRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

ShortcutAsTeam ShortcutAsTeam::read(BuffPacket& packet) {
    ShortcutAsTeam member{.id = packet.ReadInt32()};
    member.name = packet.ReadString();
    member.hp = packet.ReadInt8();
    member.unused = packet.ReadInt8();
    member.job = packet.ReadInt8();
    member.sex = packet.ReadInt8();
    return member;
}

TeamShortcuts TeamShortcuts::read(BuffPacket& packet) {
    // The count byte comes before the members and is read first.
    return {.members = readList(packet, packet.ReadInt8(), ShortcutAsTeam::read)};
}

HangStarted HangStarted::read(BuffPacket& packet) {
    return {.target = packet.ReadInt16()};
}

}  // namespace nimbo
