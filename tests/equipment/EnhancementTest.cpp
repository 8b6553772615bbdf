/*
 * Drives the Reinforcement window against scripted server replies and checks what it sends, shows
 * and keeps. A typical test opens the window on a tab, taps a cell of the goods grid, pushes the
 * detail that the tab asked for and then taps an action button. takeSent hands over the requests
 * gathered so far, awaitedReply tells which answer the screen is still held for, and bench()
 * exposes the chosen piece and whether work on it may start. Piece data comes from GameData when
 * the lists are built and from itemChanged events while they stand.
 */
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/CompoundTab.h"
#include "equipment/enhancement/InheritTab.h"
#include "equipment/enhancement/IntensifyTab.h"
#include "equipment/enhancement/RefineTab.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/ReinforcementExt.h"
#include "equipment/enhancement/SophisticationTab.h"
#include "shops/buy/GameShopExt.h"
#include "support/engine/Find.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/OptionColumn.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto worn = playerGoodsLocationType::equipment;
constexpr auto inBag = playerGoodsLocationType::bag;

// For equipment, count carries the enhancement level: with 3 the intensify tab shows 强化3级. isWorn
// is left at its default, while the tests expect the window's own copies of worn pieces to have it
// set.
GoodsInfo piece(int32_t id, int16_t slot, int16_t kind, int16_t level = 3) {
    return {.goodsId = id,
            .name = "青锋剑",
            .slot = slot,
            .count = level,
            .icon = 101,
            .kind = kind,
            .quality = 2,
            .category = GoodsCategory::equipment,
            .isEmpty = false,
            .cellState = CellState::open,
            .itemLevel = 40};
}

/// A list reply: the kind 0 and the marked kinds, for the tabs whose list carries them.
Fields listReply(bool marks = true) {
    Fields fields = Fields().i8(0);
    // This zero is the number of marked kinds, so no piece gets a mark. The sophistication and
    // inherit lists end after the kind byte, which is why pushList passes false for them.
    if (marks) fields.i8(0);
    return fields;
}

/// The refine detail of a piece at that level, with three of a stone in bag slot 10 of which one is needed.
Fields refineDetail(int level, int held = 3) {
    // The fields stand in the order that RefineData::read takes them. With held at 0 the stone is
    // short of the one needed, which changes how its cell is drawn.
    return Fields()
        .i8(1)
        .i8(80)
        .str("精练")
        .i8(level)
        .i16(0)
        .i32(6001)
        .i16(425)
        .str("精练石")
        .i8(1)
        .i8(held)
        .i16(10)
        .i8(10)
        .i32(10);
}

// One entry of a synthesis detail; the number of entries goes ahead of the first one and is
// written by the caller. Every material gets the icon 441, so a picture check cannot tell one from
// another.
Fields material(int32_t id, std::string_view name, int needed, int held, int32_t price) {
    return Fields().i32(id).i16(441).str(name).i8(needed).i8(held).i32(price);
}

// The lines come without a header, so the result serves both as the tail of a detail and as the
// whole payload of a wash result. A detail needs five of them.
Fields washLines(std::initializer_list<std::tuple<int, int, std::string_view>> lines) {
    Fields fields;
    for (const auto& [state, colour, text] : lines) fields.i8(state).i8(colour).str(text);
    return fields;
}

// Gives the tests a level-45 player, high enough for the six tabs to be enabled, and three pieces:
// 901 at level 3 and 902 at level 2 are worn, 903 at level 0 lies in the bag. The worn ones come
// first in the grid, so index 0 is 901 and index 1 is 902.
class EnhancementTest : public WindowTest<Reinforcement> {
protected:
    EnhancementTest()
        : WindowTest({.id = WindowId::rein,
                      .own = {.playerId = 7, .nickname = "云游", .level = 45, .money = 52000, .gold = 300}}) {}

    void SetUp() override {
        WindowTest::SetUp();
        GameData& data = GameData::getInstance();
        // The goods go in before a test opens the window, because the lists are built from
        // GameData. For the worn pieces slot and kind are the same number.
        data.insertGoods(worn, 11, piece(901, 11, 11));
        data.insertGoods(worn, 19, piece(902, 19, 19, 2));
        data.insertGoods(inBag, 4, piece(903, 4, 12, 0));
    }

