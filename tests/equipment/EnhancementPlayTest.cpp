/*
 * Plays the enhancement window as a player would, tapping cells and buttons against the sandbox
 * server and then checking both sides: what the server's inventory holds and what the window
 * shows. A test opens a tab, chooses a piece from the grid, taps an action button and calls settle
 * before it looks at the outcome. The server keeps the equipment under slot keys, here 11 for the
 * sword and 19 for the belt, while the window lists the pieces by index. Tests that look for a
 * command among those sent first drop the earlier ones with takeSent where an older one could
 * match.
 */
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/GamePortraitExt.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "equipment/EquipmentFixture.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/CompoundTab.h"
#include "equipment/enhancement/InheritTab.h"
#include "equipment/enhancement/IntensifyTab.h"
#include "equipment/enhancement/RefineTab.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/ReinforcementExt.h"
#include "equipment/enhancement/SophisticationTab.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/OptionColumn.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// What the work cell of that key holds; a cell without a record fails the test.
const CharmGoods& held(const Reinforcement& window, int key) {
    // Static, because the function returns a reference that must outlive the call. A missing
    // record is reported with ADD_FAILURE and not ASSERT, which needs a function returning void,
    // so the test goes on with an empty record.
    static const CharmGoods none;
    const CharmGoods* record = window.bench().record(key);
    if (!record) ADD_FAILURE() << "no record under key " << key;
    return record ? *record : none;
}

/// The enhancement window in a world that the sandbox answers, which keeps the equipment and changes it.
class EnhancementPlayTest : public EquipmentWorldTest {
protected:
    Reinforcement& open(int tab = 0) {
        auto* window = openWindowAs<Reinforcement>(WindowId::rein, {.tab = tab});
        settle();
        return *window;
    }
    // Dereferences the result of the search unchecked, so the window must be open; tests that
    // cannot be sure assert that it is found first.
    static Reinforcement& window() { return *findWindow<Reinforcement>(WindowId::rein); }
    static Node* sideTab(Reinforcement& window, int side) {
        // The bar is found by its place as the first child beside the grid. If another node comes
        // first, the cast gives null and so does the function. Side 0 holds the worn pieces and
        // side 1 the bag.
        auto* bar = dynamic_cast<TabBar*>(window.grid().parent()->child(0));
        return bar ? bar->item(side) : nullptr;
    }
};

TEST_F(EnhancementPlayTest, TheIconOpensIntensifyAndRaisingTheSwordCostsSilverAndShowsItsNewLevel) {
    // The features that the player has, the enhancement among them.
    push(1750, Fields().i8(1).i8(feature::compound));
    settle();
    GameControlPanel* hud = GameControlPanel::current();
    ASSERT_NE(hud, nullptr);
    // The feature icons share their place with the skills, so the panel is switched only when it
    // shows the skills.
    if (hud->mode() == GameControlPanel::Mode::skills) hud->changeDownIconAndSkillIcon();
    settle();
    tap(hud->featureIcon(feature::compound));
    settle();
    ASSERT_NE(findWindow<Reinforcement>(WindowId::rein), nullptr);
    Reinforcement& window = this->window();
    EXPECT_EQ(window.currentTab(), ReinTab::intensify);
    EXPECT_EQ(window.getEGoodsVtr().size(), 3u);
    tap(sideTab(window, 1));
    settle();
    EXPECT_TRUE(showsPicture("props/103", window.grid().cell(0))) << "the bag's 玄铁剑";
    tap(sideTab(window, 0));
    tap(window.grid().cell(0));
    settle();
    EXPECT_TRUE(showsText("强化1级", &window));
    EXPECT_TRUE(showsText("强化2级", &window));
    EXPECT_TRUE(showsText("52000", &window));

    tap(window.actionButton(IntensifyTab::intensifyTag));
    settle();
    // For a piece of equipment the count is its enhancement level. It rises from 1 to 2, so the
    // panel now offers 3 as the next level, and the silver falls from 52000 to 50000.
    EXPECT_EQ(inventory().equipment.at(11).count, 2);
    EXPECT_TRUE(showsText("强化3级", &window));
    EXPECT_TRUE(showsText("50000", &window)) << "the silver in the money row";
    EXPECT_TRUE(showsText("2", window.grid().cell(0)));
    EXPECT_NE(findSprite("effect_1018", &window), nullptr);
    screenshot("enhancement-raised");
}

