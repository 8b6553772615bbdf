#pragma once

#include <atomic>
#include <chrono>
#include <random>

#include "engine/Engine.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/Notifications.h"
#include "engine/services/UserDefaults.h"

namespace nimbo {

/// What the engine owns. Only the engine and its test harness include this; the game has the free accessors.
struct Engine::Services {
    explicit Services(EngineSetup engineSetup);

    EngineSetup setup;
    std::mt19937 random;
    Files files;
    UserDefaults userDefaults;
    Notifications notifications;
    Audio audio;
    HttpClient http;
    Renderer renderer;
    TextureCache textureCache;
    FrameCache frameCache;
    Scheduler scheduler;
    TouchDispatcher touchDispatcher;
    Keyboard keyboard;
    DeviceInput deviceInput;
    Stage stage;
    std::unique_ptr<Application> application;

    std::chrono::microseconds lastFrame{};
    bool paused = false;
    std::atomic<bool> endRequested = false;
};

/// What `gameClock` gives from now on; null for the machine's.
void chooseClock(const Clock* clock);

}  // namespace nimbo
