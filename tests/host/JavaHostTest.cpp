#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/JavaPaths.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

struct JavaRun {
    std::vector<std::string> lines;
    int status = -1;

    int count(std::string_view part) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const auto& line) { return line.find(part) != std::string::npos; }));
    }
};

/// Runs the game in a JVM that checks every JNI call, as a phone's activity would, for that many frames a surface.
/// `withDevice` puts the SDK centre and the activity's classes on the class path.
/// `resources` defaults to the pack.
JavaRun runInJava(bool withDevice, int frames, std::string_view then = {}, std::string resources = {}) {
    if (resources.empty()) resources = EngineTest::resourceDirectory();
    const fs::path writable = fs::temp_directory_path() / fmt::format("nimbo-java-{}-{}", getpid(), withDevice);
    fs::remove_all(writable);
    fs::create_directories(writable);
    std::string classPath = fmt::format("{}/game", java_test::classes);
    if (withDevice) classPath += fmt::format(":{}/device", java_test::classes);
    // The VM takes faults of its own for its null checks; with its signals chained, it hands the crash handler only
    // the others, as a phone's runtime does.
    std::string preload = java_test::signalChaining;
    if (*java_test::sanitizerRuntime) preload = fmt::format("{} {}", java_test::sanitizerRuntime, preload);
    const std::string command = fmt::format(
        "LD_PRELOAD='{}' ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1 LP_NUM_THREADS=0 "
        "timeout 120 '{}' -Xcheck:jni -XX:-CreateCoredumpOnCrash -XX:ErrorFile=/dev/null -cp '{}' "
        "com.Velkora5.nimbo.test.Launch '{}' '{}' '{}' '{}/' {} {} 2>&1",
        preload, java_test::java, classPath, java_test::gameLibrary, java_test::surfaceLibrary, resources,
        writable.string(), frames, then);
    JavaRun run;
    FILE* output = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    for (size_t count; (count = fread(buffer, 1, sizeof buffer, output)) > 0;) text.append(buffer, count);
    run.status = pclose(output);
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        run.lines.push_back(text.substr(start, end - start));
    }
    fs::remove_all(writable);
    return run;
}

/// Stands in for the log-in server: takes the first request and keeps its bytes, answering nothing.
class FirstRequest {
public:
    FirstRequest() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { take(); });
    }
    ~FirstRequest() {
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }

    int port() const { return port_; }
    /// Once the game has gone.
    std::string bytes() {
        if (thread_.joinable()) thread_.join();
        return bytes_;
    }

private:
    void take() {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        if (poll(&waiting, 1, 100'000) != 1) return;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[4096];
        for (pollfd reading{.fd = connection, .events = POLLIN}; poll(&reading, 1, 3000) == 1;) {
            const ssize_t count = read(connection, buffer, sizeof buffer);
            if (count <= 0) break;
            bytes_.append(buffer, count);
        }
        close(connection);
    }

    int listener_ = -1;
    int port_ = 0;
    std::string bytes_;
    std::thread thread_;
};

/// The pack, with a "config.plist" that names this log-in server.
std::string packWithServer(int port) {
    const fs::path pack = fs::temp_directory_path() / fmt::format("nimbo-java-pack-{}", getpid());
    fs::remove_all(pack);
    fs::create_directories(pack);
    for (const auto& entry : fs::directory_iterator(EngineTest::resourceDirectory())) {
        if (entry.path().filename() != "config.plist") fs::create_symlink(entry.path(), pack / entry.path().filename());
    }
    std::ofstream(pack / "config.plist")
        << "<plist><dict><key>Server</key><dict><key>ServerChois</key><string>Here</string></dict>"
        << "<key>Here</key><dict><key>ServerIp</key><string>127.0.0.1</string><key>ServerPort</key><integer>" << port
        << "</integer></dict></dict></plist>";
    return pack.string();
}

TEST(JavaHostTest, TheGameRunsInAJvmAndItsCallsArrive) {
    FirstRequest server;
    const std::string pack = packWithServer(server.port());
    const JavaRun run = runInJava(true, 90, "", pack);
    fs::remove_all(pack);
    ASSERT_EQ(run.status, 0) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines, IsSupersetOf({"launched", "surface again", "back key true", "done"}));
    for (const auto& line : run.lines) {
        EXPECT_THAT(line, AllOf(Not(HasSubstr("WARNING")), Not(HasSubstr("FATAL")), Not(HasSubstr("Exception"))));
    }

    // Every launch clears the five reminders and schedules them again.
    EXPECT_EQ(run.count("call clearLocalNotification"), 5);
    EXPECT_EQ(run.count("call showNotification"), 5);
    EXPECT_THAT(run.lines,
                Contains("call showNotification | 云砂境5的仙境遗迹已经开启了，获得大量宝石提纯石的机会可别错过了！ | "
                         "活动 | 19 | 1 | true | 19172440"));
    EXPECT_THAT(
        run.lines,
        Contains("call showNotification | 世界boss‘洛图’开始进攻云砂境5的世界了，各位冒险家赶紧登录击杀boss吧！ "
                 "| 活动 | 13 | 1 | true | 19172443"));
    // The logo asks for the memory, the log-in menu for the device's facts; the back key ends the game through Java.
    EXPECT_THAT(run.lines, IsSupersetOf({"call getTotalMemory | ", "call getAndroidId | ", "call getDeviceUUID | ",
                                         "call finishgame"}));
    EXPECT_EQ(run.count("off the rendering thread"), 0);

    // The device's id goes whole into the version check, however long, with characters beyond the basic plane.
    std::string id = "设备-";
    for (int i = 0; i < 100; ++i) id += "长";
    id += "😀";
    EXPECT_THAT(server.bytes(), HasSubstr(id));
}

TEST(JavaHostTest, WithoutTheDeviceClassesTheGameGoesOnAndSaysSo) {
    const JavaRun run = runInJava(false, 30);
    ASSERT_EQ(run.status, 0) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines, IsSupersetOf({"launched", "surface again", "done"}));
    for (const auto& line : run.lines) EXPECT_THAT(line, AllOf(Not(HasSubstr("WARNING")), Not(HasSubstr("FATAL"))));
    EXPECT_EQ(run.count("can't find method 'SkClearLocalNotification_android'"), 5);
    EXPECT_EQ(run.count("can't find method 'showNotification'"), 5);
    EXPECT_EQ(run.count("call "), 0);
}

TEST(JavaHostTest, ACrashInTheGameIsHandedToTheJavaSide) {
    const JavaRun run = runInJava(true, 10, "crash");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.lines, Contains("crashing"));
    EXPECT_THAT(run.lines, Not(Contains("done")));
    // There is no "/sdcard/" on this machine, so the dump itself fails; the crash test shows one written.
    EXPECT_THAT(run.lines, Contains(MatchesRegex("call sendDumpFileToServer \\| /sdcard/[0-9a-f-]{36}\\.dmp")))
        << testing::PrintToString(run.lines);
}

}  // namespace
}  // namespace nimbo
