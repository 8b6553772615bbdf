#include "support/town/StandInTown.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

StandInTown StandInTown::build(QuietWorld& world, Plan plan) {
    GameData& data = GameData::getInstance();
    data.playerID = 7;
    data.ownPlayer = MemberOfPlayer{.playerId = 7,
                                    .nickname = "云游",
                                    .level = 30,
                                    .hp = 860,
                                    .maxHp = 1000,
                                    .mp = 120,
                                    .maxMp = 400,
                                    .exp = 300,
                                    .maxExp = 1000,
                                    .money = 52000,
                                    .gold = 300,
                                    .vipLevel = 3,
                                    .combatValue = 12345,
                                    .skillIdVtr = {1101, 1201, 1301}};
    data.loadSkillTables(0);
    world.type = plan.hud.mapType;
    data.worldScreen = &world;

    StandInTown town;
    auto* map = addToWorld(make<GameMap>(), WorldChild::map);
    map->analyticMapDataOther(fmt::format("mapData/{}@2x.dat", plan.mapPicture));
    map->analyticMap({0, 0, 480, 320});
    town.manage = addToWorld(make<GameSpriteManage>(), WorldChild::sprites);
    town.manage->gameInit();
    addToWorld(make<Node>(), WorldChild::effects);
    town.role = town.manage->addOwnRole(make<GameRole>("role00", "云游", 0, true, 3));
    town.role->hp = 860;
    town.role->maxHp = 1000;
    town.role->mp = 120;
    town.role->maxMp = 400;
    town.role->setXY(plan.roleColumn * 32 + 16, 11 * 32 + 16);
    town.manage->centerOnOwnRole();

    featureIcons().clearControlIconMap();
    featureIcons().controlerIconMapInit();
    if (plan.hud.mapName.empty()) plan.hud.mapName = "新手村";
    plan.hud.mapPicture = plan.mapPicture;
    town.hud = addToWorld(make<GameControlPanel>(std::move(plan.hud)), WorldChild::hud);
    town.hud->gameInit();
    return town;
}

}  // namespace nimbo
