/*
 * Checks what the game keeps on the device: the options, the login record and the settings read
 * from a configuration file. The tests compare the stored bytes as well as the values read back,
 * because files from earlier runs have to stay readable. Saved values apply at once in memory, and
 * restart() shows that they also come back from disk.
 */
#include "core/storage/GameDataBase.h"
#include "core/storage/Settings.h"
#include "engine/services/Files.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using namespace std::string_literals;

class LocalStorage : public EngineTest {
protected:
    static GameDataBase& storage() { return GameDataBase::getInstance(); }
    std::string stored(const char* name) const { return files().readText(writableDirectory() + name).value_or(""); }
};

TEST_F(LocalStorage, OptionsApplyAtOnceAndOutliveTheGame) {
    EXPECT_TRUE(storage().isOption(OptionKey::music));
    // A key that is not a known option reads as off.
    EXPECT_FALSE(storage().isOption(OptionKey{9}));

    Option options;
    options[OptionKey::music] = false;
    options[OptionKey::screenShake] = true;
    ASSERT_TRUE(storage().saveOption(options));
    EXPECT_FALSE(storage().isOption(OptionKey::music));
    // The file is a count, 6, followed by pairs of key and value.
    EXPECT_EQ(stored("option.bin"), "\6\0\0\1\1\2\0\3\1\4\0\5\0"s);

    restart();
    EXPECT_TRUE(storage().isOption(OptionKey::screenShake));
}

TEST_F(LocalStorage, AShortOptionFileChangesOnlyWhatItHolds) {
    // The count byte says 255, but one whole pair follows: key 2 with 7, where 7 also counts as
    // true. The final 1 is a key without a value and changes nothing.
    writeFile("option.bin", "\xFF\2\7\1");
    Option expected;
    expected[OptionKey::hidePlayers] = true;
    EXPECT_EQ(storage().getOption(), expected);
}

TEST_F(LocalStorage, ThePasswordIsReadFromAnOldFileButNeverWritten) {
    // The literal is split because \1 followed by the digit 2 would be read as the single octal
    // escape \12. The s suffix keeps the zero bytes. Texts have a two-byte length in front, and
    // numbers have the high byte first.
    const auto start =
        "\3\xFF\0\2S1\0\1"
        "2\0\0\0\4\0\0\1\0\0\3ann"s;
    writeFile("loginsrv.bin", start + "\0\6secret\7"s);
    const Service record = storage().getService();
    EXPECT_EQ(record, (Service{3, -1, "S1", false, "2", 4, 256, "ann", "secret", 7}));

    ASSERT_TRUE(storage().saveService(record, true));
    // An empty text takes the password's place, so the 7 behind it stays where a reader expects
    // it.
    EXPECT_EQ(stored("loginsrv.bin"), start + "\0\0\7"s);
    // The password is still returned after saving although the file no longer holds it, and it
    // must not reach the log.
    EXPECT_EQ(storage().getService(), record);
    EXPECT_FALSE(logged("secret"));
}

TEST_F(LocalStorage, TheVersionIsAtLeastTheFirst) {
    EXPECT_EQ(storage().getService(), Service{.versionNumber = 1});

    using Version = std::tuple<std::string, int, int>;
    // Version "0" becomes "1" with its numbers kept. For version "1" the version number is raised
    // to at least 1 and the resource version to at least 0, so 0 and -3 become 1 and 0. Version
    // "2" keeps its zeros.
    const std::pair<Version, Version> cases[]{
        {{"0", 5, 7}, {"1", 5, 7}},
        {{"0", 1, 7}, {"1", 1, 7}},
        {{"1", 0, -3}, {"1", 1, 0}},
        {{"2", 0, 0}, {"2", 0, 0}},
    };
    for (const auto& [saved, expected] : cases) {
        Service record;
        std::tie(record.version, record.versionNumber, record.resourceVersion) = saved;
        storage().saveService(record);
        record = storage().getService();
        EXPECT_EQ(Version(record.version, record.versionNumber, record.resourceVersion), expected);
    }
}

TEST_F(LocalStorage, SettingsComeFromTheConfiguration) {
    writeFile("config.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>Settings</key><dict>
        <key>ReportHost</key><string>reports.test</string><key>GameId</key><integer>12</integer>
        </dict></dict></plist>)");
    files().setSearchPaths({writableDirectory()});
    const auto& settings = Settings::getInstance();
    EXPECT_EQ(settings.reportHost, "reports.test");
    EXPECT_EQ(settings.gameId, 12);
    // The file has no entry for this one, so it keeps its built-in value.
    EXPECT_EQ(settings.loginPassword, "739214");
}

}  // namespace
}  // namespace nimbo
