/*
 * Reads the figures and states that the server reports after an operation, decoding the reply
 * payloads field by field. The parameterised suite takes a baseline from the answer to 1202,
 * performs one operation and expects the world's record and the sheet to show the same growth. The
 * other tests start a fresh server each, set the level or the gold directly in the session's
 * state, and then check achievements, an offer to buy a missing stone, a refused draw and the
 * features that a higher level opens.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

// Given to the role before the first request, so that heardIn can pick the player's own record out
// of those of kind 0.
constexpr int32_t playerId = 7;
// The key of the worn weapon in the equipment map.
constexpr int16_t weaponSlot = 11;

/// The own player's figures as the world hears them (1228 of kind 0) and as the sheet does (1211).
struct Figures {
    // The zeros mean "not heard": an operation that pushes no record leaves them in place and
    // fails the growth checks.
    int32_t maxHp = 0;
    int32_t combatPower = 0;
    int32_t sheetRating = 0;
    int32_t sheetMaxHp = 0;
};

/// The last of each that the replies hold; 0 where they hold none.
Figures heardIn(const std::vector<Reply>& replies) {
    Figures figures;
    for (const Reply& reply : replies) {
        FieldReader in(reply.payload);
        // Each read moves the reader on, so the order of the conditions is the order of the
        // fields: kind, then id. For other replies the first condition stops the chain before
        // anything is read.
        if (reply.id == 1228 && in.i8() == 0 && in.i32() == playerId) {
            in.i8();  // level
            in.i32();
            figures.maxHp = in.i32();
            in.i32();
            in.i32();
            in.i32();
            in.i32();
            figures.combatPower = in.i32();
        } else if (reply.id == 1211) {
            // The sheet starts with the rating and has the greatest life as its third number,
            // hence two readers that each start from the beginning.
            figures.sheetRating = FieldReader(reply.payload).i32();
            FieldReader sheet(reply.payload);
            sheet.i32();
            sheet.i32();
            figures.sheetMaxHp = sheet.i32();
        }
    }
    return figures;
}

// Takes the whole text, "S:" included, and adds nothing to it.
Request command(std::string_view text) {
    return {1101, Fields().str(text).bytes()};
}

// One operation that must raise the combat power. The requests come from a plain function pointer,
// so the lambdas below cannot capture and take what they need, such as an item's id, from the
// session.
struct FigureCase {
    const char* what;
    /// What the player does, given his session.
    std::vector<Request> (*requests)(Session& session);
    // Where this is false the life is not compared at all.
    bool raisesLife;
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const FigureCase& row, std::ostream* out) {
    *out << row.what;
}

class WhatChangesThePlayersFigures : public testing::TestWithParam<FigureCase> {};

TEST_P(WhatChangesThePlayersFigures, PushesTheNewLifeAndCombatPowerToTheWorldAndTheSheet) {
    Server server;
    Session& session = server.session("a");
    // Set before 1202 is answered, because the baseline is recognised by this id.
    session.state<Role>().playerId = playerId;
    session.state<Character>().level = 40;
    session.state<Character>().money = 1'000'000;
    session.state<Character>().gold = 100'000;
    const Figures before = heardIn(session.answer({{1202, Fields().str("a").bytes()}}));
    // Without a baseline the zero would let any positive power pass as growth.
    ASSERT_GT(before.combatPower, 0);

    const Figures after = heardIn(session.answer(GetParam().requests(session)));
    EXPECT_GT(after.combatPower, before.combatPower);
    EXPECT_EQ(after.sheetRating, after.combatPower) << "the sheet and the HUD tell of one combat power";
    if (GetParam().raisesLife) {
        EXPECT_GT(after.maxHp, before.maxHp);
        EXPECT_EQ(after.sheetMaxHp, after.maxHp);
    }
}

// The instances are named by their index, because GoogleTest allows no spaces in test names and
// the descriptions have them.
INSTANTIATE_TEST_SUITE_P(
    Operations, WhatChangesThePlayersFigures,
    testing::Values(FigureCase{"strengthening the worn weapon",
                               [](Session& session) {
                                   // The id is looked up when the case runs; at() throws if no
                                   // weapon is worn.
                                   const int32_t weapon = session.state<Inventory>().equipment.at(weaponSlot).id;
                                   return std::vector{command(fmt::format("S:11401&0&{}", weapon))};
                               },
                               false},
                    FigureCase{"putting on wings", [](Session&) { return std::vector{command("S:11446&0&1")}; }, true},
                    FigureCase{"taking a reached achievement",
                               [](Session&) {
                                   return std::vector<Request>{{1571, Fields().i16(5).bytes()}};
                               },
                               true}),
    [](const testing::TestParamInfo<FigureCase>& info) { return std::to_string(info.index); });

TEST(SandboxAchievements, AnAchievementThatIsNotReachedIsRefusedAndOneReachedByTheLevelIsReady) {
    Server server;
    Session& session = server.session("a");
    session.state<Character>().level = 30;
    const auto view = session.answer({{1570}});
    ASSERT_EQ(view.size(), 1u);
    FieldReader in(view.front().payload);
    std::map<uint16_t, int8_t> states;
    // The count is one byte and is read as unsigned, so a list of more than 127 entries would not
    // turn negative and skip the loop.
    for (int count = static_cast<uint8_t>(in.i8()); count > 0; --count) {
        const uint16_t id = in.u16();
        states[id] = in.i8();
    }
    // The level's four: 10 and 20 and 30 are reached at level 30, 40 is not; the first was taken long ago.
    EXPECT_EQ(states.at(1), 1);
    EXPECT_EQ(states.at(2), 0);
    EXPECT_EQ(states.at(3), 0);
    // An achievement that is not reached is left out of the list, while 0 marks one ready to take
    // and 1 one already taken.
    EXPECT_FALSE(states.contains(4));

    const auto refused = session.answer({{1571, Fields().i16(4).bytes()}});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front().id, 1102) << "the player is told, and the wait is over";
    EXPECT_EQ(FieldReader(refused.front().payload).i16(), 1571);
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

/// The ids of what came, in order.
std::vector<int> idsOf(const std::vector<Reply>& replies) {
    std::vector<int> ids;
    for (const Reply& reply : replies) ids.push_back(reply.id);
    return ids;
}

TEST(SandboxQuickBuy, AWashWithoutAStoneOffersOneWhichOnceBoughtLetsTheWashGoOn) {
    Server server;
    Session& session = server.session("a");
    session.state<Character>().gold = 100;
    // Removes every stack of the stone, so that the first wash is sure to lack one.
    std::erase_if(session.state<Inventory>().bag, [](const auto& cell) { return cell.second.id == 6001; });
    const int32_t weapon = session.state<Inventory>().equipment.at(11).id;
    const std::string wash = fmt::format("S:11408&0&{}&1&1&1&1&1", weapon);

    const auto refused = session.answer({command(wash)});
    // The order counts: the refusal comes first and the offer last, which is why back() is read as
    // the offer.
    EXPECT_THAT(idsOf(refused), testing::ElementsAre(1102, 1609));
    FieldReader offer(refused.back().payload);
    EXPECT_EQ(offer.i32(), 6001);
    EXPECT_EQ(offer.str(), "精练石");

    session.answer({command("S:11351&20&6001&1")});
    // One stone costs 10 of the 100 gold.
    EXPECT_EQ(session.state<Character>().gold, 90);
    const auto washed = session.answer({command(wash)});
    EXPECT_THAT(idsOf(washed), testing::Contains(1408));
    EXPECT_THAT(idsOf(washed), testing::Not(testing::Contains(1609)));
}

TEST(SandboxGemDraw, APaidDrawWithoutTheGoldIsRefusedInWordsAndTakesNothing) {
    Server server;
    Session& session = server.session("a");
    session.state<Character>().gold = 49;
    // 49 gold is too little for either chest, and the check after the loop covers both refusals.
    for (const int8_t chest : {2, 3}) {
        const auto refused = session.answer({{1635, Fields().i8(chest).bytes()}});
        ASSERT_THAT(idsOf(refused), testing::ElementsAre(1102)) << int{chest};
        FieldReader notice(refused.front().payload);
        EXPECT_EQ(notice.i16(), 1635) << "the draw's wait is over";
        EXPECT_EQ(notice.str(), "金币不足");
    }
    EXPECT_EQ(session.state<Character>().gold, 49);
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

TEST(SandboxFeatures, OpenByLevelAndTheLevelsOnTheWayOpenTheirs) {
    Server server;
    Session& session = server.session("a");
    session.state<Character>().level = 12;
    const auto menu = session.answer({{1750}});
    // Searched by id, as the answer may hold other replies beside the list.
    const auto list = std::ranges::find(menu, 1750, &Reply::id);
    ASSERT_NE(list, menu.end());
    FieldReader in(list->payload);
    std::set<int> open;
    for (int count = in.i8(); count > 0; --count) open.insert(in.i8());
    EXPECT_TRUE(open.contains(16)) << "the skills are open from the start";
    for (const int late : {18, 20, 21, 28, 33}) EXPECT_FALSE(open.contains(late)) << late;

    raiseLevel(session, 25);
    std::vector<int> opened;
    // No time passes with advance(0); it serves to collect what the rise in level has queued.
    for (const Reply& reply : session.advance(0)) {
        if (reply.id == 1751) opened.push_back(FieldReader(reply.payload).i8());
    }
    // Going from 12 to 25 announces four of the five that were shut; 28 stays shut, and 16 is not
    // announced again.
    EXPECT_THAT(opened, testing::UnorderedElementsAre(18, 20, 21, 33));
}

}  // namespace
}  // namespace sandbox
