/*
 * Checks the link between game and server at both ends: replies pushed in by the test, and the
 * sandbox server answering in the same process. Both tests use message ids of their own, so the
 * handlers seen here are the ones they install.
 */
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "support/game/GameTest.h"
#include "widgets/popup/GameGc.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LinkTest = GameTest;

constexpr MessageId count = 30001, news = 30002;

void sendCount(int32_t value) {
    BuffPacket packet;
    packet.Allocate(count);
    packet.WriteInt32(value);
    packet.SendData();
}

TEST_F(LinkTest, AFailedReplyTakesTheOverlayDownAndAKickOutIsShown) {
    GameGc::show(count);
    EXPECT_EQ(awaitedReply(), count);
    pushFailure(count);
    EXPECT_EQ(awaitedReply(), std::nullopt);

    push(msg::kickOut, "'再见'");
    EXPECT_THAT(popUps(), ElementsAre("再见"));
}

// Sending 0 is answered with 1, which the listener sends back, and so on until the reply 3 stops
// it: three requests, carrying 0, 1 and 2. Only the request with 0 schedules the late push, so it
// is heard once, after 1.5 + 0.5 seconds.
TEST_F(LinkTest, TheSandboxAnswersInProcessAndKeepsTheGamesTime) {
    useSandbox();
    server().on.message(count, [](sandbox::Session& player, sandbox::FieldReader& in) {
        const int value = in.i32();
        player.reply(Fields().i32(value + 1));
        if (value == 0) player.after(2, [](sandbox::Session& later) { later.push(news, Fields().str("late")); });
    });
    std::vector<std::string> heard;
    listenForReply(scene(), news, [&](BuffPacket& packet) { heard.push_back(packet.ReadString()); });
    listenForReply(scene(), count, [](BuffPacket& packet) {
        if (const int value = packet.ReadInt32(); value < 3) sendCount(value);
    });

    sendCount(0);
    settle();
    EXPECT_THAT(takeSent(),
                ElementsAre(request(count, "00000000"), request(count, "00000001"), request(count, "00000002")));

    wait(1.5);
    EXPECT_THAT(heard, IsEmpty());
    wait(0.5);
    EXPECT_THAT(heard, ElementsAre("late"));
}

}  // namespace
}  // namespace nimbo
