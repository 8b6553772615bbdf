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

std::string_view officeName(int office) {
    return office >= 0 && office < std::ssize(text::guildRanks) ? text::guildRanks[office] : std::string_view{};
}

MemberOfConstortia MemberOfConstortia::read(BuffPacket& packet) {
    MemberOfConstortia member;
    member.playerId = packet.ReadInt32();
    member.name = packet.ReadString();
    member.level = packet.ReadUInt8();
    member.office = packet.ReadInt8();
    member.online = packet.ReadInt8() != 0;
    member.offlineDays = packet.ReadInt8();
    return member;
}

ReviewInfo ReviewInfo::read(BuffPacket& packet) {
    ReviewInfo review;
    review.applyKey1 = packet.ReadInt32();
    review.applyKey2 = packet.ReadInt32();
    review.name = packet.ReadString();
    review.level = packet.ReadUInt8();
    review.job = packet.ReadInt8();
    review.minutesAgo = packet.ReadInt32();
    return review;
}

bool isGetConfPermission(int ownCode, int office) {
    return ownCode != 0 && ownCode <= office;
}

std::vector<MemberAction> memberActions(int ownCode, int targetCode) {
    using enum MemberAction;
    std::vector<MemberAction> actions;
    switch (ownCode * 100 + targetCode * 10) {
        case 120: actions = {handOver, setElite, setMember}; break;
        case 130: actions = {setViceChair, setMember}; break;
        case 140: actions = {setViceChair, setElite}; break;
        case 230: actions = {setMember}; break;
        case 240: actions = {setElite}; break;
        default: return {view, addFriend, whisper, inviteToTeam};
    }
    actions.insert(actions.end(), {view, addFriend, whisper, inviteToTeam, command1839});
    return actions;
}

int32_t donationUnit(Donation currency) {
    return currency == Donation::silver ? 10000 : 1;
}

int64_t donationMaximum(Donation currency, int64_t owned) {
    return std::clamp<int64_t>(owned / donationUnit(currency), 0, maximumDonation);
}

}  // namespace nimbo
