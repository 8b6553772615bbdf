/*
 * Tests the settings window and the auto-combat window opened over a HUD, from a tap to the stored
 * option, the request sent and the state set by the reply. Settings cases follow an option through
 * the window, GameDataBase and the joystick, and across a restart. Auto-combat cases fill the
 * role's skills in GameData before opening the window, since its cells are built from them, then
 * compare the request byte for byte and push an answer, or let the sandbox server reply.
 */
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "hud/GameControlPanel.h"
#include "hud/GameHang.h"
#include "hud/GameOptions.h"
#include "hud/HRocker.h"
#include "sandbox/server/features/Creatures.h"
#include "support/game/HudTest.h"
#include "widgets/SkButton.h"
#include "world/actors/GameRole.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds openers for the two windows that let time pass before returning, so that a test can tap at
// once.
class HudWindowsTest : public HudTest {
protected:
    GameOptions& openSettings() {
        auto* options = openWindowAs<GameOptions>(WindowId::gameOption);
        EXPECT_NE(options, nullptr);
        wait(0.3f);
        return *options;
    }
    GameHang& openHang() {
        auto* hang = openWindowAs<GameHang>(WindowId::hangs);
        EXPECT_NE(hang, nullptr);
        step();
        return *hang;
    }
};

TEST_F(HudWindowsTest, SettingsStartFromTheDefaultsAndSurviveARestart) {
    showHud({.mapType = 0});
    GameOptions& options = openSettings();
    for (int key = 0; key < GameOptions::optionCount; ++key) {
        // Only the first two options are ticked when nothing has been saved.
        EXPECT_EQ(options.ticked(static_cast<OptionKey>(key)), key < 2) << key;
    }

    tap(options.row(OptionKey::music));
    wait(0.4f);
    // A second tap undoes the first, so music ends ticked, as it began.
    tap(options.row(OptionKey::music));
    wait(0.4f);
    tap(options.row(OptionKey::hidePlayers));
    EXPECT_TRUE(options.ticked(OptionKey::music));
    EXPECT_TRUE(options.ticked(OptionKey::hidePlayers));
    EXPECT_FALSE(GameDataBase::getInstance().isOption(OptionKey::hidePlayers)) << "nothing is kept before saving";

    wait(0.4f);
    // The lock is the exception to saving first: it fixes the joystick and moves it to its
    // standard centre as soon as it is ticked.
    tap(options.row(OptionKey::lockDirectionKeys));
    EXPECT_FALSE(hud().rocker()->followRole()) << "the joystick is fixed at once";
    EXPECT_EQ(hud().rocker()->getCenterPoint(), GameControlPanel::rockerCentre);

    tap(options.saveButton());
    wait(0.5f);
    EXPECT_FALSE(isWindowOpen(WindowId::gameOption));

    // The values must now come from storage, not from memory left by the window.
    restart();
    EXPECT_TRUE(GameDataBase::getInstance().isOption(OptionKey::hidePlayers));
    EXPECT_TRUE(GameDataBase::getInstance().isOption(OptionKey::lockDirectionKeys));
    GameControlPanel& again = showHud({.mapType = 0});
    EXPECT_FALSE(again.rocker()->followRole()) << "the saved lock holds on the next map";
}

TEST_F(HudWindowsTest, ResetTurnsTheLockOffButLeavesTheJoystickWhereItIs) {
    Option fixed;
    fixed[OptionKey::lockDirectionKeys] = true;
    fixed[OptionKey::music] = false;
    GameDataBase::getInstance().saveOption(fixed);
    showHud({.mapType = 0});
    GameOptions& options = openSettings();
    EXPECT_TRUE(options.ticked(OptionKey::lockDirectionKeys));
    tap(options.resetButton());
    EXPECT_FALSE(options.ticked(OptionKey::lockDirectionKeys));
    EXPECT_TRUE(options.ticked(OptionKey::music));
    // Reset writes the defaults through at once: the stored lock is already off although save was
    // not tapped. The joystick on screen stays fixed, and the window stays open.
    EXPECT_FALSE(GameDataBase::getInstance().isOption(OptionKey::lockDirectionKeys));
    EXPECT_FALSE(hud().rocker()->followRole());
    EXPECT_TRUE(isWindowOpen(WindowId::gameOption));
}

TEST_F(HudWindowsTest, AutoCombatTakesAtMostSixSkillsAndSendsExactlySix) {
    GameData& data = GameData::getInstance();
    showHud({.mapType = 0});
    // A cell is an index into this list, so cell 0 is 1101 and cell 6 is 1102. Stored skills match
    // at any level: 1102 ticks both of these and 1201 ticks cell 1, which makes three.
    data.ownPlayer->skillIdVtr = {1101, 1201, 1301, 1401, 1501, 1601, 1102};
    data.hangSkillList = {1102, 1201};
    GameHang& hang = openHang();
    EXPECT_TRUE(hang.readCellMap(1));
    EXPECT_TRUE(hang.readCellMap(6)) << "the stored skill is found at another level";
    EXPECT_EQ(hang.optionCellSize(), 3) << "1102 and 1101 are one skill";

    // Three are ticked already, so cells 2, 3 and 4 fill the six places and cell 5 is refused.
    for (int cell : {2, 3, 4, 5}) {
        hang.onCellCallBack(cell);
    }
    EXPECT_EQ(hang.optionCellSize(), 6);
    hang.onCellCallBack(3);
    EXPECT_EQ(hang.optionCellSize(), 5);
    hang.onCellCallBack(3);
    // Cell 11 lies past the seven skills and must change nothing.
    hang.onCellCallBack(11);
    EXPECT_EQ(hang.optionCellSize(), 6);

    takeSent();
    tap(hang.startButton());
    EXPECT_THAT(sent(msg::autoCombatOptions),
                ElementsAre(request(msg::autoCombatOptions, "044D 04B1 0515 0579 05DD 044E 00")));
    EXPECT_EQ(awaitedReply(), msg::autoCombatOptions);

    push(msg::autoCombatOptions, Fields().i16(31));
    EXPECT_FALSE(isWindowOpen(WindowId::hangs));
    EXPECT_EQ(data.selectID, 31);
    EXPECT_TRUE(data.selectStatus);
}

