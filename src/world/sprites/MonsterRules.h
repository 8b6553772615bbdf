#pragma once

#include <cstdint>

namespace nimbo {

class GameMonster;

/// What the panel of an event map adds to the monsters' logic while the world has it mounted: each frame, for every
/// monster of the store that has an actor, before the world's own rules. It may take the monster off the map.
class MonsterRules {
public:
    virtual void monsterFrame(int16_t monsterId, GameMonster& actor, float dt) = 0;

protected:
    ~MonsterRules() = default;
};

}  // namespace nimbo
