#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameExplainCase.h"
#include "widgets/popup/GameGc.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/WorldLayers.h"
#include "world/actors/GameAction.h"
#include "world/actors/GameRole.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// A new player in the town, with the sheet, the bag and the sandbox that keeps his things.
class SheetJourney : public JourneyTest {
protected:
    /// From the start button to the town, creating the role.
    void logIn() {
        ASSERT_TRUE(waitInRealTime([] {
            auto* menu = dynamic_cast<GameMenu*>(stage().scene()->child(0));
            return menu && menu->stage() == GameMenu::Stage::serversListed;
        }));
        if (auto* news = findNode<GameExplainCase>()) tap(findNode<SkButton>(news));
        tap(findSprite("menu08"));
        ASSERT_TRUE(waitInRealTime([] { return GameManage::getInstance().getcurScene() == SceneType::roleCreation; }));
        auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
        ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && !creation->nickName().empty(); }));
        tap(Spot(windowSize().center() + Point{97, -145}));
    }

    /// Plays on until the world stands on that map, loaded.
    bool standsOn(int32_t mapId, float seconds = 20) {
        return waitInRealTime(
            [mapId] {
                const GameWorld* world = gameWorld();
                const MapInfoStruct* map = world ? world->getCurMapInfoStruct() : nullptr;
                return map && static_cast<int32_t>(map->mapId) == mapId && !world->maps().isLoading() &&
                       GameData::getInstance().getPlayer() != nullptr;
            },
            seconds);
    }
};

TEST_F(SheetJourney, OpensTheSheetUsesAPotionSplitsAStackAndPutsOnAWeapon) {
    logIn();
    ASSERT_TRUE(standsOn(sandbox::townMap));
    wait(2.5);
    // Old enough to train and to choose whom to fight.
    withSession([](sandbox::Session& session) {
        session.state<sandbox::Character>().level = 25;
        sandbox::pushStats(session);
    });
    ASSERT_TRUE(waitInRealTime([] { return GameData::getInstance().ownPlayer->level == 25; }));
    auto* hud = dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud));
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return hud->featureIcon(feature::role) != nullptr; }));
    tap(hud->featureIcon(feature::role));
    ASSERT_TRUE(appears("ID:"));
    auto* sheet = findWindow<GamePortrait>(WindowId::portrait);
    ASSERT_NE(sheet, nullptr);
    wait(0.5);
    screenshot("character-journey-attributes");

    const std::vector<std::string> tabs{"equipment", "training", "states", "titles", "achievements"};
    for (int tab = 1; tab < sheet->tabBar().itemCount(); ++tab) {
        tap(sheet->tabBar().item(tab));
        ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
        wait(0.5);
        screenshot("character-journey-" + tabs.at(tab - 1));
    }

    tap(sheet->tabBar().item(1));
    const auto bag = [] { return findWindow<GameKnapsack>(WindowId::knapsack); };
    ASSERT_TRUE(waitInRealTime([&] { return bag() && bag()->cells().size() > 0 && !GameGc::isShow(); }));
    const auto popup = [] { return findNode<GameKnapsackExt>(); };
    tap(bag()->cell(0));
    tap(popup()->button(BagAction::use));
    ASSERT_TRUE(appears("19"));

    tap(bag()->cell(0));
    tap(popup()->button(BagAction::split));
    for (int step = 0; step < 2; ++step) {
        tap(popup()->picker()->stepper(1));
        wait(0.4f);
    }
    screenshot("character-journey-split");
    tap(findSprite("npic_1107", popup()));
    ASSERT_TRUE(waitInRealTime([&] { return bag()->cell(3) && showsText("3", bag()->cell(3)); }));

    const int before = GameData::getInstance().getPlayer()->avatar(AvatarPart::weapon);
    tap(bag()->cell(1));
    tap(popup()->button(BagAction::equip));
    ASSERT_TRUE(
        waitInRealTime([&] { return GameData::getInstance().getPlayer()->avatar(AvatarPart::weapon) != before; }));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("props/103", sheet->leftPanel()->caseAt(0)); }));
    EXPECT_EQ(sheet->leftPanel()->avatar()->avatar(AvatarPart::weapon),
              GameData::getInstance().getPlayer()->avatar(AvatarPart::weapon));
    wait(0.5);
    screenshot("character-journey-equipped");

    tap(sheet->frame().closeButton());
    ASSERT_TRUE(waitInRealTime([] { return windowContainer() == nullptr; }));
    wait(0.5);
    screenshot("character-journey-dressed-role");
}

}  // namespace
}  // namespace nimbo
