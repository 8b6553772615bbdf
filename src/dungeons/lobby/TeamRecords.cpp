/*
 * Turns the lobby's packets into records and works out the player's standing from the flags they
 * carry. The readers consume the packet in wire order, so their reads can't be swapped or dropped,
 * even where a value isn't kept. Lists come as a one-byte count followed by that many records, and
 * teams, sign-ups and joins share readMembers for their member lists.
 */
#include "dungeons/lobby/TeamRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

DuplicateInfo DuplicateInfo::read(BuffPacket& packet) {
    DuplicateInfo dungeon;
    dungeon.DuplicateID = packet.ReadInt32();
    dungeon.DuplicateName = packet.ReadString();
    dungeon.DuplicateFlag = packet.ReadInt8();
    return dungeon;
}

DuplicateTeamInfo DuplicateTeamInfo::read(BuffPacket& packet) {
    DuplicateTeamInfo member;
    member.PlayerID = packet.ReadInt32();
    member.PlayerName = packet.ReadString();
    // These values are read only to step over them. Without the reads, Level and IsLeader would be
    // taken from the wrong bytes.
    packet.ReadInt8();
    packet.ReadInt8();
    member.Level = packet.ReadUInt8();
    packet.ReadInt8();
    member.IsLeader = packet.ReadInt8() != 0;
    return member;
}

void readMembers(BuffPacket& packet, TeamMembers& into) {
    for (DuplicateTeamInfo& member : readList(packet, packet.ReadInt8(), DuplicateTeamInfo::read)) {
        into.try_emplace(member.PlayerID, std::move(member));
    }
}

DuplicateTeamMapInfo DuplicateTeamMapInfo::read(BuffPacket& packet) {
    DuplicateTeamMapInfo team;
    readMembers(packet, team.Members);
    team.TeamFlag = packet.ReadInt8();
    return team;
}

DungeonList DungeonList::read(BuffPacket& packet) {
    return {readList(packet, packet.ReadInt8(), DuplicateInfo::read)};
}

MultiDuplicateExtInfo MultiDuplicateExtInfo::read(BuffPacket& packet) {
    MultiDuplicateExtInfo info;
    info.DetailID = packet.ReadInt32();
    info.DetailTitle = packet.ReadString();
    info.DetailText = packet.ReadString();
    info.Rewards = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShort);
    return info;
}

TeamsView TeamsView::read(BuffPacket& packet) {
    // The teams stand first in the packet, so they must be read in full before the phase and the
    // two flags.
    TeamsView view{.teams = readList(packet, packet.ReadInt8(), DuplicateTeamMapInfo::read)};
    view.phase = packet.ReadInt8();
    view.memberFlag = packet.ReadInt8() != 0;
    view.leaderFlag = packet.ReadInt8() != 0;
    return view;
}

TeamMembersReply TeamMembersReply::readSignUp(BuffPacket& packet) {
    TeamMembersReply reply;
    readMembers(packet, reply.members);
    return reply;
}

TeamMembersReply TeamMembersReply::readJoin(BuffPacket& packet) {
    // A join starts with the same member list as a sign-up and adds two flags. After a plain
    // sign-up both flags keep their default, false.
    TeamMembersReply reply = readSignUp(packet);
    reply.memberFlag = packet.ReadInt8() != 0;
    reply.leaderFlag = packet.ReadInt8() != 0;
    return reply;
}

DulplicateTeamState updateTeamState(DulplicateTeamState now, bool memberFlag, bool leaderFlag, int phase) {
    if (phase == 2) return DulplicateTeamState::none;
    // The leader's flag is tested first, so a player with both flags counts as leader. With phase
    // 0 he gets leadingToSignUp; with phase 3 he keeps the state he had.
    if (leaderFlag) {
        if (phase == 1) return DulplicateTeamState::leading;
        if (phase == 0) return DulplicateTeamState::leadingToSignUp;
        return now;
    }
    if (memberFlag) {
        if (phase == 1) return DulplicateTeamState::member;
        if (phase == 0) return DulplicateTeamState::memberToSignUp;
        return now;
    }
    // Without a flag the old state is not kept: any phase but 2 gives free.
    return DulplicateTeamState::free;
}

int32_t getTeamLeaderPlayerId(const TeamMembers& members) {
    for (const auto& [id, member] : members) {
        if (member.IsLeader) return id;
    }
    return 0;
}

bool isInTeam(const TeamMembers& members, int32_t playerId) {
    return members.contains(playerId);
}

}  // namespace nimbo
