/*
 * Reads the social replies out of packets into plain records and tells a role's place in a team
 * from its state bits. Each read takes the next bytes, so the order and width of the reads are the
 * wire format itself and need not follow the order of the declarations. The reply readers build on
 * the row readers, passing them to readList after a leading count.
 */
#include "social/friends/SocialRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

constexpr int64_t inTeamBit = 2, leadingBit = 4;

}  // namespace

RelationList RelationList::read(BuffPacket& packet) {
    RelationList relation;
    relation.stateFlag = packet.ReadInt8();
    relation.playerId = packet.ReadInt32();
    relation.name = packet.ReadString();
    relation.job = packet.ReadInt8();
    relation.level = packet.ReadUInt8();
    relation.look = packet.ReadInt8();
    relation.shielded = packet.ReadInt8();
    relation.charm = packet.ReadInt32();
    relation.otherValue = packet.ReadInt32();
    relation.spareFlag = packet.ReadInt8();
    relation.charmGiven = packet.ReadInt8();
    return relation;
}

NearbyList NearbyList::read(BuffPacket& packet) {
    NearbyList player;
    player.playerId = packet.ReadInt32();
    player.name = packet.ReadString();
    player.level = packet.ReadUInt8();
    player.spareByte = packet.ReadInt8();
    player.job = packet.ReadInt8();
    player.teamFlag = packet.ReadInt8();
    return player;
}

TeamMemberInfo TeamMemberInfo::read(BuffPacket& packet) {
    TeamMemberInfo member;
    member.playerId = packet.ReadInt32();
    member.name = packet.ReadString();
    member.hpPercent = packet.ReadInt8();
    member.look = packet.ReadInt8();
    member.spareByte = packet.ReadUInt8();
    member.job = packet.ReadInt8();
    member.leader = packet.ReadInt8();
    return member;
}

FriendList FriendList::read(BuffPacket& packet) {
    // The count is an argument, so it has been read before readList starts on the rows. Being a
    // signed byte, it can announce at most 127.
    return {.relations = readList(packet, packet.ReadInt8(), RelationList::read)};
}

RelationOperation RelationOperation::read(BuffPacket& packet) {
    RelationOperation operation{.result = packet.ReadInt8()};
    // The id may be read only after a result of 1. With another result removed stays empty, which
    // tells the tab to change nothing.
    if (operation.result == 1) operation.removed = packet.ReadInt32();
    return operation;
}

ShieldChange ShieldChange::read(BuffPacket& packet) {
    ShieldChange change;
    change.playerId = packet.ReadInt32();
    change.shielded = packet.ReadInt8();
    return change;
}

CharmChange CharmChange::read(BuffPacket& packet) {
    CharmChange change;
    change.playerId = packet.ReadInt32();
    change.charm = packet.ReadInt32();
    return change;
}

TeamView TeamView::read(BuffPacket& packet) {
    TeamView view;
    // The nearby page follows the last member in the same packet, so it cannot be read first.
    view.members = readList(packet, packet.ReadInt8(), TeamMemberInfo::read);
    view.nearby = NearbyPage::read(packet);
    return view;
}

TeamState teamStateOf(std::optional<int64_t> actionStatus) {
    if (!actionStatus) return TeamState::none;
    // The leading bit is tested first, as both may be set: 6 gives leader, 2 gives member and 1
    // gives none.
    if (*actionStatus & leadingBit) return TeamState::leader;
    if (*actionStatus & inTeamBit) return TeamState::member;
    return TeamState::none;
}

}  // namespace nimbo
