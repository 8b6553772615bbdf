/*
 * Checks the gem draw from its records up to its window, with the test in the server's place:
 * requests are read with takeSent() and answers are pushed by hand. The records come first, the
 * order of the gems drawn and the countdown. In the window a state message draws the chests, a tap
 * on a chest sends a draw or asks about its price, and the draw's reply opens the result on top.
 * takeSent() also empties the record of what was sent, so a bare call clears it for the next
 * check.
 */
#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "equipment/gemdraw/GemDrawRecords.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "support/engine/Find.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/WindowReplies.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The mark leads on the wire but comes last here so that it can default to 1. The first window
// test passes 0 and finds a marker on each chest, then none after a state with 1.
Fields state(int used, int total, int32_t seconds, int mark = 1) {
    return Fields().i8(mark).i8(used).i8(total).i32(seconds);
}

// The tuple is name, count, quality, rarity. A gem of rarity 2 or more carries effect 1019, a
// lesser one 0, so the rarity given here also decides whether the result plays effect_1019.
Fields drawn(std::initializer_list<std::tuple<std::string_view, int, int, int>> gems) {
    Fields fields = Fields().i8(static_cast<int64_t>(gems.size()));
    for (const auto& [name, count, quality, rarity] : gems) {
        fields.i32(1).str(name).i8(count).i16(400).i8(quality).i8(0).i8(rarity).i16(rarity >= 2 ? 1019 : 0);
    }
    return fields;
}

BuffPacket packetOf(const Fields& fields) {
    return BuffPacket(msg::gemDraw, bytesOf(fields.bytes()));
}

// In the first row gem 2, of rarity 3, changes places with the last. In the second gem 0 has the
// highest values but is left out, and gem 2 is last already, its quality 2 against 1. In the third
// gems 1 and 2 are equal, and the earlier one takes the last place.
TEST(GemDrawRecords, TheBestOfAllButTheFirstComesLastWeighedOnlyAgainstTheLast) {
    struct Case {
        std::vector<std::pair<int, int>> rarityAndQuality;
        std::vector<std::string> order;
    };
    for (const Case& each : {
             Case{{{1, 1}, {1, 1}, {3, 1}, {2, 1}}, {"0", "1", "3", "2"}},
             Case{{{5, 5}, {1, 1}, {1, 2}}, {"0", "1", "2"}},
             Case{{{1, 1}, {1, 3}, {1, 3}}, {"0", "2", "1"}},
         }) {
        Fields fields = Fields().i8(static_cast<int64_t>(each.rarityAndQuality.size()));
        int index = 0;
        for (const auto& [rarity, quality] : each.rarityAndQuality) {
            // Id and name are the gem's place on the wire, so the names read back tell which one
            // moved. Quality goes out before rarity, the reverse of the pair above.
            fields.i32(index).str(std::to_string(index)).i8(1).i16(400).i8(quality).i8(0).i8(rarity).i16(0);
            ++index;
        }
        BuffPacket packet = packetOf(fields);
        std::vector<std::string> order;
        for (const sGems& gem : GemDrawResult::read(packet).gems) order.push_back(gem.name);
        EXPECT_EQ(order, each.order);
    }
}

// 61 seconds split into 1 minute and 1 second. The first tick gives 1:00, and the second borrows
// from the minute and gives 0:59.
TEST(GemDrawRecords, TheStateCountsDownToNoughtAndNoFurther) {
    BuffPacket packet = packetOf(state(0, 3, 61));
    Gem_Draw_Data data = Gem_Draw_Data::read(packet);
    EXPECT_EQ(data.waitMinutes, 1);
    EXPECT_EQ(data.waitSeconds, 1);
    EXPECT_TRUE(data.tick());
    EXPECT_EQ(data.waitSeconds, 0);
    EXPECT_TRUE(data.tick());
    EXPECT_EQ(data.waitMinutes, 0);
    EXPECT_EQ(data.waitSeconds, 59);

    // A negative wait is read as no wait: nothing counts, tick() reports false, and the seconds
    // stay 0.
    BuffPacket negative = packetOf(state(0, 3, -5));
    Gem_Draw_Data none = Gem_Draw_Data::read(negative);
    EXPECT_FALSE(none.counting());
    EXPECT_FALSE(none.tick());
    EXPECT_EQ(none.waitSeconds, 0);
}

