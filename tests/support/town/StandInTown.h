#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "hud/HudRecords.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class GameControlPanel;
class GameRole;
class GameSpriteManage;

/// A world layer that answers the sprite manager as a quiet map would: no exits, no transfer, no events.
class QuietWorld : public Layer, public SpriteWorld {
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
    bool isAttackOtherPlayer(int16_t) const override { return attacksPlayers; }
    void updateOnePlayerNameColor(GameRole&) override {}
    void playSound(int) override {}
    void playVibrationScreen() override {}
    bool taskDialogueOpen() const override { return false; }
    MonsterRules* monsterRules() override { return rules; }

    int type = 0;
    bool attacksPlayers = true;
    MonsterRules* rules = nullptr;  ///< As a mounted event panel's.
};

/// What a stand-in town is made of, on a world layer that is on stage.
struct StandInTown {
    static constexpr int town = 40001;

    /// The map's picture, the block that the own role stands on, and what the control panel is told.
    struct Plan {
        int mapPicture = town;
        int roleColumn = 5;
        HudContext hud;
    };

    GameSpriteManage* manage = nullptr;
    GameRole* role = nullptr;
    GameControlPanel* hud = nullptr;

    /// Makes `world` the world's screen and fills it as entering would, without a server: the own player at level 30
    /// with three skills, the map, the sprite manager with the own role, the effects layer, the default features open
    /// and the control panel.
    static StandInTown build(QuietWorld& world, Plan plan);
};

}  // namespace nimbo
