/*
 * Asks one server about the same people, goods and figures through different requests and compares
 * the answers. Each test starts from a fresh fixture whose player is already checked in, fetches
 * payloads with the helper only, and walks them with a FieldReader. The reader has no field names,
 * so the reads that discard a value matter as much as the others: drop one or change its width and
 * every later value of that payload is misread.
 */
#include <ctime>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Flowers.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

// What the sandbox tells of the world must agree with itself and with the player: a person is the same on his card
// and in every list, the player is ranked at his own level, a founder's guild has him alone, a reward has a record,
// and the sign-in lists the month that the clock shows.

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int32_t playerId = 7;

class SandboxWorld : public testing::Test {
protected:
    SandboxWorld() {
        // Id and name are set by hand before the check-in, so that the check-in and all that
        // follows speak of player 7 and no role has to be created.
        session.state<Role>().playerId = playerId;
        session.state<Role>().name = "云游";
        session.answer({{1202, Fields().str("a").bytes()}});
    }

    // Returns the payload of the first reply with this id and drops the others. When there is none
    // it records a failure but does not stop the test, which then goes on with an empty payload.
    // What the requests change in the session stays changed for later calls.
    std::string only(int16_t id, std::vector<Request> requests) {
        for (const Reply& reply : session.answer(std::move(requests))) {
            if (reply.id == id) return reply.payload;
        }
        ADD_FAILURE() << "no reply " << id;
        return {};
    }

    // The server must be declared before the session, since members are initialised in this order
    // and the reference is taken from the server.
    Server server;
    Session& session = server.session("a");
};

struct Card {
    int32_t id;
    std::string name;
    int level;
    int job;
    int32_t maxHp;
};

// Reads the front part of a card and leaves the rest. Braced initialisers are evaluated from left
// to right, so the reads follow the order of the payload. The level goes through uint8_t because
// i8 is signed: a byte of 200 would otherwise come out as -56.
Card readCard(std::string_view payload) {
    FieldReader in(payload);
    Card card{.id = in.i32(), .name = in.str(), .level = static_cast<uint8_t>(in.i8()), .job = in.i8()};
    in.str();
    in.i32();
    in.i32();
    card.maxHp = in.i32();
    return card;
}

TEST_F(SandboxWorld, AnotherPlayersCardShowsHisOwnNameLevelAndFigures) {
    const Card own = readCard(only(1206, {{1206, Fields().i32(playerId).bytes()}}));
    // The walker of the town and a friend who is away, as the nearby list and the friends list give them.
    int32_t lowerLife = 0;
    // The rows must stay in order of rising level, 22, 24, 27, because each card's life is
    // compared with that of the row before.
    for (const auto& [id, name, level, job] :
         {std::tuple{9001, "流浪剑客", 22, 0}, std::tuple{9002, "小法师", 24, 2}, std::tuple{9004, "夜行者", 27, 0}}) {
        const Card card = readCard(only(1206, {{1206, Fields().i32(id).bytes()}}));
        EXPECT_EQ(card.id, id);
        EXPECT_EQ(card.name, name);
        EXPECT_EQ(card.level, level) << name;
        EXPECT_EQ(card.job, job) << name;
        EXPECT_NE(card.maxHp, own.maxHp) << name << " has figures of his own, not the player's";
        EXPECT_GT(card.maxHp, lowerLife) << name << "'s life grows with his level";
        lowerLife = card.maxHp;
    }
}

TEST_F(SandboxWorld, TheLadderListsEachWhomTheFriendsKnowAtHisCardsLevelAndCareer) {
    const std::string view = only(1451, {{1451, ""}});
    FieldReader in(view);
    // The five values ahead of the first table are passed over.
    in.i16();
    in.i32();
    in.i32();
    in.i8();
    in.i32();
    std::map<std::string, std::pair<int, int>> listed;
    // Two tables with the same row layout follow each other. Both go into one map, so a name found
    // in both keeps the figures of the second.
    for (const int rows : {0, 1}) {
        const int count = in.i8();
        for (int row = 0; row < count; ++row) {
            in.i32();
            in.i16();
            const std::string name = in.str();
            const int level = static_cast<uint8_t>(in.i8());
            listed[name] = {level, in.i8()};
        }
        EXPECT_GT(count, 0) << "table " << rows;
    }
    // The swordsman at the top, and the friend who is away among those just above the player.
    for (const auto& [id, name] : {std::pair{9001, "流浪剑客"}, std::pair{9004, "夜行者"}}) {
        const Card card = readCard(only(1206, {{1206, Fields().i32(id).bytes()}}));
        // Stops here when the name is missing, since the index operator below would quietly insert
        // a pair of zeros.
        ASSERT_TRUE(listed.contains(name)) << name;
        EXPECT_EQ(listed[name], std::pair(card.level, card.job)) << name;
    }
}