class GemdrawTest : public WindowTest<Gemdraw> {
protected:
    // The 900 gold cover either paid draw, 50 or 500. The words about VIP4 expected below go with
    // this player's level 3.
    GemdrawTest()
        : WindowTest({.id = WindowId::ldStoneView,
                      .opening = Opening::asPlayer,
                      .own = {.playerId = 7, .nickname = "云游", .level = 30, .gold = 900, .vipLevel = 3}}) {}
    // Dereferences the lookup unchecked, so it serves while the window is open; the last test
    // calls findWindow() itself once the window is closed.
    static Gemdraw& window() { return *findWindow<Gemdraw>(WindowId::ldStoneView); }
    // Needs a state pushed beforehand, since chest() is null until then. The wait lets the pause
    // after an earlier press run out.
    void tapChest(int tag) {
        wait(0.4f);
        tap(window().chest(tag));
    }
};

TEST_F(GemdrawTest, TheChestsShowTheFreeDrawsAndTheWaitWhichTicksDownAndAFreeDrawGoesStraightOut) {
    Gemdraw& shown = open();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemDrawView)));
    EXPECT_EQ(shown.chest(Gemdraw::leftChestTag), nullptr) << "before the state";

    // One of three free draws used and no wait left: the left chest can be drawn at once without
    // paying.
    push(msg::gemDrawView, state(1, 3, 0, 0));
    EXPECT_TRUE(showsText("1:3", shown.chest(Gemdraw::leftChestTag)));
    EXPECT_TRUE(showsText("成为VIP4就可以多抽一次", shown.chest(Gemdraw::leftChestTag)));
    EXPECT_EQ(findSprites("npic_10013", &shown).size(), 2u) << "a marker on each chest";
    // The chest's picture, high on the card, answers as the rest of the card does.
    const Rect card = worldBoundsOf(findSprite("npic_10008", shown.chest(Gemdraw::leftChestTag)));
    EXPECT_NEAR(card.center().x, shown.chest(Gemdraw::leftChestTag)->worldRect().center().x, 1);
    wait(0.4f);
    // Taps near the picture's corner and not its centre, so a touch area smaller than the picture
    // would miss it.
    tap(Point{card.left() + 4, card.top() - 4});
    // 01 is the free draw, which goes out without a question; the paid ones are 02 and 03.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemDraw, "01")));
    EXPECT_EQ(awaitedReply(), msg::gemDraw);
    EXPECT_TRUE(popUps().empty());

    push(msg::gemDraw, drawn({{"红宝石", 1, 3, 1}, {"蓝宝石", 2, 3, 1}}));
    ASSERT_NE(shown.result(), nullptr);
    // The 61 seconds are drawn as a minute and a second and fall with the clock, to 01分00秒 after
    // one second and 00分59秒 after two. The new state also takes away the VIP offer and the
    // markers.
    push(msg::gemDrawView, state(2, 3, 61));
    EXPECT_TRUE(showsText("01分01秒", shown.chest(Gemdraw::leftChestTag)));
    EXPECT_TRUE(showsText("后免费抽", shown.chest(Gemdraw::leftChestTag)));
    EXPECT_FALSE(showsText("成为VIP4就可以多抽一次", &shown));
    EXPECT_EQ(findSprites("npic_10013", &shown).size(), 0u);
    EXPECT_NE(shown.result(), nullptr) << "a new state leaves the result open";
    wait(1);
    EXPECT_TRUE(showsText("01分00秒", shown.chest(Gemdraw::leftChestTag)));
    wait(1);
    EXPECT_TRUE(showsText("00分59秒", shown.chest(Gemdraw::leftChestTag)));
    // The white wait and the green words beside it stand on the pale card: a dark outline keeps them readable.
    for (const char* words : {"00分59秒", "后免费抽"}) {
        const auto* text = dynamic_cast<const TextLabel*>(findText(words, shown.chest(Gemdraw::leftChestTag)));
        ASSERT_NE(text, nullptr) << words;
        // A label without an outline is treated as white, which lies over the limit below and so
        // fails. The limit of 300 on the three channels together means an average under 100.
        const Rgb outline = text->style().outline.value_or(color::white);
        EXPECT_LT(int{outline.r} + outline.g + outline.b, 3 * 100) << words << " is lost on the pale card";
    }
}

