#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "bench/support/GlWindow.h"
#include "engine/Engine.h"
#include "support/town/StandInTown.h"

namespace nimbo {

class GameControlPanel;
class GameSpriteManage;
class Renderer;

/// The game's engine on the placeholder pack, off screen in a 960 x 640 GL window, with the town's map, the sprite
/// manager, the own role and the control panel: the world as the player sees it after entering, without a server.
class Town {
public:
    /// Without shared pages every picture is a texture of its own.
    explicit Town(bool sharedPages = true);
    ~Town();

    /// Whether the placeholder pack has been built beside the bench. Without it the town draws nothing, and its
    /// figures would pass for reached.
    static bool packBuilt();
    static constexpr const char* noPack = "the placeholder pack is not built; scripts/build release builds it";

    GameSpriteManage& manage() const { return *manage_; }
    GameControlPanel& hud() const { return *hud_; }
    QuietWorld& world() const { return *world_; }

    /// What one frame cost, in seconds: the engine's logic, recording the scene, and the GPU's drawing of it.
    struct FrameTimes {
        double logic = 0, build = 0, draw = 0;
        int drawCalls = 0;
    };
    /// What the textures take of the GPU's memory, pages included, in megabytes.
    static double textureMegabytes();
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
    QuietWorld* world_ = nullptr;
    GameSpriteManage* manage_ = nullptr;
    GameControlPanel* hud_ = nullptr;
};

}  // namespace nimbo
