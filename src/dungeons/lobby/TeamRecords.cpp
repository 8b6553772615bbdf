#include "dungeons/lobby/TeamRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

DuplicateInfo DuplicateInfo::read(BuffPacket& packet) {
    DuplicateInfo dungeon;
    dungeon.id = packet.ReadInt32();
    dungeon.name = packet.ReadString();
    dungeon.flag = packet.ReadInt8();
    return dungeon;
}

DuplicateTeamInfo DuplicateTeamInfo::read(BuffPacket& packet) {
    DuplicateTeamInfo member;
    member.playerId = packet.ReadInt32();
    member.playerName = packet.ReadString();
    packet.ReadInt8();
    packet.ReadInt8();
    member.level = packet.ReadUInt8();
    packet.ReadInt8();
    member.isLeader = packet.ReadInt8() != 0;
    return member;
}

void readMembers(BuffPacket& packet, TeamMembers& into) {
    for (DuplicateTeamInfo& member : readList(packet, packet.ReadInt8(), DuplicateTeamInfo::read)) {
        into.try_emplace(member.playerId, std::move(member));
    }
}

DuplicateTeamMapInfo DuplicateTeamMapInfo::read(BuffPacket& packet) {
    DuplicateTeamMapInfo team;
    readMembers(packet, team.members);
    team.flag = packet.ReadInt8();
    return team;
}

TeamState updateTeamState(TeamState now, bool memberFlag, bool leaderFlag, int phase) {
    if (phase == 2) return TeamState::none;
    if (leaderFlag) {
        if (phase == 1) return TeamState::leading;
        if (phase == 0) return TeamState::leadingToSignUp;
        return now;
    }
    if (memberFlag) {
        if (phase == 1) return TeamState::member;
        if (phase == 0) return TeamState::memberToSignUp;
        return now;
    }
    return TeamState::free;
}

int32_t getTeamLeaderPlayerId(const TeamMembers& members) {
    for (const auto& [id, member] : members) {
        if (member.isLeader) return id;
    }
    return 0;
}

bool isInTeam(const TeamMembers& members, int32_t playerId) {
    return members.contains(playerId);
}

}  // namespace nimbo
