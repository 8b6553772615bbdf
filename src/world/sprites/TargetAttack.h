#pragma once

#include <cstdint>
#include <map>

#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// One attack request that waits for its moment.
struct SendInfo {
    int32_t sendSelectId = -1;
    int32_t sendSelect = -1;
    bool sendIsSkill = false;
    int32_t sendSkillId = -1;
    int8_t sendDir = -1;
    int16_t sendPosX = -1;
    int16_t sendPosY = -1;
};

/// Acts on the selection: walks the own role into reach, attacks at the hit frame, and in auto-combat picks the next
/// skill and asks the server for the next monster.
class TargetAttack {
public:
    explicit TargetAttack(GameSpriteManage& manage);

    void selectSprite();
    /// In tiles: of the chosen skill, else of the own job.
    int attackRange() const;
    /// Of another player's job.
    static int jobRange(int job);
    /// Turns the own role towards a target at map x; one straight above or below leaves it as it is.
    static void faceTarget(GameAction& role, int targetX);

    /// The own role's attack has shown a step.
    void actionPlayAttCallBack(GameAction& actor);
    /// The own role's attack is over.
    void attackEndLogic(GameAction& actor);
    void calcAutoAttlogic();
    static void sendAutoAttlogic(const SendInfo& info);
    /// Starts the effect of a skill from the attacker to a target of that kind.
    void actionSkillEffect(GameAction& attacker, Direction dir, int targetKind, int32_t targetId, int32_t skillId);

private:
    struct FoundMonster;

    void onGetHangMonsterFindCallBack(const FoundMonster& found);
    /// The search is over, whatever it found.
    void endHangFind();
    void attackPlayer(GameRole& role, int32_t id);
    void attackMonster(GameRole& role, int32_t id);
    void gather(GameRole& role, int32_t id);
    void talk(GameRole& role, int32_t id);
    void walkTo(int x, int y);
    /// The y of the floor that a point in the air lies over, where a walk to it ends; the point's own y on a floor.
    int floorBeneath(int x, int y) const;
    void armSkill(GameRole& role);

    GameSpriteManage& manage_;
    std::map<int32_t, int64_t> lastUse_;  ///< Of each skill, in milliseconds of the clock.
};

}  // namespace nimbo
