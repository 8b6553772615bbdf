#pragma once

#include "hud/GameControlPanel.h"
#include "hud/HudRecords.h"
#include "support/game/GameTest.h"
#include "world/sprites/GameSpriteManage.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class GameRole;

/// A world layer that answers the sprite manager as a quiet map would: no exits, no transfer, no events.
class HudTestWorld : public Layer, public SpriteWorld {
public:
    int mapType() const override { return type; }
    int32_t mapId() const override { return 1; }
    std::vector<int> exitBlocks() const override { return {}; }
    bool isLoading() const override { return false; }
    bool isCutMap() const override { return false; }
    void cutMap(int, int) override {}
    bool transfer() const override { return false; }
    void setTransfer(bool) override {}
    bool crossMap() const override { return false; }
    void stopFindPoint() override {}
    bool isAttackOtherPlayer(int16_t) const override { return true; }
    void updateOnePlayerNameColor(GameRole&) override {}
    void playSound(int) override {}
    void playVibrationScreen() override {}
    bool taskDialogueOpen() const override { return false; }

    int type = 0;
};

/// A world with a map, the sprite manager and the own role, and the control panel over them.
class HudTest : public GameTest {
public:
    static constexpr int town = 40001, field = 40002, dungeon = 40003;

    /// A world of that map and type, with the own player at level 30 and the default features open.
    GameControlPanel& showHud(HudContext context = {}, int mapPicture = town);
    GameControlPanel& hud() const { return *hud_; }
    HudTestWorld& world() const { return *world_; }
    GameSpriteManage& manage() const { return *manage_; }
    GameRole& role() const { return *role_; }

private:
    HudTestWorld* world_ = nullptr;
    GameSpriteManage* manage_ = nullptr;
    GameRole* role_ = nullptr;
    GameControlPanel* hud_ = nullptr;
};

}  // namespace nimbo
