#include "core/data/GameData.h"
#include "hud/GameControlPanel.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "hud/worldmap/GameWorldMap.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "world/WorldLayers.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// A player who comes back to the game finds his role where he left it, on its feet.
using ReturnJourney = JourneyTest;

constexpr int16_t smith = 2;

/// How far the own role's feet are above the NPCs', in points; the town's people all stand on its floor.
float aboveTheNpcs() {
    const GameRole* role = GameData::getInstance().getPlayer();
    const auto npcs = findAll<GameNpc>();
    if (!role || npcs.empty()) return 1e6f;
    return role->worldBounds().bottom() - npcs.front()->worldBounds().bottom();
}

TEST_F(ReturnJourney, ARoleFlownToTheSmithStandsOnTheFloorAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const float onTheFloor = aboveTheNpcs();

    // Flown to the smith from the world map's list of the town's people.
    auto* hud = dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud));
    ASSERT_NE(hud, nullptr);
    tap(hud->smallMap());
    auto* map =
        waitForWindowWith<GameWorldMap>(WindowId::worldMap, [](GameWorldMap& map) { return map.npcRow(smith); });
    ASSERT_NE(map, nullptr);
    wait(0.5f);
    // The pin, where it is drawn.
    Node* pin = map->npcRow(smith)->child(1);
    ASSERT_FALSE(pin->children().empty());
    tap(pin->children().front());
    ASSERT_TRUE(waitForWindowGone(WindowId::worldMap));
    ASSERT_TRUE(standsOn(sandbox::townMap));
    wait(3);
    EXPECT_NEAR(aboveTheNpcs(), onTheFloor, 4) << "landed beside the smith";

    restart();
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    EXPECT_NEAR(aboveTheNpcs(), onTheFloor, 4) << "on the floor, not in it";
    screenshot("return-town");
}

}  // namespace
}  // namespace nimbo
