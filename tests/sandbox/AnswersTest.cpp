/*
 * Plays a player's requests against an in-process sandbox server and checks both the words that
 * come back and what happened to the purse and the bag. Each test sends raw requests through the
 * fixture's session, has words() pull the texts out of the replies, and compares them with amounts
 * noted beforehand. The fixture's references point at the session's live state, so a test can set
 * a level, a balance or the bag's cells and the next request works on them. The tests on a full
 * bag share one order: fill it, see the reward refused, make room, and ask again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"

namespace sandbox {
namespace {

// The two replies that carry text for the player. They are told apart because their payloads are
// laid out differently.
constexpr int notice = 1601, requestFailed = 1102;

// Builds the text form of a request: "S:1" runs straight into the id, so 1490 with "0&ABC123"
// becomes "S:11490&0&ABC123". Without arguments the separator is left out as well.
Request command(int id, const std::string& arguments = "") {
    return {
        1101,
        Fields().str(arguments.empty() ? fmt::format("S:1{}", id) : fmt::format("S:1{}&{}", id, arguments)).bytes()};
}

/// What the player reads after a request: the notices and the refusals' texts.
std::vector<std::string> words(const std::vector<Reply>& replies) {
    std::vector<std::string> read;
    for (const Reply& reply : replies) {
        FieldReader in(reply.payload);
        if (reply.id == notice) read.push_back(in.str());
        if (reply.id == requestFailed) {
            // A refusal holds the id of the refused request before its text, so that has to be
            // read past first.
            in.i16();
            read.push_back(in.str());
        }
    }
    return read;
}

// Adds up the stacks of one name over all cells of the bag; 0 when there is none. Worn and stored
// items are not counted.
int bagCount(Session& session, std::string_view name) {
    int count = 0;
    for (const auto& [slot, item] : session.state<Inventory>().bag) {
        if (item.name == name) count += item.count;
    }
    return count;
}

/// Where a window closes or stays unchanged as it sends, the sandbox says what came of it, and pays what it names.
class SandboxAnswers : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the session exists here. The
    // replies are dropped, and the tests see only the answers to their own requests.
    SandboxAnswers() { session.answer({{1202, Fields().str("a").bytes()}}); }

    // The order of these three matters: the session is taken from the server and the character
    // from the session.
    Server server;
    Session& session = server.session("a");
    Character& character = session.state<Character>();
};

// ElementsAre with a single matcher also demands that exactly one text comes back.
TEST_F(SandboxAnswers, AGiftCodeIsAnsweredInWords) {
    EXPECT_THAT(words(session.answer({command(1490, "0&ABC123")})), testing::ElementsAre(testing::HasSubstr("兑换码")));
}

TEST_F(SandboxAnswers, TheGrowthFundIsPaidForOnceAndPaysItsRowsInGold) {
    // Level 25 lies between the rows asked for below: row 1 can be claimed, row 3 cannot.
    character.level = 25;
    // 3000 would pay the price of 1000 twice, so the second purchase is refused because the fund
    // is owned and not for want of gold.
    const int32_t gold = character.gold = 3000;
    EXPECT_THAT(words(session.answer({command(1621, "1&0")})), testing::ElementsAre(testing::HasSubstr("购买成功")));
    EXPECT_EQ(character.gold, gold - 1000);
    EXPECT_THAT(words(session.answer({command(1621, "1&0")})), testing::ElementsAre("已购买成长基金"));
    EXPECT_EQ(character.gold, gold - 1000);

    // Row 1 pays back 1000: 3000 less the price is 2000, and the claim brings it to 3000 again.
    EXPECT_THAT(words(session.answer({{1624, Fields().i16(1).i8(1).bytes()}})),
                testing::ElementsAre("领取成功，获得1000金币"));
    EXPECT_EQ(character.gold, gold);
    // A row already taken and a row out of the level's reach are refused in the same words.
    EXPECT_THAT(words(session.answer({{1624, Fields().i16(1).i8(1).bytes()}})), testing::ElementsAre("尚不能领取"));
    EXPECT_THAT(words(session.answer({{1624, Fields().i16(1).i8(3).bytes()}})), testing::ElementsAre("尚不能领取"))
        << "a row above the role's level";
}

TEST_F(SandboxAnswers, AGiftBoxsPackThatCannotBeTakenIsRefusedInWordsAndTheBoxKept) {
    const auto box =
        std::ranges::find_if(session.state<Inventory>().bag, [](const auto& slot) { return slot.second.offersPacks; });
    ASSERT_NE(box, session.state<Inventory>().bag.end());
    // Slot and name are copied out because the bag's contents are replaced further down, after
    // which the iterator can no longer be relied on.
    const int16_t slot = box->first;
    const std::string name = box->second.name;
    // 100 gold is less than pack 3103 costs. The refusal must leave both the gold and the box as
    // they were.
    character.gold = 100;
    EXPECT_THAT(words(session.answer({command(1633, fmt::format("3103&{}&0", slot))})),
                testing::ElementsAre("金币不足"));
    EXPECT_EQ(character.gold, 100);
    EXPECT_EQ(bagCount(session, name), 1);
    // A bag with no cell for the pack's goods keeps the box too.
    const auto held = session.state<Inventory>().bag;
    // A reference to the live bag, while the line above took a copy to put back later.
    Inventory& inventory = session.state<Inventory>();
    for (int16_t cell = 0; cell < inventory.bagOpenCells; ++cell) {
        // The box's own cell is spared, as the request names it by slot. The other open cells are
        // overwritten, so the pack's goods find neither a free cell nor a stack to join.
        if (cell != slot) inventory.bag[cell] = {.id = inventory.newId(), .name = "石子"};
    }
    EXPECT_THAT(words(session.answer({command(1633, fmt::format("3101&{}&0", slot))})),
                testing::ElementsAre("背包已满，请整理后再领取"));
    EXPECT_EQ(bagCount(session, name), 1);
    inventory.bag = held;
    // Taking the pack brings neither a notice nor a refusal, so the proof that it went through is
    // the box's count falling from 1 to 0.
    EXPECT_THAT(words(session.answer({command(1633, fmt::format("3101&{}&0", slot))})), testing::IsEmpty());
    EXPECT_EQ(bagCount(session, name), 0) << "the free pack spends the box";
    // The same request once more: the slot no longer holds the box, and that is answered in words
    // too.
    EXPECT_THAT(words(session.answer({command(1633, fmt::format("3101&{}&0", slot))})),
                testing::ElementsAre("礼盒已不在背包中"));
}

TEST_F(SandboxAnswers, AnOnlineGiftThatTheBagCannotHoldWaitsAndSaysWhy) {
    constexpr int giftGet = 1381;
    Inventory& inventory = session.state<Inventory>();
    const int greatPotions = bagCount(session, "大还丹");
    for (int16_t slot = 0; slot < inventory.bagOpenCells; ++slot) {
        // Only the empty cells get stones, so what the bag held before stays and the potions
        // counted above remain comparable.
        if (!inventory.bag.contains(slot)) inventory.bag[slot] = {.id = inventory.newId(), .name = "石子"};
    }
    session.advance(60);
    // Noted after the filling, so an unchanged size shows that no part of the gift was put in.
    const auto held = inventory.bag.size();
    EXPECT_THAT(words(session.answer({{giftGet, {}}})), testing::ElementsAre("背包已满，请整理后再领取"));
    EXPECT_EQ(inventory.bag.size(), held);

    // Takes out the stones and leaves the other goods, which frees cells without disturbing the
    // potions' count.
    std::erase_if(inventory.bag, [](const auto& cell) { return cell.second.name == "石子"; });
    EXPECT_THAT(words(session.answer({{giftGet, {}}})), testing::ElementsAre("领取成功，在线礼包已放入背包"));
    EXPECT_GT(bagCount(session, "大还丹"), greatPotions) << "the gift waited, and is given whole now";
}

/// Replaces what the bag holds by stones in every open cell, so that nothing new stacks or finds a cell.
void fillTheBag(Inventory& inventory) {
    inventory.bag.clear();
    for (int16_t slot = 0; slot < inventory.bagOpenCells; ++slot) {
        inventory.bag[slot] = {.id = inventory.newId(), .name = "石子"};
    }
}

TEST_F(SandboxAnswers, TheSevenDaysGiftAndTheLaddersPrizeWaitForRoomInTheBag) {
    constexpr int sevenDayGet = 1617, ladderSpin = 1611, ladderEnd = 1612;
    Inventory& inventory = session.state<Inventory>();
    fillTheBag(inventory);
    const int32_t gold = character.gold;
    EXPECT_THAT(words(session.answer({{sevenDayGet, {}}})), testing::ElementsAre("背包已满，请整理后再领取"));
    EXPECT_EQ(character.gold, gold) << "nothing of the day's gift is paid";
    // The run is played while the bag is full, and its replies are not looked at; the refusal is
    // expected when the prize is claimed.
    session.answer({{ladderSpin, {}}});
    // The ladder's text ends in 领奖 where the day's gift says 领取, so the two expectations are not
    // interchangeable.
    EXPECT_THAT(words(session.answer({{ladderEnd, {}}})), testing::ElementsAre("背包已满，请整理后再领奖"));

    inventory.bag.clear();
    EXPECT_THAT(words(session.answer({{sevenDayGet, {}}})), testing::ElementsAre("领取成功，七日礼包已放入背包"));
    EXPECT_GT(character.gold, gold);
    // No new spin is sent after the refusal, so this prize belongs to the run made while the bag
    // was full.
    EXPECT_THAT(words(session.answer({{ladderEnd, {}}})), testing::ElementsAre(testing::StartsWith("领取成功，")))
        << "the run waited with its prize";
    EXPECT_FALSE(inventory.bag.empty());
}

TEST_F(SandboxAnswers, RewardsThatTheBagCannotHoldWaitAndSayWhy) {
    constexpr int luckyOpen = 1615, levelGiftGet = 1681, vipDraw = 1483, signGet = 1492;
    Inventory& inventory = session.state<Inventory>();
    // High enough that the level gift is held back by the bag and not by the role's level.
    character.level = 60;
    const int32_t gold = character.gold;
    fillTheBag(inventory);
    // The name goes into the failure message, since the four requests share one expected text.
    for (const auto& [name, request] : std::vector<std::pair<std::string, Request>>{
             {"lucky box", {luckyOpen, {}}},
             {"level gift", {levelGiftGet, Fields().i8(1).bytes()}},
             {"VIP draw", {vipDraw, {}}},
             {"sign-in, on the fifth day's potions", {signGet, Fields().i8(1).i8(5).bytes()}}}) {
        EXPECT_THAT(words(session.answer({request})), testing::ElementsAre("背包已满，请整理后再领取")) << name;
    }
    EXPECT_EQ(character.gold, gold);
    // Empties the bag completely, so whatever lies in it at the end came from the three requests
    // that follow.
    inventory.bag.clear();
    for (const auto& [name, request] :
         std::vector<std::pair<std::string, Request>>{{"lucky box", {luckyOpen, {}}},
                                                      {"level gift", {levelGiftGet, Fields().i8(1).bytes()}},
                                                      {"VIP draw", {vipDraw, {}}}}) {
        EXPECT_THAT(words(session.answer({request})), testing::Not(testing::Contains("背包已满，请整理后再领取")))
            << name;
    }
    EXPECT_FALSE(inventory.bag.empty()) << "what waited is given once there is room";
}

TEST_F(SandboxAnswers, ALevelGiftIsPaidIntoTheBagOnceTheRoleHasItsLevel) {
    // Level 15 is enough for gift 1 and too low for gift 2.
    character.level = 15;
    // Both amounts are noted before the refused claim, so the exact sums below would also show a
    // payment made by the refusal.
    const int potions = bagCount(session, "回春丹");
    const int32_t silver = character.money;
    EXPECT_THAT(words(session.answer({{1681, Fields().i8(2).bytes()}})), testing::ElementsAre("等级不足，无法领取"));
    EXPECT_THAT(words(session.answer({{1681, Fields().i8(1).bytes()}})),
                testing::ElementsAre(testing::HasSubstr("领取成功")));
    EXPECT_EQ(bagCount(session, "回春丹"), potions + 5);
    EXPECT_EQ(character.money, silver + 2000);
    EXPECT_THAT(words(session.answer({{1681, Fields().i8(1).bytes()}})), testing::ElementsAre("该礼包已领取"));
}

TEST_F(SandboxAnswers, SigningInPaysTheDaysGoodsOnce) {
    const int32_t silver = character.money;
    const int potions = bagCount(session, "回春丹");
    const Request sign{1492, Fields().i8(1).i8(5).bytes()};
    EXPECT_THAT(words(session.answer({sign})), testing::ElementsAre("签到成功，获得回春丹x2"))
        << "the fifth day's potions";
    EXPECT_EQ(bagCount(session, "回春丹"), potions + 2);
    // Another day's number does not get round the limit: day 6 is asked for after day 5 was
    // signed, and neither text nor silver comes.
    EXPECT_THAT(words(session.answer({{1492, Fields().i8(1).i8(6).bytes()}})), testing::IsEmpty()) << "once a day";
    EXPECT_EQ(character.money, silver);
}

TEST_F(SandboxAnswers, TheVipDrawPaysWhatItShows) {
    const int potions = bagCount(session, "回春丹");
    // A request of an id alone, with an empty payload.
    session.answer({{1483}});
    EXPECT_EQ(bagCount(session, "回春丹"), potions + 3);
    session.answer({{1483}});
    EXPECT_EQ(bagCount(session, "回春丹"), potions + 3) << "once a day";
}

TEST_F(SandboxAnswers, AHandedInTicketSaysWhetherItReachedItsTarget) {
    const int32_t silver = character.money;
    EXPECT_THAT(words(session.answer({{1594}})), testing::ElementsAre("商票金额10000未达到目标30000，无法交票"));
    // 10000 is short of 30000, so the ticket is not paid out and the silver stays put.
    EXPECT_EQ(character.money, silver);
    EXPECT_THAT(words(session.answer({{1595}})), testing::ElementsAre(testing::HasSubstr("放弃")));
}

TEST_F(SandboxAnswers, ATopUpIsCreditedToThePurse) {
    const int32_t gold = character.gold;
    const auto replies = session.answer({{1900, Fields().i8(0).i8(2).str("android").bytes()}});
    EXPECT_THAT(words(replies), testing::ElementsAre("充值成功，获得300金币，首充礼包已发放，请查看背包"));
    // The notice names 300, and the first top-up adds 188, which makes 488 in all.
    EXPECT_EQ(character.gold, gold + 300 + 188) << "with the first top-up's gold";
    EXPECT_EQ(bagCount(session, "高级强化石"), 5) << "and its goods";
    session.answer({{1900, Fields().i8(0).i8(1).str("android").bytes()}});
    // The smaller top-up adds 60 to those 488, so 548 shows that the 188 came once.
    EXPECT_EQ(character.gold, gold + 300 + 188 + 60) << "a second top-up pays its own gold only";
    EXPECT_EQ(bagCount(session, "高级强化石"), 5);
}

TEST_F(SandboxAnswers, AnOpenedLuckyBoxSaysWhatCameOutOfItOrWhyItStaysShut) {
    // Two free openings, then bought ones while the gold lasts.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_THAT(words(session.answer({{1615}})), testing::ElementsAre(testing::StartsWith("开启宝箱获得")));
    }
    // With the free openings used up and no gold, the third opening has to be refused for its
    // price.
    character.gold = 0;
    EXPECT_THAT(words(session.answer({{1615}})), testing::ElementsAre(testing::HasSubstr("金币不足")));
}

}  // namespace
}  // namespace sandbox
