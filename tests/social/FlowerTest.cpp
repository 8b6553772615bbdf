/*
 * Plays the server towards the flower window: a test pushes a reply by hand, taps what the window
 * then shows, and compares the outgoing requests and the window's new state. One payload builder
 * feeds the tests, so receiver 9001 and kinds 7001 to 7003 recur in the expected messages, in
 * decimal in commands and in hexadecimal in binary requests. Reading the sent requests also
 * empties their record, which is why some tests read it once before the tap they check. The last
 * test runs against the sandbox instead, with two sheets interested in the same reply.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "character/other/GameOtherRolePortrait.h"
#include "character/sheet/GamePortrait.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "social/CountSight.h"
#include "social/chat/GamePrivateChat.h"
#include "social/flower/GameSendFlower.h"
#include "social/flower/GameSendFlowerExt.h"
#include "social/ranking/GameRanking.h"
#include "support/game/GameTest.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/CurrencyStrip.h"
#include "windows/DialogFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The walker, with three kinds of which the bag holds `owned`, and the history's lines.
Fields flowersFor(std::array<int, 3> owned, std::vector<std::string> history = {}, int32_t charm = 520) {
    // The payload carries no field names, so order and widths are the format. Each kind is its id,
    // name, number in the bag, flowers, the sender's charm and the price; 7002 with 5, 99 and 10
    // shows as 5 left, 99 flowers and +10 for the sender.
    Fields fields = Fields().i32(9001).str("流浪剑客").i8(3);
    fields.i32(7001).str("玫瑰").i16(owned[0]).i16(9).i16(1).i32(10);
    fields.i32(7002).str("玫瑰花束").i16(owned[1]).i16(99).i16(10).i32(90);
    fields.i32(7003).str("玫瑰花海").i16(owned[2]).i16(999).i16(100).i32(880);
    // The number of lines goes ahead of them in a single byte, so a history passed in must stay
    // short enough to be counted there.
    fields.i8(std::ssize(history));
    for (const std::string& line : history) fields.str(line);
    return fields.i32(charm).i8(0).i8(2);
}

// The id inside the link decides whose sheet a tap opens; an id of 0 makes a name that can be
// tapped but leads to no player.
std::string playerLink(std::string_view name, int32_t id) {
    return fmt::format("<html><t>{}<t/><u>1<u/><i>1<i/><v>{}<v/><html/><html><t>送了9朵鲜花<t/><html/>", name, id);
}

class FlowerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        window = openWindowAs<GameSendFlower>(WindowId::sendFlower);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // window without checking it again.
        ASSERT_NE(window, nullptr);
    }

    // Searched anew at each call, so it gives null once the dialog has left the window; a pointer
    // kept from an earlier call would not show that.
    GameSendFlowerExt* buyDialog() const { return findNode<GameSendFlowerExt>(window); }

    GameSendFlower* window = nullptr;
};

TEST_F(FlowerTest, TheReceiverCardsAndHistoryReplaceThePlaceholder) {
    EXPECT_TRUE(showsText("abcdef"));
    EXPECT_TRUE(showsText("他的魅力值：999"));
    EXPECT_EQ(window->card(0), nullptr);

    push(msg::playerFlowers, flowersFor({0, 5, 0}, {playerLink("小法师", 9002), "a", "b", "c", "d", "e"}));
    EXPECT_TRUE(showsText("流浪剑客"));
    EXPECT_TRUE(showsText("他的魅力值：520"));
    EXPECT_TRUE(showsPicture("portrait/portrait_02"));
    EXPECT_TRUE(showsText("99朵鲜花", window->card(1)));
    EXPECT_TRUE(showsText("你的魅力+10", window->card(1)));
    EXPECT_TRUE(showsText("对方魅力+99", window->card(1)));
    EXPECT_TRUE(showsText("消耗玫瑰花束", window->card(1)));
    EXPECT_TRUE(showsText("剩余：5", window->card(1)));
    EXPECT_TRUE(showsPicture("props/3092", window->card(2)));

    Node& history = window->history();
    // Six lines came in, so the indices run from 0 to 5: row 4 still has a divider and row 5, the
    // last, has none.
    ASSERT_EQ(history.children().size(), 6u);
    EXPECT_TRUE(showsPicture("npic/npic_1062", history.child(4)));
    EXPECT_FALSE(showsPicture("npic/npic_1062", history.child(5))) << "the last line has no divider";
    EXPECT_LT(history.child(5)->position().y, 0) << "a sixth line lies below the table";
    screenshot("flowers");

    // The words to go with the flowers go to the receiver.
    tap(&window->messageButton());
    auto* whisper = dynamic_cast<GamePrivateChat*>(window->over());
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->targetID(), 9001);
    whisper->close();
    step();

    // The numbers follow one bouquet being sent: 520 + 99 makes 619 charm, and 5 in the bag become
    // 4.
    push(msg::playerFlowers, flowersFor({0, 4, 0}, {"x"}, 619));
    EXPECT_TRUE(showsText("他的魅力值：619"));
    EXPECT_EQ(window->history().children().size(), 1u) << "a new reply replaces the lines";
    EXPECT_TRUE(showsText("剩余：4", window->card(1)));
}

TEST_F(FlowerTest, AKindInTheBagIsSentAtOnceAndOneLackingIsBoughtFirst) {
    push(msg::playerFlowers, flowersFor({0, 5, 0}));
    // Drops what was sent up to here, so that the exact match below sees the tap's command alone.
    takeSent();
    tap(window->sendButton(1));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11207&9001&1&7002&0")));
    // Sending puts up no wait, so the window stays usable until the answer arrives.
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(buyDialog(), nullptr);

    push(msg::flowerSent, "00");
    step();
    EXPECT_TRUE(showsPicture("pic/pic_6394", &window->flowerStage()));
    wait(2.2f);
    EXPECT_FALSE(showsPicture("pic/pic_6394", &window->flowerStage())) << "it plays once";

    // Kinds 0 and 2 have none in the bag. Cancelling and stepping at the end of each round removes
    // the dialog, so the next round cannot find the old one.
    for (int kind : {0, 2}) {
        tap(window->sendButton(kind));
        EXPECT_THAT(takeSent(), IsEmpty());
        ASSERT_NE(buyDialog(), nullptr);
        EXPECT_EQ(buyDialog()->getFlower().index, kind);
        EXPECT_EQ(buyDialog()->getPlayerID(), 9001);
        tap(&buyDialog()->cancelButton());
        step();
        EXPECT_EQ(buyDialog(), nullptr);
    }
}

TEST_F(FlowerTest, TheBuyDialogStepsTheCountWithinNinetyNineAndBuysForTheReceiver) {
    push(msg::playerFlowers, flowersFor({0, 5, 0}));
    tap(window->sendButton(2));
    GameSendFlowerExt* dialog = buyDialog();
    ASSERT_NE(dialog, nullptr);
    CountPicker& picker = dialog->picker();
    EXPECT_EQ(picker.count(), 1);
    // The count starts at its lowest value, 1, so both downward steppers are off from the
    // beginning.
    EXPECT_TRUE(picker.stepper(-1)->disabled());
    EXPECT_TRUE(picker.stepper(-10)->disabled());
    EXPECT_TRUE(showsText("单价:880", &dialog->panel()));
    EXPECT_TRUE(showsText("总价:880", &dialog->panel()));
    EXPECT_TRUE(showsPicture("npic/npic_5059", &dialog->panel())) << "the dialog says that it buys";
    EXPECT_EQ(findSprites(coinPicture(Currency::gold), &dialog->panel()).size(), 2u) << "in gold, each price";
    expectReadable(*this, *dialog, "flowers-buy", screenshot("flowers-buy"), countFieldOverItsPlate);

    // 85 is close enough to the limit that one step of ten fits and a second does not: 95 + 10
    // would pass 99. The total follows the count, 95 × 880 = 83600.
    picker.setCount(85);
    tap(picker.stepper(10));
    EXPECT_EQ(picker.count(), 95);
    EXPECT_TRUE(picker.stepper(10)->disabled());
    EXPECT_TRUE(showsText("总价:83600", &dialog->panel()));

    // A new reply beneath changes nothing of what the dialog buys.
    push(msg::playerFlowers, flowersFor({0, 5, 3}));
    tap(&dialog->buyButton());
    // 00002329 is receiver 9001, 00001B5B is kind 7003 and 5F is the count of 95, so the purchase
    // keeps the values of the dialog although the reply beneath has changed.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::forgeBuy, "06 00002329 01 00001B5B 5F")));
    step();
    EXPECT_EQ(buyDialog(), nullptr);
}

TEST_F(FlowerTest, ATypedCountIsBoughtAtNinetyNineAtMostAndNothingTypedBuysNothing) {
    push(msg::playerFlowers, flowersFor({0, 5, 0}));
    struct Case {
        const char* typed;
        std::vector<Sent> sent;
    };
    // The leading backspace removes the 1 the field starts with. 300 is then cut to 99, sent as
    // 63, while an empty field and a typed 0 both send nothing.
    const std::vector<Case> cases{
        {"\b300", {request(msg::forgeBuy, "06 00002329 01 00001B59 63")}},
        {"\b", {}},
        {"\b0", {}},
    };
    for (const Case& each : cases) {
        // A new dialog is opened for each case, since the buy button closes it even when nothing
        // is bought; that also puts the count back to 1.
        tap(window->sendButton(0));
        GameSendFlowerExt* dialog = buyDialog();
        ASSERT_NE(dialog, nullptr);
        tap(&dialog->picker().field());
        type(each.typed);
        tap(&dialog->buyButton());
        EXPECT_EQ(takeSent(), each.sent) << each.typed;
        wait(0.5f);
        EXPECT_EQ(buyDialog(), nullptr) << each.typed;
    }
}

TEST_F(FlowerTest, AHistoryNameOpensHisSheetAndTheRankingLinkGivesWayToTheCharmList) {
    push(msg::playerFlowers, flowersFor({0, 5, 0}, {playerLink("小法师", 9002), playerLink("无名", 0)}));
    takeSent();
    tapText("无名");
    EXPECT_THAT(takeSent(), IsEmpty()) << "no player to view";
    tapText("小法师");
    // 0000232A is 9002, the id taken from the tapped link and not the receiver's 9001.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::playerAttributes, "0000232A")));
    EXPECT_NE(findNode<GameOtherRolePortrait>(window), nullptr);

    push(msg::playerAttributes, Fields().i8(0));
    window->closeOver();
    step();
    tap(&window->rankingLink());
    EXPECT_EQ(findWindow(WindowId::sendFlower), nullptr);
    auto* ranking = findWindow<GameRanking>(WindowId::ranking);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->rankType(), 5) << "the charm list";
    // The ranking window asks for its list exactly once, although it is opened straight on a tab
    // other than by the player's own choice there.
    EXPECT_EQ(sent(msg::rankList).size(), 1u);
}

TEST_F(FlowerTest, AHistoryNameOverTheOwnSheetShowsThatPlayerAndLeavesTheOwnSheetAlone) {
    // A flower used from the bag opens the window over the character sheet, whose first tab hears the same reply.
    exitSendFlower();
    useSandbox();
    auto* own = openWindowAs<GamePortrait>(WindowId::portrait, {.tab = 0}, Opening::asPlayer);
    ASSERT_NE(own, nullptr);
    gotoKnapsack({}, false);
    settle();
    ASSERT_TRUE(own->portraitInfo);
    const int32_t ownId = own->portraitInfo->playerId;
    // The pointer from SetUp went stale when that window was closed above, so it must be set again
    // before anything uses it.
    window = openWindowAs<GameSendFlower>(WindowId::sendFlower);
    ASSERT_NE(window, nullptr);
    push(msg::playerFlowers, flowersFor({0, 5, 0}, {playerLink("小法师", 9002)}));

    tapText("小法师");
    settle();
    auto* other = findNode<GameOtherRolePortrait>(window);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->sheet());
    EXPECT_EQ(other->sheet()->info.playerId, 9002);
    EXPECT_TRUE(showsText("小法师", other)) << "the sheet names the player of the link";
    EXPECT_EQ(own->portraitInfo->playerId, ownId);
    screenshot("flower_player_over_sheet");

    // With the player's sheet closed, the own sheet hears its replies again.
    window->closeOver();
    step();
    // Asking for 9003 with no other sheet open shows that the own sheet takes the reply again; had
    // it stayed cut off, it would still hold the earlier id.
    GameApp::send_Check_Player_Att(9003);
    settle();
    EXPECT_EQ(own->portraitInfo->playerId, 9003);
}

}  // namespace
}  // namespace nimbo
