#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameExplainCase.h"
#include "widgets/popup/GamePopUp.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"

namespace nimbo {
namespace {

class WorldJourney : public JourneyTest {
protected:
    bool reaches(SceneType type, float seconds = 20) {
        return waitInRealTime([type] { return GameManage::getInstance().getcurScene() == type; }, seconds);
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

    /// From the start button to the world, creating the role on the first visit.
    void logIn() {
        ASSERT_TRUE(reaches(SceneType::menu));
        ASSERT_TRUE(waitInRealTime([] {
            auto* menu = dynamic_cast<GameMenu*>(stage().scene()->child(0));
            return menu && menu->stage() == GameMenu::Stage::serversListed;
        }));
        // A player who has been here before is shown the news first.
        if (auto* news = findNode<GameExplainCase>()) tap(findNode<SkButton>(news));
        tap(findSprite("menu08"));
        ASSERT_TRUE(waitInRealTime([] {
            const SceneType at = GameManage::getInstance().getcurScene();
            return at == SceneType::roleCreation || at == SceneType::world;
        }));
        if (GameManage::getInstance().getcurScene() == SceneType::roleCreation) {
            auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
            ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && !creation->nickName().empty(); }));
            tap(Spot(windowSize().center() + Point{97, -145}));
            ASSERT_TRUE(reaches(SceneType::world));
        }
    }

    /// Where a map point is on the screen.
    static Spot onScreen(int x, int y) {
        const auto* map = dynamic_cast<GameMap*>(worldChild(WorldChild::map));
        return Spot(map->toScreen(x, y));
    }

    /// Walks the own role up to the exit by taps, and takes it. The taps keep left of the pad's buttons.
    void takeExit(const sandbox::Exit& exit, int cols) {
        const int x = exit.block % cols * sandbox::mapCell + sandbox::mapCell / 2 - 8;
        const int y = exit.block / cols * sandbox::mapCell + sandbox::mapCell;
        const auto role = [] { return GameData::getInstance().getPlayer(); };
        ASSERT_TRUE(waitUntil([&] { return role()->isStand(); }, 5));
        for (int tries = 0; tries < 20 && std::abs(role()->x - x) > 12; ++tries) {
            const int target = role()->x + std::clamp(x - role()->x, -150, 150);
            // At the feet, under the bodies of whatever stands there.
            tap(onScreen(target, role()->y + 8));
            wait(0.2F);
            ASSERT_TRUE(waitUntil([&] { return !role()->isAuto && role()->isStand(); }, 10));
        }
        ASSERT_LE(std::abs(role()->x - x), 12) << "the role stands at " << role()->x;
        tap(onScreen(x, y));
    }

    sandbox::MapSpec spec(int32_t mapId) {
        return withServer([mapId](sandbox::Server& server) -> sandbox::MapSpec {
            return *server.state<sandbox::Atlas>().find(mapId);
        });
    }
};

TEST_F(WorldJourney, EntersTheTownWalksThroughTheFieldIntoTheDungeonAndIsKickedOut) {
    logIn();
    ASSERT_TRUE(standsOn(sandbox::townMap));
    wait(0.5);
    screenshot("world-journey-town");

    const sandbox::MapSpec town = spec(sandbox::townMap);
    takeExit(town.exits.front(), town.cols);
    ASSERT_TRUE(standsOn(sandbox::fieldMap));
    wait(0.5);
    screenshot("world-journey-field");

    const sandbox::MapSpec field = spec(sandbox::fieldMap);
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
    logIn();
    ASSERT_TRUE(standsOn(sandbox::dungeonMap));
    wait(0.5);
    screenshot("world-journey-back");
}

}  // namespace
}  // namespace nimbo