TEST_F(EnhancementPlayTest, AnAutomaticRefineSpendsStonesUpToSevenAndABoughtStoneReachesTheBagAndItsCell) {
    Reinforcement& window = open(static_cast<int>(ReinTab::refine));
    tap(window.grid().cell(2));
    settle();
    tap(findSprite("npic_5081", &window));
    EXPECT_TRUE(showsText("7级", &window));
    tap(window.actionButton(RefineTab::autoRefineTag));
    settle();
    EXPECT_EQ(inventory().equipment.at(19).refine, 7)
        << inventory().bag.at(10).count << " stones left, sent " << testing::PrintToString(sentCommands());
    EXPECT_EQ(window.bench().tempData(), 7);
    EXPECT_FALSE(window.busy());
    EXPECT_LT(inventory().bag.at(10).count, 12);
    wait(1);
    screenshot("enhancement-refined");

    // Without a stone the same cell buys one.
    session().state<sandbox::Inventory>().bag.erase(10);
    // Taking the stones out of the sandbox's state does not tell the window. This message names
    // the same bag place, 10, so that the client drops them as well.
    push(1238, Fields().i8(0).i16(10));
    tap(window.grid().cell(0));
    settle();
    tap(window.actionButton(RefineTab::buyStoneTag));
    auto* dialog = dynamic_cast<ReinforcementExt*>(window.over());
    ASSERT_NE(dialog, nullptr);
    // One step up from the picker's starting count, which makes two stones, as the stack checked
    // below confirms.
    tap(dialog->picker()->stepper(1));
    tap(dialog->buyButton());
    settle();
    // Searched by item id, since the test does not rely on the bag place that the bought stones
    // land in.
    const auto stack = std::ranges::find(inventory().bag, 6001, [](const auto& entry) { return entry.second.id; });
    ASSERT_NE(stack, inventory().bag.end());
    EXPECT_EQ(stack->second.count, 2);
    EXPECT_EQ(GameData::getInstance().ownPlayer->gold, 280);
    EXPECT_TRUE(held(window, Reinforcement::stoneCell).isEnough) << "the new detail names the stones held";
}

TEST_F(EnhancementPlayTest, MissingMaterialsAreBoughtForGoldAndTheCompoundReplacesThePiece) {
    Reinforcement& window = open(static_cast<int>(ReinTab::compound));
    tap(window.grid().cell(0));
    settle();
    EXPECT_TRUE(showsText("共计消费：18金币", &window));
    EXPECT_FALSE(held(window, 1).isEnough);
    screenshot("enhancement-compound");

    tap(window.actionButton(CompoundTab::buyTag));
    settle();
    // What is left of 300 after the 18 gold that the panel announced.
    EXPECT_EQ(GameData::getInstance().ownPlayer->gold, 282);
    EXPECT_TRUE(held(window, 1).isEnough) << "unveiled by the detail after the purchase";
    EXPECT_TRUE(held(window, 2).isEnough);

    wait(0.4f);
    tap(window.actionButton(CompoundTab::compoundTag));
    settle();
    EXPECT_EQ(inventory().equipment.at(11).name, "上品青锋剑");
    // The window's own list must follow the server's change, not just the inventory, because the
    // grid and the next choice work from it.
    EXPECT_EQ(window.getEGoodsVtr()[0].name, "上品青锋剑");
    EXPECT_FALSE(showsText("共计消费", &window));
    EXPECT_TRUE(showsPicture("props/102", window.grid().cell(0)));

    window.choose(ReinTab::deity);
    settle();
    ASSERT_EQ(window.getEGoodsVtr().size(), 1u) << "only the belt can become divine";
    tap(window.grid().cell(0));
    settle();
    tap(window.actionButton(CompoundTab::deityBuyTag));
    settle();
    wait(0.4f);
    tap(window.actionButton(CompoundTab::qualityUpTag));
    settle();
    EXPECT_EQ(inventory().equipment.at(19).quality, 3);
    EXPECT_EQ(window.getEGoodsVtr()[0].quality, 3);
    // The belt stays chosen for its next rise, and the panel shows it with the shard that this one takes.
    EXPECT_TRUE(showsPictureFrom("props", window.workCell(Reinforcement::pieceCell)));
    EXPECT_TRUE(showsText("共计消费：20金币", &window));
}

