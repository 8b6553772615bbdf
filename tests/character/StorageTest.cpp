/*
 * Checks the warehouse window in two ways. The first group opens the window alone, feeds it server
 * messages, world events and taps, and compares the requests it sends byte for byte. The second
 * runs the game against a sandbox server, so that a request goes out, changes the sandbox's
 * inventory and comes back as changed cells. In the first group the items are put into GameData
 * before the window opens, and the message with the cell counts follows.
 */
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/warehouse/GameStorage.h"
#include "character/warehouse/GameStorageExt.h"
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "sandbox/server/features/Items.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto storageAt = playerGoodsLocationType::storage;

// The id follows the slot, so a request shows which item it is about: slot 2 gives 702, which is
// 000002BE on the wire. The icon is the same for every slot, so a picture alone does not tell two
// of these items apart.
GoodsInfo herbs(int16_t slot, int16_t count) {
    return {.goodsId = 700 + slot,
            .name = "灵芝",
            .slot = slot,
            .count = count,
            .icon = 560,
            .category = GoodsCategory::quest,
            .isEmpty = false,
            .cellState = CellState::open};
}

class StorageTest : public WindowTest<GameStorage> {
protected:
    StorageTest() : WindowTest({.id = WindowId::storage}) {}

    // With the default of 48 cells and 20 open ones, indexes 0 to 19 are open and 20 to 47 are
    // locked.
    GameStorage& openStorage(const std::vector<GoodsInfo>& items, int cells = 48, int openCells = 20) {
        for (const GoodsInfo& item : items) GameData::getInstance().insertGoods(storageAt, item.slot, item);
        GameStorage& storage = open({.at = {10, 24}});
        push(msg::storageView, Fields().i16(cells).i16(openCells));
        // Drops what was sent while opening, so that a later takeSent() holds only what the test
        // itself caused.
        takeSent();
        return storage;
    }

    // Looked up anew on each call and null once the popup has closed, so its result should not be
    // kept across a tap that closes it.
    GameStorageExt* popup() { return findNode<GameStorageExt>(); }
};

TEST_F(StorageTest, ShowsWholePagesOfOpenAndLockedCellsOverTheStoredItems) {
    GameStorage& storage = openStorage({herbs(0, 15), herbs(5, 0)});
    // A page has 16 cells, so 48 cells make 3 pages.
    EXPECT_EQ(storage.cells().pages(), 3);
    EXPECT_EQ(storage.cells().goodsCount(), 2);
    EXPECT_EQ(storage.grid()->page(), 0);
    EXPECT_TRUE(showsPicture("props/560", storage.cell(0)));
    EXPECT_TRUE(showsText("15", storage.cell(0)));
    EXPECT_TRUE(showsPicture("props/560", storage.cell(5)));
    // A count of 0 leaves the picture in place and shows no number.
    EXPECT_FALSE(showsText("0", storage.cell(5)));
    EXPECT_EQ(storage.cells().all()[20].cellState, CellState::locked);
    EXPECT_TRUE(showsPicture("props/20000", storage.cell(20)));
    screenshot("storage");

    // The pages round down: the last four cells are kept but not drawn, and an item there touches nothing drawn.
    push(msg::storageView, Fields().i16(20).i16(20));
    EXPECT_EQ(storage.cells().size(), 20);
    EXPECT_EQ(storage.grid()->cellCount(), 16);
    worldEvents().itemChanged.emit({ItemEvent::added, storageAt, herbs(18, 3)});
    EXPECT_EQ(storage.cells().all()[18].goodsId, herbs(18, 3).goodsId);
}

TEST_F(StorageTest, FollowsTheStorageItemsThatTheWorldReports) {
    GameStorage& storage = openStorage({herbs(0, 15)});
    tap(storage.cell(0));
    ASSERT_TRUE(storage.cell(0)->selected());
    // This tap lands away from the popup and closes it, while the cell stays selected. The change
    // event below must keep that selection too.
    tap(Point{470, 10});
    ASSERT_EQ(popup(), nullptr);

    worldEvents().itemChanged.emit({ItemEvent::changed, storageAt, herbs(0, 9)});
    EXPECT_TRUE(showsText("9", storage.cell(0)));
    EXPECT_TRUE(storage.cell(0)->selected());
    worldEvents().itemChanged.emit({ItemEvent::deleted, storageAt, GoodsInfo::emptyCell(0)});
    EXPECT_FALSE(showsPicture("props/560", storage.cell(0)));
    // The bag's items are not the warehouse's.
    worldEvents().itemChanged.emit({ItemEvent::added, playerGoodsLocationType::bag, herbs(3, 2)});
    EXPECT_FALSE(showsPicture("props/560", storage.cell(3)));
}

