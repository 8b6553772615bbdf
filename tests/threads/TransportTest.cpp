/*
 * Runs the game's link, its log reporter and the spare HTTP worker against a `Loopback` server
 * that the test plays by hand on its own thread. A test opens the link, sends through `GameApp`,
 * reads or writes raw bytes at the server's end, and waits until `events` has grown to the
 * expected length. The order of `events` is then the proof, since replies, notices and restarts
 * all land in that one list.
 */
#include <ctime>
#include <thread>

#include "core/data/GameData.h"
#include "core/net/ClientLogCollectHandler.h"
#include "core/net/NetworkOperation.h"
#include "core/requests/GameApp.h"
#include "core/storage/Settings.h"
#include "platform/DeviceBridge.h"
#include "support/wire/WireTest.h"
#include "threads/Loopback.h"

namespace nimbo {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string failureNotice = "notice 网络连接失败";
const std::string timeRequest = fromHex("53444154 F1D57C56 0006 0000 0001 0000 0500");
// On the socket six bytes go ahead of the frame that HTTP posts as it is: 24 bytes here against
// 18.
const std::string socketTimeRequest = fromHex("00 07 534F434B") + timeRequest;

// Wraps a payload as the link expects a reply. For "slow" the section is 7 + 4 = 11 bytes, and
// `replyFrame` puts 9 in front, which makes 20. The length has four hex digits, so a payload may
// have at most 65535 bytes.
std::string reply(const std::string& payload) {
    return replyFrame(fromHex(fmt::format("0001 0001 00 {:04X}", payload.size())) + payload);
}

class Transport : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        GameNetEngine::getInstance().addEventListeners(1, noteAs("got"));
        // Added after the base's `SetUp`, which assigns the whole listener and would wipe it out.
        link().listener.socketRestarted = [this](bool reopened) { events.push_back(reopened ? "reopened" : "lost"); };
    }

    // One thread can do both steps: the system completes the connection from the listener's queue,
    // before `accept` is called.
    bool openSocket() { return link().initThread("localhost", server.port, 7, NetworkType::socket) && server.accept(); }
    void openHttp() { link().initThread("127.0.0.1", server.port, 0, NetworkType::http); }
    bool waitForEvents(size_t count) {
        return waitInRealTime([&] { return events.size() >= count; });
    }
    /// Whether a request gets through on the socket now accepted.
    bool carriesRequests() {
        GameApp::send_SystemTime();
        return server.read(socketTimeRequest.size()) == socketTimeRequest;
    }

    Loopback server;
};

// Both requests are made before the session id is set, and still the frame carries it, so the
// frame is put together only when it leaves. Its 000D counts the 13 bytes after the id: two for
// the number of requests, then 7 and 4 for the requests themselves.
TEST_F(Transport, RequestsThatWaitedLeaveInOneFrameWithTheSessionId) {
    GameApp::send_Open_Knapsack(0, 6);
    GameApp::send_SystemTime();
    GameData::getInstance().setSessionID("id");
    ASSERT_TRUE(openSocket());
    EXPECT_EQ(server.read(33),
              fromHex("00 07 534F434B 53444154 E39B4296 000D 0002 6964 0002 0003 04D2000006 0000 0500"));
    // The link was given "localhost" and reports the address it resolved to.
    EXPECT_EQ(link().host(), "127.0.0.1");
}

TEST_F(Transport, RepliesSplitOrJoinedArriveWholeAndInOrder) {
    ASSERT_TRUE(openSocket());
    // One byte at a time, with pauses, so that the link has to gather the frame from many reads.
    for (const char byte : reply("slow")) {
        server.write({&byte, 1});
        std::this_thread::sleep_for(2ms);
    }
    const std::string large(60000, 'x');
    // Three frames in one write, the middle one too large to count on a single read for it.
    server.write(reply("a") + reply(large) + reply("b"));
    ASSERT_TRUE(waitForEvents(4));
    EXPECT_THAT(events, ElementsAre("got slow", "got a", "got " + large, "got b"));

    server.write("rubbish");
    ASSERT_TRUE(waitForEvents(5));
    EXPECT_EQ(events.back(), "hide");
}

TEST_F(Transport, AServerThatReadsLateLosesNothing) {
    ASSERT_TRUE(openSocket());
    const std::string text(60000, 'x');
    constexpr int requests = 200;
    // Some 12 million bytes are asked for before the server reads any. The sends must not block,
    // as the reading below is done by this same thread, and what the socket does not take at once
    // has to be kept.
    for (int i = 0; i < requests; ++i) GameApp::send_Chat(0, i, text);

    for (int i = 0; i < requests; ++i) {
        // A head of 31 bytes: 18 up to the number of requests, then 13 up to the text. EA67 is
        // 60007, the 7 bytes of fields plus the 60000 of text. Each request has a frame to itself,
        // and `i` proves the order.
        const std::string frame = server.read(31 + text.size());
        ASSERT_EQ(frame.substr(18), fromHex(fmt::format("0001 EA67 0640 00 {:08X} EA60", i)) + text);
    }
}

