/*
 * Runs the engine without a server and plays a town frame by frame, timing logic, recording and
 * drawing apart. The constructor wires the game and hands the link to PublicMsgHandler before it
 * shows a scene, then updates the engine once and builds the town into that scene's world. After
 * that, frame() does the work and settle() repeats it. A reply given to receive() goes through the
 * same PublicMsgHandler singleton that holds the link.
 */
#include "bench/support/Town.h"

#include <chrono>
#include <filesystem>

#include <GLES2/gl2.h>

#include "app/AppDelegate.h"
#include "app/Wiring.h"
#include "bench/support/SpriteField.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "engine/Services.h"
#include "engine/draw/Gpu.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/Frames.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

std::string packDirectory() {
    // Drops the executable's name and its directory, so /build/bin/bench gives /build/resources.
    // Reading the link throws where /proc is absent.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string();
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

/// Requests go nowhere: there is no server, and what a window asks for is answered by `receive`.
struct Town::Link : LocalLink {
    void send(MessageId, ByteView) override {}
};

// The window is declared first, so it exists before the engine is built and goes after it. The
// fixed seed lets runs be compared. The world, manager and panel are kept as plain pointers, which
// Town does not delete.
Town::Town(bool sharedPages)
    : link_(std::make_unique<Link>()),
      engine_(std::make_unique<Engine>(
          EngineSetup{.surfacePixels = {SpriteField::screenWidth, SpriteField::screenHeight},
                      .resourceDirectory = packDirectory(),
                      .writableDirectory = std::filesystem::temp_directory_path() / "nimbo-bench",
                      .sound = false,
                      .randomSeed = 1,
                      .sharedPages = sharedPages})) {
    std::filesystem::create_directories(engine_->setup().writableDirectory);
    AppDelegate::setUpScreen();
    wireGame();
    PublicMsgHandler::getInstance().useLocalLink(link_.get());
    auto* scene = make<Scene>();
    world_ = scene->add(make<QuietWorld>(), {.tag = 0});
    world_->attacksPlayers = false;
    stage().show(scene);
    engine_->update();
    const StandInTown town = StandInTown::build(*world_, {.roleColumn = 12});
    manage_ = town.manage;
    hud_ = town.hud;
}

// Defaulted here because Link is complete only in this file, and unique_ptr needs the whole type
// to delete it.
Town::~Town() = default;

bool Town::packBuilt() {
    std::error_code error;
    // is_empty runs first and sets the error when the directory is missing, so the second test
    // turns that case into false too.
    return !std::filesystem::is_empty(packDirectory(), error) && !error;
}

void Town::settle(float seconds) {
    // Counts real time, not frames, so a faster machine plays more of them. Zero or less plays
    // none.
    const auto start = std::chrono::steady_clock::now();
    while (secondsSince(start) < seconds) frame();
}

double Town::textureMegabytes() {
    return static_cast<double>(Gpu::getInstance().textureBytes()) / (1 << 20);
}

void Town::receive(int id, std::string_view payload) {
    // The view passed on points into this string, which must therefore live until dispenseNetData
    // returns.
    const std::string frame = sandbox::replyFrame({{.id = id, .payload = std::string(payload)}});
    GameNetEngine::getInstance();  // or the frame would lie in the queue until some window listens
    PublicMsgHandler::getInstance().dispenseNetData({reinterpret_cast<const uint8_t*>(frame.data()), frame.size()});
}

Town::FrameTimes Town::frame(const std::function<void()>& beforeLogic) {
    FrameTimes times;
    auto start = std::chrono::steady_clock::now();
    if (beforeLogic) beforeLogic();
    engine_->update();
    times.logic = secondsSince(start);

    start = std::chrono::steady_clock::now();
    Renderer& renderer = engine_->services().renderer;
    renderer.begin();
    stage().scene()->render(renderer, {});
    times.build = secondsSince(start);

    // finishFrame stays inside the timed span, so that draw covers the GPU's work and not just
    // handing it over. The statistics are read after the clock has stopped.
    start = std::chrono::steady_clock::now();
    renderer.submit();
    GlWindow::finishFrame();
    times.draw = secondsSince(start);
    times.drawCalls = renderer.statistics().drawCalls;
    return times;
}

}  // namespace nimbo
