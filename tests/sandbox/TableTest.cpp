/*
 * Compares what a player reads in one window with the same fact in another window or in the tables
 * of Table.h. The fixture checks a player in, then page, detailsName and the tests themselves send
 * a request through replyTo and decode the reply in payload order. Values that a test does not
 * need are still read or skipped by width, since rows have no length of their own and the next one
 * starts where the last read ended.
 */
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// Each number serves both as the id of the request or command and as the id of the reply to look
// for.
constexpr int shopView = 1350, itemView = 1378, firstTopUp = 1382, merchantView = 1591, scheduleView = 1660,
              latestActivities = 1665;

// Builds the text form of a request, with a 1 put before the id: shopView with "5" becomes
// S:11350&5. Empty arguments still leave the & at the end.
Request command(int id, const std::string& arguments) {
    return {1101, Fields().str(fmt::format("S:1{}&{}", id, arguments)).bytes()};
}

/// Each feature reads its goods, hours and rewards from one table: what the player reads in one window he reads in
/// every other.
class SandboxTable : public testing::Test {
protected:
    SandboxTable() { session.answer({{1202, Fields().str("a").bytes()}}); }

    // Gives the first reply with this id. When none comes the test is marked as failed but goes on
    // with an empty payload.
    std::string replyTo(const Request& request, int id) {
        for (const Reply& reply : session.answer({request})) {
            if (reply.id == id) return reply.payload;
        }
        ADD_FAILURE() << "no reply " << id;
        return {};
    }

    /// Offer ids and names of a shop's page.
    std::map<int32_t, std::string> page(int32_t code) {
        // Goods that the shop asks for in exchange go into the same map as those it offers, so
        // callers check both. An id that occurs twice keeps the name read last.
        std::map<int32_t, std::string> offers;
        const std::string payload = replyTo(command(shopView, std::to_string(code)), shopView);
        FieldReader in(payload);
        in.i32();
        in.i8();
        for (int count = in.i16(); count > 0; --count) {
            const int32_t id = in.i32();
            offers[id] = in.str();
            in.raw(2 + 1 + 1 + 4 + 4 + 1 + 1 + 2);
            in.str();
            // Zero means that nothing is demanded and the row is over; otherwise the demands and
            // one more text follow.
            if (in.i8() == 0) continue;
            for (int demands = in.i8(); demands > 0; --demands) {
                // The id needs its own statement: in an assignment the right side is evaluated
                // first, so reading both in one line would take the name before the id.
                const int32_t demand = in.i32();
                offers[demand] = in.str();
                in.raw(2 + 4 + 2 + 1 + 1 + 2);
                in.str();
            }
            in.str();
        }
        return offers;
    }

    /// The name that the details of a catalogue's goods show.
    std::string detailsName(int32_t id) {
        const std::string payload = replyTo(command(itemView, fmt::format("4&0&{}&0", id)), itemView);
        FieldReader in(payload);
        in.i8();
        in.i32();
        return in.str();
    }

    Server server;
    Session& session = server.session("a");
};

TEST_F(SandboxTable, EveryGoodsThatAShopOffersOrAsksForHasItsDetails) {
    for (int32_t code : {5, 3, 4, 10, 11, 12, 13, 14, 20, 22, 30, 31, 32, 33, 34, 35, 40, 41, 42}) {
        const auto offers = page(code);
        // The loop below passes on an empty page, so emptiness has to be caught here.
        EXPECT_FALSE(offers.empty()) << "shop " << code;
        for (const auto& [id, name] : offers) EXPECT_EQ(detailsName(id), name) << "shop " << code << ", " << id;
    }
}

TEST_F(SandboxTable, TheMountsTabSellsForMountsAndThePetsTabForPets) {
    std::vector<std::string> mounts;
    for (const auto& [id, name] : page(13)) mounts.push_back(name);
    // Each also holds for an empty list; the test before this one is what makes sure that page 13
    // has goods.
    EXPECT_THAT(mounts, Each(Not(HasSubstr("宠物"))));
    std::vector<std::string> pets;
    for (const auto& [id, name] : page(33)) pets.push_back(name);
    EXPECT_THAT(pets, Contains(ware::petFood.name));
}

