/*
 * Checks that the client can talk to the sandbox over both its http port and its socket port. An
 * echo handler on the server prefixes the session id to the text received, so one answer proves
 * both the payload and the session.
 */
#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "support/game/JourneyTest.h"

namespace nimbo {
namespace {

using LinkJourney = JourneyTest;

TEST_F(LinkJourney, TheClientReachesBothPortsOfTheConfiguredSandbox) {
    constexpr MessageId echo = 30001;
    const int gamePort = withServer([](sandbox::Server& server) {
        server.on.message(echo, [](sandbox::Session& session, sandbox::FieldReader& in) {
            session.reply(sandbox::Fields().str(session.id() + ":" + in.str()));
        });
        return server.address.gamePort;
    });
    std::string heard;
    const Subscription listening =
        GameNetEngine::getInstance().subscribe(echo, [&](BuffPacket& packet) { heard = packet.ReadString(); });
    const auto ask = [&](std::string_view text) {
        BuffPacket packet;
        packet.Allocate(echo);
        packet.WriteString(text);
        packet.SendData();
        // Emptied before the wait, so that the answer to an earlier question cannot pass for this
        // one.
        heard.clear();
        return waitInRealTime([&] { return !heard.empty(); }) ? heard : "no answer";
    };
    auto& data = GameData::getInstance();
    auto& link = PublicMsgHandler::getInstance();

    ASSERT_TRUE(link.initThread(data.serverIp, static_cast<int>(data.serverPort), 0, NetworkType::http));
    // No session id is set yet, so nothing stands before the colon.
    EXPECT_EQ(ask("你好"), ":你好");

    data.setSessionID("s1");
    ASSERT_TRUE(link.initThread(data.serverIp, gamePort, 7, NetworkType::socket));
    const std::string longText(15000, 'x');
    EXPECT_EQ(ask(longText), "s1:" + longText);
}

}  // namespace
}  // namespace nimbo