TEST_F(HudWindowsTest, AnAnswerCutShortStartsNothingSelectsNoMonsterAndLeavesTheOptionsOpen) {
    GameData& data = GameData::getInstance();
    showHud({.mapType = 0});
    data.ownPlayer->skillIdVtr = {1101};
    GameHang& hang = openHang();
    data.selectID = 12;
    data.selectStatus = false;
    tap(hang.startButton());
    const std::vector<std::string> sight = sightOf(&hang);
    // One byte where the reply needs a 16-bit monster id. The wait must end, but nothing may be
    // applied.
    push(msg::autoCombatOptions, hex("00"));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    ASSERT_TRUE(isWindowOpen(WindowId::hangs));
    EXPECT_FALSE(hang.hang());
    EXPECT_EQ(data.selectID, 12);
    EXPECT_FALSE(data.selectStatus);
    EXPECT_THAT(sightChanges(sight, sightOf(&hang)), IsEmpty());

    // The complete answer, 001F or 31, is still accepted by the window that stayed open.
    push(msg::autoCombatOptions, hex("001F"));
    EXPECT_FALSE(isWindowOpen(WindowId::hangs));
    EXPECT_EQ(data.selectID, 31);
}

TEST_F(HudWindowsTest, StartingWithNothingTickedSendsSixZerosAndStoppingEndsIt) {
    GameData& data = GameData::getInstance();
    showHud({.mapType = 0});
    data.ownPlayer->skillIdVtr = {};
    data.hangSkillList = {};
    GameHang& hang = openHang();
    tap(hang.teamButton());
    takeSent();
    tap(hang.startButton());
    EXPECT_THAT(sent(msg::autoCombatOptions),
                ElementsAre(request(msg::autoCombatOptions, "0000 0000 0000 0000 0000 0000 01")));
    EXPECT_TRUE(data.hangTeam);
    pushFailure(msg::autoCombatOptions);
    hang.close();
    step();

    // Set before the window opens, because the window takes its running state from the role. The
    // same button then sends the end request.
    role().actionStatus |= GameHang::hangingBit;
    GameHang& running = openHang();
    EXPECT_TRUE(running.hang());
    takeSent();
    wait(0.4f);
    tap(running.startButton());
    EXPECT_THAT(sent(msg::autoCombatEnd), ElementsAre(request(msg::autoCombatEnd)));
    EXPECT_FALSE(running.hang());
}

TEST_F(HudWindowsTest, TheTeamBoxAnswersOnItsPictureAndNowhereElse) {
    showHud({.mapType = 0});
    GameHang& hang = openHang();
    const bool before = hang.team();
    Sprite* box = findSprite(hang.team() ? "npic_1041" : "npic_1040", hang.teamButton());
    ASSERT_NE(box, nullptr);
    const Rect picture = box->worldBounds();
    struct Case {
        Point at;
        bool toggles;
    };
    const Point corner = picture.origin;
    const float w = picture.size.width, h = picture.size.height;
    // Two taps inside the picture, near opposite corners, each toggle the box and so cancel out.
    // The third lies 30 percent of its size outside the lower left corner and must do nothing,
    // which is why the state ends as it began.
    for (const Case& test : std::vector<Case>{{corner + Point{w * 0.85f, h * 0.85f}, true},
                                              {corner + Point{w * 0.15f, h * 0.15f}, true},
                                              {corner + Point{-w * 0.3f, -h * 0.3f}, false}}) {
        const bool was = hang.team();
        tap(test.at);
        wait(0.3f);
        EXPECT_EQ(hang.team() != was, test.toggles) << test.at.x << "," << test.at.y;
    }
    EXPECT_EQ(hang.team(), before);
}

TEST_F(HudWindowsTest, TheSandboxStartsAutoCombatOnItsFirstMonster) {
    showHud({.mapType = 0});
    useSandbox();
    // A dead monster stands ahead of the living one with id 4, so the list's first entry is no
    // valid target.
    session().state<sandbox::Population>().monsters = {{.id = 0, .dead = true}, {.id = 4}};
    GameHang& hang = openHang();
    hang.onCellCallBack(0);
    tap(hang.startButton());
    // Lets the sandbox's answer arrive and be handled before the results are read.
    settle();
    EXPECT_FALSE(isWindowOpen(WindowId::hangs));
    EXPECT_EQ(GameData::getInstance().select, SelectKind::monster);
    EXPECT_TRUE(session().state<sandbox::Population>().autoCombat);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

}  // namespace
}  // namespace nimbo
