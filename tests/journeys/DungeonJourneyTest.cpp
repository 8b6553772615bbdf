#include <string_view>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/lobby/GameMultiDuplicate.h"
#include "dungeons/lobby/GameMultiDuplicateExt.h"
#include "dungeons/result/GameDuplicateScore.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/PortraitFrame.h"
#include "hud/TargetFrame.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

class DungeonJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    std::string shot(std::string_view name) const {
        return fmt::format("dungeon-journey-{}-{}x{}", name, GetParam().width, GetParam().height);
    }
    static GameControlPanel* hud() { return GameControlPanel::current(); }
    /// The boss's bar across the top of the screen, while it is drawn.
    static BossTargetFrame* bossBar() {
        BossTargetFrame* bar = hud() ? hud()->bossFrame() : nullptr;
        return bar && bar->visible() ? bar : nullptr;
    }
    static GameDuplicateScore* result() { return findNode<GameDuplicateScore>(); }

    /// Taps a button of the lobby's strip once it shows.
    void press(GameMultiDuplicate::Button id) {
        ASSERT_TRUE(waitInRealTime([&] { return findNode<GameMultiDuplicate>()->stripButtons().size() > 0; }));
        for (SkButton* button : findNode<GameMultiDuplicate>()->stripButtons()) {
            if (button->tag() == id) return tap(button);
        }
        FAIL() << "no button " << id;
    }

    /// The HUD's way out, which shows how the run stands and offers to leave.
    GameDuplicateExit* openTheExit() {
        tap(hud()->child(GameControlPanel::exitTag));
        GameDuplicateExit* exit = nullptr;
        EXPECT_TRUE(waitInRealTime([&] { return (exit = findNode<GameDuplicateExit>()) && exit->leaveButton(); }));
        wait(0.5f);
        return exit;
    }
};

