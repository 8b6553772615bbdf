#include "bench/support/Town.h"

#include <chrono>
#include <filesystem>

#include <GLES2/gl2.h>

#include "app/AppDelegate.h"
#include "app/Wiring.h"
#include "bench/support/SpriteField.h"
#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "engine/Services.h"
#include "engine/scene/Layer.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/Frames.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

std::string packDirectory() {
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

Town::Town()
    : link_(std::make_unique<Link>()),
      engine_(std::make_unique<Engine>(
          EngineSetup{.surfacePixels = {SpriteField::screenWidth, SpriteField::screenHeight},
                      .resourceDirectory = packDirectory(),
                      .writableDirectory = std::filesystem::temp_directory_path() / "nimbo-bench",
                      .sound = false,
                      .randomSeed = 1})) {
    std::filesystem::create_directories(engine_->setup().writableDirectory);
    AppDelegate::setUpScreen();
    wireGame();
    PublicMsgHandler::getInstance().useLocalLink(link_.get());
    GameData& data = GameData::getInstance();
    data.playerID = 7;
    data.ownPlayer = MemberOfPlayer{.playerId = 7,
                                    .nickname = "云游",
                                    .level = 30,
                                    .hp = 860,
                                    .maxHp = 1000,
                                    .mp = 120,
                                    .maxMp = 400,
                                    .vipLevel = 3,
                                    .skillIdVtr = {1101, 1201, 1301}};
    data.loadSkillTables(0);

    auto* scene = make<Scene>();
    world_ = scene->add(make<QuietTown>(), {.tag = 0});
    stage().show(scene);
    engine_->update();
    // Nothing reads the world through this pointer: the look-ups go by the running scene.
    data.world = reinterpret_cast<GameWorld*>(world_);

    auto* map = addToWorld(make<GameMap>(), WorldChild::map);
    map->analyticMapDataOther("mapData/40001@2x.dat");
    map->analyticMap({0, 0, 480, 320});
    manage_ = addToWorld(make<GameSpriteManage>(), WorldChild::sprites);
    manage_->gameInit();
    addToWorld(make<Node>(), WorldChild::effects);
    GameRole* role = manage_->addOwnRole(make<GameRole>("role00", "云游", 0, true, 3));
    role->hp = 860;
    role->maxHp = 1000;
    role->setXY(12 * 32 + 16, 11 * 32 + 16);
    manage_->centerOnOwnRole();

    featureIcons().clearControlIconMap();
    featureIcons().controlerIconMapInit();
    hud_ = addToWorld(make<GameControlPanel>(HudContext{.mapName = "新手村", .mapPicture = 40001}), WorldChild::hud);
    hud_->gameInit();
}

Town::~Town() = default;

void Town::settle(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (secondsSince(start) < seconds) frame();
}

void Town::receive(int id, std::string_view payload) {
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

    start = std::chrono::steady_clock::now();
    renderer.submit();
    GlWindow::finishFrame();
    times.draw = secondsSince(start);
    times.drawCalls = renderer.statistics().drawCalls;
    return times;
}

}  // namespace nimbo
