#pragma once

#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// The server's word on every blow nearby: the attacker strikes, the own role strikes back when it stands idle, and
/// the damage floats up. Also the death prompt of the own role.
class CombatReplies {
public:
    explicit CombatReplies(GameSpriteManage& manage);

    /// A number over a monster, in the manager's number layer; the monster flinches when it shows.
    void playDelHp(GameAction& actor, int kind, int32_t value);

private:
    struct Blow;
    struct ExtraHit;
    struct Revive;

    void onGetActionReplayCallBack(const Blow& blow);
    void onGetExtraHitCallBack(const ExtraHit& hit);
    void onGetReviveCallBack(const Revive& revive);
    void attackerStrikes(int attackerKind, int32_t attackerId, int targetKind, int32_t targetId, bool skill,
                         int attackIndex, int32_t skillId);
    void strikeBackAt(GameAction& attacker, SelectKind kind);
    void snapOutOfReach(GameAction& attacker, int reach);
    void damage(int attackerKind, int32_t attackerId, int targetKind, int32_t targetId, int type, int32_t value,
                bool monsters);
    void hitMonster(GameAction& monster, int type, int32_t value);
    void attributeCallBack(Node& box, GameAction& actor);

    GameSpriteManage& manage_;
};

}  // namespace nimbo
