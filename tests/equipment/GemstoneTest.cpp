/*
 * Drives the four tabs of the gem window with scripted replies and checks both the drawing and the
 * exact requests. A tab asks for its lists when it opens, and a tap on an upper cell asks for the
 * detail of that entry. The data replies begin with 0 for lists and 1 for the detail, which fills
 * the panel's cells. An action button then sends its command, and the reply changes the lists or
 * has them fetched again. A new list drops a choice made from the old one, so tests push list, tap
 * and detail in that order.
 */
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkCell.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/InlayTab.h"
#include "equipment/gems/PurifyTab.h"
#include "support/engine/Find.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/WindowReplies.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The slot is the gem's place in the bag, which requests carry in place of the gem's id. The icon
// can be set so that sapphires, with 402, are told apart from rubies in the checks of what a cell
// shows.
Fields gem(int32_t id, std::string_view name, int slot, int count, int gemKind, int icon = 400) {
    return Fields().i32(id).str(name).i16(slot).i16(count).i16(icon).i16(0).i8(0).i8(2).i8(3).i8(gemKind).i16(0).str(
        "镶嵌后攻击+5");
}

// An equipment entry has no byte for a gem kind. Its own kind decides which gems fit: the sword's
// 11 takes gem kind 1 and not 2.
Fields piece(int32_t id, std::string_view name, int slot, int kind) {
    return Fields().i32(id).str(name).i16(slot).i16(3).i16(101).i16(kind).i8(0).i8(1).i8(2).i16(0).str("");
}

// The icon 401 differs from the 400 of the gems, so props/401 in the product cell means that the
// detail was drawn.
Fields product(std::string_view name) {
    return Fields().i32(0).i16(401).str(name).i8(3).i8(4).i16(0);
}

/// The lists of the inlay tab: a worn sword and a worn belt, nothing in the bag, rubies (kind 1) and sapphires (2).
Fields inlayLists() {
    // After the leading 0 come three lists with a count each: two worn pieces, none in the bag,
    // two gems. The sword's id 901 turns up in the binary requests as 00000385.
    return Fields()
        .i8(0)
        .i8(2)
        .add(piece(901, "青锋剑", 11, 11))
        .add(piece(902, "虎纹腰带", 19, 19))
        .i8(0)
        .i8(2)
        .add(gem(6022, "红宝石", 2, 3, 1))
        .add(gem(6031, "蓝宝石", 3, 4, 2, 402));
}

/// Holes of the chosen piece: a gem id of 0 is an empty hole.
Fields holes(std::initializer_list<int32_t> gems) {
    // The leading 1 marks the detail, and the count includes empty holes, which are written as
    // their id alone. holes({6022, 0}) gives 1, 2, one full hole and four zero bytes.
    Fields fields = Fields().i8(1).i8(static_cast<int64_t>(gems.size()));
    for (const int32_t id : gems) {
        fields.i32(id);
        if (id != 0) fields.str("红宝石").i16(400).i8(2).i8(3).i16(0).i32(1);
    }
    return fields;
}

class GemstoneTest : public WindowTest<GameGemstone> {
protected:
    // At this level the tests tap through the tabs freely; the test of the gate lowers it to 43,
    // where the purification tabs are disabled on the bar.
    GemstoneTest()
        : WindowTest({.id = WindowId::gemstone,
                      .own = {.playerId = 7, .nickname = "云游", .level = 45, .money = 52000, .gold = 300}}) {}

    /// Opens the window on a tab; the list it asks for is left to the test.
    GameGemstone& open(GemTab tab = GemTab::synthesis) { return WindowTest::open({.tab = static_cast<int>(tab)}); }