TEST_F(Transport, ARefusalIsToldAndAnUnknownHostIsNot) {
    server.refuseConnections();
    EXPECT_FALSE(link().initThread("no such host", server.port, 0, NetworkType::socket));
    EXPECT_FALSE(link().initThread("127.0.0.1", server.port, 0, NetworkType::socket));
    step();
    // Two failures but one notice: the host that cannot be resolved shows only in the return
    // value.
    EXPECT_THAT(events, ElementsAre(failureNotice));
    EXPECT_EQ(link().state(), LinkState::idle);
}

TEST_F(Transport, AResetInMidFrameRestartsTheSocket) {
    ASSERT_TRUE(openSocket());
    // The second reply breaks off after 12 of its 20 bytes. The link must forget them with the old
    // socket, or they would spoil the start of "second".
    server.write(reply("first") + reply("lost").substr(0, 12));
    ASSERT_TRUE(waitForEvents(1));
    server.reset();
    ASSERT_TRUE(server.accept());
    EXPECT_TRUE(carriesRequests());
    server.write(reply("second"));
    ASSERT_TRUE(waitForEvents(3));

    // The listener is shut before the reset; the other way round, the link could get a new
    // connection in between.
    server.refuseConnections();
    server.reset();
    ASSERT_TRUE(waitForEvents(5));
    EXPECT_THAT(events, ElementsAre("got first", "reopened", "got second", failureNotice, "lost"));
}

TEST_F(Transport, AServerThatHangsUpIsLostAtOnceAndOneThatHangsUpOnTheNewSocketIsGone) {
    ASSERT_TRUE(openSocket());
    server.write(reply("first") + reply("lost").substr(0, 12));
    ASSERT_TRUE(waitForEvents(1));
    server.hangUp();
    // No request has to fail first, and no silence has to pass: the socket is opened again at once.
    ASSERT_TRUE(server.accept(2000));
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_TRUE(carriesRequests());

    // The server hangs up on the new socket before it says a word: the link is lost, and it does not knock again.
    server.hangUp();
    ASSERT_TRUE(waitForEvents(3));
    // `std::clock` counts the processor time of the whole process, not the time that passes.
    // During the 300 ms wait it may grow by less than 20 ms, which a link that kept spinning would
    // exceed.
    const std::clock_t cpuBefore = std::clock();
    EXPECT_FALSE(server.accept(300));
    EXPECT_LT(std::clock() - cpuBefore, CLOCKS_PER_SEC / 50);
    // Nor does a new request open the lost socket again.
    GameApp::send_SystemTime();
    EXPECT_FALSE(server.accept(100));
    EXPECT_THAT(events, ElementsAre("got first", "reopened", "lost"));
}

TEST_F(Transport, AServerThatHangsUpAndListensAgainSoonAfterIsReachedWithoutAFailure) {
    ASSERT_TRUE(openSocket());
    server.write(reply("first"));
    ASSERT_TRUE(waitForEvents(1));
    server.goAway();
    // Nobody listens on the port for this long, so a first attempt at once cannot succeed and the
    // link has to try again.
    std::this_thread::sleep_for(400ms);
    server.comeBack();
    ASSERT_TRUE(server.accept(3000));
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_TRUE(carriesRequests());
    // A knock that the listener takes while the first is still on its way may open the socket once more: what matters
    // is that no failure is told.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "got first");
    EXPECT_EQ(events[1], "reopened");
    EXPECT_THAT(events, Not(Contains(failureNotice)));
    EXPECT_THAT(events, Not(Contains("lost")));
}

TEST_F(Transport, OnlyASilenceOf31To60SecondsRestarts) {
    ASSERT_TRUE(openSocket());
    clock().advance(30s);
    // The server never answers this request, so the silence goes on: the one second added below
    // makes it 31, and the socket is opened anew.
    EXPECT_TRUE(carriesRequests());
    EXPECT_FALSE(server.accept(100));
    clock().advance(1s);
    ASSERT_TRUE(server.accept());
    EXPECT_TRUE(carriesRequests());

    // Beyond the upper end the old socket simply stays in use, as the request that arrives on it
    // shows.
    clock().advance(61s);
    EXPECT_TRUE(carriesRequests());
    EXPECT_FALSE(server.accept(100));
}

