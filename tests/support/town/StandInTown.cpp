/*
 * Fills a world layer straight from literals, on top of the global `GameData`. `build` writes the
 * own player and the world screen there first, then adds the map, the sprite manager, the effects
 * node and the control panel in that order, and hands back pointers to the ones a test goes on to
 * drive. `addCrowd` comes afterwards with a sprite manager: it files each record in `GameData` and
 * gives the manager what the store returns, so the store and the actors are filled in step.
 */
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
    // Set before the first `addToWorld`, which is told only the child and its place, not the
    // world.
    data.worldScreen = &world;

    StandInTown town;
    auto* map = addToWorld(make<GameMap>(), WorldChild::map);
    map->analyticMapDataOther(fmt::format("mapData/{}@2x.dat", plan.mapPicture));
    map->analyticMap({0, 0, 480, 320});
    town.manage = addToWorld(make<GameSpriteManage>(), WorldChild::sprites);
    town.manage->gameInit();
    addToWorld(make<Node>(), WorldChild::effects);
    town.role = town.manage->addOwnRole(make<GameRole>("role00", "云游", 0, true, 3));
    // The role is given the same HP and MP as the `ownPlayer` record above, so a change to one
    // belongs in the other too.
    town.role->hp = 860;
    town.role->maxHp = 1000;
    town.role->mp = 120;
    town.role->maxMp = 400;
    // The middle of a block: column 5 gives x = 5 * 32 + 16 = 176, and row 11 gives y = 368, the
    // same height as `groundY`, where the crowd stands.
    town.role->setXY(plan.roleColumn * 32 + 16, 11 * 32 + 16);
    town.manage->centerOnOwnRole();

    featureIcons().clearControlIconMap();
    featureIcons().controlerIconMapInit();
    // The plan is finished before the move below empties it. A name in the plan is kept, but
    // `hud.mapPicture` is overwritten in any case, so that the panel and the map loaded above show
    // the same picture.
    if (plan.hud.mapName.empty()) plan.hud.mapName = "新手村";
    plan.hud.mapPicture = plan.mapPicture;
    town.hud = addToWorld(make<GameControlPanel>(std::move(plan.hud)), WorldChild::hud);
    town.hud->gameInit();
    return town;
}

MemberOfMonster StandInTown::slime(int16_t id, int32_t hp) {
    return {.typeId = 1,
            .model = 1,
            .name = "史莱姆",
            .level = 3,
            .hp = hp,
            .maxHp = hp,
            .height = 44,
            .attackRange = 40,
            .monsterId = id};
}

std::vector<int16_t> StandInTown::addCrowd(GameSpriteManage& manage, const Crowd& crowd) {
    GameData& data = GameData::getInstance();
    for (int i = 0; i < crowd.players; ++i) {
        // The remainders spread the looks without chance: player 5 gets job 2, sex 1 and VIP level
        // 1, and the mix repeats after 12 players.
        MemberOfPlayer record{.playerId = 100 + i,
                              .nickname = fmt::format("路人{}", i),
                              .job = static_cast<int8_t>(i % 3),
                              .sex = static_cast<int8_t>(i % 2),
                              .weapon = 1,
                              .body = 1,
                              .wings = 1,
                              .hair = 1,
                              .face = 1,
                              .label = 1,
                              .level = 40,
                              .hp = 800,
                              .maxHp = 800,
                              .vipLevel = static_cast<int8_t>(i % 4)};
        // Called only for players that exist, so a crowd with none may leave `playerX` unset; the
        // same goes for `monsterX` below.
        record.x = static_cast<int16_t>(crowd.playerX(i));
        record.y = groundY;
        manage.addOtherPlayer(data.otherPlayers.AddToMap(static_cast<int16_t>(record.playerId), record));
    }
    std::vector<int16_t> monsterIds;
    for (int i = 0; i < crowd.monsters; ++i) {
        const auto id = static_cast<int16_t>(1000 + i);
        MemberOfMonster record = slime(id, 5000);
        record.x = static_cast<int16_t>(crowd.monsterX(i));
        record.y = groundY;
        manage.addMonster(data.monsters.AddToMap(id, record));
        monsterIds.push_back(id);
    }
    return monsterIds;
}

}  // namespace nimbo