    static GameGemstone& window() { return *findWindow<GameGemstone>(WindowId::gemstone); }
    /// The lists of the tab shown, and the inlay tab.
    static const GemstoneTab& lists() { return *window().tabAs<GemstoneTab>(); }
    static InlayTab& inlay() { return *window().tabAs<InlayTab>(GemTab::inlay); }
    static Node* upperCell(int index) { return window().upperGrid()->cell(index); }
    static Node* lowerCell(int index) { return window().lowerGrid()->cell(index); }
    static Node* form(int cell) {
        WorkCell* shown = window().panelCell(cell);
        return shown ? shown->form() : nullptr;
    }
    // The veil is the child whose tag is one above markZ. A cell without a form counts as not
    // veiled, so a false result does not prove that the cell is filled.
    static bool veiled(int cell) {
        Node* shown = form(cell);
        return shown && shown->child(GoodsCell::markZ + 1);
    }
    /// A button takes a second press only after a third of a second.
    void press(GameGemstone::Action action) {
        // Without the pause the second of two presses in a row would be swallowed, and a check
        // that nothing was sent would pass for the wrong reason.
        wait(0.4f);
        tap(window().actionButton(action));
    }

    /// The synthesis tab with rubies of that count chosen and their detail shown.
    GameGemstone& chooseRubies(int count) {
        // Goes the way of a player: open, list, tap, detail. The tap must follow the list, because
        // there is no ruby to choose before it, and the detail must follow the tap, because one
        // without a choice draws nothing. The requests sent on the way are cleared at the end.
        GameGemstone& shown = open();
        push(msg::gemSynthesisData,
             Fields().i8(0).i8(2).add(gem(6022, "红宝石", 2, count, 1)).add(gem(6031, "蓝宝石", 3, 4, 2)));
        tap(upperCell(0));
        push(msg::gemSynthesisData,
             Fields().i8(1).add(product("2级红宝石")).i8(1).i32(6022).i16(400).str("红宝石").i8(0).i8(5).i32(3000));
        takeSent();
        return shown;
    }
};

TEST_F(GemstoneTest, SynthesisShowsTheProductTheCostAndTheStackAndSendsFivesOfIt) {
    GameGemstone& shown = open();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemSynthesisData, "00 0000 03")));
    push(msg::gemSynthesisData, Fields().i8(0).i8(1).add(gem(6022, "红宝石", 2, 13, 1)));
    EXPECT_TRUE(showsPicture("props/400", upperCell(0)));
    EXPECT_TRUE(showsText("13", upperCell(0)));
    EXPECT_EQ(window().upperGrid()->cellCount(), 16) << "a page of empty cells";
    press(GameGemstone::synthesiseOnce);
    EXPECT_THAT(takeSent(), IsEmpty()) << "nothing chosen";

    tap(upperCell(0));
    // The 0002 is the ruby's bag slot and not its place in the grid, which is 0.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemSynthesisData, "01 0002 03")));
    press(GameGemstone::synthesiseOnce);
    EXPECT_THAT(takeSent(), IsEmpty()) << "before the detail";
    push(msg::gemSynthesisData,
         Fields().i8(1).add(product("2级红宝石")).i8(1).i32(6022).i16(400).str("红宝石").i8(0).i8(5).i32(3000));
    EXPECT_TRUE(showsText("3000银币", &shown));
    EXPECT_TRUE(showsPicture("props/401", form(GameGemstone::productCell)));
    EXPECT_TRUE(showsText("13", form(1))) << "the stack itself";
    // A stack of 13 covers the five that a synthesis takes, so no veil lies over it.
    EXPECT_FALSE(veiled(1));

    press(GameGemstone::synthesiseOnce);
    // The last two numbers are the bag slot, 2, and the amount, 5.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11422&0&2&5")));
    EXPECT_EQ(awaitedReply(), msg::gemSynthesis);

    // The window draws the counts as the reply gives them, here 3 and 2, and does not reckon them
    // from the 5 it sent.
    push(msg::gemSynthesis, Fields().i8(2).add(gem(6022, "红宝石", 2, 3, 1)).add(gem(6023, "2级红宝石", 4, 2, 1)));
    EXPECT_FALSE(awaitedReply());
    EXPECT_NE(findSprite("effect_1018", &shown), nullptr);
    EXPECT_TRUE(showsText("3", upperCell(0)));
    EXPECT_TRUE(showsText("2", upperCell(1)));
    EXPECT_FALSE(showsPicture("props/401", form(GameGemstone::productCell))) << "the cells are emptied";
    EXPECT_FALSE(shown.bench().choiceEquip()) << "the choice went with its list";
    press(GameGemstone::synthesiseOnce);
    EXPECT_THAT(takeSent(), IsEmpty());
}

