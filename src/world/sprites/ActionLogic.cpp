/*
 * Moves the own pet, the convoy and the monsters, and picks the target for auto-attack. Each call
 * makes one step from the present positions, so motion comes from repeated calls; progress lives
 * in the actors (action, coordinates, `isAuto`) and in `GameData`. A pet or convoy left too far
 * behind catches up in two calls: one makes it vanish, and a later one that finds it vanishing
 * sets it down on the role. Monsters find their player through `getPlayer` and chase it, or walk
 * home when there is none.
 */
#include "world/sprites/ActionLogic.h"

#include <cstdlib>
#include <limits>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "widgets/GameEffectCache.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int instanceMapType = 6;
constexpr int petStep = 3;
constexpr float monsterStep = 4.8f;
constexpr int homeReach = 10;
constexpr int rowWeight = 999;
// Not 999, which would hide the own role from every look-up by tag.
constexpr int targetRingEffect = 1038, targetRingTag = 1038;

int sign(const GameAction& actor) {
    return actor.dir() == Direction::left ? -1 : 1;
}

// False without a map as well; the pet then vanishes and monsters take no step towards their
// player.
bool floorAt(const GameSpriteManage& manage, int row, int col) {
    const GameMap* map = manage.map();
    return map && map->getMapAisle(row, col);
}

void placeAt(GameAction& actor, const GameAction& leader) {
    actor.x = leader.x;
    actor.y = leader.y;
}

}  // namespace

void ActionLogic::Follow_Pet_Logic(GameSpriteManage& manage) {
    GamePet* pet = manage.pet();
    GameRole* role = manage.role();
    if (!pet || !role) return;
    const int tile = manage.tile();
    const int s = sign(*role);
    if (role->isClmb() || role->isFlying()) return manage.updataActionPos(*pet);

    // Handed over only between blows. While the pet attacks, the code below runs on and can call
    // it off.
    if (GameAction* target = pet->targetAction.get(); target && !pet->isAttAck()) {
        return Attack_Pet_Logic(manage, *target);
    }
    const int dx = role->x - pet->x;
    const int dy = role->y - pet->y;
    // Height counts as much as width: with tiles of 20 points the limit is 160, so 100 across and
    // 70 down is too far.
    if (!pet->isVanishing() && std::abs(dx) + std::abs(dy) > 8 * tile) {
        if (pet->isAttAck()) GameApp::send_PetReset();
        pet->switchAction(ActionType::vanish);
        return;
    }
    if (pet->isVanishing()) {
        pet->switchAction(ActionType::stand);
        placeAt(*pet, *role);
    } else {
        // The sign makes the distance positive only when the role faces away from the pet. With
        // tiles of 20, the role at 100 facing right and the pet at 50, 50 > 40 holds; the pet
        // would go to 53, and the column tested is (53 + 10) / 20 = 3, half a tile ahead.
        if (s * dx > 2 * tile && !pet->isAttAck() && role->isWalk()) {
            const int newX = pet->x + petStep * s;
            const int ahead = (newX + s * tile / 2) / tile;
            if (!floorAt(manage, (pet->y - tile) / tile, ahead)) {
                pet->x = newX;
                pet->switchAction(ActionType::walk);
            } else {
                pet->switchAction(ActionType::stand);
                manage.updataActionPos(*pet);
            }
        }
        if ((role->isStand() || std::abs(dx) <= 2 * tile) && pet->isWalk()) pet->switchAction(ActionType::stand);
        if (dx != 0 && !pet->isAttAck()) pet->setDirection(role->dir());
        if ((std::abs(dx) > 2 * tile || role->isVanishing()) && pet->isAttAck()) {
            pet->setDirection(role->dir());
            pet->switchAction(ActionType::stand);
            GameApp::send_PetReset();
        }
        // Probes one point ahead in the role's direction. A pet without ground there vanishes, and
        // a later call puts it back on the role.
        if (!floorAt(manage, pet->y / tile, (pet->x + s) / tile)) pet->switchAction(ActionType::vanish);
    }
    manage.updataActionPos(*pet);
}

