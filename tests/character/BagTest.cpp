/*
 * Checks the bag window and the popup of its cells against the item store, the pushed replies and
 * the requests sent back. Items live in GameData while the bag-view reply brings the cell counts
 * and the screen, so the fixture fills the store before it opens the window and pushes the view. A
 * tap on a filled cell then opens the popup, whose buttons send a message or lead to a count
 * picker or a sale. Item changes arrive as world events or replies and have to keep store, cells
 * and selection in step. A split or a sale carries at most 127 pieces, so larger stacks are tested
 * too.
 */
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The id is 500 plus the slot, so a request can be traced to its item: slot 2 is 502, or 1F6 in
// hex. The name carries markup that the sale text must leave out.
GoodsInfo potion(int16_t slot, int16_t count = 5) {
    return {.goodsId = 500 + slot,
            .name = "<html><t>回春丹<t/><c>0,255,0<c/><html/>",
            .slot = slot,
            .count = count,
            .icon = 540,
            .salePrice = 30,
            .category = GoodsCategory::consumable,
            .isEmpty = false,
            .cellState = CellState::open};
}

// itemLevel 10 is ten below the player's 20, enough for the mark on the cell. kind helps decide
// which actions the popup offers.
GoodsInfo sword(int16_t slot, int16_t kind = 11) {
    return {.goodsId = 900 + slot,
            .name = "青锋剑",
            .slot = slot,
            .count = 3,
            .icon = 101,
            .kind = kind,
            .quality = 3,
            .salePrice = 400,
            .category = GoodsCategory::equipment,
            .isEmpty = false,
            .cellState = CellState::open,
            .itemLevel = 10};
}

// cells is the size of the bag and open is how many of them are usable, counted from the front.
// The cell right after those is the one being unlocked.
Fields bagReply(int cells, int open, BagScreen screen, uint32_t seconds = 0) {
    return Fields().i16(cells).i16(open).i16(static_cast<int>(screen)).i32(seconds);
}

class BagTest : public WindowTest<GameKnapsack> {
protected:
    // Tests depend on these values: level 20 for the mark on low equipment, 3200 for the money
    // shown and VIP level 0 for the refused remote shop.
    BagTest()
        : WindowTest(
              {.id = WindowId::knapsack,
               .own = {.playerId = 7, .nickname = "云游", .level = 20, .money = 3200, .gold = 45, .vipLevel = 0}}) {}

    /// Opens the bag over these items, as it stands beside that window.
    GameKnapsack& openBag(const std::vector<GoodsInfo>& items, BagScreen screen = BagScreen::alone, int cells = 30,
                          int openCells = 10) {
        // The view reply holds no items, so they must be in the store before it arrives.
        for (const GoodsInfo& item : items) GameData::getInstance().insertGoods(bagAt, item.slot, item);
        GameKnapsack& bag = open({.at = {100, 20}, .implant = false});
        push(msg::bagView, bagReply(cells, openCells, screen));
        // Throws away what was sent while opening, so that a test compares just the messages its
        // own taps cause.
        takeSent();
        return bag;
    }

    GameKnapsackExt* popup() { return findNode<GameKnapsackExt>(); }

    static constexpr auto bagAt = playerGoodsLocationType::bag;
};

TEST_F(BagTest, ShowsOpenLockedAndUnlockingCellsOverTheStoredItems) {
    GameKnapsack& bag = openBag({potion(0), sword(3)});
    // A page holds 12 cells and a part page counts as one: 30 cells make 3 pages, 12 make 1 and 25
    // make 3.
    EXPECT_EQ(bag.pages(), 3);
    EXPECT_EQ(bag.cells().openCount(), 10);
    // Cells 0 to 9 are open, so index 10 is being unlocked and 11 is still locked. With 12 of 12
    // open nothing is left to unlock and the index is -1.
    EXPECT_EQ(bag.cells().unlockingIndex(), 10);
    EXPECT_EQ(bag.cells().tab(BagTab::all)[11].cellState, CellState::locked);
    EXPECT_TRUE(showsPicture("props/540", bag.cell(0)));
    EXPECT_TRUE(showsPicture("props/20000", bag.cell(11)));
    // Equipment ten levels under the player's is marked.
    EXPECT_TRUE(showsPicture("npic_10023", bag.cell(3)));
    EXPECT_TRUE(showsText("3200"));
    screenshot("bag");

    push(msg::bagView, bagReply(12, 12, BagScreen::alone));
    EXPECT_EQ(bag.cells().unlockingIndex(), -1);
    EXPECT_EQ(bag.pages(), 1);
    push(msg::bagView, bagReply(25, 12, BagScreen::alone));
    EXPECT_EQ(bag.pages(), 3);
}

