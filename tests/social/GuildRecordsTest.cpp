/*
 * Checks the guild's rules and record readers without a window or a server. The rules decide which
 * menu buttons a pair of offices gets, how office codes are read, who holds which right and how
 * much may be donated. The record tests write a message as hex numbers and quoted strings, turn it
 * into a packet and compare the fields read from it.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "social/guild/GuildRecords.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using enum MemberAction;

// Works for a record type with a static read() that takes a packet. The bytes are kept in a named
// local so that they outlive the packet built on them.
template <class Record>
Record readFrom(std::string_view written) {
    const std::string bytes = hex(written).bytes();
    BuffPacket packet(1, bytesOf(bytes));
    return Record::read(packet);
}

TEST(GuildRecordsTest, TheMenuFollowsTheOwnOfficeAndTheTargetsAndAnyOtherPairGetsTheFourCommonButtons) {
    using enum GuildOffice;
    struct Case {
        // An empty office stands for no guild or an unknown code, and on either side it leads to
        // the common buttons.
        std::optional<GuildOffice> own, target;
        std::vector<MemberAction> actions;
    };
    // The vectors are compared in order, so this is also the order of the buttons on screen, which
    // tests tapping by index rely on.
    const std::vector<MemberAction> common{view, addFriend, whisper, inviteToTeam};
    for (const Case& each : std::vector<Case>{
             {chair, viceChair, {handOver, setElite, setMember, view, addFriend, whisper, inviteToTeam, command1839}},
             {chair, elite, {setViceChair, setMember, view, addFriend, whisper, inviteToTeam, command1839}},
             {chair, member, {setViceChair, setElite, view, addFriend, whisper, inviteToTeam, command1839}},
             {viceChair, elite, {setMember, view, addFriend, whisper, inviteToTeam, command1839}},
             {viceChair, member, {setElite, view, addFriend, whisper, inviteToTeam, command1839}},
             {viceChair, chair, common},
             {viceChair, viceChair, common},
             {elite, chair, common},
             {member, chair, common},
             {std::nullopt, member, common},
             {chair, std::nullopt, common},
         }) {
        // On a failure the pair is printed as numbers, with -1 for an empty office.
        EXPECT_EQ(memberActions(each.own, each.target), each.actions)
            << (each.own ? static_cast<int>(*each.own) : -1) << " on "
            << (each.target ? static_cast<int>(*each.target) : -1);
    }
}

// The member list counts the offices from 0, the own player's record from 1 with 0 for no guild: both read as one
// office.
TEST(GuildRecordsTest, BothCodesOfAnOfficeReadAsItAndAnOfficeHoldsItsOwnRightsAndThoseBelow) {
    using enum GuildOffice;
    EXPECT_EQ(officeOf(0), chair);
    EXPECT_EQ(officeOf(3), member);
    EXPECT_EQ(officeOf(4), std::nullopt);
    EXPECT_EQ(officeOf(-1), std::nullopt);
    // The own record's code is one higher than the list's: 1 here and 0 there are both the chair.
    // Mixing up the two readers would shift the player by one office.
    EXPECT_EQ(ownOfficeOf(1), chair);
    EXPECT_EQ(ownOfficeOf(4), member);
    EXPECT_EQ(ownOfficeOf(0), std::nullopt) << "no guild";
    EXPECT_EQ(ownOfficeOf(5), std::nullopt);

    EXPECT_TRUE(isGetConfPermission(chair, chair));
    EXPECT_FALSE(isGetConfPermission(viceChair, chair));
    EXPECT_TRUE(isGetConfPermission(viceChair, viceChair));
    EXPECT_TRUE(isGetConfPermission(chair, viceChair));
    EXPECT_FALSE(isGetConfPermission(elite, viceChair));
    // Without a guild not even the lowest office's right is held.
    EXPECT_FALSE(isGetConfPermission(std::nullopt, member));
    EXPECT_EQ(officeName(chair), "会长");
    EXPECT_EQ(officeName(officeOf(3)), "普通成员");
    EXPECT_EQ(officeName(officeOf(4)), "");
}

TEST(GuildRecordsTest, ADonationTakesWholeUnitsOfWhatIsOwnedUpTo99) {
    // A unit of silver is 10000, and the rest is dropped: 25000 gives 2 and 9999 gives 0. The 300
    // gold below would pay for more than 99, so the cap decides, and a negative amount counts as
    // nothing owned.
    EXPECT_EQ(donationMaximum(Donation::silver, 25000), 2);
    EXPECT_EQ(donationMaximum(Donation::silver, 9999), 0);
    EXPECT_EQ(donationMaximum(Donation::gold, 0), 0);
    EXPECT_EQ(donationMaximum(Donation::gold, 300), 99);
    EXPECT_EQ(donationMaximum(Donation::silver, -5), 0);
}

TEST(GuildRecordsTest, RecordsReadTheirFieldsWithLevelsUnsigned) {
    // C8 is 200 as an unsigned byte and would be -56 as a signed one. 0BB8 is a wealth of 3000 and
    // 0032 is room for 50 members.
    const auto guild = readFrom<ConstortiaInfo>("'青龙会' C8 00000BB8 00002710 0009 0032 00000001 '公告' '龙啸天'");
    EXPECT_EQ(guild.level, 200);
    EXPECT_EQ(guild.wealth, 3000);
    EXPECT_EQ(guild.memberMax, 50);
    EXPECT_EQ(guild.notice, "公告");
    EXPECT_EQ(guild.leaderName, "龙啸天");

    // 2329 is the id 9001, and the level 96 is 150, again above what a signed byte holds. The last
    // byte is the days offline.
    const auto member = readFrom<MemberOfConstortia>("00002329 '流浪剑客' 96 00 00 07");
    EXPECT_EQ(member.playerId, 9001);
    EXPECT_EQ(member.level, 150);
    EXPECT_FALSE(member.online);
    EXPECT_EQ(member.offlineDays, 7);

    // The two keys come first and must stay apart, as both are sent back with the answer to an
    // application. 2A is 42 minutes.
    const auto review = readFrom<ReviewInfo>("00000001 00000002 '新来的' 0C 05 0000002A");
    EXPECT_EQ(review.applyKey2, 2);
    EXPECT_EQ(review.job, 5);
    EXPECT_EQ(review.minutesAgo, 42);

    // 0026 is 38 members, and the closing 01 says that the player has applied.
    const auto listed = readFrom<Consortia>("00000065 '青龙会' 05 0026 0032 01");
    EXPECT_EQ(listed.memberCount, 38);
    EXPECT_TRUE(listed.applied);
}

}  // namespace
}  // namespace nimbo