void ActionLogic::Attack_Pet_Logic(GameSpriteManage& manage, GameAction& target) {
    GamePet* pet = manage.pet();
    GameRole* role = manage.role();
    if (!pet || !role) return;
    const int d = pet->x - target.x;
    if (std::abs(d) > 6 * manage.tile()) {
        pet->switchAction(ActionType::vanish);
        placeAt(*pet, *role);
        manage.updataActionPos(*pet);
    }
    pet->setDirection(d > 0 ? Direction::left : Direction::right);
    pet->switchAction(ActionType::attack);
}

void ActionLogic::Follow_Convoy_Logic(GameSpriteManage& manage) {
    auto* convoy = manage.childAs<GameAction>(GameSpriteManage::convoyTag);
    GameRole* role = manage.role();
    if (!convoy || !role) return;
    const int tile = manage.tile();
    if (!role->isClmb() && !role->isFlying()) {
        // A convoy more than half a tile higher or lower than the role is not walked there but
        // vanishes, to reappear on the role.
        if (!convoy->isVanishing() && convoy->y != role->y && std::abs(role->y - convoy->y) > tile / 2) {
            convoy->switchAction(ActionType::vanish);
            return;
        }
        if (convoy->isVanishing()) {
            convoy->switchAction(ActionType::stand);
            placeAt(*convoy, *role);
        }
        // The pet gets two more tiles of room. With tiles of 20, no pet, the role at 200 facing
        // right and the convoy at 150, the gap of 50 exceeds 40 and the convoy moves to 160,
        // exactly the lead behind.
        const int lead = (manage.pet() ? 4 : 2) * tile;
        if (std::abs(role->x - convoy->x) > lead) {
            convoy->x = role->dir() == Direction::left ? role->x + lead : role->x - lead;
            convoy->y = role->y;
            convoy->setDirection(role->dir());
        }
    }
    manage.updataActionPos(*convoy);
}

void ActionLogic::Attack_Monster_Logic(GameSpriteManage& manage, GameAction& monster) {
    if (monster.isVanishing() || monster.status == ActionType::hit) return;
    GameAction* player = getPlayer(manage, monster.tag());
    if (!player) {
        if (!monster.isVanishing()) ReturnBack_Monster_Logic(manage, monster);
        return;
    }
    const MemberOfMonster* record = GameData::getInstance().monsters.GetFromMap(static_cast<int16_t>(monster.tag()));
    // With a range of 0, as without a record, the monster turns towards its player but takes no
    // step.
    const int range = record ? record->attackRange : 0;
    monster.setDirection(monster.x <= player->x ? Direction::right : Direction::left);
    const int dx = std::abs(player->x - monster.x);
    if (dx < range) {
        if (!monster.isAuto) {
            if (!monster.isAttAck()) monster.switchAction(ActionType::stand);
            return;
        }
    } else if (range != 0) {
        monster.switchAction(ActionType::walk);
    }

    // `isAuto` marks a chase. With a range of 100, a player 120 away sets it and the monster may
    // step; at 100 or less it is cleared without a step, and the next call under 100 lets the
    // monster stand.
    if (monster.isAuto) {
        if (dx <= range) {
            monster.isAuto = false;
            return;
        }
    } else {
        monster.isAuto = true;
    }

    if (range == 0) return;
    const int tile = manage.tile();
    const int row = monster.y / tile;
    const int ahead = monster.x / tile + (monster.dir() == Direction::left ? -1 : 1);
    // The tile ahead needs floor in the monster's own row and none in the row before it, so a
    // ledge or a wall stops the chase.
    if (floorAt(manage, row, ahead) && !floorAt(manage, row - 1, ahead)) {
        const float step = monster.dir() == Direction::left ? -monsterStep : monsterStep;
        monster.x = static_cast<int>(monster.x + step);
    } else if (!monster.isAttAck()) {
        monster.switchAction(ActionType::stand);
    }
}