TEST_F(StorageTest, AnItemIsTakenOutOrShownInDetail) {
    GameStorage& storage = openStorage({herbs(2, 15)});
    tap(storage.cell(2));
    ASSERT_NE(popup(), nullptr);
    tap(popup()->button(StorageAction::takeOut));
    // The body is the goods id in four bytes and the slot in two: 2BE is 702, followed by slot 2.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::storageTake, "000002BE 0002")));
    EXPECT_EQ(popup(), nullptr);

    tap(storage.cell(2));
    tap(popup()->button(StorageAction::view));
    // Viewing goes out as a text command with the id in decimal, and it leaves a reply awaited,
    // unlike taking out, which is checked only by its request.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&2&2&702&0")));
    EXPECT_EQ(awaitedReply(), msg::itemView);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(StorageTest, EmptyAndLockedCellsAreSelectedButOpenNothing) {
    // With ten open cells, index 3 is open but empty and index 12 is locked.
    GameStorage& storage = openStorage({}, 48, 10);
    tap(storage.cell(3));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(storage.selected(), 3);
    tap(storage.cell(12));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(storage.selected(), 12);
    EXPECT_FALSE(storage.cell(3)->selected());
    // A cell of a page that is not shown takes no tap.
    Node* hidden = firstHiddenInReach(16, 47, [&](int cell) { return storage.cell(cell); });
    // Cells 16 to 47 lie on the second and third pages. One of them has to be within reach of a
    // tap, or the checks below would prove nothing.
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(storage.selected(), 12);
}

TEST_F(StorageTest, TheSplitDialogStepsWithinTheStackAndSendsWhatItShows) {
    GameStorage& storage = openStorage({herbs(1, 15)});
    tap(storage.cell(1));
    tap(popup()->button(StorageAction::split));
    CountPicker* picker = popup()->picker();
    ASSERT_NE(picker, nullptr);
    // The window is raised for as long as the split dialog is up and has to return to ownZ when it
    // closes.
    EXPECT_EQ(storage.z(), GameStorage::raisedZ);
    // The count starts at 1, so both steps down are off, while 1 + 10 = 11 still fits in the stack
    // of 15.
    EXPECT_TRUE(picker->stepper(-1)->disabled());
    EXPECT_TRUE(picker->stepper(-10)->disabled());
    EXPECT_FALSE(picker->stepper(10)->disabled());
    tap(picker->stepper(1));
    wait(0.5f);
    tap(picker->stepper(1));
    EXPECT_EQ(picker->count(), 3);
    screenshot("storage_split");
    tap(popup()->confirmButton());
    // The last byte is the count: two single steps from 1 give 3.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::storageSplit, "000002BD 0001 03")));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(storage.z(), GameStorage::ownZ);
}

TEST_F(StorageTest, PlusTenOnlyAddsAWholeTenThatTheStackHolds) {
    GameStorage& storage = openStorage({herbs(1, 15), herbs(2, 1)});
    tap(storage.cell(1));
    tap(popup()->button(StorageAction::split));
    CountPicker* picker = popup()->picker();
    const auto press = [&](int by) {
        tap(picker->stepper(by));
        wait(0.4f);
    };
    // From 11 another ten would make 21, more than the 15 in the stack. The button goes off and a
    // second press changes nothing; the count is not filled up to 15.
    press(10);
    EXPECT_EQ(picker->count(), 11);
    EXPECT_TRUE(picker->stepper(10)->disabled());
    press(10);
    EXPECT_EQ(picker->count(), 11);

    // Back to 1, then four single steps to 5, the highest count at which a whole ten still fits: 5
    // + 10 = 15. At 6 it would be 16, so only the single step stays on.
    press(-10);
    for (int i = 0; i < 4; ++i) press(1);
    EXPECT_EQ(picker->count(), 5);
    EXPECT_FALSE(picker->stepper(10)->disabled());
    press(1);
    EXPECT_TRUE(picker->stepper(10)->disabled());
    EXPECT_FALSE(picker->stepper(1)->disabled());
    // The picker belongs to the popup that closes here, so neither it nor press is used again; the
    // next dialog's picker is fetched through popup().
    tap(popup()->cancelButton());

    // A single item can only be split off whole.
    tap(storage.cell(2));
    tap(popup()->button(StorageAction::split));
    for (int by : {-10, -1, 1, 10}) EXPECT_TRUE(popup()->picker()->stepper(by)->disabled()) << by;
    tap(popup()->confirmButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::storageSplit, "000002BE 0002 01")));
}