TEST_F(BagTest, OpenedAgainOutsideTheSheetTheSameBagMovesAndTakesItsOwnFrame) {
    auto* inSheet = openWindowAs<GameKnapsack>(WindowId::knapsack, {.at = {250, 20}, .implant = true});
    ASSERT_NE(inSheet, nullptr);
    WindowFrame* frame = findNode<WindowFrame>(inSheet);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->closeButton()->visible()) << "the sheet's close button serves";

    // The open bag is reused rather than built again. It moves to the new place and shows its own
    // close button, as no sheet around it offers one now.
    EXPECT_EQ(gotoKnapsack({242, 0}, false), inSheet);
    EXPECT_EQ(findAll<GameKnapsack>().size(), 1u);
    EXPECT_EQ(inSheet->position(), (Point{242, 0}));
    EXPECT_TRUE(frame->closeButton()->visible());
}

TEST_F(BagTest, ACategoryTabListsItsItemsFirstAndAReplyReturnsToTheFullList) {
    GameKnapsack& bag = openBag({potion(4),
                                 sword(6),
                                 {.goodsId = 77,
                                  .slot = 2,
                                  .icon = 450,
                                  .category = GoodsCategory::gem,
                                  .isEmpty = false,
                                  .cellState = CellState::open}});
    auto* tabs = findNode<TabBar>();
    tabs->select(2);
    step();
    EXPECT_EQ(bag.shownTab(), BagTab::materials);
    // A category tab packs its items from index 0, so the gem from slot 2 is in cell 0. A cell's
    // index is therefore not its item's slot here.
    EXPECT_EQ(bag.cells().tab(BagTab::materials)[0].goodsId, 77);
    EXPECT_TRUE(showsPicture("props/450", bag.cell(0)));

    // A full reply under a category tab would otherwise let a tap act on another item than the one shown.
    push(msg::bagView, bagReply(30, 10, BagScreen::alone));
    EXPECT_EQ(bag.shownTab(), BagTab::all);
    EXPECT_EQ(tabs->selected(), 0);
    tap(bag.cell(4));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->goods().goodsId, potion(4).goodsId);
}

TEST_F(BagTest, OneCellIsMarkedAtATimeAndABagThatTakesNoTapsLeavesItWhereItIs) {
    GameKnapsack& bag = openBag({});
    const auto marked = [&] {
        std::vector<int> found;
        for (int index = 0; index < bag.grid().cellCount(); ++index) {
            // cell can give null, so the pointer is checked before it is asked for its mark.
            if (bag.cell(index) && bag.cell(index)->selected()) found.push_back(index);
        }
        return found;
    };
    tap(bag.cell(1));
    EXPECT_THAT(marked(), ElementsAre(1));
    // An inert bag ignores the tap altogether: the mark and selected() stay at 1 rather than
    // moving or clearing.
    bag.setScreenID(BagScreen::inert);
    wait(0.4f);
    tap(bag.cell(2));
    EXPECT_THAT(marked(), ElementsAre(1));
    EXPECT_EQ(bag.selected(), 1);
    bag.setScreenID(BagScreen::alone);
    wait(0.4f);
    tap(bag.cell(3));
    EXPECT_THAT(marked(), ElementsAre(3));
    // The chosen cell stays chosen as the world changes its item.
    worldEvents().itemChanged.emit({ItemEvent::added, bagAt, potion(3)});
    EXPECT_THAT(marked(), ElementsAre(3));
}

