/*
 * Reads the account of a run in the order it stands in the packet: the type, the figures, then a
 * counted list of heroes or members. Values that no field keeps are still read, because skipping
 * them would shift everything after.
 */
#include "dungeons/result/ResultRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

DuplicateScoreHeroInfo readHero(BuffPacket& packet) {
    DuplicateScoreHeroInfo hero;
    hero.playerId = packet.ReadInt32();
    hero.name = packet.ReadString();
    hero.remark = packet.ReadString();
    hero.clearSeconds = packet.ReadInt32();
    // Two bytes that no field keeps; without these reads the next hero's id would start two bytes
    // early.
    packet.ReadInt8();
    packet.ReadInt8();
    return hero;
}

DuplicateScoreTeamInfo readMember(BuffPacket& packet) {
    DuplicateScoreTeamInfo member;
    member.playerId = packet.ReadInt32();
    member.name = packet.ReadString();
    member.remark = packet.ReadString();
    member.killCount = packet.ReadInt16();
    member.job = packet.ReadInt8();
    member.sex = packet.ReadInt8();
    return member;
}

DuplicateScoreSummary readSummary(BuffPacket& packet, int type) {
    DuplicateScoreSummary summary;
    summary.killCount = packet.ReadInt16();
    summary.finalDamage = packet.ReadInt32();
    packet.ReadInt8();  // not shown
    summary.clearSeconds = packet.ReadInt32();
    summary.grade = packet.ReadInt8();
    summary.silver = packet.ReadInt32();
    summary.experience = packet.ReadInt32();
    const int8_t rows = packet.ReadInt8();
    if (type == DungeonStatistics::single) {
        summary.heroes = readList(packet, rows, readHero);
    } else {
        // `read` lets in just the two known types, so this branch means a team.
        summary.team = readList(packet, rows, readMember);
    }
    return summary;
}

}  // namespace

DungeonStatistics DungeonStatistics::read(BuffPacket& packet) {
    DungeonStatistics statistics{.type = packet.ReadInt8()};
    // For another type the rest of the packet stays unread and the summary stays empty.
    if (statistics.type == single || statistics.type == team) {
        statistics.summary = readSummary(packet, statistics.type);
    }
    return statistics;
}

}  // namespace nimbo
