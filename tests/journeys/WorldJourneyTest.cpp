#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/GameHang.h"
#include "hud/GameOptions.h"
#include "hud/HRocker.h"
#include "hud/PortraitFrame.h"
#include "hud/SmallMap.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/TTCounterDown.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

class WorldJourney : public JourneyTest {
protected:
    /// Holds the joystick that way, as a thumb does, until the small map's marker has stood still for a second: the
    /// role has walked as far as the map lets it.
    void holdTheJoystickToTheEnd(float dx) {
        const HRocker* joystick = findNode<HRocker>();
        const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
        const auto marker = [] {
            const SmallMap* small = findNode<SmallMap>();
            const Node* roles = small ? small->layer(SmallMap::roleLayer) : nullptr;
            return roles && roles->child(0) ? roles->child(0)->position() : Point{};
        };
        press(thumb);
        moveTo(thumb + Point{dx / 2, 0});
        moveTo(thumb + Point{dx, 0});
        Point last = marker();
        int still = 0;
        for (int frames = 0; frames < 40 * 30 && still < 30; ++frames) {
            step(1);
            still = marker() == last ? still + 1 : 0;
            last = marker();
        }
        release();
        wait(0.5);
    }

    /// What the screen shows of where the role stands: on the map of that name, drawn on its floor row, and the
    /// small map's marker on the map's picture.
    void expectStandingOnTheFloor(std::string_view mapName, int groundRow, std::string_view where) {
        const SmallMap* small = findNode<SmallMap>();
        ASSERT_NE(small, nullptr);
        EXPECT_TRUE(showsText(mapName, const_cast<SmallMap*>(small))) << where;
        const auto* map = dynamic_cast<GameMap*>(worldChild(WorldChild::map));
        const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
        ASSERT_TRUE(map && role);
        const float floorY = map->toScreen(0, groundRow * sandbox::mapCell + sandbox::mapCell / 2).y;
        EXPECT_NEAR(role->parent()->toWorld(role->position()).y, floorY, 1) << where << ": drawn on the floor";
        EXPECT_TRUE(Rect({}, windowSize()).contains(role->parent()->toWorld(role->position()))) << where;
        const Node* marker = small->layer(SmallMap::roleLayer)->child(0);
        ASSERT_NE(marker, nullptr);
        const Rect picture = worldBoundsOf(small->picture());
        const Point at = marker->parent()->toWorld(marker->position());
        EXPECT_TRUE(at.x >= picture.left() && at.x <= picture.right() && at.y >= picture.bottom() &&
                    at.y <= picture.top())
            << where << ": marker at " << at.x << ", " << at.y << " on the map's picture from " << picture.left()
            << ", " << picture.bottom() << " to " << picture.right() << ", " << picture.top();
        const float half = role->frameSize().width / 2;
        const float drawnAt = role->parent()->toWorld(role->position()).x;
        EXPECT_GT(half, 0) << where;
        EXPECT_TRUE(drawnAt - half >= 0 && drawnAt + half <= windowSize().width)
            << where << ": the figure is drawn whole, its middle at " << drawnAt << " and half of it " << half;
        screenshot(fmt::format("world-journey-end-{}", where));
    }

    /// Holds the joystick that way, as a thumb does, until the world stands on that map: a walk on through the exit
    /// at the map's end.
    bool walkOnInto(float dx, int32_t mapId) {
        const HRocker* joystick = findNode<HRocker>();
        const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
        press(thumb);
        moveTo(thumb + Point{dx / 2, 0});
        moveTo(thumb + Point{dx, 0});
        const bool arrived = standsOn(mapId, 60);
        release();
        wait(0.5);
        return arrived;
    }

    /// Where the exit's glow is drawn on the screen.
    static Point exitOnScreen(const sandbox::Exit& exit, int cols) {
        const auto* map = dynamic_cast<GameMap*>(worldChild(WorldChild::map));
        const Point centre = coverBlockToPostion(exit.block, cols, sandbox::mapCell, true);
        return map ? map->toScreen(static_cast<int>(centre.x), static_cast<int>(centre.y)) : Point{};
    }

    /// Walks by the joystick towards the exit until its glow is in sight a few cells away and clear of the pad, then
    /// taps the glow once, as a player taps the portal that he sees.
    void tapTheExitFromAfar(const sandbox::Exit& exit, int cols) {
        const auto role = [] { return GameData::getInstance().getPlayer(); };
        ASSERT_TRUE(waitUntil([&] { return role() && role()->isStand(); }, 5));
        const int exitX = exit.block % cols * sandbox::mapCell + sandbox::mapCell / 2;
        const auto inSight = [&] {
            const Point at = exitOnScreen(exit, cols);
            // Left of the pad's buttons, which take a tap before the map does.
            return at.x >= 24 && at.x <= windowSize().width - 100;
        };
        if (!inSight()) {
            const HRocker* joystick = findNode<HRocker>();
            const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
            press(thumb);
            moveTo(thumb + Point{exitX > role()->x ? 40.0f : -40.0f, 0});
            const bool seen = waitUntil(inSight, 30);
            release();
            ASSERT_TRUE(seen) << "the exit comes into sight";
            ASSERT_TRUE(waitUntil([&] { return role()->isStand(); }, 5));
        }
        ASSERT_GE(std::abs(role()->x - exitX), 2 * sandbox::mapCell) << "the role stands away from the exit";
        tap(Spot(exitOnScreen(exit, cols)));
    }
};

