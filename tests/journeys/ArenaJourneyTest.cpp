#include <fmt/format.h>

#include "character/sheet/AttributePanel.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "dungeons/arena/GameArana.h"
#include "dungeons/arenaroom/GameArenaRoom.h"
#include "dungeons/brawl/GameArenaWarLayer.h"
#include "dungeons/duel/GameArenaLayer.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "engine/controls/ScrollView.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "hud/dialogue/GameDialogue.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/AvatarPreview.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

class ArenaJourney : public JourneyTest {
protected:
    GameArana* openHall() {
        tapFeatureIcon(feature::arena);
        const bool listed = waitForWindowWith<GameArana>(WindowId::arena, [](const GameArana& hall) {
                                return hall.arenaList() && hall.arenaList()->rooms.size() == GameArana::rowCount;
                            }) != nullptr;
        EXPECT_TRUE(listed);
        return findWindow<GameArana>(WindowId::arena);
    }

    static GameControlPanel* hud() { return GameControlPanel::current(); }
    static GameRole* fighter(int16_t id) {
        GameSpriteManage* sprites = GameData::getInstance().getManage();
        return sprites ? sprites->inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, id) : nullptr;
    }
    /// On the fighter's far side from the role, where the role's own figure does not cover his.
    void tapFighter(int16_t id) {
        const GameRole* role = GameData::getInstance().getManage()->role();
        const Point middle = fighter(id)->worldBounds().center();
        tap(Spot(middle + Point{fighter(id)->x >= role->x ? 20.f : -20.f, 0}));
    }

    /// The fighter tapped where he stands, then struck with the sword and a skill, both tapped on the HUD, until he
    /// falls to the blows and leaves the map.
    void fightDown(int16_t id, std::string_view shot) {
        // He is drawn once his figure has loaded; before that only his name shows, and a tap finds no one.
        ASSERT_TRUE(waitInRealTime([&] {
            return fighter(id) && fighter(id)->visible() && fighter(id)->frameSize().width > 0 && hud() && hud()->pad();
        }));
        const int32_t life = fighter(id)->maxHp;
        tapFighter(id);
        tap(hud()->pad()->attackButton());
        ASSERT_TRUE(waitInRealTime([&] { return !fighter(id) || fighter(id)->hp < life; }, 30)) << "the sword strikes";
        SkButton* skill = skillInView();
        ASSERT_NE(skill, nullptr) << "the skill column shows";
        ASSERT_TRUE(waitInRealTime([] {
            GameSpriteManage* sprites = GameData::getInstance().getManage();
            return sprites && sprites->role() && sprites->role()->skillFrameId == -1;
        }));
        const int32_t beforeSkill = fighter(id) ? fighter(id)->hp : 0;
        tap(skill);
        ASSERT_TRUE(waitInRealTime([&] { return !fighter(id) || fighter(id)->hp < beforeSkill; }, 20))
            << "the skill strikes";
        screenshot(std::string(shot));
        ASSERT_TRUE(waitInRealTime(
            [&] {
                if (fighter(id) && GameData::getInstance().select == SelectKind::none) {
                    tapFighter(id);
                    tap(hud()->pad()->attackButton());
                }
                return fighter(id) == nullptr;
            },
            90))
            << "he falls to the blows";
    }
};

