/*
 * Checks that the update at the log-in menu gets through a damaged version record or a damaged
 * archive on the player's disk or from the server. Each round empties the data directory, restarts
 * the game, publishes files on a local HTTP server and pushes a version message that names them.
 * The game then downloads in real time while the test steps frames, until it asks for the server
 * list or requests its own end. Every wait has a deadline, so an update that hangs fails the test
 * instead of blocking it.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/update/GameResManager.h"
#include "core/wire/ByteArray.h"
#include "core/wire/MessageIds.h"
#include "login/GameMenu.h"
#include "platform/NimboGameSdk.h"
#include "robustness/DamagedFiles.h"
#include "sandbox/server/Listeners.h"
#include "sandbox/server/features/Login.h"
#include "support/engine/PackCopy.h"
#include "support/game/GameTest.h"
#include "widgets/SkLayerExt.h"

namespace nimbo {
namespace {

using namespace damaged;

namespace fs = std::filesystem;
using nimbogamesdk::CNimboGameSdk;

// The version that the server offers; a record that holds 2 is therefore out of date.
constexpr int announced = 3;

/// "version.bin" holding these files.
std::string versionRecord(float version, const std::map<std::string, float>& held) {
    // The layout is the overall version, the number of files, then a name and a version for each.
    // versionRecord(2, {{"a.txt", 2}}) writes 2.0, 1, "a.txt", 2.0. The map keeps the names
    // sorted, so equal input gives equal bytes.
    ByteArray file;
    file.write_float(version);
    file.write_int(static_cast<int>(held.size()));
    for (const auto& [name, fileVersion] : held) {
        file.write_string(name);
        file.write_float(fileVersion);
    }
    return std::string(textOf(file.readable()));
}

/// The log-in menu as it starts, told by the version check of an update whose files come over HTTP from a sandbox of
/// their own.
class DamagedUpdateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        reportEveryEnd();
        prepare();
    }

    /// What each start needs again.
    void prepare() {
        auto& data = GameData::getInstance();
        data.serverIp = "127.0.0.1";
        data.serverPort = 8000;
        CNimboGameSdk::getInstance().setScript({.localUser = "anna"});
        // Entering the world gives an empty layer, so these tests do not build the real one.
        GameManage::getInstance().setSceneFactory(SceneType::world, [] { return makeScene(make<Layer>()); });
    }

    void restartGame() {
        // The order matters: prepare() has to set up the game that restart() has just started, not
        // the one before it.
        restart();
        prepare();
    }

    /// The server offers these files, and the names, which may list one that it lacks.
    void update(const std::map<std::string, std::string>& offered, const std::vector<std::string>& names) {
        {
            // The lock covers only the change of the published files. It is released at the end of
            // the block, before the push that sets off the downloads.
            const auto held = downloads_.lock();
            sandbox::publish(fileServer_, {.version = announced, .files = offered});
        }
        showScreen(make<GameMenu>())->gameInit(GameMenu::Page::main);
        wait(0.2f);
        // Empties the sent commands, so that a server list request found by ended() was made after
        // this point.
        takeSent();
        const auto path = fmt::format("http://127.0.0.1:{}/res/", fileServer_.address.loginPort);
        push(msg::resourceVersion, sandbox::versionUpdate(path, announced, names));
    }

    /// Frames go by much faster than the transfers, which run in real time.
    bool waitFor(const std::function<bool()>& condition, float seconds = 10) {
        // The limit is real time, not game time, because the frames' clock says nothing about how
        // far a transfer is. The condition is tested before the limit, so one that already holds
        // succeeds without a step.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// The update has ended: the server list is asked for, or the game ends after its message box.
    bool ended() {
        // Both outcomes count as an end, so callers check endRequested() themselves to tell a
        // finished update from a stopped one. False means that neither came within ten seconds.
        return waitFor([&] { return !sent(msg::serverList).empty() || engine().endRequested(); });
    }

    std::string path(std::string_view name) const { return writableDirectory() + std::string(name); }

    void forgetEverything() const {
        for (const char* name : {"version.bin", "loginsrv.bin", "res.zip", "a.txt", "b.txt", "pic"}) {
            // With an error code, remove_all does not throw, and a name that does not exist is no
            // error. It also removes the directory "pic" with its contents.
            std::error_code ignored;
            fs::remove_all(path(name), ignored);
        }
    }

    // Declared before the listeners, which refer to it: members are destroyed in reverse order, so
    // the listeners go first.
    sandbox::Server fileServer_;
    sandbox::Listeners downloads_{fileServer_};
};

TEST_F(DamagedUpdateTest, ADamagedVersionRecordDoesNotStopTheStart) {
    const unsigned seed = seedOfRun();
    std::mt19937 random(seed);
    // The undamaged record is one version behind the announced 3, so even a form that still reads
    // well leads to an update.
    for (const Damage& damage : damagedForms(versionRecord(2, {{"a.txt", 2}}), random)) {
        inFlight = {.seed = seed, .file = "version.bin", .damage = damage.what};
        SCOPED_TRACE(inFlight.describe());
        forgetEverything();
        // Written after the clearing and before the restart, so that the new start is the one that
        // meets the damaged record.
        putFile(path("version.bin"), damage.bytes);
        restartGame();

        update({{"a.txt", "new"}, {"b.txt", "more"}}, {"a.txt", "b.txt"});
        ASSERT_TRUE(ended()) << "the update ends";
        EXPECT_FALSE(engine().endRequested());
        if (HasFailure()) break;
    }
}

/// A version that is not a number would compare as never older than the announced one.
TEST_F(DamagedUpdateTest, AVersionRecordWhoseVersionsAreNotNumbersDoesNotKeepTheUpdateAway) {
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::string record;
    } cases[] = {
        {"the record's version", versionRecord(notANumber, {{"a.txt", 3}})},
        {"its infinite version", versionRecord(std::numeric_limits<float>::infinity(), {{"a.txt", 3}})},
    };
    for (const auto& [what, record] : cases) {
        SCOPED_TRACE(what);
        forgetEverything();
        putFile(path("version.bin"), record);
        restartGame();

        update({{"a.txt", "new"}, {"b.txt", "more"}}, {"a.txt", "b.txt"});
        ASSERT_TRUE(ended());
        EXPECT_FALSE(engine().endRequested());
        // The data directory was cleared beforehand, so the file can only have come from this
        // update.
        EXPECT_TRUE(fs::exists(path("a.txt")));
        GameResManager& updater = GameResManager::getInstance();
        EXPECT_FALSE(updater.needInitVersion());
        EXPECT_EQ(updater.localVersion(), announced) << "the record is whole again";
    }
}

TEST_F(DamagedUpdateTest, ADamagedArchiveIsNotUnpackedAndIsFetchedAgainAtTheNextStart) {
    const std::string good = sandbox::zipArchive({{"pic/new.txt", "新"}, {"pic/old.txt", "旧"}});
    const unsigned seed = seedOfRun() + 1;
    std::mt19937 random(seed);
    for (const Damage& damage : damagedForms(good, random)) {
        inFlight = {.seed = seed, .file = "res.zip", .damage = damage.what};
        SCOPED_TRACE(inFlight.describe());
        forgetEverything();
        restartGame();

        std::map<std::string, std::string> offered{{"a.txt", "a"}};
        // A form without bytes stands for a missing file: the message still names res.zip, but the
        // server does not have it.
        if (damage.bytes) offered["res.zip"] = *damage.bytes;
        update(offered, {"a.txt", "res.zip"});
        ASSERT_TRUE(ended()) << "the update ends";
        if (!engine().endRequested()) continue;  // what is left of the archive still unpacks whole
        EXPECT_FALSE(fs::exists(path("res.zip"))) << "the damaged archive is not kept";

        // The player starts the game again; now the archive comes whole.
        restartGame();
        // The data directory is deliberately not cleared here. If the failed run had recorded
        // res.zip as held, this start would not fetch it again, and the checks below would show
        // it.
        update({{"a.txt", "a"}, {"res.zip", good}}, {"a.txt", "res.zip"});
        ASSERT_TRUE(ended());
        EXPECT_FALSE(engine().endRequested()) << "the next start is not stopped by the same archive";
        EXPECT_TRUE(fs::exists(path("pic/new.txt"))) << "the archive is fetched again and unpacked";
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace nimbo
