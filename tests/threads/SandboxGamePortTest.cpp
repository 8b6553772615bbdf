/*
 * Talks to the sandbox's game port through a plain blocking socket, byte for byte, with none of
 * the game's own network code between. `say` and `hear` are the two ends of the talk, and one test
 * leads a single connection from whole and cut frames through a keep-alive to its end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sandbox/server/Listeners.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace std::string_literals;

class SandboxGamePortTest : public testing::Test {
protected:
    void SetUp() override {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(server.address.gamePort)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Bounds each `recv`, so that a server that says nothing fails the test after 20 seconds
        // instead of hanging it.
        const timeval patience{.tv_sec = 20};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override { close(client); }

    void say(std::string_view bytes) const { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Tells two endings apart: "silence" when `recv` fails, as at the timeout, and an empty or
    // short string when the server has closed the connection.
    std::string hear(size_t count) const {
        std::string bytes(count, '\0');
        const ssize_t got = recv(client, bytes.data(), count, MSG_WAITALL);
        return got < 0 ? "silence" : bytes.substr(0, static_cast<size_t>(got));
    }

    Server server;
    Listeners listeners{server};
    const int client = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(SandboxGamePortTest, AnswersFramesHoweverTheyAreCutKeepsTheLineAliveAndHangsUpOnNonsense) {
    {
        // The listeners are already running, so the handler is added under their lock.
        const auto held = listeners.lock();
        server.on.message(0x7531, [](Session& session, FieldReader&) { session.reply(); });
    }
    const std::string request = "\0\7SOCKSDAT\x8F\x34\x05\x9A\0\6\0\0\0\1\0\0\x75\x31"s;
    const std::string reply = "SDAT\0\0\0\0\x08\0\1\x75\x31\0\0\1\0"s;
    const std::string keepAlive = "SDAT\0\0\0\0\2\0\0"s;

    // The third request stops after 9 of its 24 bytes, in the middle of the SDAT tag. Only two
    // replies may come until the other 15 arrive.
    say(request + request + request.substr(0, 9));
    EXPECT_EQ(hear(2 * reply.size()), reply + reply);
    say(request.substr(9));
    EXPECT_EQ(hear(reply.size()), reply);

    // Moves the listeners' time on by hand, so the keep-alive needs no real wait.
    listeners.advance(15);
    EXPECT_EQ(hear(keepAlive.size()), keepAlive);

    say("GET / HTTP/1.1\r\n");
    // Empty means closed; a connection left open would give "silence".
    EXPECT_EQ(hear(1), "");
}

}  // namespace
}  // namespace sandbox
