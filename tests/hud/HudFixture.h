#pragma once

#include "hud/GameControlPanel.h"
#include "hud/HudRecords.h"
#include "support/game/GameTest.h"
#include "world/SpriteTest.h"

namespace nimbo {

/// A world with a map, the sprite manager and the own role, and the control panel over them.
class HudTest : public GameTest {
public:
    static constexpr int town = 40001, field = 40002, dungeon = 40003;

    /// A world of that map and type, with the own player at level 30 and the default features open.
    GameControlPanel& showHud(HudContext context = {}, int mapPicture = town);
    GameControlPanel& hud() const { return *hud_; }
    SpriteTestWorld& world() const { return *world_; }
    GameSpriteManage& manage() const { return *manage_; }
    GameRole& role() const { return *role_; }

private:
    SpriteTestWorld* world_ = nullptr;
    GameSpriteManage* manage_ = nullptr;
    GameRole* role_ = nullptr;
    GameControlPanel* hud_ = nullptr;
};

}  // namespace nimbo