void ActionLogic::ReturnBack_Monster_Logic(GameSpriteManage& /*manage*/, GameAction& monster) {
    const MemberOfMonster* record = GameData::getInstance().monsters.GetFromMap(static_cast<int16_t>(monster.tag()));
    if (!record) return;
    const int home = record->x;
    // A step covers up to 5 points, so this reach lets the monster snap home instead of swinging
    // to and fro around the spot.
    if (std::abs(monster.x - home) <= homeReach) {
        monster.setDirection(Direction::left);
        monster.x = home;
        monster.switchAction(ActionType::stand);
        return;
    }
    monster.setDirection(monster.x <= home ? Direction::right : Direction::left);
    monster.switchAction(ActionType::walk);
    // Truncation makes the steps 5 points to the left and 4 to the right.
    monster.x = static_cast<int>(monster.x + (monster.x <= home ? monsterStep : -monsterStep));
}

GameAction* ActionLogic::getPlayer(GameSpriteManage& manage, int monsterTag) {
    const GameData& data = GameData::getInstance();
    const auto found = data.monsterTargets.find(static_cast<int16_t>(monsterTag));
    // An entry of -1 means that the monster is after nobody, the same as no entry.
    if (found == data.monsterTargets.end() || found->second == -1) return nullptr;
    if (found->second == static_cast<int16_t>(data.playerID)) return manage.role();
    return manage.inLayer<GameAction>(GameSpriteManage::otherPlayerLayer, found->second);
}

int32_t ActionLogic::sortMonsterID(GameSpriteManage& manage) {
    GameData& data = GameData::getInstance();
    const GameRole* role = manage.role();
    SpriteWorld* world = manage.world();
    if (!role || !world) return -1;
    const int tile = manage.tile();
    const MemberOfMonster* selected = data.select == SelectKind::monster && data.selectID != GameData::noTarget
                                          ? data.monsters.GetFromMap(static_cast<int16_t>(data.selectID))
                                          : nullptr;

    int32_t best = -1;
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (const auto& [id, record] : data.monsters) {
        // While a monster is selected, only others of its type and itself are considered, however
        // near the rest are.
        if (selected && record.typeId != selected->typeId) continue;
        auto* node = manage.inLayer<GameAction>(GameSpriteManage::monsterLayer, id);
        if (record.dead || !node || node->isVanishing() || record.untargetable == 1) continue;
        int64_t distance = std::abs(role->x - node->x);
        // Another level outweighs distance. With tiles of 20, a monster 300 away on the role's row
        // scores 300, while one 10 across and 60 higher scores 10 + 999 * 60 = 59950. The product
        // is taken in 64 bits so that it cannot overflow.
        if (std::abs(role->y / tile - node->y / tile) > 1) distance += int64_t{rowWeight} * std::abs(role->y - node->y);
        if (distance < nearest) {
            nearest = distance;
            best = id;
        }
    }
    if (best != -1) return best;
    return world->mapType() >= instanceMapType ? -1 : data.selectID;
}

void ActionLogic::updataAutoAttack(GameSpriteManage& manage) {
    GameData& data = GameData::getInstance();
    if (data.monsters.empty()) return;
    const int32_t choice = sortMonsterID(manage);
    if (choice != data.selectID) {
        // The fields are written after this call, so the new choice stands whatever the call does
        // to them. The choice may be -1.
        manage.touchActionSelect(-1);
        data.select = SelectKind::monster;
        data.selectID = choice;
    }
    data.selectStatus = true;
}

void ActionLogic::updataAttEffice(GameSpriteManage& manage, int n) {
    // Only 0 starts the ring.
    if (n != 0) return;
    GameEffectCache::playCartoon_UnRecycle(&manage, targetRingEffect, {.tag = targetRingTag, .at = {0, 0}});
}

}  // namespace nimbo
