/*
 * Reads the arena's records from a packet and works out what a row of the hall shows. Each read
 * takes up where the last one stopped, so the order of the statements is the wire format and must
 * not change. arenaRoomRow joins the list with the player's id and needs no widgets.
 */
#include "dungeons/arena/ArenaRecords.h"

#include <algorithm>

#include "core/texts/ArenaTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

ArenaPlayerInfo ArenaPlayerInfo::read(BuffPacket& packet) {
    ArenaPlayerInfo player;
    player.playerId = packet.ReadInt32();
    player.name = packet.ReadString();
    return player;
}

ArenaRoomInfo ArenaRoomInfo::read(BuffPacket& packet) {
    ArenaRoomInfo room;
    room.roomId = packet.ReadInt16();
    room.roomState = packet.ReadInt8();
    // The count is an argument, so it is taken from the packet before readList reads the first
    // player.
    room.players = readList(packet, packet.ReadInt8(), ArenaPlayerInfo::read);
    return room;
}

ArenaListInfo ArenaListInfo::read(BuffPacket& packet) {
    ArenaListInfo list;
    list.usedCount = packet.ReadUInt8();
    list.totalCount = packet.ReadUInt8();
    list.rangeLow = packet.ReadUInt8();
    list.rangeHigh = packet.ReadUInt8();
    list.rooms = readList(packet, packet.ReadInt8(), ArenaRoomInfo::read);
    return list;
}

ArenaWarViewInfo ArenaWarViewInfo::read(BuffPacket& packet) {
    ArenaWarViewInfo view;
    view.rangeLow = packet.ReadUInt8();
    view.rangeHigh = packet.ReadUInt8();
    view.score = packet.ReadInt32();
    return view;
}

bool isSameOfPlayerInfo(const ArenaPlayerInfo& player, int32_t ownId) {
    return player.playerId == ownId;
}

bool isMemberOfData(const ArenaListInfo& list, int32_t ownId) {
    return std::ranges::any_of(list.rooms, [ownId](const ArenaRoomInfo& room) {
        return std::ranges::any_of(
            room.players, [ownId](const ArenaPlayerInfo& player) { return isSameOfPlayerInfo(player, ownId); });
    });
}

// Starts as a free row with no seats taken. A null list or a row past the last room keeps it so,
// with room id 0.
ArenaRoomRow arenaRoomRow(const ArenaListInfo* list, int row, int32_t ownId) {
    ArenaRoomRow shown{.firstName = std::string(text::arenaSeatFree), .seats = text::fill(text::arenaSeats, 0)};
    const auto isOwn = [ownId](const ArenaPlayerInfo& player) { return isSameOfPlayerInfo(player, ownId); };
    const bool seatedSomewhere = list && isMemberOfData(*list, ownId);
    const ArenaRoomInfo* room =
        list && row >= 0 && row < std::ssize(list->rooms) ? &list->rooms[static_cast<size_t>(row)] : nullptr;

    bool mine = false;
    if (room) {
        shown.roomId = room->roomId;
        const auto& players = room->players;
        if (players.size() >= 2) {
            shown.firstName = players[0].name;
            shown.secondName = players[1].name;
            mine = isOwn(players[0]) || isOwn(players[1]);
        } else if (players.size() == 1) {
            shown.firstName = players[0].name;
            shown.secondName = std::string(text::awaitingChallenge);
            mine = isOwn(players[0]);
        }
        shown.seats = text::fill(text::arenaSeats, players.size());
    }
    // Two conditions: the player sits nowhere or in this very room, and the room's state is 0. If
    // he sits in the room of row 3, the other rows are closed to him, even those without a room,
    // while row 3 stays open as long as its state is 0. With no list yet, every row can be joined.
    shown.joinable = (mine || !seatedSomewhere) && (!room || room->roomState == 0);
    return shown;
}

}  // namespace nimbo
