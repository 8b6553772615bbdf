#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/lobby/GameMultiDuplicate.h"
#include "dungeons/lobby/GameMultiDuplicateExt.h"
#include "dungeons/result/GameDuplicateScore.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

class DungeonJourney : public JourneyTest {
protected:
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
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::multiDuplicate));
    auto* lobby = findNode<GameMultiDuplicate>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return lobby->DuplicateTable() && lobby->DuplicateTable()->cellCount() == 1; }));
    tap(lobby->DuplicateTable()->cell(0));
    ASSERT_TRUE(waitInRealTime([&] { return lobby->TeamTable() && lobby->TeamTable()->cellCount() == 1; }));
    tap(lobby->detailButton());
    ASSERT_TRUE(appears("幽影洞 (20级)"));
    auto* detail = findNode<GameMultiDuplicateExt>(lobby);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(waitInRealTime([detail] { return detail->rewards() != nullptr; }));
    wait(0.3f);
    screenshot("dungeon-journey-detail");
    tap(findNode<WindowFrame>(detail)->closeButton());
    ASSERT_TRUE(waitInRealTime([lobby] { return findNode<GameMultiDuplicateExt>(lobby) == nullptr; }));
    tap(lobby->TeamTable()->cell(0));
    wait(0.5f);
    screenshot("dungeon-journey-lobby");

    press(GameMultiDuplicate::create);
    ASSERT_TRUE(waitInRealTime([&] { return lobby->DulplicateState() == DulplicateTeamState::leading; }));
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