TEST_F(Transport, ARequestDoesNotWaitForAPoll) {
    ASSERT_TRUE(openSocket());
    auto fastest = std::chrono::steady_clock::duration::max();
    // One quick round trip is enough and ends the loop, so slow rounds on a busy machine do no
    // harm.
    for (int i = 0; i < 2000 && fastest >= 500us; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(carriesRequests());
        fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(fastest, 500us);
}

TEST_F(Transport, TurningToAnotherServerClosesTheSocket) {
    ASSERT_TRUE(openSocket());
    openHttp();
    EXPECT_TRUE(server.clientClosed());
}

TEST_F(Transport, HttpCarriesFramesAndStopsAtAFailure) {
    openHttp();
    GameApp::send_SystemTime();
    EXPECT_THAT(server.serve(200, reply("hello")), AllOf(StartsWith("POST / "), EndsWith("\r\n\r\n" + timeRequest)));
    ASSERT_TRUE(waitForEvents(1));
    GameApp::send_SystemTime();
    // The body is a well-formed reply, yet no "got error page" may follow: the status code
    // decides.
    server.serve(404, reply("error page"));
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_THAT(events, ElementsAre("got hello", "hide", failureNotice));

    // After the failure a request stays behind without a connection. Opening the link again sends
    // it, with no further call.
    GameApp::send_SystemTime();
    EXPECT_FALSE(server.accept(100));
    openHttp();
    EXPECT_THAT(server.serve(200, ""), EndsWith(timeRequest));
}

TEST_F(Transport, ALateHttpFailureLeavesTheSocketRunning) {
    Loopback loginServer;
    link().initThread("127.0.0.1", loginServer.port, 0, NetworkType::http);
    GameApp::send_SystemTime();
    // Taken but left unanswered, so that the failure arrives only when the link has already turned
    // to the socket.
    loginServer.takeRequest();
    ASSERT_TRUE(openSocket());
    loginServer.respond(500, "");
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_TRUE(carriesRequests());
}

TEST_F(Transport, ReportsCountAsFirstUntilThePlayerHasArrived) {
    struct Phone : DeviceBridge {
        std::string getDeviceID() override { return "id"; }
        std::string getDeviceName() override { return "A&B"; }
        std::string getNetWorkID() override { return "wifi"; }
        std::string getAppVersion() override { return "1.0"; }
        std::string getDeviceSystemVersion() override { return "4.4"; }
        std::string getMemoryInfo() override { return "512"; }
        std::string getDeviceUUID() override { return "uuid"; }
    };
    setDeviceBridge(std::make_unique<Phone>());
    auto& reporter = ClientLogCollectHandler::getInstance();
    reporter.reportPort = server.port;
    Settings::getInstance().reportHost = "127.0.0.1";

    reporter.sendClientLogStep(LoginStep::menuEntered);
    EXPECT_THAT(server.serve(500, ""),
                AllOf(StartsWith("POST /index.php "), HasSubstr("\r\n\r\ntime=15922"),
                      EndsWith("&isfirst=1&flag=0&imei=id&machine=A&B&net=wifi&channel=1&udid=uuid&apkVer=1.0"
                               "&sysVer=4.4&memory=512")));
    // The arrival report itself still says `isfirst=1`; only the ones after it say 0. The next
    // step has the lower flag, 11 after 13, so it is the arrival that counts and not the step's
    // number.
    reporter.sendClientLogStep(LoginStep::playerArrived);
    EXPECT_THAT(server.serve(200, ""), HasSubstr("&isfirst=1&flag=13&"));
    reporter.sendClientLogStep(LoginStep::loginRequested);
    EXPECT_THAT(server.serve(200, ""), HasSubstr("&isfirst=0&flag=11&"));
}

TEST_F(Transport, TheSpareWorkerPerformsEachMethod) {
    using Status = NetworkOperation::Status;
    // The parameters come out sorted by key, each followed by `&`, with the space as `%20`. GET
    // carries them in the address, POST in the body, and DELETE in neither.
    const std::array<std::string, 3> cases[] = {{"GET", "GET /?a=1%202&b=3& ", "\r\n\r\n"},
                                                {"POST", "POST / ", "\r\n\r\na=1%202&b=3&"},
                                                {"DELETE", "DELETE / ", "\r\n\r\n"}};
    for (const auto& [method, start, end] : cases) {
        NetworkOperation operation(method, {{"b", "3"}, {"a", "1 2"}});
        operation.start();
        operation.reconnect(server.url());
        EXPECT_THAT(server.serve(201, "answer"), AllOf(StartsWith(start), EndsWith(end)));
        ASSERT_TRUE(waitInRealTime([&] { return operation.getStatus() == Status::done; }));
        EXPECT_EQ(operation.getResponse(), "answer");
        EXPECT_EQ(operation.responseCode(), 201);

        // The same worker is used a second time, with an address that can give no HTTP answer: its
        // status has to turn from done to failed.
        operation.reconnect("file:///dev/null");
        EXPECT_TRUE(waitInRealTime([&] { return operation.getStatus() == Status::failed; }));
    }
}

}  // namespace
}  // namespace nimbo