// The state with a wait of 2 seconds is replaced before it runs out, so the second message has to
// stop a countdown that is under way.
TEST_F(GemdrawTest, AStateWithoutAWaitStopsTheCountdownAndTheLeftChestIsFreeAgain) {
    Gemdraw& shown = open();
    push(msg::gemDrawView, state(1, 3, 2));
    push(msg::gemDrawView, state(1, 3, 0));
    // Longer than the 2 seconds of the first state: a countdown left running would be at or past
    // nought by now.
    wait(3);
    EXPECT_FALSE(showsText("分", &shown)) << "no countdown, and none gone below nought";
    // Drops the request sent on opening, so that the check below sees the draw alone.
    takeSent();
    // The chest's picture, high on the card, answers as the rest of the card does.
    const Rect card = worldBoundsOf(findSprite("npic_10008", shown.chest(Gemdraw::leftChestTag)));
    EXPECT_NEAR(card.center().x, shown.chest(Gemdraw::leftChestTag)->worldRect().center().x, 1);
    wait(0.4f);
    tap(Point{card.left() + 4, card.top() - 4});
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemDraw, "01")));
}

TEST_F(GemdrawTest, PaidDrawsAskFirstAndTheConfirmationSendsTheKind) {
    Gemdraw& shown = open();
    // The three free draws are used up, so the left chest has its price as well.
    push(msg::gemDrawView, state(3, 3, 0));
    takeSent();
    struct Case {
        int chest;
        std::string_view offer;
        std::string_view bytes;
    };
    // The left chest asks for 50 gold and sends kind 02, the right one asks for 500 and sends 03.
    for (const Case& each : {Case{Gemdraw::leftChestTag, "消耗50金币购买一次", "02"},
                             Case{Gemdraw::rightChestTag, "消耗500金币购买一次", "03"}}) {
        tapChest(each.chest);
        // Nothing may go out before the player has agreed.
        EXPECT_THAT(takeSent(), IsEmpty());
        ASSERT_EQ(popUps().size(), 1u);
        EXPECT_NE(popUps()[0].find(each.offer), std::string::npos);
        GamePopUp::getInstance().popupLCallback();
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemDraw, each.bytes)));
        EXPECT_EQ(awaitedReply(), msg::gemDraw);
        // A failure ends the wait for the reply, which leaves the window free for the next chest.
        pushFailure(msg::gemDraw);
    }
    EXPECT_NE(shown.chest(Gemdraw::leftChestTag), nullptr);
}