TEST_F(BagTest, TheUnlockingCellIsAskedForOnceUntilItOpens) {
    GameKnapsack& bag = openBag({});
    tap(bag.cell(10));
    // This tap comes before a reply and must not send again. Reply 1379 opens the cell, moves the
    // unlocking index to 11 and so allows a new request.
    tap(bag.cell(10));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11379&0&0")));
    EXPECT_TRUE(showsText("点击格子可以加速开启"));

    push(1379, Fields().i32(120));
    EXPECT_EQ(bag.cells().tab(BagTab::all)[10].cellState, CellState::open);
    EXPECT_EQ(bag.cells().unlockingIndex(), 11);
    EXPECT_FALSE(showsPicture("props/20000", bag.cell(11)));

    tap(bag.cell(11));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11379&0&0")));
}

TEST_F(BagTest, ASortReplacesTheStoredBag) {
    GameKnapsack& bag = openBag({potion(0), potion(5)});
    std::vector<playerGoodsLocationType> replaced;
    const Subscription heard =
        worldEvents().goodsReplaced.connect([&](playerGoodsLocationType where) { replaced.push_back(where); });
    tap(findSprite("npic_1101"));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::bagSort)));
    EXPECT_EQ(awaitedReply(), msg::bagSort);

    // The header gives 24 cells with 3 open. A record with id 0 is an empty cell and ends after
    // its name and slot, while the others go on with count, icon and the rest.
    push(msg::bagSort, hex("0018 0003"
                           "00000065 'a' 0000 0002 021C 0000 00 00 00 0000001E 01 0000 00 00 00 00"
                           "00000000 '' 0001"
                           "00000066 'b' 0002 0001 021D 0000 00 00 00 0000001E 01 0000 00 00 00 00"));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    const auto stored = GameData::getInstance().getGoodsMap(bagAt).snapshot();
    // The potion in slot 5 was not in the reply and is gone, so the reply replaces the store and
    // is not merged into it.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at(0).goodsId, 0x65);
    EXPECT_EQ(stored.at(2).goodsId, 0x66);
    EXPECT_TRUE(bag.cells().tab(BagTab::all)[1].isEmpty);
    EXPECT_EQ(bag.cells().unlockingIndex(), 3);
    EXPECT_EQ(bag.pages(), 2);
    EXPECT_THAT(replaced, ElementsAre(bagAt));
}

TEST_F(BagTest, ASortCutShortChangesNeitherTheStoreNorTheCells) {
    GameKnapsack& bag = openBag({potion(0), potion(5)});
    tap(findSprite("npic_1101"));
    // The second record stops after its icon, and the reply is dropped as a whole. Its first
    // record and its 24 cells are not used either, so the bag keeps 3 pages where 24 cells would
    // give 2.
    const std::string sorted =
        "0018 0003"
        "00000065 'a' 0000 0002 021C 0000 00 00 00 0000001E 01 0000 00 00 00 00"
        "00000066 'b' 0002 0001 021D";
    push(msg::bagSort, sorted);
    push(msg::bagSort, sorted);
    EXPECT_EQ(awaitedReply(), std::nullopt);
    const auto stored = GameData::getInstance().getGoodsMap(bagAt).snapshot();
    EXPECT_THAT(stored, ElementsAre(testing::Key(0), testing::Key(5)));
    EXPECT_EQ(bag.pages(), 3);
    EXPECT_TRUE(showsPicture("props/540", bag.cell(5)));
    // The broken reply was pushed twice but is logged once, so repeats do not fill the log.
    EXPECT_EQ(std::ranges::count_if(loggedLines(),
                                    [](const std::string& line) {
                                        return line.find("reply 1373 ended before its record") != std::string::npos;
                                    }),
              1);
}

TEST_F(BagTest, ATreasureMapMarksTheStoreAndClosesTheWindows) {
    openBag({});
    int told = 0;
    const Subscription heard = worldEvents().treasureChanged.connect([&] { ++told; });
    push(1606, Fields().i32(40002).i32(3).i16(4).i16(5));
    const auto& mark = GameData::getInstance().treasure();
    ASSERT_TRUE(mark);
    EXPECT_EQ(std::tuple(mark->mapId, mark->title, mark->col, mark->row), std::tuple(40002, 3, 4, 5));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(findNode<GameKnapsack>(), nullptr);
}

