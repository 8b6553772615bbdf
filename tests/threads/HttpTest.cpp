/*
 * Sends real HTTP posts to a sandbox server on the loopback address and checks how they complete.
 * `post` may be called on another thread, but its callback has to run on the main one, where it
 * files the answer under its status code. The tests then wait in real time until `answers` holds
 * what they expect, or stays empty.
 */
#include "engine/services/Http.h"
#include "sandbox/server/Listeners.h"
#include "sandbox/server/Server.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using namespace std::string_literals;

class HttpTest : public EngineTest {
protected:
    void post(std::string body) {
        httpPost({.url = url, .body = std::move(body)}, [this](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // Needs no lock, because the callbacks and the waiting test share the main thread.
            answers.emplace(response.code, response.body);
        });
    }

    sandbox::Server server;
    // Optional, so that a test can take the listeners away while the server object and its port
    // number remain.
    std::optional<sandbox::Listeners> listeners{server};
    const std::string url = fmt::format("http://127.0.0.1:{}", server.address.loginPort);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::multimap<int, std::string> answers;
};

TEST_F(HttpTest, PostsFromAnyThreadCompleteOnTheMainOne) {
    const std::string emptyFrame = "SDAT\x41\xD9\x12\xFF\0\2\0\0\0\0"s;
    {
        // Both threads are joined at the end of this block, so both posts have been made before
        // the wait begins.
        const std::jthread one([&] { post(emptyFrame); }), other([&] { post("garbled"); });
    }
    ASSERT_TRUE(waitInRealTime([&] { return answers.size() == 2; }));
    // The multimap sorts by code, so it does not matter which post is answered first.
    EXPECT_THAT(answers, testing::ElementsAre(testing::Pair(200, "SDAT\0\0\0\0\2\0\0"s), testing::Pair(400, "")));
}

TEST_F(HttpTest, ARefusedConnectionCompletesWithoutACode) {
    listeners.reset();
    post("");
    ASSERT_TRUE(waitInRealTime([&] { return !answers.empty(); }));
    EXPECT_EQ(answers.begin()->first, 0);
}

TEST_F(HttpTest, TheEnginesEndAbandonsWhatIsInFlight) {
    {
        // Held until after `restart`, so the answer can come only once the engine that asked is
        // gone; the second wait shows that it is then dropped.
        const auto stalled = listeners->lock();
        post("stalled");
        EXPECT_FALSE(waitInRealTime([&] { return !answers.empty(); }, 0.1f));
        restart();
    }
    EXPECT_FALSE(waitInRealTime([&] { return !answers.empty(); }, 0.2f));
}

}  // namespace
}  // namespace nimbo
