/*
 * Decodes the log-in server's answers into plain records. Most begin with a status or flag that
 * decides which fields follow, so the branches here mirror the message layout, and fields that
 * were not sent keep their defaults. Lists go through `readList`, which takes a count and a reader
 * for one entry.
 */
#include "core/login/LoginRecords.h"

namespace nimbo {
namespace {

/// The server's tables of careers and sexes are not ours to trust; an index outside them is the first.
int8_t withinRange(int8_t index, int count) {
    // With a count of 3, an index of 2 stays, while 3 and -1 both become 0.
    return index >= 0 && index < count ? index : int8_t{0};
}

}  // namespace

VersionReply VersionReply::read(BuffPacket& packet) {
    VersionReply reply{.status = packet.ReadUInt8()};
    if (reply.status == outdated) {
        reply.httpPath = packet.ReadString();
        reply.version = packet.ReadInt8();
        // The count byte is an argument, so it is read before the first file name.
        reply.files = readList(packet, packet.ReadInt8(), &BuffPacket::ReadString);
    } else if (reply.status == refused) {
        reply.refusal = packet.ReadString();
    }
    return reply;
}

std::vector<Service> readServerList(BuffPacket& packet) {
    return readList(packet, packet.ReadUInt8(), [](BuffPacket& in) {
        // The id is read by the initialiser and the rest by separate statements, which keeps the
        // reads in wire order.
        Service entry{.serverId = in.ReadUInt8()};
        entry.serverName = in.ReadString();
        entry.serverState = in.ReadInt8();
        entry.recommended = in.ReadInt8() != 0;
        return entry;
    });
}

LoginReply LoginReply::read(BuffPacket& packet) {
    LoginReply reply{.status = packet.ReadInt8()};
    // A queued player or one told `channelAgain` gets no address, so reading on would run past the
    // answer.
    if (!reply.admitted()) return reply;
    reply.host = packet.ReadString();
    reply.port = packet.ReadInt32();
    reply.headerByte = packet.ReadInt8();
    reply.token = packet.ReadString();
    reply.sessionId = packet.ReadString();
    reply.account = packet.ReadString();
    return reply;
}

PlayerQuery PlayerQuery::read(BuffPacket& packet) {
    PlayerQuery query{.hasRole = packet.ReadInt8() != 0};
    // Sent in both cases, between the flag and the part that depends on it.
    query.userId = packet.ReadInt32();
    if (query.hasRole) {
        query.playerId = packet.ReadInt32();
    } else {
        // Clamping comes after the read, so a value out of range still uses up its byte.
        query.career = withinRange(packet.ReadInt8(), careerCount);
        query.sex = withinRange(packet.ReadInt8(), sexCount);
        query.name = packet.ReadString();
    }
    return query;
}

Announcement Announcement::read(BuffPacket& packet) {
    Announcement announcement;
    for (std::string& part : announcement.parts) {
        part = packet.ReadString();
        if (part.empty()) part.push_back(' ');
    }
    return announcement;
}

Registered Registered::read(BuffPacket& packet) {
    Registered reply{.message = packet.ReadString()};
    reply.sessionId = packet.ReadString();
    return reply;
}

}  // namespace nimbo