TEST_F(BagTest, FollowsTheItemsThatTheWorldReports) {
    GameKnapsack& bag = openBag({potion(0)});
    const auto report = [](ItemEvent::Change change, const GoodsInfo& item) {
        worldEvents().itemChanged.emit({change, playerGoodsLocationType::bag, item});
    };
    report(ItemEvent::changed, potion(0, 2));
    EXPECT_EQ(bag.cells().tab(BagTab::all)[0].count, 2);
    report(ItemEvent::added, sword(1));
    EXPECT_TRUE(showsPicture("props/101", bag.cell(1)));
    // A deletion is reported with an empty cell that still has its slot, which tells the bag what
    // to clear.
    report(ItemEvent::deleted, GoodsInfo::emptyCell(0));
    EXPECT_FALSE(showsPicture("props/540", bag.cell(0)));
    // Nothing is drawn for a cell past the bag's.
    report(ItemEvent::changed, potion(80));
    report(ItemEvent::added, potion(81));
}

// An item and the exact set of buttons its popup must have; a button that is not listed is a
// failure.
struct FormCase {
    GoodsInfo item;
    std::vector<BagAction> buttons;
};

TEST_F(BagTest, AnItemOffersTheActionsOfItsKind) {
    using enum BagAction;
    // Batch use needs both the flag and more than one piece. This potion has the flag but a count
    // of 1, and the next has a count of 2 without the flag.
    GoodsInfo single = potion(0, 1);
    single.batchUse = true;
    GoodsInfo unbatched = potion(0, 2);
    GoodsInfo batched = potion(0, 2);
    batched.batchUse = true;
    const std::vector<FormCase> cases{
        {single, {use, split, view, showInChat, itemCommand}},
        {unbatched, {use, split, view, showInChat, itemCommand}},
        {batched, {use, batchUse, split, view, showInChat, itemCommand}},
        {sword(0, 23), {equip, view, showInChat, itemCommand}},
        {sword(0, 24), {equip, tryOn, view, showInChat, itemCommand}},
        {sword(0, 11), {equip, enhance, view, showInChat, itemCommand}},
        {{.goodsId = 3,
          .slot = 0,
          .kind = 401,
          .category = GoodsCategory::consumable,
          .isEmpty = false,
          .cellState = CellState::open},
         {openFirst, openSecond, itemCommand}},
    };
    for (const FormCase& test : cases) {
        // The cases share slot 0, so the store is emptied before the next item goes in.
        GameData::getInstance().getGoodsMap(bagAt).DelAll();
        GameKnapsack& bag = openBag({test.item});
        tap(bag.cell(0));
        ASSERT_NE(popup(), nullptr);
        int shown = 0;
        // Walks the actions by number, so openSecond must stay the last enumerator for the loop to
        // reach them all. The button count afterwards catches extra buttons it did not ask for.
        for (int action = 0; action <= static_cast<int>(openSecond); ++action) {
            const bool expected = std::ranges::count(test.buttons, BagAction(action)) > 0;
            EXPECT_EQ(popup()->button(BagAction(action)) != nullptr, expected) << "action " << action;
            shown += expected;
        }
        EXPECT_EQ(findAll<SkButton>(popup()).size(), static_cast<size_t>(shown));
        exitKnapsack();
        step();
    }
}

TEST_F(BagTest, UsingAPotionSendsItsIdAndSlotAndCloses) {
    GameKnapsack& bag = openBag({potion(2)});
    tap(bag.cell(2));
    screenshot("bag-item-popup");
    tap(popup()->button(BagAction::use));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::itemUse, "000001F6 0002")));
    EXPECT_EQ(popup(), nullptr);

    tap(bag.cell(2));
    tap(popup()->button(BagAction::view));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&0&2&502&0")));
    EXPECT_EQ(awaitedReply(), msg::itemView);
}

