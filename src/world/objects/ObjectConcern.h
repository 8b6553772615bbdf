#pragma once

#include "world/GameWorld.h"
#include "world/WorldHud.h"
#include "world/WorldLayers.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// A concern of the world that keeps its objects: it reaches the actors and the HUD, each null while missing.
class ObjectConcern : public WorldConcern {
public:
    using WorldConcern::WorldConcern;

protected:
    GameSpriteManage* sprites() const {
        return world().childAs<GameSpriteManage>(static_cast<int>(WorldChild::sprites));
    }
    GameRole* role() const {
        const GameSpriteManage* manage = sprites();
        return manage ? manage->role() : nullptr;
    }
    WorldHud* hud() const { return world().childAs<WorldHud>(static_cast<int>(WorldChild::hud)); }

    /// The HUD's warning follows every change of the own life: it shows while a living role has less than 15 % left,
    /// and goes as soon as it has more, or none.
    void warnOfLowLife(bool dead, int32_t hp, int32_t maxHp) const {
        constexpr float lowLifePercent = 15;
        const float percent = percentOfMaximum(hp, maxHp);
        if (WorldHud* hud = this->hud()) hud->playLowHpPromptAction(!dead && percent > 0 && percent < lowLifePercent);
    }
};

}  // namespace nimbo
