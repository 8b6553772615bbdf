/*
 * Checks the services beside the scene: file lookup and saving, stored settings, notifications and
 * sound. Files are written below the fixture's writable directory, so lookups and failures work on
 * a real file system. Failure is told by a return value, a default or a report.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Notifications.h"
#include "engine/services/UserDefaults.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, FilesAreSoughtInTheSearchPathsAndThenInTheRoot) {
    writeFile("pack/both", "root");
    writeFile("pack/hd/both", "hd");
    const std::string plain = writeFile("pack/plain", "");
    // The second folder does not exist yet. Files has to make it, since an atomic write does not
    // create folders.
    Files lookUp(writableDirectory() + "pack", writableDirectory() + "new/data");
    EXPECT_EQ(lookUp.readText("both"), "root");

    lookUp.setSearchPaths({"absent", "hd"});
    EXPECT_EQ(lookUp.read("both"), (Bytes{'h', 'd'}));
    // Neither search path holds this name, so the root is the last resort.
    EXPECT_EQ(lookUp.find("plain"), plain);
    EXPECT_EQ(lookUp.readText(plain), "");
    // An empty name, a folder, a missing file and an absolute path that does not exist all give no
    // value, unlike the empty file above, which gives an empty text.
    for (const char* name : {"", "hd", "absent", "/both"}) EXPECT_EQ(lookUp.read(name), std::nullopt) << name;
    EXPECT_TRUE(writeFileAtomically(lookUp.writableDirectory() + "saved", "x"));
    EXPECT_EQ(lookUp.readText(writableDirectory() + "new/data/saved"), "x");
}

TEST_F(ServicesTest, ANameMayNotLeadOutOfItsFolder) {
    for (const char* name : {"a", "a/b.png", "a..b/..c", "./a"}) EXPECT_TRUE(staysInside(name)) << name;
    // Backslashes separate folders too. The last name is refused although its steps would lead
    // back to b inside the folder.
    for (const char* name : {"/a", "..", "../a", "a/../../b", "a\\..\\b"}) EXPECT_FALSE(staysInside(name)) << name;
}

TEST_F(ServicesTest, AFailedSaveSaysSoAndLeavesNothingBehind) {
    // Makes "taken" a folder with something in it, which a file cannot replace.
    writeFile("saves/taken/file", "");
    EXPECT_FALSE(writeFileAtomically(writableDirectory() + "saves/taken", "x"));
    EXPECT_FALSE(writeFileAtomically(writableDirectory() + "saves/absent/file", "x"));
    // The one entry is "taken": no half-written file stays, and the absent folder was not created.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(writableDirectory() + "saves")), 1);
}

TEST_F(ServicesTest, UserDefaultsLastUntilTheNextStart) {
    userDefaults().setBool("yes", true);
    userDefaults().setBool("no", false);
    userDefaults().setInt("number", -7);
    userDefaults().setString("a \"key\"", "两\n行");
    restart();
    EXPECT_TRUE(userDefaults().getBool("yes"));
    // The default is true, so false here proves that the stored value was found.
    EXPECT_FALSE(userDefaults().getBool("no", true));
    EXPECT_EQ(userDefaults().getInt("number"), -7);
    EXPECT_EQ(userDefaults().getString("a \"key\""), "两\n行");
    // The file lacks its closing brace, so the default 5 is returned and not the 1 that could be
    // read.
    EXPECT_EQ(UserDefaults(writeFile("broken", "{\"number\": 1")).getInt("number", 5), 5);
}

TEST_F(ServicesTest, AnObserverMayEndDuringAPost) {
    int calls = 0;
    Subscription second;
    const Subscription first = notifications().named("event").connect([&] {
        ++calls;
        // The second observer is already connected when the post begins. If it were still called,
        // the sum would be 11.
        second.cancel();
    });
    second = notifications().named("event").connect([&] { calls += 10; });
    notifications().post("other");
    notifications().post("event");
    EXPECT_EQ(calls, 1);
}

TEST_F(ServicesTest, ADeviceDecodesThePacksSoundsAndReportsTheRest) {
    // Has to be set before the device opens; SDL's dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio device(true);
    // Without a device the checks for silence below would pass for the wrong reason.
    ASSERT_FALSE(logged("no sound device"));
    std::vector<std::string> played;
    const Subscription listening = device.effectPlayed.connect([&](auto name) { played.emplace_back(name); });

    expectMissing("absent.mp3");
    expectMissing("noise.mp3");
    for (const std::string& name : {writeFile("noise.mp3", "not a sound"), std::string("absent.mp3")}) {
        device.playEffect(name);
        device.playMusic(name);
        EXPECT_FALSE(device.musicPlaying()) << name;
    }

    device.playEffect("music/button.mp3");
    EXPECT_THAT(played, testing::ElementsAre("music/button.mp3"));
    // Pausing while nothing plays must not hold back music started later, just as resuming must
    // not revive music that was stopped.
    device.pauseMusic();
    device.playMusic("music/button.mp3");
    EXPECT_TRUE(device.musicPlaying());
    device.stopMusic();
    device.resumeMusic();
    EXPECT_FALSE(device.musicPlaying());
}

}  // namespace
}  // namespace nimbo
