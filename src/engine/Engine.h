#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/TouchDispatcher.h"

namespace nimbo {

class Clock;

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}
};

struct EngineSetup {
    Size surfacePixels{960, 640};
    std::string resourceDirectory;
    std::string writableDirectory;
    std::string language = "zh";
    bool sound = true;
    const Clock* clock = nullptr;  ///< Null for the machine's; it must outlive the engine.
    std::optional<uint32_t> randomSeed;
    /// Small pictures and the frames cut from larger ones share texture pages, so that they draw together. Without,
    /// every picture is a texture of its own, which only tests and benchmarks compare with.
    bool sharedPages = true;
    /// Must not block. Without one the message is logged.
    std::function<void(std::string_view title, std::string_view message)> messageBox;
};

/// Owns everything that the free accessors (`stage()`, `files()`, ...) return; one lives at a time. It has no window:
/// the host gives it a GL context, frames, touches and keys, all on the thread that made it.
///
/// When it ends, the scene leaves, the singletons are purged and the last nodes are swept, in that order.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

    static Engine& current();
    static bool exists();

    /// Launches the application and puts its first scene on stage.
    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();

    /// One frame of logic, by the time that the clock has moved: posted calls, actions, timers, a waiting scene
    /// switch, and the sweep of ownerless nodes. It needs no GL context.
    void update();
    /// Draws the scene into the current GL context.
    void render();
    /// The context is a new one: shaders and textures are rebuilt as they are next drawn.
    void contextLost();

    /// While paused only posted calls run, and the time that passes is not counted.
    void setPaused(bool paused);
    bool paused() const;
    /// Asks the host to end the game.
    void requestEnd();
    bool endRequested() const;

    /// Locations are surface pixels from the top left.
    void touch(TouchPhase phase, std::span<const TouchDispatcher::Contact> contacts);

    const EngineSetup& setup() const;

    struct Services;
    Services& services() { return *services_; }

private:
    std::unique_ptr<Services> services_;
};

}  // namespace nimbo
