/*
 * Plays through the sheet, the bag and the shop by taps, with the sandbox answering the requests
 * and keeping the items, money, titles and attributes. A test opens a window, taps, lets the
 * exchange settle and then checks both sides: the state in the session and what the client stores
 * or shows. SetUp has to bring the two sides to the same player and the same items first, since
 * the later checks compare them slot by slot.
 */
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/AttributePanel.h"
#include "character/sheet/FosterTab.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/GamePortraitExt.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "character/sheet/TitlesTab.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/actors/GameAction.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// The healer's shop in the sandbox.
constexpr int32_t healersShop = 5;

/// The sheet and the bag in a world that the sandbox answers, which keeps the items and changes them.
class PlayTest : public WorldTest {
protected:
    // The town is entered before the sandbox takes over, so the role's id and the items are
    // matched by hand afterwards. takeSent() drops what entering the town has sent.
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        GameData::getInstance().ownPlayer->level = 30;
        takeSent();
        useSandbox();
        session().state<sandbox::Role>().playerId = playerId;
        // What the sandbox tells a player as he checks in.
        const auto& inventory = session().state<sandbox::Inventory>();
        // Place 0 is the bag and place 1 the equipment, with one message pushed for each item. The
        // pairs hold pointers, so the sandbox's maps are read in place and not copied.
        for (const auto& [place, items] : {std::pair{0, &inventory.bag}, std::pair{1, &inventory.equipment}}) {
            for (const auto& [slot, item] : *items)
                push(1237, Fields().i8(place).add(sandbox::listedItem(slot, &item)));
        }
    }

    // The bag comes up beside this tab, so the tests use bag() right after it without opening it
    // themselves.
    GamePortrait& sheetOnEquipment() {
        auto* sheet = openWindowAs<GamePortrait>(WindowId::portrait, {.tab = static_cast<int>(SheetTab::equipment)});
        settle();
        return *sheet;
    }
    /// As the HUD's portrait opens it, with its request.
    GamePortrait& sheetOnAttributes() {
        auto* sheet = openWindowAs<GamePortrait>(WindowId::portrait, {.tab = 0}, Opening::asPlayer);
        settle();
        return *sheet;
    }
    void tapTab(GamePortrait& sheet, SheetTab tab) {
        tap(sheet.tabBar().item(static_cast<int>(tab)));
        settle();
    }
    // The bag must be open when this is called, as the result is dereferenced directly.
    GameKnapsack& bag() { return *findWindow<GameKnapsack>(WindowId::knapsack); }
    // Exists only after a tap on a cell of the bag. It is looked up again at each call, so a test
    // that taps another cell gets the pop-up of that tap.
    GameKnapsackExt& popup() { return *findNode<GameKnapsackExt>(); }
    // Refers to the sandbox's live state, so a later call sees what an action has changed.
    const sandbox::Inventory& inventory() { return session().state<sandbox::Inventory>(); }
};

// The counts run on from one step to the next: 20 less the one used is 19, and 19 less the 5 split
// off is 14.
TEST_F(PlayTest, APotionIsUsedAndAStackSplitInTheBagBesideTheSheet) {
    sheetOnEquipment();
    ASSERT_TRUE(showsText("20", bag().cell(0)));
    tap(bag().cell(0));
    tap(popup().button(BagAction::use));
    settle();
    EXPECT_EQ(inventory().bag.at(0).count, 19);
    EXPECT_TRUE(showsText("19", bag().cell(0)));

    tap(bag().cell(0));
    tap(popup().button(BagAction::split));
    // The picker starts at 1, so four steps up choose 5.
    for (int step = 0; step < 4; ++step) {
        tap(popup().picker()->stepper(1));
        wait(0.4f);
    }
    // Confirms the chosen count; the split is requested by this tap and not by the steps.
    tap(findSprite("npic_1107", &popup()));
    settle();
    EXPECT_EQ(inventory().bag.at(0).count, 14);
    EXPECT_EQ(inventory().bag.at(3).count, 5);
    EXPECT_TRUE(showsText("5", bag().cell(3)));
    screenshot("play-split");
}