    /// Opens the window on a tab and answers its list request.
    Reinforcement& open(ReinTab tab = ReinTab::intensify) {
        // The list request is answered and then dropped by takeSent, so that a test sees only the
        // traffic caused by its own steps.
        Reinforcement& window = WindowTest::open({.tab = static_cast<int>(tab)});
        pushList(tab);
        takeSent();
        return window;
    }

    void pushList(ReinTab tab) {
        switch (tab) {
            case ReinTab::intensify: push(msg::equipLevelUpData, listReply()); break;
            case ReinTab::refine: push(msg::equipRefineData, listReply()); break;
            case ReinTab::sophistication: push(msg::equipBaptizeData, listReply(false)); break;
            case ReinTab::inherit: push(msg::equipInheritData, listReply(false)); break;
            // Compound and deity share the synthesis message, so both end here.
            default: push(msg::equipSynthesisData, listReply()); break;
        }
    }

    // Dereferences the lookup, so the window must be open. Looking it up on each call avoids
    // holding a pointer to a window that has since been cleared.
    static Reinforcement& window() { return *findWindow<Reinforcement>(WindowId::rein); }
    static GoodsCell* gridCell(int index) { return dynamic_cast<GoodsCell*>(window().grid().cell(index)); }
    // Null when the tab has no work cell of that number, as for a fourth compound material.
    static GoodsCell* workForm(int cell) {
        WorkCell* shown = window().workCell(cell);
        return shown ? shown->form() : nullptr;
    }
};

TEST_F(EnhancementTest, TabsAboveThePlayersLevelAreDisabledWhileAScreenStillOpensThem) {
    struct Case {
        int level;
        std::vector<bool> enabled;
    };
    // The flags are in tab order. At level 23 tabs 0, 2 and 4 are enabled; 24 adds tab 1, 30 adds
    // tab 5 and 40 adds tab 3.
    for (const Case& each :
         {Case{23, {true, false, true, false, true, false}}, Case{24, {true, true, true, false, true, false}},
          Case{30, {true, true, true, false, true, true}}, Case{40, {true, true, true, true, true, true}}}) {
        GameData::getInstance().ownPlayer->level = static_cast<int8_t>(each.level);
        otherGuiClear();
        Reinforcement& shown = open(ReinTab::sophistication);
        EXPECT_EQ(shown.currentTab(), ReinTab::sophistication);
        for (int tab = 0; tab < reinTabCount; ++tab) {
            EXPECT_EQ(!shown.tabBar().item(tab)->disabled(), each.enabled[tab]) << each.level << " " << tab;
        }
    }
}

TEST_F(EnhancementTest, ListsWornAndBagEquipmentOfTheWorkedPartsAndTheDeityTabOnlyFlaggedPieces) {
    GameData& data = GameData::getInstance();
    // Neither this piece nor the next may turn up in the lists: kind 22 is not one the window
    // works on, and the other is a consumable. That leaves 901 and 902 worn and 903 in the bag.
    data.insertGoods(worn, 22, piece(904, 22, 22));
    data.insertGoods(inBag, 5,
                     {.goodsId = 905,
                      .slot = 5,
                      .icon = 380,
                      .category = GoodsCategory::consumable,
                      .isEmpty = false,
                      .cellState = CellState::open});
    Reinforcement& shown = open();
    ASSERT_EQ(shown.getEGoodsVtr().size(), 2u);
    EXPECT_TRUE(shown.getEGoodsVtr()[0].isWorn);
    EXPECT_TRUE(shown.getEGoodsVtr()[0].isEquip);
    ASSERT_EQ(shown.getKGoodsVtr().size(), 1u);
    EXPECT_EQ(shown.getKGoodsVtr()[0].goodsId, 903);
    EXPECT_FALSE(shown.getKGoodsVtr()[0].isWorn);
    EXPECT_TRUE(showsPicture("props/101", gridCell(0)));
    EXPECT_EQ(shown.grid().cellCount(), 16) << "a page of empty cells";

    // extraByte3 makes a piece eligible for the deity tab. No event is emitted for the change; the
    // lists are built anew from GameData when the tab is chosen. Only 902 has the flag, so the bag
    // list ends up empty.
    GoodsInfo flagged = piece(902, 19, 19, 2);
    flagged.extraByte3 = 1;
    data.chgGoods(worn, 19, flagged);
    shown.choose(ReinTab::deity);
    // 00 asks for a list, hence the zero piece id. The last byte tells apart the two tabs that
    // share this message: 02 is deity, 01 compound.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::equipSynthesisData, "00 00000000 02")));
    push(msg::equipSynthesisData, Fields().i8(0).i8(1).i8(19));
    ASSERT_EQ(shown.getEGoodsVtr().size(), 1u);
    EXPECT_EQ(shown.getEGoodsVtr()[0].goodsId, 902);
    EXPECT_TRUE(shown.getKGoodsVtr().empty());
    EXPECT_TRUE(showsPicture("npic_5397", gridCell(0))) << "its kind is marked";
}

