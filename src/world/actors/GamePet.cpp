/*
 * Sets up a pet and, when its attack animation ends, sends a projectile from it to its target.
 */
#include "world/actors/GamePet.h"

#include "world/actors/GameEffectManange.h"

namespace nimbo {

GamePet::GamePet(std::string_view model, std::string_view name) : GameAction(model) {
    actionName = name;
    actionType = ActorKind::pet;
    disposable = true;
    effectID = 1032;
    playTime = 240;
}

void GamePet::setActionEndStatus(ActionType state) {
    if (state != ActionType::attack) return;
    GameEffectManange::create(
        this, targetAction,
        {.type = SkillEffectType::projectile, .facing = dir(), .first = {.effect = attEffectID, .inFront = true}});
    // Forgotten after the shot, so the next attack needs its target set again.
    targetAction = nullptr;
}

}  // namespace nimbo
