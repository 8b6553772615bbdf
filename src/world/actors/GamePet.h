#pragma once

#include "world/actors/GameAction.h"

namespace nimbo {

/// A pet on the map. At the end of an attack it shoots at `targetAction`; all its other animations loop until they
/// are switched.
class GamePet : public GameAction {
public:
    GamePet(std::string_view model, std::string_view name);

    void setNickName(std::string_view name) { actionName = name; }

    int attEffectID = 1055;
    int attType = 0;
    int modelID = 0;
    int flag = 0;
    int happyValue = 0;
    int quality = 0;
    int aptitude = 0, attackAptitude = 0, hitAptitude = 0, criticalAptitude = 0;
    int32_t dHp = 0, dAttack = 0, dDefend = 0, dMagicDefend = 0;
    int32_t dHit = 0, dCritical = 0, dMiss = 0, dExemptCritical = 0;
    int32_t aAttack = 0, aMagicAttack = 0, aCritical = 0, aHit = 0;

protected:
    void setActionEndStatus(ActionType state) override;
};

}  // namespace nimbo