TEST_F(ArenaJourney, JoinsARoomInvitesAWalkerDuelsAndIsTakenBackToTown) {
    // Past the level that protects a young role, so that the sheet offers its modes.
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(61));
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    GameArana* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Only one of the realm is of the player's levels, and waits in the first room.
    EXPECT_TRUE(showsText("踏雪寻梅"));
    EXPECT_TRUE(showsText("1/30"));
    // The rooms are of the player's own ten levels.
    const int level = GameData::getInstance().ownPlayer->level;
    const int low = (level - 1) / 10 * 10 + 1;
    EXPECT_TRUE(showsText(fmt::format("{}~{}", low, low + 9), hall)) << "at level " << level;
    wait(0.5f);
    screenshot("arena-journey-1-hall");

    tap(hall->joinButton(2));
    ASSERT_TRUE(waitForWindowWith<GameArenaRoom>(
        WindowId::arenaRoom, [](const GameArenaRoom& room) { return room.getArenaPlayerVtr().size() == 1; }));
    EXPECT_EQ(findWindow(WindowId::arena), nullptr);
    auto* room = findWindow<GameArenaRoom>(WindowId::arenaRoom);
    EXPECT_NE(findNode<AvatarPreview>(room->seat(GameArenaRoom::left)), nullptr);
    wait(1.2f);
    screenshot("arena-journey-2-room");

    tap(room->inviteButton());
    ASSERT_TRUE(waitInRealTime([&] { return room->getArenaPlayerVtr().size() == 2; }));
    ASSERT_TRUE(appears("4秒后自动进入竞技场"));
    const Node* countdown = findText("4秒后自动进入竞技场");
    // The rival is of the levels that the hall names, with the power that the rankings give him.
    for (const char* name : {"踏雪寻梅", "LV:66", "战斗力:3012"}) {
        const Node* shown = findText(name, room->seat(GameArenaRoom::right));
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_FALSE(countdown->worldBounds().intersects(shown->worldBounds())) << "the countdown covers " << name;
    }
    wait(0.6f);
    screenshot("arena-journey-3-countdown");
    ASSERT_TRUE(standsOn(sandbox::duelMap));
    // A mode chosen in the sheet does not take on the duel's map, where every player strikes every other.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
    auto* sheet =
        waitForWindowWith<GamePortrait>(WindowId::portrait, [](GamePortrait& sheet) { return sheet.attributePanel(); });
    ASSERT_NE(sheet, nullptr);
    wait(0.5f);
    tap(&sheet->attributePanel()->arrow(true));
    ASSERT_TRUE(appears("竞技场中不能切换攻击模式"));
    EXPECT_EQ(GameData::getInstance().ownPlayer->pkMode, -1);
    EXPECT_FALSE(showsPicture("npic/npic_1125", sheet)) << "the sheet does not call the arena's mode peace";
    screenshot("arena-journey-3b-duel-sheet");
    tap(sheet->frame().closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::portrait));
    // The rival stands on the map; the role walks about, and fights him down.
    constexpr int16_t rival = 9405;
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(-40));
    ASSERT_TRUE(waitInRealTime([] { return fighter(rival) && fighter(rival)->visible(); }));
    EXPECT_GT(fighter(rival)->frameSize().width, 0) << "the rival's figure comes with his name";
    wait(1);  // as long as a player takes to see him
    ASSERT_NO_FATAL_FAILURE(fightDown(rival, "arena-journey-4-duel"));
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameArenaLayerExt>() != nullptr; }));
    EXPECT_TRUE(showsPicture("npic/npic_2061"));
    EXPECT_TRUE(showsText("获得奖励")) << "the prizes come with the outcome";
    EXPECT_TRUE(showsText("竞技勋章"));
    wait(0.5f);
    screenshot("arena-journey-4-won");

    tap(Point{240, 200});
    ASSERT_TRUE(standsOn(sandbox::townMap));
}

TEST_F(ArenaJourney, EntersTheBrawlAndWatchesTheBoardCountTheKills) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    GameArana* hall = openHall();
    ASSERT_NE(hall, nullptr);
    tap(hall->tabs()->item(GameArana::brawl));
    ASSERT_TRUE(waitInRealTime([&] { return hall->warView().has_value(); }));
    EXPECT_TRUE(showsText("1~120", hall)) << "the brawl takes every level";
    wait(0.5f);
    screenshot("arena-journey-5-brawl-tab");

    tap(hall->enterButton());
    ASSERT_TRUE(standsOn(sandbox::brawlMap));
    auto* board = findNode<GameArenaWarLayer>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return textOf(&board->line(1)) != "1、暂无      0"; }, 10));
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(40));
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(-40));
    ASSERT_NO_FATAL_FAILURE(fightDown(9001, "arena-journey-6-brawl-fight"));
    ASSERT_TRUE(appears("你的积分：1")) << "the fall is the player's kill";
    wait(0.5f);
    screenshot("arena-journey-6-brawl");

    // Out by the map's own way: the exit beside the small map, and its panel's leave button. The chief stands in the
    // town where that button was; the tap that took the role there is spent and does not speak to him too.
    Node* exit = GameControlPanel::current()->child(GameControlPanel::exitTag);
    ASSERT_NE(exit, nullptr);
    tap(exit->child(0));
    // The panel stands at once; its leave button comes with the reply that fills it.
    auto* panel = waitForWindowWith<GameDuplicateExit>(WindowId::duplicateExit,
                                                       [](GameDuplicateExit& panel) { return panel.leaveButton(); });
    ASSERT_NE(panel, nullptr);
    wait(0.5f);
    screenshot("arena-journey-7-brawl-exit");
    const Point leave = panel->leaveButton()->worldBounds().center();
    tap(Spot(leave));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    wait(1.5f);
    screenshot("arena-journey-8-back-in-town");
    EXPECT_EQ(worldChild(WorldChild::npcDialogue), nullptr) << "the chief says nothing";
}

}  // namespace
}  // namespace nimbo