TEST_F(BagTest, ATouchBesideThePopupClosesItAndPutsTheBagBack) {
    GameKnapsack& bag = openBag({potion(0)});
    tap(bag.cell(0));
    tap(popup()->button(BagAction::split));
    // The bag is raised to 1000 while its popup is open and must go back to 3, or it would stay
    // above windows with a lower z.
    EXPECT_EQ(bag.z(), 1000);
    tap(Point{470, 310});
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(bag.z(), 3);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(BagTest, SplittingSendsTheChosenCount) {
    GameKnapsack& bag = openBag({potion(1, 25)});
    tap(bag.cell(1));
    tap(popup()->button(BagAction::split));
    CountPicker* picker = popup()->picker();
    ASSERT_NE(picker, nullptr);
    // The picker starts at 1, so two steps of 1 give 3, the last byte of the request.
    tap(picker->stepper(1));
    wait(0.4f);
    tap(picker->stepper(1));
    screenshot("bag-split");
    tap(findSprite("npic_1107", popup()));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::itemSplit, "000001F5 0001 03")));
}

TEST_F(BagTest, ACountAboveWhatTheWireHoldsIsClampedWhenConfirmedWithTheKeyboardUp) {
    GameKnapsack& bag = openBag({potion(1, 300)});
    tap(bag.cell(1));
    tap(popup()->button(BagAction::split));
    tap(&popup()->picker()->field());
    // The backspace deletes the 1 in the field before 999 is typed. The field is still being
    // edited at the confirm, so the clamp has to happen there: 7F is 127, although the stack holds
    // 300.
    type("\b999");
    tap(findSprite("npic_1107", popup()));
    EXPECT_THAT(sent(msg::itemSplit), ElementsAre(request(msg::itemSplit, "000001F5 0001 7F")));
}

TEST_F(BagTest, BatchUseAsksWithTheCount) {
    GoodsInfo item = potion(3, 40);
    item.batchUse = true;
    GameKnapsack& bag = openBag({item});
    tap(bag.cell(3));
    tap(popup()->button(BagAction::batchUse));
    EXPECT_TRUE(showsText("数量:40"));
    screenshot("bag-batch-use");
    // 1 + 10 + 10 = 21, the last number of the command, after the id 503 and the slot 3.
    tap(popup()->picker()->stepper(10));
    wait(0.4f);
    tap(popup()->picker()->stepper(10));
    tap(findSprite("npic_1163", popup()));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11387&503&3&21")));
    EXPECT_EQ(awaitedReply(), 1387);
}

TEST_F(BagTest, SellingBesideNoOpenShopSendsNothing) {
    GameKnapsack& bag = openBag({potion(0, 7)}, BagScreen::shop);
    tap(bag.cell(0));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->saleAmount(), 210);
    EXPECT_TRUE(showsText("是否出售回春丹，获得游戏币210"));
    screenshot("bag-sell");
    // Confirming with no shop window open still closes the popup and lowers the bag, but no sale
    // goes out. The sum offered was 7 * 30 = 210.
    tap(findSprite("npic_1447"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(bag.z(), 3);
}

TEST_F(BagTest, ASaleShowsThePriceOfWhatTheWireCanCarry) {
    GameKnapsack& bag = openBag({potion(0, 300)}, BagScreen::shop);
    tap(bag.cell(0));
    // The stack of 300 is priced as 127 pieces, so the player is offered 3810 and not the 9000
    // that the whole stack would bring.
    EXPECT_EQ(popup()->saleAmount(), 127 * 30);
    EXPECT_TRUE(showsText("是否出售回春丹，获得游戏币3810"));
}

TEST_F(BagTest, TheCellsThatLessonsPointAtAreMarkedAndOffered) {
    GameGuideManage& manager = guide();
    // The lesson is set up before the bag opens, so that it is already running when the cells are
    // filled.
    manager.guiding = true;
    manager.expected = {2, 5};
    GoodsInfo scroll = potion(2);
    scroll.kind = 201;
    GoodsInfo later = potion(5);
    later.kind = 201;
    GameKnapsack& bag = openBag({scroll, later});
    // Both slots hold an item of kind 201, and the earlier one, 2, is kept.
    EXPECT_EQ(manager.indexes.cellForChain2First, 2);
    EXPECT_EQ(manager.guideRects[6], guideBox(bag.cell(2)));
    // Without this check two empty boxes would also compare equal above.
    EXPECT_FALSE(manager.guideRects[6].empty());
}

TEST_F(BagTest, TheRemoteShopNeedsAVipLevel) {
    openBag({});
    tap(findSprite("npic_1099"));
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(popUps(), ElementsAre("对不起，Vip等级不足"));
}

}  // namespace
}  // namespace nimbo
