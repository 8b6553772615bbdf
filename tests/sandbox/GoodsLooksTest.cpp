/*
 * Checks that goods, gear, pets and monsters are shown with the right pictures and qualities
 * wherever the server sends them. The tests walk the reply payloads in the order of their fields,
 * skipping unneeded ones by their width in bytes, so a change in a layout shifts everything read
 * after it. What they read is compared with the session's own state, with the table behind
 * wareNamed, or with monsterKind. The shop tests go through the fixture's shop(), which requests a
 * page and has readPage turn it into names and icons.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// Serves both as the id inside the request's text and as the id of the reply that holds the page.
constexpr int shopView = 1350;

/// What a shop's page offers, by name, and the picture of each: the goods and, on the exchange's pages, what they
/// cost.
struct Page {
    // Holds the goods on offer only, while the icons also cover what the exchange asks in return;
    // a name can therefore have an icon and be missing here.
    std::vector<std::string> names;
    std::map<std::string, int16_t> icons;
};

// The caller has to say whether the page is the exchange's, because the list of demands is read on
// those pages alone.
Page readPage(std::string_view payload, bool exchange) {
    Page page;
    FieldReader in(payload);
    in.i32();
    in.i8();
    for (int count = in.i16(); count > 0; --count) {
        in.i32();
        const std::string name = in.str();
        page.names.push_back(name);
        page.icons[name] = in.i16();
        // Steps over seven fields, 14 bytes in all, that lie between the picture and the next
        // text.
        in.raw(1 + 1 + 4 + 4 + 1 + 1 + 2);
        in.str();
        // The byte is read before the page's kind is tested, and must be: with the two conditions
        // swapped, an ordinary page would leave it unread and every later entry would be out of
        // step.
        if (in.i8() == 0 || !exchange) continue;
        for (int demands = in.i8(); demands > 0; --demands) {
            in.i32();
            const std::string demand = in.str();
            in.raw(2 + 4);
            page.icons[demand] = in.i16();
            in.raw(1 + 1 + 2);
            in.str();
        }
        // This closing text follows the demands, so it is read only for entries that have them.
        in.str();
    }
    return page;
}

class SandboxGoods : public testing::Test {
protected:
    SandboxGoods() { session.answer({{1202, Fields().str("a").bytes()}}); }

    Page shop(int32_t code) {
        for (const Reply& reply :
             session.answer({{1101, Fields().str(fmt::format("S:1{}&{}", shopView, code)).bytes()}})) {
            // Codes from 30 upward are the exchange's pages.
            if (reply.id == shopView) return readPage(reply.payload, code >= 30);
        }
        // ASSERT macros need a function that returns void, so the failure is recorded here and an
        // empty page lets the caller go on.
        ADD_FAILURE() << "shop " << code << " answered with no page";
        return {};
    }

    Server server;
    Session& session = server.session("a");
};

TEST_F(SandboxGoods, EachNameLooksTheSameInTheBagTheWarehouseAndEveryShop) {
    // Gathers the different icons seen under each name; a set of exactly one means that the name
    // looks the same everywhere.
    std::map<std::string, std::set<int16_t>> looks;
    for (const auto* place : {&session.state<Inventory>().bag, &session.state<Inventory>().storage}) {
        for (const auto& [slot, item] : *place) looks[item.name].insert(item.icon);
    }
    for (int32_t code : {3, 4, 5, 10, 11, 12, 13, 14, 20, 22, 30, 31, 32, 33, 34, 35, 40, 41, 42}) {
        for (const auto& [name, icon] : shop(code).icons) looks[name].insert(icon);
    }
    for (const auto& [name, icons] : looks) EXPECT_EQ(icons.size(), 1u) << name << " has more than one picture";
    // The pack draws twenty pictures of a kind in a row: 360 wings, 460 scrolls, 500 chests, 540 eggs, 560 plants.
    for (const auto& [name, kind] : {std::pair{"灵芝", 560}, {"藏宝图", 460}, {"回城卷轴", 460}, {"翅膀羽毛", 360}}) {
        ASSERT_TRUE(looks.contains(name)) << name;
        // Whole-number division compares rows of twenty: 560 to 579 all give 28, while 580 gives
        // 29 and fails.
        EXPECT_EQ(*looks.at(name).begin() / 20, kind / 20) << name;
    }
}

TEST_F(SandboxGoods, WhatTheBagAndTheWarehouseHoldIsOfTheQualityThatTheShopsSell) {
    for (const auto* place : {&session.state<Inventory>().bag, &session.state<Inventory>().storage}) {
        for (const auto& [slot, item] : *place) {
            const Ware* sold = wareNamed(item.name);
            // Goods that the table does not know have nothing to be compared with and are passed
            // over.
            if (!sold) continue;
            EXPECT_EQ(item.quality, sold->quality) << item.name << " has the frame of another quality";
            EXPECT_EQ(item.icon, sold->icon) << item.name;
        }
    }
}

TEST_F(SandboxGoods, EachSevenDayCardShowsThePictureOfTheGoodsInItsRow) {
    constexpr int sevenDayView = 1616;
    // The kind of gift that carries a name and a picture.
    constexpr int8_t item = 2;
    int days = 0;
    for (const Reply& reply : session.answer({{1101, Fields().str(fmt::format("S:1{}", sevenDayView)).bytes()}})) {
        if (reply.id != sevenDayView) continue;
        FieldReader in(reply.payload);
        in.raw(2);
        // The days are counted along with the entries, for the check after the loops.
        for (int count = in.i8(); count > 0; --count, ++days) {
            const int32_t card = in.i32();
            const std::string name = in.str();
            std::set<int32_t> goods;
            for (int gifts = in.i8(); gifts > 0; --gifts) {
                const int8_t kind = in.i8();
                in.i32();
                // Other kinds end after their number. Reading on would eat into the next gift, so
                // the loop must leave here.
                if (kind != item) continue;
                in.str();
                goods.insert(in.i16());
                in.raw(1 + 1 + 2);
            }
            // A day that gives no goods has no picture for its card to match.
            if (!goods.empty()) {
                EXPECT_THAT(goods, Contains(card)) << name;
            }
        }
    }
    // Also keeps the test from passing when the reply is absent and the loops never run.
    EXPECT_EQ(days, 7);
}

TEST_F(SandboxGoods, TheGiftBoxsPacksHoldTheGoodsOfTheTable) {
    constexpr int use = 1370, packs = 1632;
    const auto box =
        std::ranges::find_if(session.state<Inventory>().bag, [](const auto& slot) { return slot.second.offersPacks; });
    ASSERT_NE(box, session.state<Inventory>().bag.end()) << "the bag holds a gift box";
    int goods = 0;
    // The box is used by its id together with its slot.
    for (const Reply& reply : session.answer({{use, Fields().i32(box->second.id).i16(box->first).bytes()}})) {
        if (reply.id != packs) continue;
        FieldReader in(reply.payload);
        in.i16();
        for (int count = in.i8(); count > 0; --count) {
            in.raw(4 + 4 + 4);
            // The goods are counted across all packs, so the six expected below are the total and
            // not the size of one pack.
            for (int items = in.i8(); items > 0; --items, ++goods) {
                in.i32();
                const std::string name = in.str();
                in.raw(2 + 1);
                const int16_t icon = in.i16();
                in.raw(1);
                const int8_t quality = in.i8();
                in.raw(2);
                in.str();
                const Ware* ware = wareNamed(name);
                // Fatal, because the table's entry is dereferenced right after.
                ASSERT_NE(ware, nullptr) << name << " is not in the table";
                EXPECT_EQ(icon, ware->icon) << name;
                EXPECT_EQ(quality, ware->quality) << name;
            }
        }
    }
    EXPECT_EQ(goods, 6);
}

TEST(SandboxWeapons, EachCareerWearsTheWeaponThatItsFigureHolds) {
    // The pack draws twenty swords from 100 and twenty staves from 160; the machinist's gun has no icon of its own.
    for (const auto& [career, name, icons] :
         {std::tuple{int8_t{0}, "青锋剑", 100}, {int8_t{1}, "青锋剑", 100}, {int8_t{2}, "青木杖", 160}}) {
        Server server;
        Session& session = server.session("a");
        // Set before 1202 is answered, so that the gear in the reply is that of this career.
        session.state<Role>().career = career;
        std::string worn;
        int16_t icon = 0;
        for (const Reply& reply : session.answer({{1202, Fields().str("a").bytes()}})) {
            FieldReader in(reply.payload);
            if (reply.id != 1237 || in.i8() != 1) continue;
            in.i32();
            const std::string itemName = in.str();
            // The slot comes after the name, so the name is read first and kept only if the slot
            // is the weapon's.
            if (in.i16() != 11) continue;
            in.i16();
            worn = itemName;
            icon = in.i16();
        }
        EXPECT_EQ(worn, name) << "career " << int{career};
        // Rounds the icon down to the start of its row of twenty: 167 would become 160.
        EXPECT_EQ(icon / 20 * 20, icons) << "career " << int{career};
    }
}

TEST_F(SandboxGoods, TheWornGearIsForTheRoleThatHasJustSetOut) {
    const auto& worn = session.state<Inventory>().equipment;
    ASSERT_FALSE(worn.empty());
    for (const auto& [slot, item] : worn) EXPECT_LE(item.level, 1) << item.name << " asks for a higher level";
}

TEST_F(SandboxGoods, NoPetFightsBeforeThePetLessonSendsOne) {
    // Shows that the role owns pets, so the null below means that none was sent out and not that
    // there is none.
    EXPECT_FALSE(session.state<Kennel>().pets.empty());
    EXPECT_EQ(session.state<Kennel>().fighting(), nullptr);

    // Sent to fight, the fox walks out beside the role; called back, it leaves.
    const auto petShown = [this](int32_t state) {
        // Sends the pet out with 1 or calls it back with 0, and returns the second number of the
        // record of kind 6.
        for (const Reply& reply : session.answer({{1501, Fields().i32(501).i32(state).bytes()}})) {
            FieldReader in(reply.payload);
            if (reply.id != 1228 || in.i8() != 6) continue;
            in.i32();
            return in.i32();
        }
        // Differs from the 0 expected after calling the pet back, so a missing record is not
        // mistaken for its leaving.
        return -1;
    };
    EXPECT_EQ(petShown(1), 501);
    EXPECT_EQ(petShown(0), 0);
}

TEST_F(SandboxGoods, TheExchangesTabsHoldWhatTheirCaptionsName) {
    const Page gems = shop(31);
    // Needed beside the next check, since Each also holds for an empty page.
    EXPECT_THAT(gems.names, Contains("蓝宝石"));
    EXPECT_THAT(gems.names, Each(HasSubstr("宝石"))) << "the gem tab";
    const Page medicines = shop(32);
    EXPECT_THAT(medicines.names, Contains("大还丹"));
    EXPECT_THAT(medicines.names, Each(Not(HasSubstr("宝石")))) << "the medicine tab";
    EXPECT_THAT(shop(30).names, Contains("高级强化石")) << "the materials tab";
}

TEST_F(SandboxGoods, TheDragonIsDrawnAsADragonAndTheWolfHuntByTheWolfsPortrait) {
    // The pack's models: 4 a hound, 7 a stone golem, 8 a dragon.
    ASSERT_NE(monsterKind(9), nullptr);
    EXPECT_STREQ(monsterKind(9)->name, "洛图") << "as the reminder of its attack names it";
    EXPECT_EQ(monsterKind(9)->model, 8);

    const auto replies = session.answer({{1665}});
    ASSERT_EQ(replies.size(), 1u);
    FieldReader in(replies.front().payload);
    ASSERT_GT(in.i8(), 0);
    EXPECT_THAT(in.str(), HasSubstr("讨伐灰狼"));
    EXPECT_EQ(in.i8(), 1) << "a monster's portrait";
    ASSERT_NE(monsterKind(4), nullptr);
    EXPECT_STREQ(monsterKind(4)->name, "灰狼");
    // The portrait is given by the model's number, so it must be that of the same kind 4 whose
    // name the title holds.
    EXPECT_EQ(in.i16(), monsterKind(4)->model);
}

TEST_F(SandboxGoods, ThePetEggHatchesIntoAPetAndWaitsInTheBagWhileTheKennelIsFull) {
    auto& bag = session.state<Inventory>().bag;
    const auto egg = std::ranges::find_if(bag, [](const auto& cell) { return cell.second.kind == petEgg; });
    ASSERT_NE(egg, bag.end());
    // Copied out because spending the egg removes its cell and makes the iterator invalid.
    const int16_t slot = egg->first;
    const Request use{1370, Fields().i32(egg->second.id).i16(slot).bytes()};
    Kennel& kennel = session.state<Kennel>();
    const size_t pets = kennel.pets.size();

    // As many open slots as pets means that the kennel is full, however many the session starts
    // with.
    kennel.openSlots = static_cast<int8_t>(pets);
    const auto refused = session.answer({use});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front().id, 1102);
    EXPECT_EQ(FieldReader(refused.front().payload).i16(), 1370);
    EXPECT_TRUE(bag.contains(slot)) << "the egg waits for room";
    EXPECT_EQ(kennel.pets.size(), pets);

    // One slot more is the least that lets the same request succeed.
    kennel.openSlots = static_cast<int8_t>(pets + 1);
    session.answer({use});
    EXPECT_FALSE(bag.contains(slot)) << "the egg is spent";
    // Fatal, so that back() below is the newly hatched pet and not one owned before.
    ASSERT_EQ(kennel.pets.size(), pets + 1);
    EXPECT_EQ(kennel.pets.back().level, 1);
}

}  // namespace
}  // namespace sandbox