// With no gem there is not even a prize; 2 and 5 gems show the prize and one other. From 6 gems on
// the rest forms the grid: 6 - 1 = 5 and 11 - 1 = 10, while 14 is cut from 13 to 10.
TEST_F(GemdrawTest, ADrawOfOneShowsThePrizeAndTheFirstAndADrawOfTenAGridOfTheRest) {
    Gemdraw& shown = open();
    push(msg::gemDrawView, state(3, 3, 0));
    struct Case {
        int count;
        bool prize;
        int others;
    };
    for (const Case& each : {Case{0, false, 0}, Case{1, true, 0}, Case{2, true, 1}, Case{5, true, 1}, Case{6, true, 5},
                             Case{11, true, 10}, Case{14, true, 10}}) {
        Fields fields = Fields().i8(each.count);
        for (int index = 0; index < each.count; ++index) {
            fields.i32(index).str(fmt::format("宝石{}", index)).i8(3).i16(400).i8(2).i8(0).i8(1).i16(0);
        }
        // No result is closed between the rounds, so result() has to give the one of the latest
        // draw.
        push(msg::gemDraw, fields);
        GemdrawExt* result = shown.result();
        ASSERT_NE(result, nullptr) << each.count;
        Node* panel = result->panel();
        EXPECT_EQ(panel->child(GemdrawExt::mainPrizeTag) != nullptr, each.prize) << each.count;
        // Counts children with consecutive tags and stops at the first gap, so the other gems must
        // be tagged without holes from firstOtherTag on.
        int others = 0;
        while (panel->child(GemdrawExt::firstOtherTag + others)) ++others;
        EXPECT_EQ(others, each.others) << each.count;
        EXPECT_NE(result->closeButton(), nullptr);
        const std::string place = fmt::format("gemdraw-result-{}", each.count);
        expectReadable(*this, *result, place, screenshot(place));
    }
    // Alike gems leave the second last, the earlier one winning each tie, so it is the main prize.
    EXPECT_EQ(shown.result()->getGemDataVtr().back().name, "宝石1");
    EXPECT_TRUE(showsText("宝石1", shown.result()->panel()->child(GemdrawExt::mainPrizeTag)));
    EXPECT_TRUE(showsText("3", shown.result()->panel()->child(GemdrawExt::mainPrizeTag))) << "its count";
}

TEST_F(GemdrawTest, ATapOutsideTheResultClosesItAndTheRechargeOpensTheTopUpOverTheWindow) {
    Gemdraw& shown = open();
    push(msg::gemDrawView, state(3, 3, 0));
    // The second gem's rarity of 2 brings the effect 1019 looked for below.
    push(msg::gemDraw, drawn({{"红宝石", 1, 3, 1}, {"5级橙宝石", 1, 5, 2}}));
    ASSERT_NE(shown.result(), nullptr);
    EXPECT_NE(findSprite("effect_1090", shown.result()), nullptr);
    EXPECT_NE(findSprite("effect_1019", shown.result()), nullptr) << "a rare gem plays its own";
    // A tap on the panel must not count as one outside it, so the result has to survive this and
    // close on the next.
    tap(shown.result()->panel()->child(GemdrawExt::mainPrizeTag));
    EXPECT_NE(shown.result(), nullptr) << "a tap on the panel";
    tap(Point{5, 5});
    EXPECT_EQ(shown.result(), nullptr);

    takeSent();
    tap(shown.rechargeButton());
    EXPECT_NE(dynamic_cast<WorldWindow*>(shown.over()), nullptr);
    // Both requests go out in this order, and the overlay then waits for the recharge view.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::vipView), request(msg::rechargeView)));
    EXPECT_EQ(awaitedReply(), msg::rechargeView);
}

TEST_F(GemdrawTest, TheServersScreenOpensItAndItsCrossClosesIt) {
    openServerScreen(42);
    EXPECT_NE(findWindow<Gemdraw>(WindowId::ldStoneView), nullptr);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemDrawView)));
    EXPECT_EQ(awaitedReply(), msg::gemDrawView);
    // The reply takes the wait overlay down, which leaves the cross free to be tapped.
    push(msg::gemDrawView, state(0, 3, 0));
    tap(window().closeButton());
    EXPECT_EQ(findWindow(WindowId::ldStoneView), nullptr);
    // The container goes together with the one window it held.
    EXPECT_EQ(windowContainer(), nullptr);
}

}  // namespace
}  // namespace nimbo
