/*
 * Reads the guild records from packets and holds the rules on offices and donations. The read
 * functions take the fields in the order they have in the packet, so moving a line would shift the
 * values after it. Office codes become an optional, empty for a code out of range, and the rules
 * below treat an empty one as having no rights.
 */
#include "social/guild/GuildRecords.h"

#include <algorithm>

#include "core/texts/GuildTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

constexpr int maximumDonation = 99;

}  // namespace

Consortia Consortia::read(BuffPacket& packet) {
    Consortia guild;
    guild.consortiaId = packet.ReadInt32();
    guild.name = packet.ReadString();
    guild.level = packet.ReadInt8();
    guild.memberCount = packet.ReadInt16();
    guild.memberMax = packet.ReadInt16();
    guild.applied = packet.ReadInt8() != 0;
    return guild;
}

ConsortiaNotice ConsortiaNotice::read(BuffPacket& packet) {
    // Read only to move on to the chair's name; the value is not kept.
    packet.ReadInt32();
    ConsortiaNotice notice;
    notice.leaderName = packet.ReadString();
    notice.notice = packet.ReadString();
    return notice;
}

ConstortiaInfo ConstortiaInfo::read(BuffPacket& packet) {
    ConstortiaInfo info;
    info.name = packet.ReadString();
    info.level = packet.ReadUInt8();
    info.wealth = packet.ReadInt32();
    info.wealthMax = packet.ReadInt32();
    info.memberCount = packet.ReadInt16();
    info.memberMax = packet.ReadInt16();
    info.extraValue = packet.ReadInt32();
    info.notice = packet.ReadString();
    info.leaderName = packet.ReadString();
    return info;
}

// The range is checked before the cast, so officeName can use the value as an index into the rank
// names.
std::optional<GuildOffice> officeOf(int code) {
    if (code < static_cast<int>(GuildOffice::chair) || code > static_cast<int>(GuildOffice::member)) return {};
    return static_cast<GuildOffice>(code);
}

// The own office is sent one higher than a member's, with 0 for none: 1 is looked up as 0.
std::optional<GuildOffice> ownOfficeOf(int code) {
    return code == 0 ? std::nullopt : officeOf(code - 1);
}

std::string_view officeName(std::optional<GuildOffice> office) {
    return office ? text::guildRanks[static_cast<size_t>(*office)] : std::string_view{};
}

MemberOfConstortia MemberOfConstortia::read(BuffPacket& packet) {
    MemberOfConstortia member;
    member.playerId = packet.ReadInt32();
    member.name = packet.ReadString();
    member.level = packet.ReadUInt8();
    member.office = officeOf(packet.ReadInt8());
    member.online = packet.ReadInt8() != 0;
    member.offlineDays = packet.ReadInt8();
    return member;
}

ReviewInfo ReviewInfo::read(BuffPacket& packet) {
    ReviewInfo review;
    // The two keys together name the application and go back to the server with the answer.
    review.applyKey1 = packet.ReadInt32();
    review.applyKey2 = packet.ReadInt32();
    review.name = packet.ReadString();
    review.level = packet.ReadUInt8();
    review.job = packet.ReadInt8();
    review.minutesAgo = packet.ReadInt32();
    return review;
}

// A lower value is a higher office, with the chair lowest: the chair passes for any office, a
// plain member only for his own rank. Without an office the answer is no.
bool isGetConfPermission(std::optional<GuildOffice> own, GuildOffice office) {
    return own && *own <= office;
}

std::vector<MemberAction> memberActions(std::optional<GuildOffice> own, std::optional<GuildOffice> target) {
    using enum MemberAction;
    using enum GuildOffice;
    struct Changes {
        GuildOffice own, target;
        std::vector<MemberAction> actions;
    };
    // What an office may change of a lower one; the others may only do what anyone may.
    static const Changes changes[] = {
        {chair, viceChair, {handOver, setElite, setMember}},
        {chair, elite, {setViceChair, setMember}},
        {chair, member, {setViceChair, setElite}},
        {viceChair, elite, {setMember}},
        {viceChair, member, {setElite}},
    };
    const std::vector<MemberAction> common{view, addFriend, whisper, inviteToTeam};
    for (const Changes& each : changes) {
        // An empty office equals none in the table, so it falls through to the common actions.
        if (own != each.own || target != each.target) continue;
        std::vector<MemberAction> actions = each.actions;
        actions.insert(actions.end(), common.begin(), common.end());
        // Added only for pairs in the table. A chair tapping a plain member gets seven actions:
        // setViceChair, setElite, the four common ones and this; an elite tapping the same member
        // gets just the four.
        actions.push_back(command1839);
        return actions;
    }
    return common;
}

int32_t donationUnit(Donation currency) {
    return currency == Donation::silver ? 10000 : 1;
}

// Counts whole units, at most 99. Silver of 250000 gives 25, 9999 gives 0 and 2000000 is cut from
// 200 to 99; a negative amount gives 0.
int64_t donationMaximum(Donation currency, int64_t owned) {
    return std::clamp<int64_t>(owned / donationUnit(currency), 0, maximumDonation);
}

}  // namespace nimbo