TEST_F(StorageTest, ATypedCountTakesTwoDigitsAndIsHeldToTheStack) {
    GameStorage& storage = openStorage({herbs(1, 40)});
    tap(storage.cell(1));
    tap(popup()->button(StorageAction::split));
    tap(&popup()->picker()->field());
    // The backspace removes the 1 that the field starts with, and of the three nines two are kept.
    // The field may show more than the stack holds.
    type("\b999");
    EXPECT_EQ(popup()->picker()->field().getTextFieldString(), "99");
    // Confirmed with the keyboard still up.
    tap(popup()->confirmButton());
    // The limit is applied on confirming: 99 is cut to the stack of 40, which is 28 in hex.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::storageSplit, "000002BD 0001 28")));
}

TEST_F(StorageTest, EveryWayOfClosingTheSplitDialogPutsTheWarehouseBackInItsPlace) {
    GameStorage& storage = openStorage({herbs(1, 15)});
    // Both rounds use the same window, so the second one also shows that the dialog opens again
    // after a cancel. The tap at {5, 5} closes it from outside.
    for (const bool cancel : {true, false}) {
        tap(storage.cell(1));
        tap(popup()->button(StorageAction::split));
        ASSERT_EQ(storage.z(), GameStorage::raisedZ);
        if (cancel) {
            tap(popup()->cancelButton());
        } else {
            tap(Point{5, 5});
        }
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(storage.z(), GameStorage::ownZ);
    }
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(StorageTest, ASortReplacesTheStoredItems) {
    GameStorage& storage = openStorage({herbs(0, 2), herbs(9, 4)});
    tap(storage.sortButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::storageSort)));
    EXPECT_EQ(awaitedReply(), msg::storageSort);

    // The reply begins with 32 cells, 2 of them open. Item 713 (2C9) follows in slot 0 with a
    // count of 6 and icon 560 (230), then a record with id 0.
    push(msg::storageSort, hex("0020 0002"
                               "000002C9 '灵芝' 0000 0006 0230 0000 00 00 00 00000000 05 0000 00 00 00 00"
                               "00000000 '' 0001"));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    const auto stored = GameData::getInstance().getGoodsMap(storageAt).snapshot();
    // The old item in slot 9 is gone and the record with id 0 is not stored, so one item remains.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.at(0).count, 6);
    EXPECT_EQ(storage.cells().pages(), 2);
    EXPECT_EQ(storage.cells().all()[2].cellState, CellState::locked);
    EXPECT_TRUE(showsText("6", storage.cell(0)));
}

TEST_F(StorageTest, MoreCellsOpenWhenTheServerSaysSo) {
    GameStorage& storage = openStorage({}, 32, 16);
    // The number is the new total of open cells, not an addition to the 16: indexes 0 to 20 are
    // open and 21 is the first locked one.
    push(msg::storageExpand, Fields().i16(21));
    EXPECT_EQ(storage.cells().all()[20].cellState, CellState::open);
    EXPECT_EQ(storage.cells().all()[21].cellState, CellState::locked);
    EXPECT_FALSE(showsPicture("props/20000", storage.cell(20)));
    // More than there are cells opens them all.
    push(msg::storageExpand, Fields().i16(500));
    EXPECT_EQ(storage.cells().all()[31].cellState, CellState::open);
}

}  // namespace
}  // namespace nimbo

namespace nimbo {
namespace {

/// The real world against the sandbox, which keeps the bag and the warehouse.
class StorageRoundTripTest : public SandboxWorldTest {
protected:
    // The base class goes first because the session is used right after it. The items are sent
    // before any test opens a window, and settle() lets them arrive.
    void SetUp() override {
        SandboxWorldTest::SetUp();
        // What the sandbox sends a player who has just checked in.
        auto& inventory = session().state<sandbox::Inventory>();
        for (const auto place : {sandbox::Place::bag, sandbox::Place::equipment, sandbox::Place::storage}) {
            for (const auto& [slot, item] : inventory.at(place)) sandbox::pushAdded(session(), place, slot, item);
        }
        settle();
    }

