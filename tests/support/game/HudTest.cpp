#include "support/game/HudTest.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"

namespace nimbo {

GameControlPanel& HudTest::showHud(HudContext context, int mapPicture) {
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
                                    .vipLevel = 3,
                                    .combatValue = 12345,
                                    .skillIdVtr = {1101, 1201, 1301}};
    data.loadSkillTables(0);
    world_ = showScreen(make<HudTestWorld>());
    world_->type = context.mapType;
    data.worldScreen = world_;
    auto* map = addToWorld(make<GameMap>(), WorldChild::map);
    map->analyticMapDataOther(fmt::format("mapData/{}@2x.dat", mapPicture));
    map->analyticMap({0, 0, 480, 320});
    manage_ = addToWorld(make<GameSpriteManage>(), WorldChild::sprites);
    manage_->gameInit();
    addToWorld(make<Node>(), WorldChild::effects);
    role_ = manage_->addOwnRole(make<GameRole>("role00", "云游", 0, true, 3));
    role_->hp = 860;
    role_->maxHp = 1000;
    role_->mp = 120;
    role_->maxMp = 400;
    role_->setXY(5 * 32 + 16, 11 * 32 + 16);
    manage_->centerOnOwnRole();

    featureIcons().clearControlIconMap();
    featureIcons().controlerIconMapInit();
    if (context.mapName.empty()) context.mapName = "新手村";
    context.mapPicture = mapPicture;
    hud_ = addToWorld(make<GameControlPanel>(std::move(context)), WorldChild::hud);
    hud_->gameInit();
    wait(1.1f);
    return *hud_;
}

}  // namespace nimbo
