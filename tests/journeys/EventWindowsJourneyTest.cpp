#include <string>
#include <string_view>

#include <fmt/format.h>

#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "dungeons/arena/GameArana.h"
#include "dungeons/arenaroom/GameArenaRoom.h"
#include "dungeons/colosseum/GameColosseum.h"
#include "dungeons/convoy/GameConvoy.h"
#include "dungeons/dragontower/GameDragonTower.h"
#include "dungeons/duel/GameArenaLayer.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/towerlevels/GameTowerDefend.h"
#include "dungeons/treasure/GameTreasure.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/CheckBox.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

class EventWindowsJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    std::string shot(std::string_view name) const {
        return fmt::format("event-windows-journey-{}-{}x{}", name, GetParam().width, GetParam().height);
    }

    static GameSpriteManage* sprites() { return GameData::getInstance().getManage(); }
    static Node* digButton() {
        Node* holder = sprites() ? sprites()->layer(GameSpriteManage::treasureLayer) : nullptr;
        return holder ? holder->child(0) : nullptr;
    }

    /// Uses the treasure map from the bag beside the sheet, on the bag's second page.
    GameTreasure* openTheTreasureMap() {
        tapFeatureIcon(feature::role);
        auto* sheet = waitForWindow<GamePortrait>(WindowId::portrait);
        EXPECT_NE(sheet, nullptr);
        if (!sheet) return nullptr;
        wait(0.5f);
        tap(sheet->tabBar().item(static_cast<int>(SheetTab::equipment)));
        auto* bag = waitForWindowWith<GameKnapsack>(WindowId::knapsack, [](GameKnapsack& bag) { return bag.cell(0); });
        EXPECT_NE(bag, nullptr);
        if (!bag) return nullptr;
        wait(0.5f);
        const Rect grid = bag->grid().worldBounds();
        dragBy(Point{grid.center().x, grid.bottom() + 10}, {0, grid.size.height / 2});
        EXPECT_TRUE(waitInRealTime([&] { return bag->grid().page() == 1; }));
        wait(0.5f);
        tap(bag->cell(14));
        if (!findNode<GameKnapsackExt>()) return nullptr;
        tap(findNode<GameKnapsackExt>()->button(BagAction::use));
        auto* treasure = waitForWindow<GameTreasure>(WindowId::treasure);
        EXPECT_NE(treasure, nullptr);
        return treasure;
    }
};

// The marked tile lies on flat ground, where the role's feet stand in the floor's row: walking there by the window's
// own button brings the dig button up, and it stays while the role stands still.
TEST_P(EventWindowsJourney, WalksToTheTreasureMapsTileAndFindsTheDigButtonThere) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    GameTreasure* treasure = openTheTreasureMap();
    ASSERT_NE(treasure, nullptr);
    wait(0.5f);
    tap(treasure->button(GameTreasure::walkTag));
    wait(0.3f);
    if (auto* open = findWindow<GameTreasure>(WindowId::treasure)) tap(open->closeButton());
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 90));
    ASSERT_TRUE(waitInRealTime([] { return digButton() != nullptr; }, 90)) << "the walk ends on the marked tile";
    wait(1.5f);
    ASSERT_NE(digButton(), nullptr) << "the button stays while the role stands there";
    screenshot(shot("treasure-walked"));
}

// The rival of the room stands on the duel map before the result comes.
TEST_P(EventWindowsJourney, MeetsTheRoomsRivalOnTheDuelMap) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    tapFeatureIcon(feature::arena);
    auto* hall = waitForWindowWith<GameArana>(WindowId::arena, [](GameArana& hall) {
        return hall.arenaList() && hall.arenaList()->rooms.size() == GameArana::rowCount;
    });
    ASSERT_NE(hall, nullptr);
    tap(hall->joinButton(2));
    auto* room = waitForWindow<GameArenaRoom>(WindowId::arenaRoom);
    ASSERT_NE(room, nullptr);
    wait(0.5f);
    tap(room->inviteButton());
    ASSERT_TRUE(standsOn(sandbox::duelMap, 30));
    Node* players = nullptr;
    ASSERT_TRUE(waitInRealTime(
        [&] {
            players = sprites() ? sprites()->layer(GameSpriteManage::otherPlayerLayer) : nullptr;
            return players && !players->children().empty();
        },
        15))
        << "the rival comes " << GameData::getInstance().otherPlayers.size();
    EXPECT_TRUE(showsText("白云1")) << "the first of the town of the player's levels";
    wait(1.5f);
    screenshot(shot("duel-rival"));
    // The duel ends only when the rival falls to the player's blows, which the arena's journey strikes.
    wait(3);
    EXPECT_EQ(findNode<GameArenaLayerExt>(), nullptr) << "no result before a blow";
}