// Once sends the smaller of 5 and the stack, so 3 rubies still go out as 3. All sends whole fives:
// 13 gives 10, while 3 holds none and nothing is sent.
TEST_F(GemstoneTest, OnceSendsUpToFiveAndAllEveryWholeFiveOfTheStackAndAShortStackIsVeiled) {
    struct Case {
        int count;
        GameGemstone::Action action;
        std::vector<std::string> commands;
    };
    for (const Case& each :
         {Case{13, GameGemstone::synthesiseOnce, {"S:11422&0&2&5"}},
          Case{13, GameGemstone::synthesiseAll, {"S:11422&0&2&10"}},
          Case{3, GameGemstone::synthesiseOnce, {"S:11422&0&2&3"}}, Case{3, GameGemstone::synthesiseAll, {}}}) {
        // Clears away what the round before left open, since chooseRubies() opens the window anew.
        otherGuiClear();
        chooseRubies(each.count);
        EXPECT_EQ(veiled(1), each.count < 5) << each.count;
        press(each.action);
        EXPECT_EQ(sentCommands(), each.commands) << each.count << " " << each.action;
        takeSent();
    }
}

TEST_F(GemstoneTest, ALateReplyOfAnotherTabOrADetailWithoutAChoiceOnlyTakesTheOverlayDown) {
    GameGemstone& shown = chooseRubies(12);
    // Puts the overlay up by hand for the inlay message, so the push below can show that a reply
    // for a tab not on view still takes it down.
    GameGc::show(msg::gemInlayData);
    push(msg::gemInlayData, inlayLists());
    EXPECT_FALSE(awaitedReply());
    EXPECT_TRUE(lists().secondList().size() == 1u) << "the synthesis lists stay";
    EXPECT_TRUE(lists().gems().empty());

    // A new list drops the choice that was an entry of the old one, and a detail that comes after draws nothing.
    push(msg::gemSynthesisData, Fields().i8(0).i8(1).add(gem(6022, "红宝石", 2, 12, 1)));
    EXPECT_FALSE(shown.bench().choiceEquip());
    press(GameGemstone::synthesiseOnce);
    EXPECT_THAT(takeSent(), IsEmpty());
    // Has the form of a full detail, but nothing is chosen any more, so neither its cost nor its
    // product may appear.
    push(msg::gemSynthesisData, Fields().i8(1).add(product("2级红宝石")).i8(0).i32(3000));
    EXPECT_FALSE(shown.bench().ready());
    EXPECT_FALSE(showsText("3000银币", &shown));
}