TEST_F(EnhancementPlayTest, ALineIsActivatedLockedWashedAndKept) {
    Reinforcement& window = open(static_cast<int>(ReinTab::sophistication));
    tap(window.grid().cell(0));
    settle();
    // Reaches a line by its position in the node tree: the ninth child beside the work cells holds
    // the lines. Adding or moving children of that panel shifts the index and breaks these taps.
    const auto line = [&window](int index) { return window.workCell(0)->parent()->child(8)->child(index); };
    tap(line(0)->child(SophisticationTab::activateTag));
    settle();
    tap(line(1)->child(SophisticationTab::activateTag));
    settle();
    EXPECT_EQ(inventory().equipment.at(11).wash[1].state, 1);
    tap(line(0)->child(SophisticationTab::lockTag));
    // A copy of the text from before the wash, so that the locked line can be compared after the
    // wash and again after the save.
    const std::string kept = inventory().equipment.at(11).wash[0].text;
    tap(window.actionButton(SophisticationTab::washTag));
    settle();
    EXPECT_THAT(sentCommands(), testing::Contains(testing::StartsWith("S:11408&0&104&2&1&0&0&0")));
    EXPECT_TRUE(showsText(kept, line(0)));
    screenshot("enhancement-wash");
    wait(0.4f);
    tap(window.actionButton(SophisticationTab::saveTag));
    settle();
    EXPECT_EQ(inventory().equipment.at(11).wash[0].text, kept);
    EXPECT_FALSE(GameGc::isShow()) << "no window hears the save, and the screen is free all the same";
}

TEST_F(EnhancementPlayTest, TheOldPiecesGrowthMovesToTheNewOneAfterAPreview) {
    Reinforcement& window = open(static_cast<int>(ReinTab::inherit));
    const auto choose = [this, &window](int index) {
        tap(window.grid().cell(index));
        auto* form = dynamic_cast<ReinforcementExt*>(window.over());
        // Leaves only the lambda, not the test: after a failure here the test still runs on with
        // the next choice.
        ASSERT_NE(form, nullptr);
        tap(form->column()->button(0));
        settle();
    };
    // The order decides the roles: the piece chosen first, the belt, gives its growth away, and
    // the sword chosen second receives it.
    choose(2);
    choose(0);
    EXPECT_TRUE(showsText("强化等级+2", &window));
    wait(1);
    screenshot("enhancement-inherit");
    // No scroll is held: the switch lets gold stand in for it.
    tap(window.workCell(0)->parent()->child(8));
    // With the switch on, the belt's level 2 moves to the sword and the belt falls to 0: growth is
    // moved, not copied.
    tap(window.actionButton(InheritTab::inheritTag));
    settle();
    EXPECT_EQ(inventory().equipment.at(11).count, 2) << "the belt's level";
    EXPECT_EQ(inventory().equipment.at(19).count, 0);
    EXPECT_TRUE(showsText("2", window.grid().cell(0)));
}

