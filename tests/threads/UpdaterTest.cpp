/*
 * Runs the resource updater, the blocking downloader and the file manager against a loopback HTTP
 * server and real files in the writable directory. A test announces version 3 to a fresh updater,
 * plays the server's side by taking requests and writing answers, then waits for the outcome that
 * the observer caught and looks at what was stored. The updater is a singleton, so announce()
 * purges it first, and each further file of a batch has to be started with executeNextUpdate().
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "core/update/GameResManager.h"
#include "core/update/SkFileManager.h"
#include "engine/services/Files.h"
#include "support/wire/WireTest.h"
#include "threads/Loopback.h"

namespace nimbo {
namespace {

using testing::StartsWith;

// Keeps the last status other than progress, and the size of the last transfer that reported its
// full length. Partial progress is dropped.
struct Observer : GameResManagerDelegate {
    void downloadingStatus(DownloadStatus status, double total, double done) override {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        if (status != DownloadStatus::progress) {
            outcome = status;
        } else if (done == total) {
            bytes = done;
        }
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::optional<DownloadStatus> outcome;
    double bytes = 0;
};

class Updater : public EngineTest {
protected:
    static GameResManager& updater() { return GameResManager::getInstance(); }

    /// Tells a fresh updater of version 3; true when it has begun to fetch.
    bool announce(const std::vector<std::string>& names, const std::string& httpPath = {}) {
        GameResManager::purgeInstance();
        updater().setStatusDelegate(observer.get());
        updater().httpPath = httpPath.empty() ? server.url() : httpPath;
        updater().netVersion = 3;
        for (const auto& name : names) updater().setNetVersionItem(name, 3);
        if (updater().needInitVersion()) updater().setLocalVersion(0);
        return updater().filterVersion() && updater().executeUpdaing();
    }
    std::optional<DownloadStatus> outcome() {
        EXPECT_TRUE(waitInRealTime([&] { return observer->outcome.has_value(); }));
        // Emptied as it is read, so that a second call in the same test waits for the next
        // transfer and does not find this one's result.
        return std::exchange(observer->outcome, {});
    }
    std::optional<std::string> stored(const std::string& name) { return files().readText(writableDirectory() + name); }

    Loopback server;
    std::unique_ptr<Observer> observer = std::make_unique<Observer>();
};

TEST_F(Updater, FetchesWhatIsNewerAndRecordsIt) {
    writeFile("version.bin", fromHex("00000040 7FFFFFFF 0001 61 00000040 0001 63 00004040 0001 7A 00"));
    // Of the four names only a and b are queued, and a comes first although it is announced after
    // b.
    ASSERT_TRUE(announce({"c", "b", "a", ""}));
    EXPECT_EQ(updater().getDownloadingCount(), 2);
    EXPECT_THAT(server.serve(200, "first"), StartsWith("GET /a "));
    EXPECT_EQ(outcome(), DownloadStatus::finished);
    EXPECT_EQ(observer->bytes, 5);

    ASSERT_TRUE(updater().executeNextUpdate());
    EXPECT_THAT(server.serve(302, "moved", "Location: /mirror/b\r\n"), StartsWith("GET /b "));
    EXPECT_THAT(server.serve(200, "second"), StartsWith("GET /mirror/b "));
    EXPECT_EQ(outcome(), DownloadStatus::finished);
    EXPECT_FALSE(updater().executeNextUpdate());

    EXPECT_EQ(stored("a"), "first");
    EXPECT_EQ(stored("b"), "second");
    EXPECT_EQ(stored("version.bin"), fromHex("00004040 00000003 0001 61 00000040 0001 62 00004040 0001 63 00004040"));
    // The same version 3 told again starts nothing, even for a name never fetched.
    EXPECT_FALSE(announce({"d"}));
}

TEST_F(Updater, AFailedTransferLeavesTheGoodCopy) {
    const std::string path = writeFile("a", "good");
    // An error page sent whole, a body of 3 bytes where 9 were promised, and a redirect to a local
    // file that does exist: each must count as failed.
    const std::string answers[] = {"404 X\r\nContent-Length: 4\r\n\r\npage", "200 X\r\nContent-Length: 9\r\n\r\ncut",
                                   "302 X\r\nLocation: file://" + path + "\r\nContent-Length: 0\r\n\r\n"};
    for (const auto& answer : answers) {
        ASSERT_TRUE(announce({"a"}));
        server.takeRequest();
        server.write("HTTP/1.1 " + answer);
        server.hangUp();
        EXPECT_EQ(outcome(), DownloadStatus::failed) << answer;
        EXPECT_EQ(stored("a"), "good");
        EXPECT_EQ(stored("a.download"), std::nullopt);
    }
    ASSERT_TRUE(announce({"a"}, "file://" + writableDirectory()));
    EXPECT_EQ(outcome(), DownloadStatus::failed);
    EXPECT_EQ(stored("version.bin"), fromHex("00000000 00000000"));
}

TEST_F(Updater, RefusesNamesThatItMayNotOrCannotWrite) {
    for (const char* name : {"../a", "/a", "option.bin", "./version.bin", "loginsrv.bin", "no-folder/a"}) {
        ASSERT_TRUE(announce({name}));
        EXPECT_EQ(outcome(), DownloadStatus::failed) << name;
    }
    // Nothing in the loop accepts, so a connection opened for one of the names would still be
    // waiting here.
    EXPECT_FALSE(server.accept(0));
}

TEST_F(Updater, OutlivesItsDelegateAndEndsInMidTransfer) {
    ASSERT_TRUE(announce({"a", "b"}));
    observer.reset();
    server.serve(200, "first");
    // With the observer gone, the stored file is what shows that the transfer has ended.
    ASSERT_TRUE(waitInRealTime([&] { return stored("a").has_value(); }));
    step();

    ASSERT_TRUE(updater().executeNextUpdate());
    server.takeRequest();
    server.write("HTTP/1.1 200 X\r\nContent-Length: 9\r\n\r\nsome");
    // Only 4 of the 9 promised bytes have come, so the transfer is still under way when the
    // updater goes.
    GameResManager::purgeInstance();
    step();
    EXPECT_EQ(stored("b"), std::nullopt);
    EXPECT_EQ(stored("b.download"), std::nullopt);
}

TEST_F(Updater, TheBlockingFormTellsWhyItFailed) {
    server.refuseConnections();
    SkDownloadFiles downloader;
    // The server refuses in both calls, yet here the missing folder is what gets reported: a file
    // that cannot be opened counts before the connection does.
    EXPECT_EQ(downloader.downloadFileViaHttp(1, server.url(), writableDirectory() + "no/a"),
              DownloadResult::fileNotOpened);
    EXPECT_EQ(downloader.downloadFileViaHttp(1, server.url(), writableDirectory() + "a"),
              DownloadResult::transferFailed);
}

TEST_F(Updater, TheFileManagerReportsFailuresAndTheRightTime) {
    auto& manager = SkFileManager::getInstance();
    const std::string path = writeFile("empty", "");
    EXPECT_FALSE(manager.readFileFromPath(path));

    ByteArray data;
    EXPECT_FALSE(manager.saveFileToPath(path, data));
    data.write_int(1);
    EXPECT_FALSE(manager.saveFileToPath(path + "/inside", data));
    EXPECT_TRUE(manager.saveFileToPath(path, data));
    EXPECT_EQ(manager.getFileSize(path), 4);

    const timespec readIn2001AndChangedIn2017[] = {{.tv_sec = 1'000'000'000}, {.tv_sec = 1'500'000'000}};
    // The first time is the last access, the second the last change. Lying years apart, they show
    // which of the two is read.
    utimensat(AT_FDCWD, path.c_str(), readIn2001AndChangedIn2017, 0);
    EXPECT_THAT(manager.getModifiedTime(path), testing::EndsWith(" 2017\n"));
    EXPECT_TRUE(manager.removeFile(path));
    EXPECT_FALSE(manager.removeFile(path));
    EXPECT_EQ(manager.getCreateTime(path), "0");
}

}  // namespace
}  // namespace nimbo