// The wait overlay holds the tabs for ten seconds; a reply later than that comes while the player may be elsewhere.
TEST_F(GemstoneTest, AReplyThatComesAfterItsTabWasLeftIsKeptAndDrawnWhenTheTabIsShownAgain) {
    GameGemstone& shown = chooseRubies(12);
    // Drops the request that the change of tab sends, so the later checks see the commands alone.
    const auto tapTab = [&shown, this](GemTab tab) {
        tap(shown.tabBar().item(static_cast<int>(tab)));
        takeSent();
    };
    // Half a second more than the overlay's ten, after which the tabs can be tapped again although
    // the reply is still due.
    const auto outwait = [this] { wait(10.5f); };
    const Fields rubies = Fields().i8(0).i8(2).add(gem(6022, "红宝石", 2, 12, 1)).add(gem(6031, "蓝宝石", 3, 4, 2));

    // The inlay lists are late, and the player has gone back to synthesis.
    tapTab(GemTab::inlay);
    outwait();
    tapTab(GemTab::synthesis);
    // Were the overlay still up, the tap would not have changed the tab; the test stops here, as
    // the rest would look at the wrong one.
    ASSERT_EQ(shown.currentTab(), GemTab::synthesis);
    push(msg::gemInlayData, inlayLists());
    EXPECT_EQ(awaitedReply(), msg::gemSynthesisData) << "the overlay waits for the synthesis list still";
    EXPECT_EQ(inlay().firstList().size(), 2u) << "kept by the inlay tab";
    EXPECT_TRUE(showsText("12", upperCell(0))) << "the synthesis list stays drawn";
    push(msg::gemSynthesisData, rubies);
    tapTab(GemTab::inlay);
    EXPECT_TRUE(showsPicture("props/402", lowerCell(1))) << "drawn from what came, before the new reply";
    push(msg::gemInlayData, inlayLists());

    // A late synthesis's result refills the synthesis list and leaves the inlay tab as it is.
    tapTab(GemTab::synthesis);
    push(msg::gemSynthesisData, rubies);
    // The list just pushed dropped the earlier choice, so the ruby has to be chosen and its detail
    // pushed again before the press can send anything.
    tap(upperCell(0));
    push(msg::gemSynthesisData,
         Fields().i8(1).add(product("2级红宝石")).i8(1).i32(6022).i16(400).str("红宝石").i8(0).i8(5).i32(3000));
    takeSent();
    press(GameGemstone::synthesiseOnce);
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11422&0&2&5")));
    outwait();
    tapTab(GemTab::inlay);
    // Answers the inlay tab's own request, so its lists are drawn when the late result of the
    // synthesis comes.
    push(msg::gemInlayData, inlayLists());
    push(msg::gemSynthesis, Fields().i8(2).add(gem(6022, "红宝石", 2, 7, 1)).add(gem(6023, "2级红宝石", 4, 1, 1)));
    EXPECT_FALSE(awaitedReply());
    EXPECT_EQ(findSprite("effect_1018", &shown), nullptr) << "no success over another tab";
    EXPECT_TRUE(showsPicture("props/402", lowerCell(1)));
    // No new synthesis list is pushed after this tap, so the 7 can come from nowhere but the late
    // result.
    tapTab(GemTab::synthesis);
    EXPECT_TRUE(showsText("7", upperCell(0)));
}

TEST_F(GemstoneTest, InlayShowsTheHolesAndOnlyTheGemsThatFitAndFillsTheFirstEmptyHole) {
    GameGemstone& shown = open(GemTab::inlay);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemInlayData, "00 00000000")));
    push(msg::gemInlayData, inlayLists());
    EXPECT_TRUE(showsPicture("props/402", lowerCell(1))) << "every gem before a piece is chosen";

    tap(upperCell(0));
    // The request names the piece by its id in hexadecimal, 901 = 0x385; worn pieces and those in
    // the bag share this form.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemInlayData, "01 00000385")));
    // The filter works at the tap, before the holes have come: the sword's kind 11 takes the
    // ruby's kind 1 and leaves out the sapphire's 2.
    ASSERT_EQ(inlay().usable().size(), 1u) << "a sword takes rubies, not sapphires";
    EXPECT_EQ(inlay().usable()[0].goodsId, 6022);
    EXPECT_FALSE(showsPicture("props/402", lowerCell(1)));
    EXPECT_TRUE(showsText("青锋剑", shown.nameLabel()));

    // The panel numbers the holes from 1, while equipPits() counts from 0: the empty one is cell 2
    // there and index 1 here, the 01 that ends the request below.
    push(msg::gemInlayData, holes({6022, 0, 6022}));
    EXPECT_TRUE(showsText("已镶嵌2个宝石", shown.countLabel()));
    EXPECT_TRUE(showsPicture("props/400", form(1)));
    EXPECT_FALSE(showsPicture("props/400", form(2)));
    EXPECT_TRUE(showsPicture("props/400", form(3)));
    EXPECT_EQ(inlay().equipPits(), 1);

    press(GameGemstone::inlayGem);
    EXPECT_THAT(takeSent(), IsEmpty()) << "no gem chosen";
    tap(lowerCell(0));
    press(GameGemstone::inlayGem);
    // In order: the piece's id, the gem's bag slot and the index of the hole to fill.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemInlay, "00000385 0002 01")));

    // The reply is a bare result byte. With 0 the holes and the count stay as they were.
    push(msg::gemInlay, Fields().i8(0));
    EXPECT_EQ(findSprite("effect_1018", &shown), nullptr) << "a refusal is no success";
    EXPECT_TRUE(showsText("已镶嵌2个宝石", shown.countLabel()));

    // A success brings no lists, so the window books the gem itself: hole 2 is filled, the chosen
    // piece's own record is changed, and the rubies go from 3 to 2 both in the filtered list and
    // in the full one.
    push(msg::gemInlay, Fields().i8(1));
    EXPECT_NE(findSprite("effect_1018", &shown), nullptr);
    EXPECT_TRUE(showsText("已镶嵌3个宝石", shown.countLabel()));
    EXPECT_TRUE(showsPicture("props/400", form(2)));
    EXPECT_EQ(shown.bench().choiceEquip()->holes[1], 1);
    EXPECT_EQ(inlay().usable()[0].count, 2);
    EXPECT_EQ(lists().gems()[0].count, 2);
    EXPECT_TRUE(showsText("2", lowerCell(0)));
    ASSERT_NE(inlay().chosenMaterial(), nullptr) << "the gem stays chosen while some remain";
}

