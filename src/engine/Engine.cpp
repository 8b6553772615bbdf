/*
 * Runs the engine's life and its frames, and backs the free accessors, which reach the services
 * through currentEngine and throw when no engine runs. Other threads hand work over through the
 * mailbox, which update empties at the start of each frame before it advances timers, switches
 * scenes and sweeps objects. lastFrame is the shared time mark: whatever must not count as game
 * time, such as loading or a stay in the background, is left out by setting it anew.
 */
#include "engine/Engine.h"

#include <mutex>
#include <stdexcept>

#include "engine/Services.h"
#include "engine/services/MainThread.h"
#include "engine/time/Clock.h"
#include "platform/Singleton.h"

namespace nimbo {
namespace {

/// Calls on their way to the main thread. It outlives every engine, as a thread may post at any time.
class Mailbox {
public:
    using Calls = std::vector<std::function<void()>>;

    void setOpen(bool open) {
        const std::lock_guard lock(mutex_);
        open_ = open;
    }

    void post(std::function<void()>& call) {
        const std::lock_guard lock(mutex_);
        // An unaccepted call stays with the caller and is destroyed there, after the lock has been
        // released.
        if (open_ && call) calls_.push_back(std::move(call));
    }

    Calls take() {
        const std::lock_guard lock(mutex_);
        // Empties the list under the lock but lets the caller run the calls without it, so a call
        // may itself post; that one waits for the next update.
        return std::exchange(calls_, {});
    }

private:
    std::mutex mutex_;
    Calls calls_;
    bool open_ = false;
};

Mailbox mailbox;
std::atomic<Engine*> currentEngine = nullptr;

Engine::Services& running() {
    return Engine::current().services();
}

}  // namespace

// Members are built in the order of their declaration, not of this list: setup must come first and
// files before userDefaults, which asks it for the directory.
Engine::Services::Services(EngineSetup engineSetup)
    : setup(std::move(engineSetup)),
      random(setup.randomSeed ? *setup.randomSeed : std::random_device()()),
      files(setup.resourceDirectory, setup.writableDirectory),
      userDefaults(files.writableDirectory() + "defaults.json"),
      audio(setup.sound),
      stage(setup.surfacePixels) {}

Engine::Engine(EngineSetup setup) {
    if (exists()) throw std::logic_error("an engine is already running");
    services_ = std::make_unique<Services>(std::move(setup));
    // Set only once the services exist, so a constructor that throws leaves no engine registered.
    currentEngine = this;
    chooseClock(services_->setup.clock);
    // Read after the clock is chosen, as times from two clocks cannot be subtracted.
    services_->lastFrame = gameClock().steady();
    mailbox.setOpen(true);
}

Engine::~Engine() {
    services_->stage.clear();
    // Closed before it is emptied, so that no call slips in between; the calls still waiting are
    // dropped without being run.
    mailbox.setOpen(false);
    mailbox.take();
    purgeSingletons();
    services_->scheduler.clear();
    Object::sweep();
    services_->application.reset();
    // An ending node or the application may have brought a singleton back.
    purgeSingletons();
    Object::sweep();

    // Kept until here because ending nodes, singletons and the application may still use the
    // accessors.
    currentEngine = nullptr;
    services_.reset();
    chooseClock(nullptr);
}

Engine& Engine::current() {
    Engine* engine = currentEngine;
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

bool Engine::launch(std::unique_ptr<Application> application) {
    // Stored before it launches, so it stays owned by the engine even when launch returns false.
    services_->application = std::move(application);
    if (!services_->application->launch()) return false;
    services_->stage.switchScenes();
    services_->lastFrame = gameClock().steady();
    return true;
}

void Engine::enterBackground() {
    services_->touchDispatcher.cancelAll();
    if (services_->application) services_->application->enterBackground();
}

void Engine::enterForeground() {
    services_->lastFrame = gameClock().steady();
    if (services_->application) services_->application->enterForeground();
}

void Engine::update() {
    for (const auto& call : mailbox.take()) call();
    const auto now = gameClock().steady();
    // Converts microseconds to seconds, so 20000 becomes 0.02. The mark moves on during a pause
    // too, which keeps paused time from piling up into one long step.
    const std::chrono::duration<float> elapsed = now - std::exchange(services_->lastFrame, now);
    if (!services_->paused) {
        services_->scheduler.advance(elapsed.count());
        services_->stage.switchScenes();
    }
    Object::sweep();
}

void Engine::render() {
    Renderer& renderer = services_->renderer;
    renderer.begin();
    if (Scene* scene = services_->stage.scene()) scene->render(renderer, {});
    renderer.submit();
}

void Engine::contextLost() {
    services_->renderer.contextLost();
}

void Engine::setPaused(bool paused) {
    // Only a real change restarts the time mark; repeating the current state must not swallow part
    // of a frame.
    if (std::exchange(services_->paused, paused) != paused) services_->lastFrame = gameClock().steady();
}

bool Engine::paused() const {
    return services_->paused;
}

void Engine::requestEnd() {
    services_->endRequested = true;
}

bool Engine::endRequested() const {
    return services_->endRequested;
}

void Engine::touch(TouchPhase phase, std::span<const TouchDispatcher::Contact> contacts) {
    // The contacts come in read-only, so their locations are converted in a copy.
    std::vector<TouchDispatcher::Contact> inWorld(contacts.begin(), contacts.end());
    for (auto& contact : inWorld) contact.location = services_->stage.surfaceToWorld(contact.location);
    services_->touchDispatcher.dispatch(phase, inWorld);
}

const EngineSetup& Engine::setup() const {
    return services_->setup;
}

void postToMainThread(std::function<void()> call) {
    mailbox.post(call);
}

Stage& stage() {
    return running().stage;
}

Scheduler& mainScheduler() {
    return running().scheduler;
}

TouchDispatcher& touchDispatcher() {
    return running().touchDispatcher;
}

Keyboard& keyboard() {
    return running().keyboard;
}

DeviceInput& deviceInput() {
    return running().deviceInput;
}

Files& files() {
    return running().files;
}

UserDefaults& userDefaults() {
    return running().userDefaults;
}

Notifications& notifications() {
    return running().notifications;
}

Audio& audio() {
    return running().audio;
}

TextureCache& textureCache() {
    return running().textureCache;
}

FrameCache& frameCache() {
    return running().frameCache;
}

}  // namespace nimbo
