#pragma once

#include "world/actors/GameAction.h"

namespace nimbo {

class GameMonster : public GameAction {
public:
    /// `height` is that of its speech bubble above its feet.
    GameMonster(std::string_view model, std::string_view name, int height);

    /// Says something for two seconds.
    void drawShout(std::string_view text);
    /// Damage is negative.
    void delHp(int kind, int32_t value);

    int monsterID = 0;
    int monsterLevel = 0;
    int monsterCamp = 0;
    int monsterEffect = 0;
    int monsterType = 0;
    int monsterHeight = 0;
};

}  // namespace nimbo