TEST_F(SandboxTable, AnActivityKeepsItsHoursInTheScheduleAndTheDailyActivities) {
    std::map<std::string, std::string> activities;
    std::map<std::string, int32_t> promisedSilver;
    {
        const std::string payload = replyTo({latestActivities}, latestActivities);
        FieldReader in(payload);
        for (int count = in.i8(); count > 0; --count) {
            std::string name = in.str();
            // The name stands between <t> and <t/>, and the 3 is the length of the opening tag:
            // "a<t>quiz<t/>b" is cut to "quiz".
            name = name.substr(name.find("<t>") + 3);
            name = name.substr(0, name.find("<t/>"));
            in.i8();
            in.i16();
            in.str();
            activities[name] = in.str();
            in.str();
            in.i8();
            in.i32();
            for (int goods = in.i8(); goods > 0; --goods) {
                const int8_t kind = in.i8();
                const int32_t id = in.i32();
                // For kind 0 the number in the id's place is the amount of silver. Only kind 2
                // carries further fields, which must be read before the next entry.
                if (kind == 0) promisedSilver[name] = id;
                if (kind != 2) continue;
                in.str();
                in.raw(2 + 1 + 1 + 2);
            }
        }
    }
    ASSERT_TRUE(activities.contains(hours::wolfHunt.name));
    EXPECT_EQ(activities.at(hours::wolfHunt.name), hours::wolfHunt.open);
    // The convoy pays by the cart's quality; the list promises no more than the best cart brings.
    EXPECT_EQ(promisedSilver.at(hours::convoy.name), reward::convoySilver.back());

    const std::string payload = replyTo({scheduleView, Fields().i8(1).bytes()}, scheduleView);
    FieldReader in(payload);
    in.i8();
    int matched = 0;
    for (int count = in.i8(); count > 0; --count) {
        in.i16();
        const std::string name = in.str();
        const std::string open = in.str();
        in.raw(3);
        in.str();
        // Asked only after the whole row has been read, so that skipping an entry leaves the
        // reader at the start of the next.
        if (!activities.contains(name)) continue;
        ++matched;
        EXPECT_EQ(open, activities.at(name)) << name;
    }
    // Without a least number of matches, a schedule that shared no name with the activities would
    // pass.
    EXPECT_GE(matched, 3) << "the wolf hunt, the quiz and the slime tide are on the schedule";
}

TEST_F(SandboxTable, TheFirstTopUpsGoldShowsItsAmount) {
    const std::string payload = replyTo({firstTopUp}, firstTopUp);
    FieldReader in(payload);
    ASSERT_GT(in.i8(), 0);
    EXPECT_EQ(in.i32(), reward::firstTopUpGold);
    in.str();
    in.i16();
    // The amount comes a second time as a single byte, read as unsigned so that values from 128 to
    // 255 do not turn negative.
    EXPECT_EQ(static_cast<uint8_t>(in.i8()), reward::firstTopUpGold) << "the cell's number";
}

TEST_F(SandboxTable, TheMerchantsLinksNameTheTownsPeople) {
    const std::string payload = replyTo(command(merchantView, ""), merchantView);
    FieldReader in(payload);
    in.raw(2 + 1 + 1 + 4 + 4 + 4 + 4);
    // The loop reads exactly two links, so any other count has to stop the test here.
    ASSERT_EQ(in.i8(), 2);
    std::vector<std::string> names;
    for (int link = 0; link < 2; ++link) {
        in.i32();
        names.push_back(in.str());
        in.str();
    }
    EXPECT_THAT(names, testing::ElementsAre(townsman::chief.name, townsman::healer.name));
}

}  // namespace
}  // namespace sandbox