TEST_P(DungeonJourney, CreatesATeamFightsThroughTheCaveToItsGolemAndGoesHomeWithWhatItWon) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const int level = GameData::getInstance().ownPlayer->level;
    constexpr std::string_view potion = "props/380", heart = "props/430";
    const BagSight before = lookInTheBag({potion, heart});
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::multiDuplicate));
    auto* lobby = findNode<GameMultiDuplicate>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return lobby->DuplicateTable() && lobby->DuplicateTable()->cellCount() == 1; }));
    tap(lobby->DuplicateTable()->cell(0));
    ASSERT_TRUE(waitInRealTime([&] { return lobby->TeamTable() && lobby->TeamTable()->cellCount() == 1; }));
    tap(lobby->detailButton());
    ASSERT_TRUE(appears("幽影洞 (12级)"));
    auto* detail = findNode<GameMultiDuplicateExt>(lobby);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(waitInRealTime([detail] { return detail->rewards() != nullptr; }));
    wait(0.3f);
    screenshot(shot("detail"));
    tap(findNode<WindowFrame>(detail)->closeButton());
    ASSERT_TRUE(waitInRealTime([lobby] { return findNode<GameMultiDuplicateExt>(lobby) == nullptr; }));
    tap(lobby->TeamTable()->cell(0));
    wait(0.5f);
    screenshot(shot("lobby"));

    press(GameMultiDuplicate::create);
    ASSERT_TRUE(waitInRealTime([&] { return lobby->DulplicateState() == DulplicateTeamState::leading; }));
    // The new team lists its leader at the role's own level.
    ASSERT_TRUE(waitInRealTime([&] { return lobby->TeamTable() && lobby->TeamTable()->cellCount() == 2; }));
    tap(lobby->TeamTable()->cell(1));
    EXPECT_TRUE(appears(fmt::format("LV: {}", level)));
    wait(0.5f);
    screenshot(shot("team"));
    // The call goes out, and says so.
    press(GameMultiDuplicate::invite);
    EXPECT_TRUE(appears("已向附近的玩家发出组队邀请"));
    press(GameMultiDuplicate::enterAlone);
    ASSERT_TRUE(standsOn(sandbox::dungeonMap));
    wait(1);

    // The dungeon tells its story first, a line a tap.
    for (int line = 0; line < 20 && findNode<GameInstanceDialogue>(); ++line) {
        tap(findNode<GameInstanceDialogue>());
        wait(0.5f);
    }
    ASSERT_EQ(findNode<GameInstanceDialogue>(), nullptr);
    GameDuplicateExit* exit = openTheExit();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(appears("怪物数量：0/4"));
    EXPECT_TRUE(appears("BOSS：石魔像"));
    EXPECT_TRUE(appears("通关：0/1"));
    screenshot(shot("exit"));
    tap(findNode<WindowFrame>(exit)->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameDuplicateExit>() == nullptr; }));

    // Through the cave's ghosts to the golem at its end, by the joystick, the sword and the skills.
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(40));
    bool foughtAGhost = false;
    ASSERT_TRUE(fightByTaps(
        [&] {
            if (!foughtAGhost && hud()->targetFrame() && hud()->targetFrame()->visible() &&
                showsText("幽灵", hud()->targetFrame())) {
                foughtAGhost = true;
                screenshot(shot("fight"));
            }
            return bossBar() != nullptr;
        },
        120, Seek::walkOn))
        << "the golem is reached";
    EXPECT_TRUE(foughtAGhost) << "the ghosts stand in the way";
    EXPECT_TRUE(showsText("石魔像", bossBar()));
    const int layersAtFirst = bossBar()->layersLeft();
    EXPECT_EQ(layersAtFirst, 4) << "a whole golem";

    // Its bar goes down a layer at a time under the blows, and is gone with it.
    bool shotFalling = false;
    ASSERT_TRUE(fightByTaps(
        [&] {
            if (!shotFalling && bossBar() && bossBar()->layersLeft() < layersAtFirst) {
                shotFalling = true;
                screenshot(shot("boss-falling"));
            }
            return result() && result()->chests();
        },
        120, Seek::walkOn))
        << "the golem falls to the blows";
    EXPECT_TRUE(shotFalling) << "its bar went down";
    EXPECT_EQ(bossBar(), nullptr) << "the fallen golem's bar";
    // Three ghosts and the golem, all of their life and the experience that their falls gave, and the team of one.
    EXPECT_TRUE(appears("杀怪数量: 4"));
    EXPECT_TRUE(appears("最终伤害: 1140"));
    EXPECT_TRUE(appears("获得经验: 480"));
    EXPECT_TRUE(appears("获得银币: 60"));
    EXPECT_EQ(result()->leftRows().size(), 1u);
    EXPECT_GT(hud()->portrait()->bar(PortraitFrame::Bar::hp)->percent(), 0) << "the role stands through the fight";
    wait(1.5f);
    screenshot(shot("result"));

    GameDuplicateScore* score = result();
    // The first chest is free, the second costs five gold.
    tap(score->chests()->child(2));
    ASSERT_TRUE(waitInRealTime([&] { return score->openCount() == 1; }));
    wait(0.5f);
    tap(score->chests()->child(0));
    ASSERT_TRUE(waitInRealTime([&] { return score->openCount() == 2; }));
    wait(0.5f);
    screenshot(shot("chest"));
    tap(findNode<WindowFrame>(score)->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return result() == nullptr; }));

    // The way out says the run is done, and takes the role home.
    exit = openTheExit();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(appears("怪物数量：4/4"));
    EXPECT_TRUE(appears("通关：1/1"));
    EXPECT_TRUE(showsPicture(potion, exit->goods()));
    EXPECT_TRUE(showsPicture(heart, exit->goods()));
    screenshot(shot("exit-cleared"));
    tap(exit->leaveButton());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    wait(1.5f);
    screenshot(shot("home"));
    EXPECT_EQ(findNode<GameDuplicateExit>(), nullptr);
    // What the result and the way out said was won is in the bag: the silver, a potion from each chest and the
    // golem's potion and heart; the second chest's gold is gone.
    const BagSight after = lookInTheBag({potion, heart});
    EXPECT_EQ(after.silver, before.silver + 60);
    EXPECT_EQ(after.gold, before.gold - 5);
    EXPECT_EQ(after.count(potion), before.count(potion) + 3);
    EXPECT_EQ(after.count(heart), before.count(heart) + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, DungeonJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