// The level window ticks its box at a tap, and turns to its second page, whose levels the flag and arrows keep clear
// of; no arrow is offered that leads nowhere.
TEST_P(EventWindowsJourney, TicksTheTowerLevelsAutoBoxAndTurnsToTheSecondPage) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "守卫边疆"));
    auto* levels = waitForWindowWith<GameTowerDefend>(
        WindowId::towerDefend, [](GameTowerDefend& levels) { return levels.levels().size() == 7; });
    ASSERT_NE(levels, nullptr);
    wait(0.5f);
    CheckBox* box = checkBoxOf(*levels->button(GameTowerDefend::autoTag));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->checked());
    tap(levels->button(GameTowerDefend::autoTag));
    EXPECT_TRUE(box->checked()) << "the tap ticks the box";
    EXPECT_FALSE(levels->arrow(GameTowerDefend::previousTag)->visible()) << "no page before the first";
    screenshot(shot("tower-levels-1"));

    tap(levels->arrow(GameTowerDefend::nextTag));
    wait(0.3f);
    ASSERT_TRUE(levels->levelList()->child(5));
    EXPECT_FALSE(levels->arrow(GameTowerDefend::nextTag)->visible()) << "no page after the last";
    EXPECT_TRUE(levels->arrow(GameTowerDefend::previousTag)->visible());
    screenshot(shot("tower-levels-2"));
}

// The escort sets out from the chief's window and the boar is led out of town by the town's exit: the role comes to
// the field, standing on its ground, and the escort pays there and says so.
TEST_P(EventWindowsJourney, SetsOutWithTheEscortAndBringsTheBoarToTheField) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "护送商队"));
    auto* convoy =
        waitForWindowWith<GameConvoy>(WindowId::convoy, [](GameConvoy& convoy) { return !convoy.getFirst(); });
    ASSERT_NE(convoy, nullptr);
    wait(0.5f);
    tap(convoy->button(GameConvoy::start));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 90)) << "the walk out of town goes through its exit";
    EXPECT_TRUE(appears("护送完成，获得2000银币")) << "the escort is paid where it ends";
    wait(1.0f);
    const GameRole* own = sprites() ? sprites()->role() : nullptr;
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isStand() || own->isWalk()) << "on the field's ground, not falling";
    screenshot(shot("escort-field"));
}

// The portal of the brawl map tells of the brawl, not of another dungeon, and its leave button takes the role home.
TEST_P(EventWindowsJourney, TheBrawlsPortalTellsOfTheBrawlAndLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    tapFeatureIcon(feature::arena);
    auto* hall = waitForWindowWith<GameArana>(WindowId::arena, [](GameArana& hall) { return hall.arenaList(); });
    ASSERT_NE(hall, nullptr);
    tap(hall->tabs()->item(GameArana::brawl));
    ASSERT_TRUE(waitInRealTime([&] { return hall->warView().has_value(); }));
    tap(hall->enterButton());
    ASSERT_TRUE(standsOn(sandbox::brawlMap));
    wait(1);
    Node* exit = GameControlPanel::current() ? GameControlPanel::current()->child(GameControlPanel::exitTag) : nullptr;
    ASSERT_NE(exit, nullptr);
    tap(exit->child(0));
    // The panel stands at once; its leave button comes with the reply that fills it.
    auto* panel = waitForWindowWith<GameDuplicateExit>(WindowId::duplicateExit,
                                                       [](GameDuplicateExit& panel) { return panel.leaveButton(); });
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(showsText("大乱斗", panel)) << "the panel tells of the brawl";
    EXPECT_FALSE(showsText("幽影洞"));
    EXPECT_FALSE(showsText("石魔像", panel));
    wait(0.5f);
    screenshot(shot("brawl-portal"));
    tap(panel->leaveButton());
    ASSERT_TRUE(standsOn(sandbox::townMap, 30));
}

// A floor fought, the tower reset and swept back up: the box tells what the sweep paid.
TEST_P(EventWindowsJourney, SweepsTheDragonTowerBackUpAfterAReset) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::dragonTower));
    auto* tower = waitForWindowWith<GameDragonTower>(
        WindowId::dragonTower, [](GameDragonTower& tower) { return tower.getCurTowerStep() == 1; });
    ASSERT_NE(tower, nullptr);
    wait(0.4f);
    tap(tower->stair(0));
    ASSERT_TRUE(waitInRealTime([&] { return tower->getCurTowerStep() == 2; }));
    wait(0.4f);
    tap(tower->button(GameDragonTower::reset));
    ASSERT_TRUE(waitInRealTime([&] { return tower->getCurTowerStep() == 1; }));
    wait(0.4f);
    tap(tower->button(GameDragonTower::sweep));
    ASSERT_TRUE(waitInRealTime([&] { return tower->getCurTowerStep() == 2; }));
    EXPECT_TRUE(showsText("获得经验：120"));
    wait(1.2f);
    screenshot(shot("tower-swept"));
}

// A sweep before any monster has fallen is refused in words, and the open monster can still be challenged.
TEST_P(EventWindowsJourney, ASweepOfTheColosseumWithNothingBeatenLeavesTheLadderOpen) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    tapFeatureIcon(feature::colosseum);
    auto* colosseum = waitForWindowWith<GameColosseum>(
        WindowId::colosseum, [](GameColosseum& colosseum) { return !colosseum.getMonsterVtr().empty(); });
    ASSERT_NE(colosseum, nullptr);
    wait(0.5f);
    tap(colosseum->button(GameColosseum::sweep));
    ASSERT_TRUE(appears("没有可扫荡的怪物，请先挑战"));
    EXPECT_FALSE(colosseum->challenge(0)->disabled()) << "the first monster is still to be fought";
    screenshot(shot("colosseum-nothing-swept"));
}

INSTANTIATE_TEST_SUITE_P(Screens, EventWindowsJourney,
                         testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
