#include "app/AppDelegate.h"

#include "app/Wiring.h"
#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"

namespace nimbo {
namespace {

constexpr Size smallestDesign{480, 320};
constexpr float contentScale = 2;
constexpr float framesPerSecond = 30;

/// One side is stretched to the screen's aspect, so that nothing is cut and nothing is barred.
Size designSizeFor(Size surface) {
    const float aspect = surface.width / surface.height;
    if (aspect > smallestDesign.width / smallestDesign.height) {
        return {surface.width * smallestDesign.height / surface.height, smallestDesign.height};
    }
    return {smallestDesign.width, smallestDesign.width / aspect};
}

}  // namespace

bool AppDelegate::launch() {
    setUpScreen();
    chooseServer();
    wireGame();

    // Not through the scene manager, which has no current scene until the logo hands over.
    Scene* logo = GameManage::getInstance().newOneScene(SceneType::logo);
    stage().show(logo ? logo : make<Scene>());
    return true;
}

void AppDelegate::enterBackground() {
    Engine::current().setPaused(true);
    audio().pauseMusic();
    audio().pauseEffects();
}

void AppDelegate::enterForeground() {
    Engine::current().setPaused(false);
    const auto& settings = GameDataBase::getInstance();
    if (settings.isOption(OptionKey::music)) audio().resumeMusic();
    if (settings.isOption(OptionKey::effects)) audio().resumeEffects();
}

void AppDelegate::setUpScreen() {
    stage().setContentScale(contentScale);
    stage().setFrameInterval(1 / framesPerSecond);
    stage().setDesignSize(designSizeFor(stage().surfaceSize()));
    files().setSearchPaths({"iphonehd"});
}

void AppDelegate::chooseServer() const {
    const Value config = readPropertyList(configFile_);
    const Value& server = config[config["Server"]["ServerChois"].asString()];
    if (!server.isDictionary()) return;

    auto& data = GameData::getInstance();
    data.serverIp = server["ServerIp"].asString();
    data.serverPort = static_cast<uint32_t>(server["ServerPort"].asInt());
}

}  // namespace nimbo