TEST_F(SandboxWorld, TheLevelRankingListsThePlayerAtHisOwnLevelOrNotAtAll) {
    // Puts the player at the given level, asks for the ranking and returns the column of levels,
    // the player's own entry (0 when he has no row) and his place. The place stands after the last
    // row, so it can be read only once all rows have been walked.
    const auto levels = [&](int level) {
        session.state<Character>().level = static_cast<int8_t>(level);
        const std::string inPayload = only(1450, {{1450, Fields().i8(0).bytes()}});
        FieldReader in(inPayload);
        in.i8();
        std::vector<int> listed;
        int ownLevel = 0;
        for (int rows = in.i8(); rows > 0; --rows) {
            const int32_t id = in.i32();
            in.str();
            in.i8();
            listed.push_back(in.i32());
            if (id == playerId) ownLevel = listed.back();
        }
        return std::tuple{listed, ownLevel, in.i8()};
    };
    const auto [sixty, ownSixty, placeSixty] = levels(60);
    EXPECT_EQ(ownSixty, 60);
    // Must hold before the index below: a place of 0 would become -1 and then a huge size_t.
    // Places count from 1, so place 1 is row 0.
    ASSERT_GT(placeSixty, 0);
    EXPECT_TRUE(std::ranges::is_sorted(sixty, std::greater{})) << "highest first";
    EXPECT_EQ(sixty[static_cast<size_t>(placeSixty - 1)], 60) << "his place is the row of his level";

    const auto [twelve, ownTwelve, placeTwelve] = levels(12);
    EXPECT_EQ(ownTwelve, 0) << "a young role is not among the leaders";
    EXPECT_EQ(placeTwelve, 0) << "and is told he is unranked";
}

TEST_F(SandboxWorld, AGuildJustFoundedHasItsFounderAloneAndOneJoinedHasItsPeople) {
    const auto members = [&] {
        const std::string inPayload = only(1832, {{1832, Fields().i8(0).bytes()}});
        FieldReader in(inPayload);
        in.i8();
        in.i8();
        std::vector<std::pair<std::string, int>> rows;
        for (int count = in.i8(); count > 0; --count) {
            in.i32();
            // The name is read in a statement of its own because the order in which function
            // arguments are evaluated is not fixed; inside emplace_back the level could be read
            // first.
            std::string name = in.str();
            rows.emplace_back(std::move(name), static_cast<uint8_t>(in.i8()));
            in.raw(3);
        }
        return rows;
    };
    session.answer({{1101, Fields().str("S:11830&云砂盟").bytes()}});
    // 12 is the level at which the fixture's player stands, as no test code here has set another
    // one.
    EXPECT_THAT(members(), ElementsAre(std::pair<std::string, int>{"云游", 12}));
    const std::string infoPayload = only(1845, {{1845}});
    FieldReader info(infoPayload);
    info.str();
    info.i8();
    info.i32();
    info.i32();
    EXPECT_EQ(info.i16(), 1) << "one member of fifty";

    session.answer({{1101, Fields().str("S:11838&1&1").bytes()}});
    session.answer({{1833, Fields().i32(101).bytes()}});
    EXPECT_THAT(members(), Contains(std::pair<std::string, int>{"小法师", 24})) << "the walker at her own level";
}