// Takes a stack from 1 to 0, where the entry is erased and not kept with a count of 0.
// chosenMaterial() is a pointer and has to become null along with it, since the gem it stood for
// is gone.
TEST_F(GemstoneTest, TheLastGemOfAStackLeavesBothListsAndTheChoice) {
    open(GemTab::inlay);
    push(msg::gemInlayData,
         Fields().i8(0).i8(1).add(piece(901, "青锋剑", 11, 11)).i8(0).i8(1).add(gem(6022, "红宝石", 2, 1, 1)));
    tap(upperCell(0));
    push(msg::gemInlayData, holes({0, 0, 0}));
    tap(lowerCell(0));
    press(GameGemstone::inlayGem);
    push(msg::gemInlay, Fields().i8(1));
    EXPECT_TRUE(inlay().usable().empty());
    EXPECT_TRUE(lists().gems().empty());
    EXPECT_EQ(inlay().chosenMaterial(), nullptr);
    takeSent();
    // The sword has empty holes left, so it is the missing gem that holds this press back.
    press(GameGemstone::inlayGem);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(GemstoneTest, HolesPastFiveAreReadAndNotDrawnAndAFullPieceWritesNoHole) {
    GameGemstone& shown = open(GemTab::inlay);
    push(msg::gemInlayData, inlayLists());
    tap(upperCell(0));
    // Seven holes, six of them full. The first five are drawn and counted, and the empty seventh
    // does not pass for a free one, so equipPits() gives -1.
    push(msg::gemInlayData, holes({6022, 6022, 6022, 6022, 6022, 6022, 0}));
    EXPECT_TRUE(showsText("已镶嵌5个宝石", shown.countLabel()));
    EXPECT_EQ(inlay().equipPits(), -1);
    tap(lowerCell(0));
    takeSent();
    press(GameGemstone::inlayGem);
    // The index -1 goes out as the byte ff.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemInlay, "00000385 0002 ff"))) << "for the server to refuse";
    // Even a success has no cell to write when the index is -1: the count stays at five, and the
    // fifth hole and the piece keep their pictures.
    push(msg::gemInlay, Fields().i8(1));
    EXPECT_TRUE(showsText("已镶嵌5个宝石", shown.countLabel()));
    EXPECT_TRUE(showsPicture("props/400", form(5)));
    EXPECT_TRUE(showsPicture("props/101", form(GameGemstone::equipmentCell))) << "the piece keeps its cell";
}

TEST_F(GemstoneTest, ASelectedHoleIsRemovedAndTheGemsComeBack) {
    GameGemstone& shown = open(GemTab::inlay);
    push(msg::gemInlayData, inlayLists());
    tap(upperCell(0));
    push(msg::gemInlayData, holes({6022, 0}));
    takeSent();
    press(GameGemstone::removeGem);
    EXPECT_THAT(takeSent(), IsEmpty()) << "no hole chosen";
    tap(shown.panelCell(1));
    EXPECT_TRUE(showsPicture("pic_6138", shown.panelCell(1)));
    press(GameGemstone::removeGem);
    // Text commands carry the id in decimal, 901. The last number is the hole's index from 0, so
    // panel cell 1 is sent as 0.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11419&0&901&0")));

    // Unlike an inlay, a removal brings the gems as they now stand, and this list with its 4
    // rubies replaces the old one.
    push(msg::gemRemove, Fields().i8(1).i8(1).add(gem(6022, "红宝石", 2, 4, 1)));
    EXPECT_TRUE(showsText("已镶嵌0个宝石", shown.countLabel()));
    EXPECT_FALSE(showsPicture("props/400", form(1)));
    // The selection is cleared with the gem, so the emptied hole does not stay chosen for the next
    // removal.
    EXPECT_EQ(inlay().previousIndex(), -1);
    ASSERT_EQ(inlay().usable().size(), 1u);
    EXPECT_TRUE(showsText("4", lowerCell(0)));
}

TEST_F(GemstoneTest, PurificationDrawsItsMaterialAndSendsTheChosenGem) {
    GameGemstone& shown = open(GemTab::purify);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemPurifyData, "00 0000")));
    // One offered ruby, then two groups for the lower grid: one sapphire and an empty second
    // group.
    push(msg::gemPurifyData,
         Fields().i8(0).i8(1).add(gem(6022, "红宝石", 2, 4, 1)).i8(1).add(gem(6031, "蓝宝石", 3, 4, 2, 402)).i8(0));
    EXPECT_TRUE(showsPicture("props/402", lowerCell(0)));
    // The first group has one gem, so the second would begin at 1; the index is set even though
    // that group is empty here.
    EXPECT_EQ(window().tabAs<PurifyTab>(GemTab::purify)->luckyIndex(), 1);
    tap(upperCell(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemPurifyData, "01 0002")));
    push(msg::gemPurifyData,
         Fields().i8(1).add(product("纯净红宝石")).i8(1).i32(6501).i16(430).str("净化符").i8(2).i8(1));
    EXPECT_TRUE(veiled(GameGemstone::materialCell)) << "one held of two";
    EXPECT_TRUE(showsPicture("props/400", form(1)));
    tap(shown.panelCell(GameGemstone::materialCell));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&0&6501&0")));
    // Ends the wait for the item's view, so that the next press can go out.
    pushFailure(msg::itemView);

    // The material is short, one held of two, and its cell is veiled, but that does not hold the
    // press back.
    press(GameGemstone::purify);
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11426&0&2&0&0")));
    pushFailure(msg::gemPurify);
    press(GameGemstone::purifyLucky);
    // Both buttons send the same command and differ in the last number, 0 for purify and 1 for
    // purifyLucky.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11426&0&2&0&1")));
    // The success carries no lists, so the window empties its cells and asks for the lists again.
    push(msg::gemPurify, Fields().i8(1));
    EXPECT_NE(findSprite("effect_1018", &shown), nullptr);
    EXPECT_FALSE(shown.bench().ready());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::gemPurifyData, "00 0000"))) << "the gems that are left";
}

