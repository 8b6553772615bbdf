/*
 * Checks the readers of the friend, team and mail records against replies written out byte by
 * byte. Each test turns such text into a packet, lets one record read it, and compares the fields.
 * Neighbouring fields mostly hold different values, so a field read out of order or at the wrong
 * width shows up as a wrong number. The team state is worked out from a bit field instead of a
 * packet.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "social/friends/SocialRecords.h"
#include "social/mail/MailRecords.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reads a reply's bytes, written out, with the record's reader.
template <class Record>
Record readWritten(std::string_view written) {
    // Any record with a static read that takes a packet will do. The quoted parts of the text
    // stand for strings and the rest for hex bytes.
    const Fields fields = hex(written);
    BuffPacket packet(1, bytesOf(fields.bytes()));
    return Record::read(packet);
}

TEST(SocialRecordsTest, ARelationReadsEveryFieldInTheWiresOrder) {
    const auto relation = readWritten<RelationList>("01 00002329 '小法师' 02 C8 01 01 00000034 00000140 07 05");
    EXPECT_EQ(relation.stateFlag, 1);
    // The flag runs the other way from the name: 1 means offline.
    EXPECT_FALSE(relation.online());
    EXPECT_EQ(relation.playerId, 9001);
    EXPECT_EQ(relation.name, "小法师");
    EXPECT_EQ(relation.job, 2);
    EXPECT_EQ(relation.level, 200) << "a level is unsigned";
    EXPECT_EQ(relation.look, 1);
    EXPECT_TRUE(relation.isShielded());
    EXPECT_EQ(relation.charm, 52);
    EXPECT_EQ(relation.otherValue, 320);
    EXPECT_EQ(relation.spareFlag, 7);
    EXPECT_TRUE(relation.charmWasGiven());
    // The last byte is signed, so 80 is -128 and counts as no gift, whereas the level byte C8
    // above is read as 200.
    EXPECT_FALSE(readWritten<RelationList>("00 00000001 '' 00 01 00 02 00000000 00000000 00 80").charmWasGiven())
        << "a count below 0 is no gift";
}

TEST(SocialRecordsTest, ANearbyPlayerCarriesHisSpareByteBeforeHisJob) {
    // The page count, the page from 0 and the number of rows come first. In a row the level
    // precedes the job, the reverse of a relation: FA is level 250, 09 the spare byte, 02 the job
    // and 01 the team flag.
    const auto page = readWritten<NearbyPage>("03 01 02 00002329 '甲' FA 09 02 01 0000232A '乙' 16 00 00 00");
    EXPECT_EQ(page.pageCount, 3);
    EXPECT_EQ(page.page, 1);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].level, 250);
    EXPECT_EQ(page.rows[0].spareByte, 9);
    EXPECT_EQ(page.rows[0].job, 2);
    EXPECT_TRUE(page.rows[0].inTeam());
    EXPECT_FALSE(page.rows[1].inTeam());
}

TEST(SocialRecordsTest, ATeamIsItsMembersFollowedByAPageOfPlayersNearby) {
    // The page of nearby players follows the last member directly, with no length between them. A
    // member read one byte too short or too long would therefore spoil the page as well.
    const auto team = readWritten<TeamView>(
        "02 00000007 '云游' 50 00 FF 01 01  00002329 '甲' 41 01 00 02 00"
        "02 00 01 0000232A '乙' 16 00 00 00");
    ASSERT_EQ(team.members.size(), 2u);
    EXPECT_EQ(team.members[0].hpPercent, 80);
    EXPECT_EQ(team.members[0].spareByte, 255);
    EXPECT_EQ(team.members[0].job, 1);
    EXPECT_TRUE(team.members[0].isLeader());
    EXPECT_EQ(team.members[1].look, 1);
    EXPECT_FALSE(team.members[1].isLeader());
    EXPECT_EQ(team.nearby.pageCount, 2);
    ASSERT_EQ(team.nearby.rows.size(), 1u);
    EXPECT_EQ(team.nearby.rows[0].name, "乙");
}

TEST(SocialRecordsTest, ListsEndWithThePayloadAndANegativeCountIsNone) {
    // The count promises two friends, but the bytes end after the second one's id. The complete
    // first entry is kept and the broken one dropped.
    const auto cut = readWritten<FriendList>("02 00 00000001 'a' 00 01 00 00 00000000 00000064 00 00  00 00000002");
    EXPECT_THAT(cut.relations, testing::SizeIs(1));
    // FF is -1 as a signed count, so nothing is read even though a whole entry follows. The mail
    // box does the same with its 16-bit FFFF.
    EXPECT_THAT(readWritten<FriendList>("FF 00 00000001 'a' 00 01 00 00 00000000 00000064 00 00").relations, IsEmpty());
    EXPECT_THAT(readWritten<MailBox>("FFFF").mails, IsEmpty());
}

TEST(SocialRecordsTest, OnlyARemovalNamesThePlayerWhoLeft) {
    EXPECT_EQ(readWritten<RelationOperation>("01 00002329").removed, 9001);
    EXPECT_EQ(readWritten<RelationOperation>("00").removed, std::nullopt);
    // The id is there in the bytes, but only operation 01 takes it as a removal.
    EXPECT_EQ(readWritten<RelationOperation>("02 00002329").removed, std::nullopt);
    const auto shield = readWritten<ShieldChange>("00002329 01");
    EXPECT_EQ(shield.playerId, 9001);
    EXPECT_EQ(shield.shielded, 1);
    const auto charm = readWritten<CharmChange>("00002329 00000025");
    EXPECT_EQ(charm.playerId, 9001);
    EXPECT_EQ(charm.charm, 37);
}

TEST(SocialRecordsTest, TheTeamStateComesFromTheRolesBits) {
    struct Case {
        std::optional<int64_t> bits;
        TeamState state;
    };
    // Bit value 2 makes a member and 4 a leader, and the leader wins when both are set, as in 6.
    // Other bits change nothing, even bit 40, which would be lost if the value were cut to 32
    // bits.
    for (const Case& each : std::vector<Case>{{std::nullopt, TeamState::none},
                                              {0, TeamState::none},
                                              {1 | 1 << 11, TeamState::none},
                                              {2, TeamState::member},
                                              {4, TeamState::leader},
                                              {6, TeamState::leader},
                                              {int64_t{1} << 40 | 2, TeamState::member}}) {
        EXPECT_EQ(teamStateOf(each.bits), each.state) << each.bits.value_or(-1);
    }
}

TEST(MailRecordsTest, TheBoxCountsItsMailsInSixteenBits) {
    // Each mail ends with the read flag and then the goods flag. The second mail has empty
    // strings, which must not shift the fields after them.
    const auto box = readWritten<MailBox>("0002 00000001 '系统' '欢迎' '须知' 01 00  00000004 '' '药水' '' 00 01");
    ASSERT_EQ(box.mails.size(), 2u);
    EXPECT_EQ(box.mails[0].header, "系统");
    EXPECT_EQ(box.mails[0].title, "欢迎");
    EXPECT_EQ(box.mails[0].note, "须知");
    EXPECT_EQ(box.mails[0].readFlag, 1);
    EXPECT_FALSE(box.mails[0].hasGoods());
    EXPECT_EQ(box.mails[1].mailId, 4);
    EXPECT_TRUE(box.mails[1].hasGoods());
}

TEST(MailRecordsTest, AnOpenedMailCarriesGoodsOnlyWhenItNamesThem) {
    // The currency and the goods id are 32-bit, and the count and icon after the name are 16-bit:
    // 0x1F6 is 502, 000C is 12 and 017D is 381.
    const auto goods = readWritten<MailDetail>("00000004 '系统' '药水' '<b>' 00000000 000001F6 '大还丹' 000C 017D");
    EXPECT_EQ(goods.body, "<b>");
    EXPECT_EQ(goods.goodsId, 502);
    ASSERT_TRUE(goods.goods);
    EXPECT_EQ(goods.goods->goodsName, "大还丹");
    EXPECT_EQ(goods.goods->count, 12);
    EXPECT_EQ(goods.goods->iconId, 381);

    // A goods id of 0 ends the record, so no name, count or icon is read. 0x1388 is 5000 in
    // currency, which dropAttachment then sets to 0.
    auto silver = readWritten<MailDetail>("00000003 '系统' '奖励' '' 00001388 00000000");
    EXPECT_EQ(silver.currency, 5000);
    EXPECT_FALSE(silver.goods);
    silver.dropAttachment();
    EXPECT_EQ(silver.currency, 0);
    EXPECT_EQ(readWritten<MailIdReply>("00000003").mailId, 3);
}

}  // namespace
}  // namespace nimbo