TEST_F(SandboxWorld, ACharmAndThePlayersPowerReadTheSameInEveryList) {
    constexpr int32_t swordsman = 9001;
    const std::string friendsPayload = only(1340, {{1340, Fields().i8(0).bytes()}});
    FieldReader friends(friendsPayload);
    // -1 means that no row was found. If the swordsman were missing from both lists the two values
    // would be equal, which is why the charm is also required to be above 0.
    int32_t inFriends = -1;
    for (int count = friends.i8(); count > 0; --count) {
        friends.i8();
        const int32_t id = friends.i32();
        friends.str();
        friends.raw(4);
        const int32_t charm = friends.i32();
        friends.raw(6);
        if (id == swordsman) inFriends = charm;
    }

    useFlower(session);
    int32_t inFlowers = -1;
    // Advancing by no time is enough to collect what the flower has sent; replies other than the
    // flower window are passed over.
    for (const Reply& reply : session.advance(0)) {
        if (reply.id != 1213) continue;
        FieldReader flowers(reply.payload);
        EXPECT_EQ(flowers.i32(), swordsman);
        flowers.str();
        // The charm comes after two lists of varying length, so both have to be read to their ends
        // to reach it.
        for (int kinds = flowers.i8(); kinds > 0; --kinds) {
            flowers.i32();
            flowers.str();
            flowers.raw(10);
        }
        for (int lines = flowers.i8(); lines > 0; --lines) flowers.str();
        inFlowers = flowers.i32();
    }

    // The charm list and the power list, each of which ranks by its figure.
    const auto ranked = [&](int8_t kind, int32_t who) {
        const std::string payload = only(1450, {{1450, Fields().i8(kind).bytes()}});
        FieldReader in(payload);
        in.i8();
        int32_t value = -1;
        std::vector<int32_t> values;
        for (int rows = in.i8(); rows > 0; --rows) {
            const int32_t id = in.i32();
            in.str();
            in.i8();
            values.push_back(in.i32());
            if (id == who) value = values.back();
        }
        // The order is checked with greater, which lets equal figures stand next to each other.
        EXPECT_TRUE(std::ranges::is_sorted(values, std::greater{})) << "kind " << int{kind} << " ranks by its figure";
        return value;
    };
    EXPECT_GT(inFriends, 0);
    EXPECT_EQ(inFlowers, inFriends) << "the flower window and the friends show one charm";
    EXPECT_EQ(ranked(5, swordsman), inFriends) << "and so does the charm ranking";
    // The level is raised before the ranking is asked for, and the rating is then worked out at
    // that same level. A player without a row would give -1 here.
    session.state<Character>().level = 60;
    EXPECT_EQ(ranked(1, playerId), session.state<Character>().rating(session)) << "the power is the sheet's rating";
}

TEST_F(SandboxWorld, EveryColosseumRewardHasARecordAndShowsAChest) {
    const std::string inPayload = only(1706, {{1706, Fields().i8(0).i8(3).bytes()}});
    FieldReader in(inPayload);
    in.i8();
    for (int foes = in.i8(); foes > 0; --foes) {
        in.i32();
        in.i16();
        in.str();
        in.i8();
        for (int rewards = in.i8(); rewards > 0; --rewards) {
            const int32_t id = in.i32();
            const std::string name = in.str();
            in.i16();
            in.i8();
            const int16_t icon = in.i16();
            in.raw(1 + 1 + 2);
            in.str();
            // Asserted before the lookup, because at throws for an unknown id and the message with
            // the name would be lost.
            ASSERT_TRUE(catalogue().contains(id)) << name << " has no record for its card";
            EXPECT_EQ(catalogue().at(id).name, name);
            // Whole-number division puts twenty icons in one group: 500 to 519 all give 25, while
            // 520 gives 26.
            EXPECT_EQ(icon / 20, 500 / 20) << name << " is drawn as a chest";
        }
    }
}

TEST_F(SandboxWorld, TheSignInListsTheMonthOfTheClockWithADayEach) {
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    localtime_r(&clock, &local);
    const std::string inPayload = only(1491, {{1491}});
    FieldReader in(inPayload);
    // tm_mon counts from 0, so January is 0 there and 1 in the reply.
    EXPECT_EQ(in.i8(), local.tm_mon + 1);
    in.i8();
    const int days = in.i8();
    EXPECT_GE(days, 28);
    EXPECT_LE(days, 31);
    // The list has to reach at least today's day of the month.
    EXPECT_GE(days, local.tm_mday);
}

TEST_F(SandboxWorld, TheReputationShopDrawsEachPieceAsItsNameTells) {
    const std::string payload = only(1350, {{1101, Fields().str("S:11350&40").bytes()}});
    FieldReader in(payload);
    in.i32();
    in.i8();
    std::map<std::string, int16_t> icons;
    for (int count = in.i16(); count > 0; --count) {
        in.i32();
        const std::string name = in.str();
        icons[name] = in.i16();
        // Fourteen bytes between the icon and the next text are skipped.
        in.raw(1 + 1 + 4 + 4 + 1 + 1 + 2);
        in.str();
        // A zero here ends the row. Otherwise a list of demanded goods and one closing text
        // follow, and they must be read so that the next row begins at the right byte.
        if (in.i8() == 0) continue;
        for (int demands = in.i8(); demands > 0; --demands) {
            in.i32();
            in.str();
            in.raw(2 + 4 + 2 + 1 + 1 + 2);
            in.str();
        }
        in.str();
    }
    // The pack draws 180 to 199 as helmets, 200 to 219 as armour, and 590 to 599 as medals.
    EXPECT_EQ(icons.at("侠客头饰") / 20, 180 / 20);
    EXPECT_EQ(icons.at("武林外衣") / 20, 200 / 20);
    // Both bounds are checked instead of dividing by 20, because 590 / 20 is 29 and that group
    // would also admit 580 to 589.
    EXPECT_GE(icons.at("荣誉勋章"), 590);
    EXPECT_LE(icons.at("荣誉勋章"), 599);
}

}  // namespace
}  // namespace sandbox
