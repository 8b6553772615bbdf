#pragma once

#include "hud/GameControlPanel.h"
#include "hud/HudRecords.h"
#include "support/game/GameTest.h"
#include "support/town/StandInTown.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

class GameRole;

/// Pushes the joystick of the control panel to the left and lets go: whether `manage`'s own role steered left.
bool joystickWalksLeft(EngineTest& test, const GameSpriteManage& manage);

/// A world with a map, the sprite manager and the own role, and the control panel over them.
class HudTest : public GameTest {
public:
    static constexpr int town = StandInTown::town, field = 40002, dungeon = 40003;

    /// A world of that map and type, with the own player at level 30 and the default features open.
    GameControlPanel& showHud(HudContext context = {}, int mapPicture = town);
    GameControlPanel& hud() const { return *hud_; }
    QuietWorld& world() const { return *world_; }
    GameSpriteManage& manage() const { return *manage_; }
    GameRole& role() const { return *role_; }

    /// Pushes the joystick to the left and lets go: whether the own role steered left meanwhile.
    bool joystickWalksLeft() { return nimbo::joystickWalksLeft(*this, manage()); }

private:
    QuietWorld* world_ = nullptr;
    GameSpriteManage* manage_ = nullptr;
    GameRole* role_ = nullptr;
    GameControlPanel* hud_ = nullptr;
};

}  // namespace nimbo