TEST_F(EnhancementTest, ItemEventsKeepTheListsAndTheChoiceAndADeletedChoiceEndsTheWork) {
    Reinforcement& shown = open();
    tap(gridCell(0));
    push(msg::equipLevelUpData, Fields().i8(1).i16(0).i16(0).i32(4000).i8(90));
    ASSERT_TRUE(shown.bench().isLegalOper1());

    // The window holds two copies of this piece, one in the worn list and one on the bench, and
    // the event has to bring both from level 3 to 4.
    GoodsInfo raised = piece(901, 11, 11, 4);
    GameData::getInstance().chgGoods(worn, 11, raised);
    worldEvents().itemChanged.emit({ItemEvent::changed, worn, raised});
    EXPECT_EQ(shown.getEGoodsVtr()[0].count, 4);
    EXPECT_EQ(shown.bench().choiceEquip()->count, 4);
    EXPECT_TRUE(showsText("4", gridCell(0)));

    // 906 is not put into GameData, so the bag list can only have grown from the piece that the
    // event carries.
    worldEvents().itemChanged.emit({ItemEvent::added, inBag, piece(906, 7, 13)});
    EXPECT_EQ(shown.getKGoodsVtr().size(), 2u);

    // Taken off, the chosen piece is no longer there to work on.
    GameData::getInstance().delGoods(worn, 11);
    // A deletion brings just an empty cell for slot 11, so the lost piece has to be found by its
    // place and slot. As it was the chosen one, the bench is emptied too.
    worldEvents().itemChanged.emit({ItemEvent::deleted, worn, GoodsInfo::emptyCell(11)});
    EXPECT_EQ(shown.getEGoodsVtr().size(), 1u);
    EXPECT_FALSE(shown.bench().choiceEquip());
    EXPECT_FALSE(shown.bench().isLegalOper1());
    EXPECT_TRUE(shown.bench().cellGoodsMap().empty());
    tap(shown.actionButton(IntensifyTab::intensifyTag));
    EXPECT_THAT(sent(msg::uiCommand), IsEmpty());
}

