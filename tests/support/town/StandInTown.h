#pragma once

#include <functional>
#include <vector>

#include "core/data/WorldRecords.h"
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

    /// The town's ground floor, where a crowd stands: its cells are 32 points wide, and row 11 is 48 of them long.
    static constexpr int tile = 32, groundY = 11 * tile + tile / 2;

    /// Who stands in the town beside the own role: dressed players of every career and VIP level, and slimes of
    /// 5000 HP. Player `i` (id 100 + i) stands at `playerX(i)`, monster `i` (id 1000 + i) at `monsterX(i)`.
    struct Crowd {
        int players = 0, monsters = 0;
        std::function<int(int)> playerX, monsterX;
    };
    /// A slime of type 1 at level 3, with that much HP: the monster that the towns and fields of the tests hold.
    static MemberOfMonster slime(int16_t id, int32_t hp);
    /// Records the crowd in the store and adds its actors to `manage`; gives the monsters' ids.
    static std::vector<int16_t> addCrowd(GameSpriteManage& manage, const Crowd& crowd);
};

}  // namespace nimbo
