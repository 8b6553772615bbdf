#include "core/bridge/SDKCenter.h"
#include "engine/services/Notifications.h"
#include "platform/NimboGameSdk.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using ChannelSdkThreads = EngineTest;

// The SDK answers on its own thread while the game asks and draws on the main one.
TEST_F(ChannelSdkThreads, AnswersCrossToTheMainThreadWhileTheGameRuns) {
    auto& sdk = nimbogamesdk::CNimboGameSdk::getInstance();
    int logOuts = 0;
    const Subscription observer = notifications().named("GAMEUSERLOGINOUT").connect([&] { ++logOuts; });
    SDKCenter_Android::NimboSdk_Init();
    for (int round = 0; round < 20; ++round) {
        SDKCenter_Android::NimboSdk_Login();
        ASSERT_TRUE(waitInRealTime([] { return SDKCenter_Android::NimboSdk_IsLogin(); }, 5));
        EXPECT_FALSE(SDKCenter_Android::NimboSdk_GetSid().empty());
        sdk.playerLogsOut();
        ASSERT_TRUE(waitInRealTime([] { return !SDKCenter_Android::NimboSdk_IsLogin(); }, 5));
    }
    EXPECT_EQ(logOuts, 20);
}

}  // namespace
}  // namespace nimbo