TEST_F(WorldJourney, EntersTheTownWalksThroughTheFieldIntoTheDungeonAndIsKickedOut) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(standsOn(sandbox::townMap));
    wait(0.5);
    screenshot("world-journey-town");

    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    takeExit(town.exits.front(), town.cols);
    ASSERT_TRUE(standsOn(sandbox::fieldMap));
    wait(0.5);
    screenshot("world-journey-field");

    const sandbox::MapLayout field = layoutOf(sandbox::fieldMap);
    takeExit(field.exits.back(), field.cols);
    ASSERT_TRUE(standsOn(sandbox::dungeonMap));
    wait(0.5);
    screenshot("world-journey-dungeon");

    withSession([](sandbox::Session& session) { session.push(1011, sandbox::Fields().str("您的账号在别处登录")); });
    ASSERT_TRUE(reaches(SceneType::menu));
    ASSERT_TRUE(appears("您的账号在别处登录"));
    screenshot("world-journey-kicked-out");

    wait(1);
    tap(findSprite("npic_1107"));
    ASSERT_TRUE(waitUntil([] { return !GamePopUp::isShow(); }, 2));
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(standsOn(sandbox::dungeonMap));
    wait(0.5);
    screenshot("world-journey-back");
}

TEST_F(WorldJourney, TheJoystickHeldToEachEndOfTheTownAndTheFieldLeavesTheRoleWholeOnTheFloorOrWalksThroughItsExit) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    const sandbox::MapLayout field = layoutOf(sandbox::fieldMap);
    holdTheJoystickToTheEnd(-60);
    ASSERT_NO_FATAL_FAILURE(expectStandingOnTheFloor("云砂镇", town.groundRow, "town-left"));
    // The exits at the ends are walked through, both ways alike.
    ASSERT_TRUE(walkOnInto(60, sandbox::fieldMap)) << "the town's exit, walked into, leads to the field";
    holdTheJoystickToTheEnd(60);
    ASSERT_NO_FATAL_FAILURE(expectStandingOnTheFloor("落霞原", field.groundRow, "field-right"));
    ASSERT_TRUE(walkOnInto(-60, sandbox::townMap)) << "the field's exit, walked into, leads home";
    wait(0.5);
    screenshot("world-journey-end-walked-home");
}

TEST_F(WorldJourney, EveryExitOfTheTownTheFieldAndTheCaveTappedFromAfarLeadsWhereItSays) {
    struct Way {
        int32_t from;
        size_t exit;
        int32_t to;
        std::string_view shot;
    };
    // One walk round: each exit in turn, each tapped where it glows, from a few cells away.
    const std::vector<Way> ways{{sandbox::townMap, 0, sandbox::fieldMap, "town-to-field"},
                                {sandbox::fieldMap, 1, sandbox::dungeonMap, "field-to-cave"},
                                {sandbox::dungeonMap, 0, sandbox::fieldMap, "cave-to-field"},
                                {sandbox::fieldMap, 0, sandbox::townMap, "field-to-town"}};
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.shot);
        ASSERT_TRUE(standsOn(way.from));
        const sandbox::MapLayout here = layoutOf(way.from);
        ASSERT_LT(way.exit, here.exits.size());
        const sandbox::Exit& exit = here.exits[way.exit];
        ASSERT_EQ(exit.to, way.to) << "the sandbox's exit leads where the table says";
        wait(0.5);
        ASSERT_NO_FATAL_FAILURE(tapTheExitFromAfar(exit, here.cols));
        screenshot(fmt::format("world-journey-exit-{}", way.shot));
        ASSERT_TRUE(standsOn(way.to, 40)) << "the exit named " << exit.name;
        EXPECT_TRUE(showsText(exit.name, findNode<SmallMap>())) << "the small map names the map the exit named";
    }
}

