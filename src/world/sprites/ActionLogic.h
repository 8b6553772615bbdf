#pragma once

#include <cstdint>

namespace nimbo {

class GameAction;
class GameSpriteManage;

/// What moves without the server: the own pet and the convoy follow the own role, the pet fights its target, monsters
/// chase their player or go home, and auto-attack picks the next monster. It keeps no state.
class ActionLogic {
public:
    ActionLogic() = delete;

    static void Follow_Pet_Logic(GameSpriteManage& manage);
    static void Follow_Convoy_Logic(GameSpriteManage& manage);
    static void Attack_Pet_Logic(GameSpriteManage& manage, GameAction& target);
    static void Attack_Monster_Logic(GameSpriteManage& manage, GameAction& monster);
    static void ReturnBack_Monster_Logic(GameSpriteManage& manage, GameAction& monster);
    /// The player that the monster is after, or null.
    static GameAction* getPlayer(GameSpriteManage& manage, int monsterTag);
    /// The monster to attack next; without one -1 on instance maps, else the one already selected.
    static int32_t sortMonsterID(GameSpriteManage& manage);
    static void updataAutoAttack(GameSpriteManage& manage);
    /// Rings the own role with the target effect.
    static void updataAttEffice(GameSpriteManage& manage, int n);
};

}  // namespace nimbo