TEST_F(EnhancementPlayTest, TheBagsAndTheSheetsPopUpsOpenTheirTabOnThePieceWithItsDetailsFromItsPlace) {
    auto* sheet = openWindowAs<GamePortrait>(WindowId::portrait, {.tab = static_cast<int>(SheetTab::equipment)});
    ASSERT_NE(sheet, nullptr);
    settle();
    // Opening the sheet on its equipment tab brings the bag window along, so it is looked up and
    // not opened.
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    ASSERT_NE(bag, nullptr);
    tap(bag->cell(1));
    auto* popup = findNode<GameKnapsackExt>();
    ASSERT_NE(popup, nullptr);
    tap(popup->button(BagAction::enhance));
    settle();
    Reinforcement& window = this->window();
    EXPECT_EQ(window.currentTab(), ReinTab::intensify);
    ASSERT_TRUE(window.bench().choiceEquip());
    EXPECT_EQ(window.bench().choiceEquip()->name, "玄铁剑");
    EXPECT_TRUE(showsText("强化4级", &window));
    // Empties the record of sent commands, so that the match below can only come from the tap that
    // follows.
    takeSent();
    tap(window.workCell(Reinforcement::pieceCell));
    // The number after the command says where the piece lies: 0 for the bag, 1 for worn equipment,
    // 4 for the catalogue. Next come its place there, here bag cell 1, and its item id. A wrong
    // source would ask for the details of something else.
    EXPECT_THAT(sentCommands(), testing::Contains("S:11378&0&1&102&0"));
    settle();
    otherGuiClear();
    settle();

    // The windows were closed by otherGuiClear, so the sheet is opened anew and its old pointer
    // must not be used.
    sheet = openWindowAs<GamePortrait>(WindowId::portrait, {.tab = static_cast<int>(SheetTab::equipment)});
    settle();
    tap(sheet->leftPanel()->caseAt(0));
    auto* popover = findNode<GamePortraitExt>();
    ASSERT_NE(popover, nullptr);
    tap(popover->button(GamePortraitExt::synthesis));
    settle();
    Reinforcement& compound = this->window();
    EXPECT_EQ(compound.currentTab(), ReinTab::compound);
    ASSERT_TRUE(compound.bench().choiceEquip());
    // The piece came from the sheet, and the record must say so, because the source in the details
    // request depends on it.
    EXPECT_TRUE(compound.bench().choiceEquip()->isWorn);
    takeSent();
    tap(compound.workCell(1));
    EXPECT_THAT(sentCommands(), testing::Contains("S:11378&4&0&6101&0")) << "a material, as a catalogue item";
    settle();
    otherGuiClear();
    settle();
    // Enters the sheet by another route than openWindowAs; the same pop-up must then lead to the
    // same piece.
    gotoPortrait({}, static_cast<int>(SheetTab::equipment));
    settle();
    tap(findWindow<GamePortrait>(WindowId::portrait)->leftPanel()->caseAt(0));
    tap(findNode<GamePortraitExt>()->button(GamePortraitExt::synthesis));
    settle();
    takeSent();
    tap(this->window().workCell(Reinforcement::pieceCell));
    EXPECT_THAT(sentCommands(), testing::Contains("S:11378&1&11&104&0")) << "the worn piece, as worn";
}

TEST_F(EnhancementPlayTest, TheSecondOfTwoTabsTappedInQuickSuccessionIsShown) {
    Reinforcement& rein = open();
    // The deity tab shares the compound tab's reply: its list must be the deity's, not the compound's that came first.
    tap(rein.tabBar().item(static_cast<int>(ReinTab::compound)));
    // There is no settle between the two taps, so the compound tab's request is still unanswered
    // when the deity tab is chosen.
    tap(rein.tabBar().item(static_cast<int>(ReinTab::deity)));
    settle();
    EXPECT_EQ(rein.currentTab(), ReinTab::deity);
    EXPECT_EQ(rein.tabBar().selected(), static_cast<int>(ReinTab::deity));
    // Two requests were under way, and the waiting screen must be gone once both are answered.
    EXPECT_FALSE(GameGc::isShow());
}

TEST_F(EnhancementPlayTest, TheServersScreensOpenTheirTabs) {
    for (const auto& [screen, tab] :
         {std::pair{22, ReinTab::compound}, std::pair{23, ReinTab::intensify}, std::pair{25, ReinTab::refine},
          std::pair{29, ReinTab::sophistication}, std::pair{33, ReinTab::deity}}) {
        push(1100, Fields().i16(screen));
        settle();
        // Stops the test before window() would dereference a null pointer; the screen number in
        // the message tells which pair failed.
        ASSERT_NE(findWindow<Reinforcement>(WindowId::rein), nullptr) << screen;
        EXPECT_EQ(window().currentTab(), tab) << screen;
        // Closes the window before the next round, so that the one found there was opened by that
        // round's message and did not merely stay from this one.
        otherGuiClear();
        settle();
    }
}

}  // namespace
}  // namespace nimbo