// The role starts with the sword of picture 101 worn and that of 103 in cell 1. Equipping swaps
// the two, so the old sword must turn up in the very cell that the new one left.
TEST_F(PlayTest, AnEquippedWeaponDressesTheRoleAndTheFigureAndTheOldOneReturnsToTheBag) {
    GamePortrait& sheet = sheetOnEquipment();
    EXPECT_TRUE(showsPicture("props/101", sheet.leftPanel()->caseAt(0)));
    tap(bag().cell(1));
    tap(popup().button(BagAction::equip));
    settle();

    // Worked out after the exchange, because slot 11 holds the old weapon until the sandbox has
    // answered.
    const int weapon = sandbox::weaponModel(inventory().equipment.at(11), session().state<sandbox::Role>().career);
    EXPECT_EQ(inventory().equipment.at(11).name, "玄铁剑");
    EXPECT_TRUE(showsPicture("props/103", sheet.leftPanel()->caseAt(0)));
    EXPECT_TRUE(showsPicture("props/101", bag().cell(1)));
    // The new model has to reach three holders: the figure on the sheet, the stored own player and
    // the role standing in the world.
    EXPECT_EQ(sheet.leftPanel()->avatar()->avatar(AvatarPart::weapon), weapon);
    EXPECT_EQ(GameData::getInstance().ownPlayer->weapon, weapon);
    EXPECT_EQ(GameData::getInstance().getPlayer()->avatar(AvatarPart::weapon), weapon);
    wait(0.5f);
    screenshot("play-equipped");

    tap(sheet.leftPanel()->caseAt(0));
    screenshot("play-worn-popover");
    // A worn item opens a pop-up of the sheet, not the one that popup() finds.
    tap(findNode<GamePortraitExt>()->button(GamePortraitExt::takeOff));
    settle();
    EXPECT_FALSE(inventory().equipment.contains(11));
    // An empty case shows the mask of its slot again.
    EXPECT_TRUE(showsPicture("eqMask_11", sheet.leftPanel()->caseAt(0)));
}

TEST_F(PlayTest, SortingGathersTheBagAndSellingPaysForIt) {
    sheetOnEquipment();
    tap(bag().cell(0));
    tap(popup().button(BagAction::split));
    // One step up from 1 splits off 2, which leaves a second stack for the sorting to gather.
    // Throwing cell 1 away then leaves a gap to close.
    tap(popup().picker()->stepper(1));
    tap(findSprite("npic_1107", &popup()));
    settle();
    tap(bag().cell(1));
    tap(popup().button(BagAction::itemCommand));  // thrown away
    settle();
    EXPECT_FALSE(inventory().bag.contains(1));
    // Writing to the session changes only the sandbox's side. The client learns of the 900 through
    // pushAssets, and without it the bag would go on showing the old sum.
    session().state<sandbox::Character>().money = 900;
    sandbox::pushAssets(session());
    step(2);
    EXPECT_TRUE(showsText("900", &bag()));

    tap(findSprite("npic_1101", &bag()));
    settle();
    const auto stored = GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot();
    // With the sizes equal and a match at each of the sandbox's slots, the client can't hold a
    // leftover item in a slot that the sorting emptied.
    ASSERT_EQ(stored.size(), inventory().bag.size());
    for (const auto& [slot, item] : inventory().bag) EXPECT_EQ(stored.at(slot).goodsId, item.id) << "slot " << slot;
    screenshot("play-sorted");
}

TEST_F(PlayTest, AStackSoldBesideTheShopIsPaidFor) {
    // Announced before the command is sent, in the same order as the fitting does it. The reply
    // opens the shop and, beside it, the bag in its shop form.
    GameGc::show(msg::shopView);
    GameApp::sendCommand(msg::shopView, healersShop);
    settle();
    ASSERT_NE(findWindow(WindowId::shop), nullptr);
    ASSERT_EQ(bag().screenID(), BagScreen::shop);
    const int32_t before = session().state<sandbox::Character>().money;
    tap(bag().cell(2));
    screenshot("play-sell");
    tap(findSprite("npic_1447", &popup()));
    settle();
    EXPECT_FALSE(inventory().bag.contains(2));
    // The gain is 960, for the whole stack: slot 2 must be gone from the sandbox's bag, and its
    // cell must be empty on the client.
    EXPECT_EQ(session().state<sandbox::Character>().money, before + 12 * 80);
    EXPECT_TRUE(bag().cells().tab(BagTab::all)[2].isEmpty);
    EXPECT_EQ(bag().z(), static_cast<int>(WindowId::knapsack));
}

TEST_F(PlayTest, TrainingAndATitleChangeWhatTheServerKeeps) {
    GamePortrait& sheet = sheetOnEquipment();
    sheet.choose(SheetTab::foster);
    settle();
    auto* foster = sheet.tabAs<FosterTab>(SheetTab::foster);
    tap(foster->trainButton());
    settle();
    EXPECT_TRUE(sheet.needSave);
    // A copy, taken before the saving, since the check below still needs the deltas once the
    // sandbox has applied them.
    const auto pending = session().state<sandbox::Character>().pending;
    tap(foster->saveButton());
    settle();
    EXPECT_FALSE(sheet.needSave);
    // The attribute starts at 18 in the sandbox, so a pending delta of 3 would make it 21.
    EXPECT_EQ(foster->value()->current[0], 18 + pending[0]);

    sheet.choose(SheetTab::titles);
    settle();
    auto* titles = sheet.tabAs<TitlesTab>(SheetTab::titles);
    tap(titles->row(8));
    tap(titles->useButton());
    settle();
    EXPECT_EQ(session().state<sandbox::Character>().wornTitle, 8);
    // The title has to arrive on the role in the world as well as in the sandbox's record.
    EXPECT_EQ(GameData::getInstance().getPlayer()->label, 8);
    screenshot("play-title");
}