TEST_F(GemstoneTest, PureGemsSynthesiseWithoutACostAndTheReplyRefillsTheList) {
    GameGemstone& shown = open(GemTab::pureSynthesis);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::pureGemSynthesisData, "00 0000")));
    push(msg::pureGemSynthesisData, Fields().i8(0).i8(1).add(gem(6122, "纯净红宝石", 5, 6, 1)));
    tap(upperCell(0));
    // The gem lies in bag slot 5, and that is what the request carries.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::pureGemSynthesisData, "01 0005")));
    // Ends after its one material: this reply has no cost field behind it, as the synthesis reply
    // has.
    push(msg::pureGemSynthesisData,
         Fields().i8(1).add(product("纯净2级红宝石")).i8(1).i32(6122).i16(400).str("纯净红宝石").i8(0).i8(5));
    // Searches the panel around the cells and not the whole window.
    EXPECT_FALSE(showsText("银币", shown.panelCell(0)->parent())) << "no cost on this tab";
    EXPECT_TRUE(showsPicture("props/401", form(GameGemstone::productCell)));
    press(GameGemstone::pureSynthesiseAll);
    // Six gems hold one whole five. The first 5 is the bag slot, the second the amount.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11429&0&5&5")));
    // The result itself is the new list, so here no further request is needed to refill the grid.
    push(msg::pureGemSynthesis,
         Fields().i8(2).add(gem(6122, "纯净红宝石", 5, 1, 1)).add(gem(6123, "纯净2级红宝石", 6, 1, 1)));
    EXPECT_NE(findSprite("effect_1018", &shown), nullptr);
    EXPECT_EQ(lists().firstList().size(), 2u);
    EXPECT_FALSE(shown.bench().choiceEquip());
    EXPECT_FALSE(showsPicture("props/401", form(GameGemstone::productCell)));
}

