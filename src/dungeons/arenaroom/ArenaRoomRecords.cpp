/*
 * Reads an arena room's players from a packet; the order of the reads is the wire format.
 */
#include "dungeons/arenaroom/ArenaRoomRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

ArenaRoomPlayerInfo ArenaRoomPlayerInfo::read(BuffPacket& packet) {
    ArenaRoomPlayerInfo player;
    player.playerId = packet.ReadInt32();
    player.name = packet.ReadString();
    player.level = packet.ReadUInt8();
    player.combatPower = packet.ReadInt32();
    player.modelByte1 = packet.ReadInt8();
    player.modelByte2 = packet.ReadInt8();
    // By reference, so that the bytes land in the array, whose length sets how many are read.
    for (int8_t& part : player.parts) part = packet.ReadInt8();
    player.winCount = packet.ReadInt8();
    player.drawCount = packet.ReadInt8();
    player.escapeCount = packet.ReadInt8();
    return player;
}

ArenaRoomPlayers ArenaRoomPlayers::read(BuffPacket& packet) {
    // The signed one-byte count precedes the players.
    return {.players = readList(packet, packet.ReadInt8(), ArenaRoomPlayerInfo::read)};
}

}  // namespace nimbo
