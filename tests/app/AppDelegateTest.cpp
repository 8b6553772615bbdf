/*
 * Starts the real AppDelegate in the test engine and checks the state it leaves in the shared
 * objects: window size, game data, SDK and audio. The fixture's two fields are read while the
 * application is being set up, so a test that changes one calls restart() before it looks at the
 * result. Going to the background and back is tested on an application that keeps running.
 */
#include "app/AppDelegate.h"
#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "engine/services/Audio.h"
#include "platform/NimboGameSdk.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

class AppDelegateTest : public EngineTest {
protected:
    // `surface` and `config` are read inside these two overrides, so assigning to them later does
    // nothing by itself.
    void configure(EngineSetup& setup) override { setup.surfacePixels = surface; }
    std::unique_ptr<Application> makeApplication() override {
        return std::make_unique<AppDelegate>(writeFile("chosen.plist", "<plist><dict>" + config + "</dict></plist>"));
    }

    Size surface{960, 640};
    std::string config;
};

// The design is 480 x 320 and the smaller of the two scales wins, so the other side grows. For
// 1280 x 720 that is min(2.67, 2.25) = 2.25, and 1280 / 2.25 gives 568.89 points. For 1024 x 768
// the width decides and 768 / 2.133 gives 360.
TEST_F(AppDelegateTest, StretchesOneSideOfTheDesignToTheScreen) {
    const std::pair<Size, Size> cases[] = {
        {{960, 640}, {480, 320}}, {{1280, 720}, {568.89, 320}}, {{1024, 768}, {480, 360}}};
    for (const auto& [pixels, points] : cases) {
        surface = pixels;
        restart();
        EXPECT_NEAR(windowSize().width, points.width, 0.01);
        EXPECT_NEAR(windowSize().height, points.height, 0.01);
    }
}

// A scene is on the stage while GameManage still reports none, so the first scene can't be
// recognised by asking GameManage.
TEST_F(AppDelegateTest, RunsTheFirstSceneOutsideTheSceneManager) {
    EXPECT_NE(stage().scene(), nullptr);
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::none);
}

TEST_F(AppDelegateTest, StartsTheChannelsSdkWithTheOperatorsIds) {
    auto& sdk = nimbogamesdk::CNimboGameSdk::getInstance();
    sdk.settle();
    // The match fixes the order and allows no further call. The last one is compared by its
    // beginning, which leaves its remaining arguments open.
    EXPECT_THAT(sdk.calls(), testing::ElementsAre("setLogLevel(0)", "setOrientation(1)", "setLogoutCallback",
                                                  testing::StartsWith("initSDK(debug false, log 0, cp 1, game 1,")));
}

TEST_F(AppDelegateTest, TakesTheChosenServerOrNone) {
    const std::string servers =
        "<key>a</key><dict><key>ServerIp</key><string>a.test</string><key>ServerPort</key><integer>1</integer></dict>"
        "<key>b</key><dict><key>ServerIp</key><string>b.test</string><key>ServerPort</key><integer>2</integer></dict>";
    const auto choosing = [&](const std::string& name) {
        return servers + "<key>Server</key><dict><key>ServerChois</key><string>" + name + "</string></dict>";
    };
    // A name that is not listed, a missing Server entry and a file that does not parse all end the
    // same way: empty address and port 0, printed as ":0".
    const std::pair<std::string, std::string> cases[] = {
        {choosing("b"), "b.test:2"}, {choosing("nowhere"), ":0"}, {servers, ":0"}, {"<key", ":0"}};

    for (const auto& [text, address] : cases) {
        config = text;
        restart();
        const auto& data = GameData::getInstance();
        EXPECT_EQ(fmt::format("{}:{}", data.serverIp, data.serverPort), address) << text;
    }
}

TEST_F(AppDelegateTest, ComesBackWithOnlyTheSoundsThatTheSettingsAllow) {
    for (const bool music : {true, false}) {
        for (const bool effects : {true, false}) {
            Option options;
            options[OptionKey::music] = music;
            options[OptionKey::effects] = effects;
            GameDataBase::getInstance().saveOption(options);
            audio().playMusic(writeFile("tune.mp3", ""));

            engine().enterBackground();
            // Both kinds of sound are silent here whatever the settings say; the settings count
            // only on the way back.
            EXPECT_TRUE(engine().paused());
            EXPECT_FALSE(audio().musicPlaying());
            EXPECT_TRUE(audio().effectsPaused());

            engine().enterForeground();
            EXPECT_FALSE(engine().paused());
            EXPECT_EQ(audio().musicPlaying(), music);
            EXPECT_EQ(audio().effectsPaused(), !effects);
        }
    }
}

}  // namespace
}  // namespace nimbo