    // Both look the window up at the time of the call and give null when it is closed, as windows
    // come and go within one test.
    GameKnapsack* bag() { return findWindow<GameKnapsack>(WindowId::knapsack); }
    GameStorage* storage() { return findWindow<GameStorage>(WindowId::storage); }
};

TEST_F(StorageRoundTripTest, AnItemGoesIntoTheWarehouseAndComesBack) {
    // This one command brings up both windows, with the bag on its storage screen.
    GameApp::sendCommand(msg::storageView);
    settle();
    ASSERT_NE(storage(), nullptr);
    ASSERT_NE(bag(), nullptr);
    EXPECT_EQ(bag()->screenID(), BagScreen::storage);
    EXPECT_TRUE(showsPicture("props/400", bag()->cell(2)));
    EXPECT_TRUE(showsPicture("props/561", storage()->cell(0)));
    screenshot("storage_beside_bag");

    tap(bag()->cell(2));
    ASSERT_NE(findNode<GameKnapsackExt>(), nullptr);
    tap(findNode<GameKnapsackExt>()->button(BagAction::store));
    settle();
    EXPECT_FALSE(showsPicture("props/400", bag()->cell(2)));
    // Cell 0 of the warehouse is taken, so the stored item lands in cell 1.
    EXPECT_TRUE(showsPicture("props/400", storage()->cell(1)));
    EXPECT_TRUE(GameData::getInstance().getGoodsMap(storageAt).snapshot().contains(1));
    screenshot("storage_stored");

    tap(storage()->cell(1));
    tap(findNode<GameStorageExt>()->button(StorageAction::takeOut));
    settle();
    EXPECT_FALSE(showsPicture("props/400", storage()->cell(1)));
    // Storing the item freed cell 2 of the bag, and the item returns to it.
    EXPECT_TRUE(showsPicture("props/400", bag()->cell(2)));

    // Its details come from the server, beside nothing, as it is no equipment.
    tap(storage()->cell(0));
    tap(findNode<GameStorageExt>()->button(StorageAction::view));
    settle();
    EXPECT_TRUE(showsText("珍贵的药材"));
    screenshot("storage_item_details");
}

TEST_F(StorageRoundTripTest, TheBagBesideTheWarehouseIsAloneAgainOnceTheWarehouseCloses) {
    GameApp::sendCommand(msg::storageView);
    settle();
    ASSERT_NE(storage(), nullptr);
    ASSERT_EQ(bag()->screenID(), BagScreen::storage);
    tap(findNode<WindowFrame>(storage())->closeButton());
    settle();
    EXPECT_EQ(storage(), nullptr);
    ASSERT_NE(bag(), nullptr);
    EXPECT_EQ(bag()->screenID(), BagScreen::alone);
}

TEST_F(StorageRoundTripTest, ASplitStackShowsBothPartsThoughItsReplySaysNothing) {
    GameApp::sendCommand(msg::storageView);
    settle();
    ASSERT_NE(storage(), nullptr);
    // The count is copied before the split because the sandbox's own stack shrinks with it. It has
    // to be above 2 so that splitting off 2 leaves something in cell 0.
    const int16_t whole = session().state<sandbox::Inventory>().storage.at(0).count;
    ASSERT_GT(whole, 2);
    tap(storage()->cell(0));
    tap(findNode<GameStorageExt>()->button(StorageAction::split));
    tap(findNode<GameStorageExt>()->picker()->stepper(1));
    tap(findNode<GameStorageExt>()->confirmButton());
    settle();
    const auto& stored = session().state<sandbox::Inventory>().storage;
    // One step takes the picker from 1 to 2, so the new stack holds 2 and both parts add up to the
    // old count.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(showsText(std::to_string(stored.at(0).count), storage()->cell(0)));
    EXPECT_TRUE(showsText("2", storage()->cell(1)));
    EXPECT_TRUE(showsPicture("props/561", storage()->cell(1)));
    EXPECT_EQ(stored.at(0).count + 2, whole);
    // The split must not leave the game waiting for a reply.
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

}  // namespace
}  // namespace nimbo