TEST_F(PlayTest, TheTitlesStayListedAfterOneIsWorn) {
    GamePortrait& sheet = sheetOnEquipment();
    tapTab(sheet, SheetTab::titles);
    auto* titles = sheet.tabAs<TitlesTab>(SheetTab::titles);
    ASSERT_NE(titles->row(8), nullptr);
    tap(titles->row(8));
    tap(titles->useButton());
    settle();
    // Another category and back, as a player looks through them after wearing one.
    TabBar* categories = nullptr;
    // The sheet holds its own tab bar and the one with the titles' categories, and the search
    // returns both. The one that isn't the sheet's is wanted.
    for (TabBar* bar : findAll<TabBar>(&sheet)) {
        if (bar != &sheet.tabBar()) categories = bar;
    }
    ASSERT_NE(categories, nullptr);
    tap(categories->item(1));
    settle();
    // Shows that the other category really was filled, so the way back is a true change of lists.
    EXPECT_FALSE(titles->getTargetMap(1).empty());
    tap(categories->item(0));
    settle();
    ASSERT_NE(titles->row(8), nullptr) << "the held titles are listed again";
    tap(titles->row(8));
    EXPECT_TRUE(titles->useButton()->shown());
}

TEST_F(PlayTest, TheSheetShowsTheTitleThatIsWornAndThePkModeThatWasChosenLast) {
    // Old enough to choose whom to fight.
    session().state<sandbox::Character>().level = 30;
    // SetUp raises only `ownPlayer`. The role in the world and the sandbox's character have levels
    // of their own, and all three have to agree here.
    GameData::getInstance().getPlayer()->level = 30;
    GamePortrait& sheet = sheetOnAttributes();
    EXPECT_TRUE(showsText("无", sheet.leftPanel()));

    tapTab(sheet, SheetTab::titles);
    auto* titles = sheet.tabAs<TitlesTab>(SheetTab::titles);
    tap(titles->row(2));
    tap(titles->useButton());
    settle();
    tapTab(sheet, SheetTab::attributes);
    EXPECT_TRUE(showsText("小有名气", sheet.leftPanel()));

    tap(&sheet.attributePanel()->arrow(true));
    settle();
    EXPECT_TRUE(showsText("可攻击新手保护外非和平状态玩家", sheet.attributePanel()));
    tap(sheet.frame().closeButton());
    wait(0.5f);
    // A new sheet with a new request, so the title and the mode must come from what was kept and
    // not from the panels of the closed one.
    GamePortrait& again = sheetOnAttributes();
    EXPECT_TRUE(showsText("可攻击新手保护外非和平状态玩家", again.attributePanel()));
    EXPECT_TRUE(showsText("小有名气", again.leftPanel()));
    screenshot("play-sheet-title-and-pk");
}

TEST_F(PlayTest, TakingAnAchievementRaisesTheLifeAndTheCombatPowerThatTheSheetShows) {
    GamePortrait& sheet = sheetOnAttributes();
    // A copy, because the sheet's own figures are replaced when the attributes are asked for
    // again.
    const PortraitInfo before = *sheet.portraitInfo;
    tapTab(sheet, SheetTab::achievements);
    ASSERT_NE(findSprite("npic_1956", &sheet), nullptr);
    // The picture lies inside the button, so the tap goes to the button around it.
    tap(enclosing<SkButton>(findSprite("npic_1956", &sheet)));
    settle();
    EXPECT_EQ(awaitedReply(), std::nullopt);
    tapTab(sheet, SheetTab::attributes);
    ASSERT_TRUE(sheet.portraitInfo);
    // Only a rise is asked for, so the test doesn't depend on the size of the reward.
    EXPECT_GT(sheet.portraitInfo->upperGaugeMax, before.upperGaugeMax);
    EXPECT_GT(sheet.portraitInfo->rating, before.rating);
    EXPECT_TRUE(showsText(fmt::format("{}/{}", sheet.portraitInfo->upperGauge, sheet.portraitInfo->upperGaugeMax),
                          sheet.attributePanel()));
    // The same figures must also reach the stored player, which other parts of the client read.
    EXPECT_EQ(GameData::getInstance().ownPlayer->maxHp, sheet.portraitInfo->upperGaugeMax);
    EXPECT_EQ(GameData::getInstance().ownPlayer->combatValue, sheet.portraitInfo->rating);
}

}  // namespace
}  // namespace nimbo