TEST_F(GemstoneTest, PurificationTabsAreGatedOnTheBarOnlyAndTheServerScreensOpenEachTab) {
    // Set before open(), so the tab bar is built for a player of this level.
    GameData::getInstance().ownPlayer->level = 43;
    // Opening straight on the purify tab still works at level 43, since the gate disables the item
    // on the bar and not the tab behind it.
    GameGemstone& shown = open(GemTab::purify);
    EXPECT_EQ(shown.curType(), GemTab::purify);
    EXPECT_FALSE(shown.tabBar().item(1)->disabled());
    EXPECT_TRUE(shown.tabBar().item(2)->disabled());
    EXPECT_TRUE(shown.tabBar().item(3)->disabled());
    takeSent();

    struct Case {
        int screen;
        GemTab tab;
        int16_t request;
    };
    for (const Case& each :
         {Case{26, GemTab::synthesis, msg::gemSynthesisData}, Case{27, GemTab::purify, msg::gemPurifyData},
          Case{28, GemTab::inlay, msg::gemInlayData}, Case{47, GemTab::pureSynthesis, msg::pureGemSynthesisData}}) {
        openServerScreen(static_cast<int16_t>(each.screen));
        // Looked up again in each round, so the checks do not rest on the window opened above.
        auto* opened = findWindow<GameGemstone>(WindowId::gemstone);
        ASSERT_NE(opened, nullptr) << each.screen;
        EXPECT_EQ(opened->curType(), each.tab) << each.screen;
        // Exactly one request for the tab's data; a screen that opened a default tab first and
        // then switched back to its own would show up here.
        EXPECT_EQ(sent(each.request).size(), 1u) << each.screen;
        takeSent();
    }
}

TEST_F(GemstoneTest, AnItemFromTheBagOpensTheTabWithItChosen) {
    GameGemstone& shown = open();
    takeSent();
    // Id 903 and icon 103 occur in no list pushed here, so wherever they turn up they come from
    // the item that was handed over.
    const GoodsInfo sword{.goodsId = 903,
                          .name = "玄铁剑",
                          .slot = 1,
                          .count = 4,
                          .icon = 103,
                          .kind = 11,
                          .quality = 4,
                          .category = GoodsCategory::equipment,
                          .isEmpty = false,
                          .cellState = CellState::open};
    // Changes to the inlay tab, which asks for its lists, and then chooses the item, which asks
    // for its detail: 903 is 0x387. The second request does not wait for the answer to the first.
    shown.sendGoodsToGemstone(sword, 1);
    EXPECT_EQ(shown.curType(), GemTab::inlay);
    EXPECT_THAT(takeSent(),
                ElementsAre(request(msg::gemInlayData, "00 00000000"), request(msg::gemInlayData, "01 00000387")));
    EXPECT_TRUE(showsPicture("props/103", form(GameGemstone::equipmentCell)));
    // A choice made from a list goes when a new one arrives. This item was no entry of a list, so
    // it has to stay.
    push(msg::gemInlayData, inlayLists());
    ASSERT_TRUE(shown.bench().choiceEquip()) << "the bag's item outlives the list";
    EXPECT_EQ(shown.bench().choiceEquip()->goodsId, 903);
    shown.choose(GemTab::synthesis);
    EXPECT_EQ(shown.bench().choiceEquip()->goodsId, 903) << "and a change of tab";
}

}  // namespace
}  // namespace nimbo