TEST_F(EnhancementTest, IntensifyRaisesTheChosenPieceOnlyOnceItsDetailHasCome) {
    Reinforcement& shown = open();
    tap(gridCell(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::equipLevelUpData, "01 00000385 00")));
    tap(shown.actionButton(IntensifyTab::intensifyTag));
    EXPECT_THAT(takeSent(), IsEmpty()) << "before the detail";

    // The detail makes the work legal. The piece stands at 3, so levels 3 and 4 are shown together
    // with the cost and the chance.
    push(msg::equipLevelUpData, Fields().i8(1).i16(0).i16(0).i32(4000).i8(90));
    EXPECT_TRUE(showsText("消耗：4000银币"));
    EXPECT_TRUE(showsText("成功率:90"));
    EXPECT_TRUE(showsText("强化3级"));
    EXPECT_TRUE(showsText("强化4级"));
    EXPECT_TRUE(showsPicture("props/101", workForm(Reinforcement::pieceCell)));

    tap(shown.actionButton(IntensifyTab::intensifyTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11401&0&901&-1")));
    EXPECT_EQ(awaitedReply(), msg::equipLevelUp);

    // The server tells of the new level before its result.
    GoodsInfo raised = piece(901, 11, 11, 4);
    GameData::getInstance().chgGoods(worn, 11, raised);
    worldEvents().itemChanged.emit({ItemEvent::changed, worn, raised});
    // The result also brings the figures for the next step, cost 5000 and chance 80. With the
    // piece now at 4, the next level shown is 5.
    push(msg::equipLevelUp, Fields().i16(0).i16(0).i32(5000).i8(80).i8(1));
    EXPECT_TRUE(showsText("强化5级"));
    EXPECT_TRUE(showsText("消耗：5000银币"));
    EXPECT_FALSE(awaitedReply());
    EXPECT_NE(findSprite("effect_1018", &shown), nullptr);

    wait(0.4f);
    // The second mode sends the same command with a trailing 1. The zero that ends the reply means
    // failure, which plays effect_1049 where a success plays effect_1018.
    tap(shown.actionButton(IntensifyTab::secondModeTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11401&0&901&-1&1")));
    push(msg::equipLevelUp, Fields().i16(0).i16(0).i32(5000).i8(80).i8(0));
    EXPECT_NE(findSprite("effect_1049", &shown), nullptr);
    EXPECT_TRUE(showsText("强化5级")) << "a failure keeps the level";
}

TEST_F(EnhancementTest, AnAutomaticRefineRunsToItsTargetWithTheScreenHeldAndStopsThere) {
    Reinforcement& shown = open(ReinTab::refine);
    tap(gridCell(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::equipRefineData, "01 00000385")));
    // The piece is at refine level 5 and the tap on npic_5081 leaves the target at 7, so the run
    // takes two successful steps.
    push(msg::equipRefineData, refineDetail(5));
    tap(findSprite("npic_5081", &shown));
    EXPECT_TRUE(showsText("7级", &shown));

    tap(shown.actionButton(RefineTab::autoRefineTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11404&0&901&10&3")));
    // The detail with the new level comes ahead of the result. Level 6 is short of 7, so the same
    // command goes out once more without a tap.
    pushAll({{.id = msg::equipRefineData, .payload = refineDetail(6).bytes()},
             {.id = msg::equipRefine, .payload = Fields().i8(1).i8(3).bytes()}});
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11404&0&901&10&3")));
    EXPECT_TRUE(shown.busy());
    EXPECT_EQ(awaitedReply(), msg::equipRefine) << "no other piece can be chosen mid-run";

    pushAll({{.id = msg::equipRefineData, .payload = refineDetail(7).bytes()},
             {.id = msg::equipRefine, .payload = Fields().i8(1).i8(3).bytes()}});
    EXPECT_THAT(takeSent(), IsEmpty()) << "the target is reached";
    EXPECT_FALSE(shown.busy());
    EXPECT_FALSE(awaitedReply());

    // Another tab and back: the chooser still shows the target that a run would go to.
    shown.choose(ReinTab::intensify);
    shown.choose(ReinTab::refine);
    EXPECT_TRUE(showsText("7级", &shown));
}

TEST_F(EnhancementTest, ARefineResultCutShortEndsTheRunAndFreesTheWindow) {
    Reinforcement& shown = open(ReinTab::refine);
    tap(gridCell(0));
    push(msg::equipRefineData, refineDetail(5));
    tap(findSprite("npic_5081", &shown));
    takeSent();
    tap(shown.actionButton(RefineTab::autoRefineTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11404&0&901&10&3")));
    ASSERT_TRUE(shown.busy());

    // The payload ends one byte before a full result does. Although it begins with 1, it must not
    // count as a success, and the busy state has to go, or the window would stay held with no
    // reply due.
    push(msg::equipRefine, Fields().i8(1));
    EXPECT_FALSE(shown.busy()) << "nothing more will come of the run";
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_FALSE(awaitedReply());
    EXPECT_EQ(findSprite("effect_1018", &shown), nullptr) << "no success is shown for it";
}

TEST_F(EnhancementTest, TheStoneBuyButtonWaitsForAStoneAndTheDialogSendsWhatItsButtonsReach) {
    Reinforcement& shown = open(ReinTab::refine);
    tap(shown.actionButton(RefineTab::buyStoneTag));
    EXPECT_EQ(shown.over(), nullptr) << "no stone is named yet";

    tap(gridCell(0));
    push(msg::equipRefineData, refineDetail(2, 0));
    EXPECT_NE(workForm(Reinforcement::stoneCell)->child(GoodsCell::markZ + 1), nullptr) << "none is held";
    takeSent();
    wait(0.4f);
    tap(shown.actionButton(RefineTab::buyStoneTag));
    auto* dialog = dynamic_cast<ReinforcementExt*>(shown.over());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText("单价:10", dialog));
    // One step up makes the count 2, and 2 x 10 gives the total of 20.
    tap(dialog->picker()->stepper(1));
    EXPECT_TRUE(showsText("总价:20", dialog));
    screenshot("enhancement-stone-dialog");

    tap(&dialog->picker()->field());
    // The backspace removes the 2 before 500 is typed. The request ends in 0x63, which is 99, so
    // the count is capped there. 0x1771 is the stone 6001, and the 01 before it is the number of
    // entries.
    type("\b500");
    tap(dialog->buyButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::forgeBuy, "01 00000385 01 00001771 63")));
    step();
    EXPECT_EQ(shown.over(), nullptr);
}

TEST_F(EnhancementTest, ACompoundDrawsThreeMaterialsAndBuysEveryMissingOneOnceForItsPiece) {
    Reinforcement& shown = open(ReinTab::compound);
    tap(gridCell(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::equipSynthesisData, "01 00000385 01")));
    // Writes the header for piece 901, the number of materials and then the materials. Taking the
    // number from the list's size keeps the two in agreement.
    const auto detail = [](std::initializer_list<Fields> materials) {
        Fields fields =
            Fields().i8(1).i32(901).i16(102).str("上品青锋剑").i8(3).i16(0).i8(static_cast<int64_t>(materials.size()));
        for (const Fields& each : materials) fields.add(each);
        return fields;
    };
    // The total is the missing units times their price: 2 x 5 + 0 x 8 + 2 x 4 + 1 x 2 = 20. The
    // fourth material counts towards it although it is not drawn.
    push(msg::equipSynthesisData, detail({material(6101, "玄铁锭", 2, 0, 5), material(6102, "陨铁", 1, 1, 8),
                                          material(6103, "金砂", 3, 1, 4), material(6104, "银砂", 1, 0, 2)}));
    EXPECT_TRUE(showsText("共计消费：20金币"));
    EXPECT_TRUE(showsPicture("props/441", workForm(3)));
    EXPECT_EQ(workForm(3)->child(GoodsCell::markZ + 1) != nullptr, true) << "金砂 is veiled";
    EXPECT_EQ(shown.workCell(4), nullptr) << "a fourth material has no cell";
    screenshot("enhancement-compound-missing");

    tap(shown.actionButton(CompoundTab::buyTag));
    // Three entries follow the piece id: 0x17d5 (6101) twice, 0x17d7 (6103) twice and 0x17d8
    // (6104) once. 6102 is left out, as the one needed is held.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::forgeBuy, "04 00000385 03 000017d5 02 000017d7 02 000017d8 01")));
    wait(0.4f);
    // The purchase has to be remembered until a new detail comes, or this tap would buy the same
    // materials again.
    tap(shown.actionButton(CompoundTab::buyTag));
    EXPECT_THAT(takeSent(), IsEmpty()) << "bought already";

    // The next detail lacks less, and only that is bought.
    push(msg::equipSynthesisData, detail({material(6101, "玄铁锭", 2, 2, 5), material(6103, "金砂", 3, 2, 4)}));
    EXPECT_TRUE(showsText("共计消费：4金币"));
    wait(0.4f);
    tap(shown.actionButton(CompoundTab::buyTag));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::forgeBuy, "04 00000385 01 000017d7 01")));

    tap(shown.actionButton(CompoundTab::compoundTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11414&0&901&0&0")));
    // Success empties the bench, so the button does nothing until a piece has been chosen again.
    push(msg::equipSynthesis, Fields().i8(1));
    EXPECT_FALSE(shown.bench().isLegalOper1());
    EXPECT_TRUE(shown.bench().cellGoodsMap().empty());
    wait(0.4f);
    tap(shown.actionButton(CompoundTab::compoundTag));
    EXPECT_THAT(takeSent(), IsEmpty()) << "the new piece is chosen anew";
}

TEST_F(EnhancementTest, AWashSendsTheLocksAndShowsTheWashedColumnBesideTheCurrentOne) {
    Reinforcement& shown = open(ReinTab::sophistication);
    tap(gridCell(0));
    // One stone and 2000 silver go ahead of the five lines. A state is 0 for inactive, 1 for
    // unlocked and 2 for locked, and lockStates gives the five in line order.
    push(msg::equipBaptizeData,
         Fields().i8(1).i8(1).i32(2000).add(
             washLines({{1, 4, "攻击+25"}, {1, 1, "防御+10"}, {0, 0, "未激活"}, {0, 0, "未激活"}, {0, 0, "未开放"}})));
    EXPECT_TRUE(showsText("攻击+25"));
    EXPECT_TRUE(showsText("本次洗练消耗精练石：X 1，"));
    EXPECT_THAT(shown.lockStates(), ElementsAre(1, 1, 0, 0, 0));

    // The line nodes are reached through the work cell's parent: its child 8 holds them, numbered
    // from 0. A change to that layout has to be followed here.
    Node* first = shown.workCell(0)->parent()->child(8)->child(0);
    tap(first->child(SophisticationTab::lockTag));
    EXPECT_THAT(shown.lockStates(), ElementsAre(2, 1, 0, 0, 0));
    // An inactive line's lock does nothing.
    tap(shown.workCell(0)->parent()->child(8)->child(4)->child(SophisticationTab::lockTag));
    EXPECT_THAT(shown.lockStates(), ElementsAre(2, 1, 0, 0, 0));
    EXPECT_EQ(shown.workCell(0)->parent()->child(8)->child(4)->child(SophisticationTab::activateTag), nullptr);

    takeSent();
    tap(shown.actionButton(SophisticationTab::washTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11408&0&901&2&1&0&0&0")));
    push(msg::equipBaptize,
         washLines({{2, 4, "攻击+25"}, {1, 3, "防御+30"}, {0, 0, "未激活"}, {0, 0, "未激活"}, {0, 0, "未开放"}}));
    EXPECT_TRUE(showsText("防御+30"));
    screenshot("enhancement-washed");

    tap(shown.workCell(0)->parent()->child(8)->child(2)->child(SophisticationTab::activateTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11407&0&901&2")));
    push(msg::equipBaptizeActivate, Fields().i8(2).i8(2).str("生命+40"));
    EXPECT_THAT(shown.lockStates(), ElementsAre(2, 1, 1, 0, 0)) << "only line 2 is redrawn";

    tap(shown.actionButton(SophisticationTab::saveTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11409&0&901&0")));
}

TEST_F(EnhancementTest, InheritTakesTheOldPieceThenTheNewOneThroughTheChoiceForm) {
    Reinforcement& shown = open(ReinTab::inherit);
    // Taps a grid cell, confirms in the form that opens over the window and steps so that the form
    // can go. A failed ASSERT_NE returns from the lambda alone, not from the test.
    const auto choose = [this, &shown](int index) {
        tap(gridCell(index));
        auto* form = dynamic_cast<ReinforcementExt*>(shown.over());
        ASSERT_NE(form, nullptr);
        tap(form->column()->button(0));
        step();
    };
    choose(0);
    // One piece is enough for isLegalOper1, but a preview needs two, so nothing is requested yet.
    EXPECT_TRUE(shown.bench().isLegalOper1());
    EXPECT_EQ(shown.bench().choiceEquip()->goodsId, 901);
    EXPECT_THAT(takeSent(), IsEmpty());

    choose(1);
    // 0x385 is the old piece 901 and 0x386 the new one, 902. The command further down names them
    // in the same order.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::equipInheritData, "01 00000385 00000386")));
    push(msg::equipInheritData, Fields().i8(1).i8(3).i8(2).str("攻击+25").str("无").str("无").str("无").str("无"));
    EXPECT_TRUE(showsText("强化等级+3"));
    EXPECT_TRUE(showsText("需要消耗继承卷轴X1"));
    screenshot("enhancement-inherit-preview");

    tap(shown.actionButton(InheritTab::inheritTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11411&0&901&902&0")));
    push(msg::equipInherit, Fields().i8(1));
    EXPECT_FALSE(shown.bench().choiceEquip());
    EXPECT_TRUE(showsText("需要消耗继承卷轴X0"));
    wait(0.4f);
    tap(shown.actionButton(InheritTab::inheritTag));
    EXPECT_THAT(takeSent(), IsEmpty());

    // The old piece chosen again gives its place to the next choice, which cannot be the new piece itself.
    choose(0);
    choose(1);
    push(msg::equipInheritData, Fields().i8(1).i8(3).i8(2).str("攻击+25").str("无").str("无").str("无").str("无"));
    // Choosing 901 again leaves it on the bench but takes isLegalOper1 away, which marks its place
    // as open. 902 is already the new piece, so choosing it clears both places and disables the
    // second cell.
    choose(0);
    EXPECT_FALSE(shown.bench().isLegalOper1());
    ASSERT_TRUE(shown.bench().choiceEquip());
    choose(1);
    EXPECT_FALSE(shown.bench().choiceEquip());
    EXPECT_FALSE(shown.bench().choiceOtherEquip());
    EXPECT_FALSE(shown.workCell(Reinforcement::otherCell)->enabled());
}

TEST_F(EnhancementTest, OpenedOnAWornPieceTheCopyAsksForItsDetailsAsWornAndFollowsItsChanges) {
    const GoodsInfo sword = piece(901, 11, 11);
    // Tab 2 is the compound tab. The sword is handed over without isWorn set, yet the copy on the
    // bench must have it.
    auto* taker = openWindowAs<TakesGoods>(WindowId::rein, {.tab = 2});
    ASSERT_NE(taker, nullptr);
    taker->sendGoodsToReinforcement(sword, 2);
    EXPECT_THAT(sent(msg::equipSynthesisData), testing::Contains(request(msg::equipSynthesisData, "01 00000385 01")));
    pushList(ReinTab::compound);
    Reinforcement& shown = window();
    ASSERT_TRUE(shown.bench().choiceEquip()) << "a list reply keeps the piece it was opened on";
    EXPECT_TRUE(shown.bench().choiceEquip()->isWorn);
    push(msg::equipSynthesisData, Fields().i8(1).i32(901).i16(102).str("上品青锋剑").i8(3).i16(0).i8(0));
    takeSent();
    tap(shown.workCell(Reinforcement::pieceCell));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&1&11&901&0")));

    GoodsInfo raised = piece(901, 11, 11, 6);
    // GameData is left as it was, so level 6 can only reach the bench through the event.
    worldEvents().itemChanged.emit({ItemEvent::changed, worn, raised});
    EXPECT_EQ(shown.bench().choiceEquip()->count, 6);
}

TEST_F(EnhancementTest, ADetailThatComesAfterItsTabHasGoneOnlyTakesTheScreenDown) {
    Reinforcement& shown = open();
    tap(gridCell(0));
    shown.choose(ReinTab::refine);
    EXPECT_EQ(awaitedReply(), msg::equipRefineData);
    // Sets the screen waiting for the intensify detail again, so that the late reply is the one
    // that releases it. The reply must do no more than that while the refine tab is shown.
    GameGc::show(msg::equipLevelUpData);
    push(msg::equipLevelUpData, Fields().i8(1).i16(0).i16(0).i32(4000).i8(90));
    EXPECT_FALSE(showsText("消耗：4000银币"));
    EXPECT_FALSE(shown.bench().isLegalOper1());
    EXPECT_FALSE(awaitedReply());
}

TEST_F(EnhancementTest, AQuickBuyOfferOpensTheMallsDialogOverTheWindowWhicheverWindowHearsIt) {
    const Fields offer =
        goodsFields({.id = 6001, .name = "精练石", .icon = 425, .quality = 2, .frame = 2}, goodsLayouts::brief).i32(10);
    Reinforcement& shown = open();
    push(msg::quickBuy, offer);
    ASSERT_NE(shown.over(), nullptr);
    EXPECT_TRUE(showsText("精练石", shown.over()));
    otherGuiClear();
    step();

    // Opened from the bag's pop-up, the window lies over the bag, which heard of the offer first.
    gotoKnapsack({100, 20}, false);
    Reinforcement& over = open();
    // The bag below hears the offers too. The dialog has to hang on the upper window, and the
    // second offer must not stack another dialog on the first.
    push(msg::quickBuy, offer);
    push(msg::quickBuy, offer);
    auto* dialog = findNode<GameShopExt>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), &over);
    EXPECT_EQ(findAll<GameShopExt>().size(), 1u) << "a second offer takes the first one's place";
    tap(&dialog->closeButton());
    step();
    EXPECT_EQ(findNode<GameShopExt>(), nullptr);
}

}  // namespace
}  // namespace nimbo
