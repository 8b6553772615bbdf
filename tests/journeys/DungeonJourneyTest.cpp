#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/lobby/GameMultiDuplicate.h"
#include "dungeons/result/GameDuplicateScore.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameExplainCase.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

class DungeonJourney : public JourneyTest {
protected:
    /// From the start button to the world, creating the role on the first visit.
    void logIn() {
        const auto at = [] { return GameManage::getInstance().getcurScene(); };
        ASSERT_TRUE(waitInRealTime([] {
            auto* menu = dynamic_cast<GameMenu*>(stage().scene()->child(0));
            return menu && menu->stage() == GameMenu::Stage::serversListed;
        }));
        if (auto* news = findNode<GameExplainCase>()) tap(findNode<SkButton>(news));
        tap(findSprite("menu08"));
        ASSERT_TRUE(waitInRealTime([&] { return at() == SceneType::roleCreation || at() == SceneType::world; }));
        if (at() == SceneType::roleCreation) {
            auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
            ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && !creation->nickName().empty(); }));
            tap(Spot(windowSize().center() + Point{97, -145}));
        }
        ASSERT_TRUE(standsOn(sandbox::townMap));
        wait(4);
    }

    bool standsOn(int32_t mapId) {
        return waitInRealTime([mapId] {
            const GameWorld* world = gameWorld();
            const MapInfoStruct* map = world ? world->getCurMapInfoStruct() : nullptr;
            return map && static_cast<int32_t>(map->mapId) == mapId && !world->maps().isLoading() &&
                   GameData::getInstance().getPlayer() != nullptr && findNode<GameControlPanel>();
        });
    }

    /// Taps a button of the lobby's strip once it shows.
    void press(GameMultiDuplicate::Button id) {
        ASSERT_TRUE(waitInRealTime([&] { return findNode<GameMultiDuplicate>()->stripButtons().size() > 0; }));
        for (SkButton* button : findNode<GameMultiDuplicate>()->stripButtons()) {
            if (button->tag() == id) return tap(button);
        }
        FAIL() << "no button " << id;
    }
};

TEST_F(DungeonJourney, CreatesATeamEntersTheDungeonLooksAtTheExitFinishesAndOpensAChest) {
    logIn();
    Node* icon = findNode<GameControlPanel>()->featureIcon(feature::multiDuplicate);
    ASSERT_NE(icon, nullptr);
    tap(icon);
    auto* lobby = findNode<GameMultiDuplicate>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return lobby->dungeonList() && lobby->dungeonList()->cellCount() == 1; }));
    tap(lobby->dungeonList()->cell(0));
    ASSERT_TRUE(waitInRealTime([&] { return lobby->teamList() && lobby->teamList()->cellCount() == 1; }));
    tap(lobby->teamList()->cell(0));
    wait(0.5f);
    screenshot("dungeon-journey-lobby");

    press(GameMultiDuplicate::create);
    ASSERT_TRUE(waitInRealTime([&] { return lobby->state() == TeamState::leading; }));
    wait(0.5f);
    screenshot("dungeon-journey-team");
    press(GameMultiDuplicate::enterAlone);
    ASSERT_TRUE(standsOn(sandbox::dungeonMap));
    wait(1);

    // The dungeon tells its story first, a line a tap.
    for (int line = 0; line < 20 && findNode<GameInstanceDialogue>(); ++line) {
        tap(findNode<GameInstanceDialogue>());
        wait(0.5f);
    }
    ASSERT_EQ(findNode<GameInstanceDialogue>(), nullptr);
    tap(findNode<GameControlPanel>()->child(GameControlPanel::exitTag));
    ASSERT_TRUE(
        waitInRealTime([] { return findNode<GameDuplicateExit>() && findNode<GameDuplicateExit>()->exitInfo(); }));
    wait(0.5f);
    screenshot("dungeon-journey-exit");
    tap(findNode<WindowFrame>(findNode<GameDuplicateExit>())->closeButton());

    // The boss falls.
    withSession([](sandbox::Session& session) {
        for (sandbox::Monster& monster : session.state<sandbox::Population>().monsters) {
            monster.dead = true;
            monster.respawnAt = session.now() + 600;
        }
    });
    ASSERT_TRUE(
        waitInRealTime([] { return findNode<GameDuplicateScore>() && findNode<GameDuplicateScore>()->chests(); }));
    wait(1.5f);
    screenshot("dungeon-journey-result");
    auto* result = findNode<GameDuplicateScore>();
    tap(result->chests()->child(2));
    ASSERT_TRUE(waitInRealTime([&] { return result->openCount() == 1; }));
    wait(0.5f);
    screenshot("dungeon-journey-chest");
}

}  // namespace
}  // namespace nimbo
