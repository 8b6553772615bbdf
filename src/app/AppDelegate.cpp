/*
 * Brings the game up on a device and quiets it while it is in the background. The launch goes in a
 * fixed order: screen and search path, log-in server, wiring, first scene, then the reminders and
 * the SDK. What it finds out is left in shared objects, such as the stage and GameData, from which
 * later screens can read it.
 */
#include "app/AppDelegate.h"

#include "app/Wiring.h"
#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/LoginTexts.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"
#include "platform/DeviceBridge.h"

namespace nimbo {
namespace {

constexpr Size smallestDesign{480, 320};
constexpr float contentScale = 2;
constexpr float framesPerSecond = 30;

/// One side is stretched to the screen's aspect, so that nothing is cut and nothing is barred.
Size designSizeFor(Size surface) {
    // The shorter fit keeps its 480 or 320 and the other side grows: 1136x640 gives 568x320,
    // 1024x768 gives 480x360, and 960x640 gives exactly 480x320.
    const float aspect = surface.width / surface.height;
    if (aspect > smallestDesign.width / smallestDesign.height) {
        return {surface.width * smallestDesign.height / surface.height, smallestDesign.height};
    }
    return {smallestDesign.width, smallestDesign.width / aspect};
}

struct Reminder {
    std::string_view key;
    int hour;
    int id;
    std::string_view text;
};

// The key is what a reminder is cleared by, so two entries must not share one; a text may repeat.
constexpr std::array<Reminder, 5> dailyReminders{{
    {"Tarvex0_0", 12, 19172439, text::ruinsReminder},
    {"Tarvex0_1", 19, 19172440, text::ruinsReminder},
    {"Tarvex1_0", 12, 19172441, text::quizReminder},
    {"Tarvex1_1", 18, 19172442, text::quizReminder},
    {"Tarvex2", 13, 19172443, text::worldBossReminder},
}};

/// Each launch clears and schedules them all again, so that exactly these are pending.
void scheduleReminders() {
    for (const Reminder& reminder : dailyReminders) {
        SkClearLocalNotification(reminder.key);
        SkLocalNotification(reminder.text, reminder.hour, 0, 1, reminder.key, reminder.id);
    }
}

}  // namespace

bool AppDelegate::launch() {
    // Comes first because it sets the search path, and the configuration is looked up like any
    // resource.
    setUpScreen();
    chooseServer();
    // Has to precede the request for the logo, since the logo's factory is registered in here.
    wireGame();

    // Not through the scene manager, which has no current scene until the logo hands over.
    Scene* logo = GameManage::getInstance().newOneScene(SceneType::logo);
    stage().show(logo ? logo : make<Scene>());

    scheduleReminders();
    SDKCenter_Android::NimboSdk_Init();
    return true;
}

void AppDelegate::enterBackground() {
    Engine::current().setPaused(true);
    audio().pauseMusic();
    audio().pauseEffects();
}

void AppDelegate::enterForeground() {
    Engine::current().setPaused(false);
    // Going to the background pauses both kinds of sound whatever the options say, so the options
    // decide here what comes back.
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
    // The choice is itself a key of the same file: with "A" chosen, the address is read from the
    // dictionary "A". If there is no such dictionary, GameData keeps the address it had.
    const Value& server = config[config["Server"]["ServerChois"].asString()];
    if (!server.isDictionary()) return;

    auto& data = GameData::getInstance();
    data.serverIp = server["ServerIp"].asString();
    data.serverPort = static_cast<uint32_t>(server["ServerPort"].asInt());
}

}  // namespace nimbo