TEST_F(WorldJourney, PlaysWithTheControlPanelAndLetsAutoCombatFight) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(standsOn(sandbox::townMap));
    wait(0.5);
    auto hud = [] { return dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud)); };
    ASSERT_NE(hud(), nullptr);
    EXPECT_EQ(hud()->mode(), GameControlPanel::Mode::icons);
    // The portrait and the combat power show what the server tells of the role at entry.
    const auto& player = GameData::getInstance().ownPlayer;
    ASSERT_TRUE(player);
    EXPECT_GT(static_cast<int>(player->level), 0);
    EXPECT_GT(hud()->portrait()->bar(PortraitFrame::Bar::hp)->percent(), 0);
    EXPECT_GT(hud()->portrait()->bar(PortraitFrame::Bar::mp)->percent(), 0);
    auto* combat = hud()->child(GameControlPanel::combatTag)->childAs<TTCounterDown>(1);
    ASSERT_NE(combat, nullptr);
    EXPECT_GT(combat->number(), 0);
    screenshot("hud-journey-town");

    drag(Point{240, 220}, Point{240, 180});
    wait(0.5);
    EXPECT_EQ(hud()->mode(), GameControlPanel::Mode::skills);
    // Around the attack button, the skills that the server has put on the role's keys.
    auto* world = dynamic_cast<GameWorld*>(GameData::getInstance().getCurLayer());
    ASSERT_NE(world, nullptr);
    const std::vector<uint32_t> keys = world->features().keySkills();
    ASSERT_FALSE(keys.empty());
    for (const uint32_t id : keys) EXPECT_NE(hud()->skillButton(static_cast<int32_t>(id)), nullptr) << id;
    screenshot("hud-journey-town-skills");
    drag(Point{240, 180}, Point{240, 220});
    wait(0.5);
    EXPECT_EQ(hud()->mode(), GameControlPanel::Mode::icons);

    // A feature that the server opens flies from the middle of the screen to its place among the icons.
    withSession([](sandbox::Session& session) { session.push(1751, sandbox::Fields().i8(feature::wings)); });
    wait(1.6);
    screenshot("hud-journey-new-feature");
    // Whether it lands on the upper panel or in the More panel depends on how many icons are open already.
    ASSERT_TRUE(waitInRealTime([&] { return featureIcons().iconIsOpen(feature::wings); }, 5));
    wait(0.5);
    screenshot("hud-journey-new-feature-landed");
    if (!hud()->featureIcon(feature::wings) || !hud()->featureIcon(feature::wings)->visible()) {
        tap(hud()->featureIcon(feature::more));
        auto* more = hud()->childAs<GameControlPanelExt>(GameControlPanel::moreTag);
        ASSERT_NE(more, nullptr);
        EXPECT_NE(more->icon(feature::wings), nullptr);
        screenshot("hud-journey-new-feature-in-more");
        hud()->closeMorePanel();
        wait(0.3);
    }

    tap(hud()->featureIcon(feature::options));
    wait(0.5);
    auto* settings = findNode<GameOptions>();
    ASSERT_NE(settings, nullptr);
    tap(settings->row(OptionKey::lockDirectionKeys));
    screenshot("hud-journey-settings");
    tap(settings->saveButton());
    wait(0.5);
    EXPECT_TRUE(GameDataBase::getInstance().isOption(OptionKey::lockDirectionKeys));
    EXPECT_FALSE(hud()->rocker()->followRole());

    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    takeExit(town.exits.front(), town.cols);
    ASSERT_TRUE(standsOn(sandbox::fieldMap));
    const sandbox::MapLayout field = layoutOf(sandbox::fieldMap);
    takeExit(field.exits.back(), field.cols);
    ASSERT_TRUE(standsOn(sandbox::dungeonMap));
    wait(0.5);
    EXPECT_FALSE(hud()->rocker()->followRole()) << "the lock holds on the next map";
    // The dungeon's story is told first, a tap a line.
    for (int line = 0; line < 20 && worldChild(WorldChild::storyDialogue); ++line) {
        tap(Point{240, 50});
        wait(0.4);
    }
    ASSERT_EQ(worldChild(WorldChild::storyDialogue), nullptr);
    screenshot("hud-journey-dungeon");
    // The dungeon tells its story first, a tap a line.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!worldChild(WorldChild::storyDialogue)) return true;
            tap(windowSize().center());
            return false;
        },
        10));

    tap(hud()->featureIcon(feature::hang));
    wait(0.3);
    auto* hang = findNode<GameHang>();
    ASSERT_NE(hang, nullptr);
    hang->onCellCallBack(0);
    screenshot("hud-journey-auto-combat-options");
    tap(hang->startButton());
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameHang>() == nullptr; }, 5));
    const auto strikes = [this] {
        return withSession([](sandbox::Session& session) { return session.state<sandbox::Population>().blows; });
    };
    EXPECT_TRUE(waitInRealTime([&] { return strikes() > 0; }, 20)) << "auto-combat fights by itself";
    screenshot("hud-journey-auto-combat");
}

}  // namespace
}  // namespace nimbo
