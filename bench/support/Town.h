#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "bench/support/GlWindow.h"
#include "engine/Engine.h"
#include "engine/scene/Layer.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class GameControlPanel;
class GameSpriteManage;
class Renderer;

/// A world layer that answers the sprite manager as a quiet town would: no exits, no transfer, no events.
class QuietTown : public Layer, public SpriteWorld {
public:
    int mapType() const override { return 0; }
    int32_t mapId() const override { return 1; }
    std::vector<int> exitBlocks() const override { return {}; }
    bool isLoading() const override { return false; }
    bool isCutMap() const override { return false; }
    void cutMap(int, int) override {}
    bool transfer() const override { return false; }
    void setTransfer(bool) override {}
    bool crossMap() const override { return false; }
    void stopFindPoint() override {}
    bool isAttackOtherPlayer(int16_t) const override { return false; }
    void updateOnePlayerNameColor(GameRole&) override {}
    void playSound(int) override {}
    void playVibrationScreen() override {}
    bool taskDialogueOpen() const override { return false; }
};

/// The game's engine on the placeholder pack, off screen in a 960 x 640 GL window, with the town's map, the sprite
/// manager, the own role and the control panel: the world as the player sees it after entering, without a server.
class Town {
public:
    Town();
    ~Town();

    GameSpriteManage& manage() const { return *manage_; }
    GameControlPanel& hud() const { return *hud_; }
    QuietTown& world() const { return *world_; }

    /// What one frame cost, in seconds: the engine's logic, recording the scene, and the GPU's drawing of it.
    struct FrameTimes {
        double logic = 0, build = 0, draw = 0;
        int drawCalls = 0;
    };
    /// `beforeLogic` runs inside the logic's time, as the replies of a frame would.
    FrameTimes frame(const std::function<void()>& beforeLogic = {});

    /// Plays frames until that much time has passed on the machine's clock, which the game's time follows: actors show
    /// their first frame a second after they enter.
    void settle(float seconds);

    /// Queues a reply as the link would on receiving it; the next frame's logic hands it out.
    static void receive(int id, std::string_view payload);

private:
    struct Link;

    GlWindow window_;
    std::unique_ptr<Link> link_;  ///< Outlives the engine, whose link may send to it until the end.
    std::unique_ptr<Engine> engine_;
    QuietTown* world_ = nullptr;
    GameSpriteManage* manage_ = nullptr;
    GameControlPanel* hud_ = nullptr;
};

}  // namespace nimbo
