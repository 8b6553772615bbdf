/*
 * Checks the game's bridge to the channel SDK against an SDK that answers from a script and
 * records each call as a line of text. A test sets the script first, then calls the bridge, lets
 * the answers arrive, and looks at the bridge's state, the recorded calls or the log. The bridge
 * and the SDK are reached through static functions and a single instance, so what one step leaves
 * behind is there for the next.
 */
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "engine/services/Notifications.h"
#include "platform/NimboGameSdk.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using nimbogamesdk::CNimboGameSdk;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ChannelSdkTest : public EngineTest {
protected:
    CNimboGameSdk& sdk() { return CNimboGameSdk::getInstance(); }

    /// The SDK's answers come on its thread; what they change shows on the main thread a frame later.
    void settle() {
        // The order matters: a frame stepped first would run before the answer is in, and its
        // effect would not show yet.
        sdk().settle();
        step();
    }
    // Matches by the start of the line, so a call is counted whatever its arguments are.
    int count(std::string_view call) {
        const auto calls = sdk().calls();
        return static_cast<int>(std::ranges::count_if(calls, [&](const auto& line) { return line.starts_with(call); }));
    }
};

TEST_F(ChannelSdkTest, LogsTheLocalUserInByCallbackAndOutAgain) {
    sdk().setScript({.localUser = "anna"});
    SDKCenter_Android::NimboSdk_Init();
    int logOuts = 0;
    const Subscription observer = notifications().named("GAMEUSERLOGINOUT").connect([&] { ++logOuts; });

    SDKCenter_Android::NimboSdk_Login();
    EXPECT_FALSE(SDKCenter_Android::NimboSdk_IsLogin()) << "the answer is not in yet";
    settle();
    EXPECT_TRUE(SDKCenter_Android::NimboSdk_IsLogin());
    EXPECT_EQ(SDKCenter_Android::NimboSdk_GetSid(), "local-anna");
    EXPECT_TRUE(sdk().floatButtonShown());
    // The button is placed 30 short of the window's height: at a height of 320 the second argument
    // is 290.
    EXPECT_THAT(sdk().calls(), Contains(fmt::format("showFloatButton(0, {}, true)", windowSize().height - 30)));

    SDKCenter_Android::NimboSdk_LoginOut();
    // Only the SDK is settled here, without the frame that settle() adds, so that the state
    // between the two can be checked.
    sdk().settle();
    EXPECT_TRUE(SDKCenter_Android::NimboSdk_IsLogin()) << "the log-out reaches the main thread in its next frame";
    EXPECT_EQ(logOuts, 0);
    step();
    EXPECT_FALSE(SDKCenter_Android::NimboSdk_IsLogin());
    EXPECT_EQ(SDKCenter_Android::NimboSdk_GetSid(), "");
    EXPECT_EQ(logOuts, 1);

    SDKCenter_Android::NimboSdk_LoginOut();  // nobody is logged in: the SDK answers with a failure
    settle();
    EXPECT_EQ(logOuts, 1);
}

TEST_F(ChannelSdkTest, AClosedLogInChangesNothing) {
    sdk().setScript({.localUser = std::nullopt});
    SDKCenter_Android::NimboSdk_Login();
    settle();
    EXPECT_FALSE(SDKCenter_Android::NimboSdk_IsLogin());
    EXPECT_FALSE(sdk().floatButtonShown());

    sdk().setScript({.localUser = "ben"});
    SDKCenter_Android::NimboSdk_Login();
    settle();
    EXPECT_TRUE(SDKCenter_Android::NimboSdk_IsLogin());
    // The count covers both log-ins, so the closed one added no call.
    EXPECT_EQ(count("showFloatButton"), 1);
}

TEST_F(ChannelSdkTest, RetriesAFailedStartNineTimes) {
    // Twelve failures are more than the ten calls made, one start and nine retries, so it is the
    // limit that ends them and not the script running out.
    sdk().setScript({.initCodes = std::deque<int>(12, -1)});
    SDKCenter_Android::NimboSdk_Init();
    for (int frame = 0; frame < 15; ++frame) settle();
    EXPECT_EQ(count("initSDK"), 10);
    // The three set-up calls come once, ahead of the first start: a retry repeats initSDK alone.
    EXPECT_THAT(sdk().calls(),
                ElementsAre("setLogLevel(0)", "setOrientation(1)", "setLogoutCallback", HasSubstr("initSDK"),
                            HasSubstr("initSDK"), HasSubstr("initSDK"), HasSubstr("initSDK"), HasSubstr("initSDK"),
                            HasSubstr("initSDK"), HasSubstr("initSDK"), HasSubstr("initSDK"), HasSubstr("initSDK"),
                            HasSubstr("initSDK")));

    // This script would succeed at its third answer, but with no retries left only the first is
    // used. The record still holds the ten earlier calls, hence 10 + 1.
    sdk().setScript({.initCodes = {-1, -1, 0, -1}});
    SDKCenter_Android::NimboSdk_Init();
    for (int frame = 0; frame < 5; ++frame) settle();
    EXPECT_EQ(count("initSDK"), 10 + 1) << "the retries of a process are spent";
}

TEST_F(ChannelSdkTest, RefusesTheGameOwnAccountsUntilTheyCanBeChecked) {
    sdk().setScript({.gameUser = std::pair{"mia", "secret"}});
    SDKCenter_Android::NimboSdk_Init();
    SDKCenter_Android::NimboSdk_Login();
    settle();
    EXPECT_FALSE(SDKCenter_Android::NimboSdk_IsLogin());
    // With no verifier set, even the right password is turned down.
    EXPECT_TRUE(logged("refused (-201)"));

    SDKCenter_Android::setGameUserVerifier(
        [](const std::string& user, const std::string& password) { return user == "mia" && password == "secret"; });
    SDKCenter_Android::NimboSdk_Login();
    settle();
    EXPECT_TRUE(SDKCenter_Android::NimboSdk_IsLogin());

    sdk().setScript({.gameUser = std::pair{"mia", "guess"}});
    // The log-out clears the log-in that succeeded above; otherwise its state could hide that the
    // wrong password was refused.
    SDKCenter_Android::NimboSdk_LoginOut();
    SDKCenter_Android::NimboSdk_Login();
    settle();
    EXPECT_FALSE(SDKCenter_Android::NimboSdk_IsLogin());
    // A refused password must not reach the log either.
    for (const auto& line : loggedLines()) EXPECT_THAT(line, testing::Not(HasSubstr("guess")));
}

TEST_F(ChannelSdkTest, TakesNoPaymentAndNeverSaysOneWasMade) {
    SDKCenter_Android::NimboSdk_Pay(6, 3, "77", "云中客", "order-1");
    settle();
    EXPECT_THAT(sdk().calls(), Contains("pay(false, 6, 3, 77, 云中客, , order-1, , )"));
    EXPECT_TRUE(logged(" amount = 6.000000 "));
    EXPECT_TRUE(logged("no payment"));

    std::vector<int> codes;
    // Asks the SDK directly, past the bridge, to see the code itself. The callback writes to a
    // local by reference, so the SDK has to settle before the test ends; a single element also
    // shows that it answered just once.
    sdk().pay(false, 6, 3, "77", "", "", "", "", "", [&](int code, auto&&...) { codes.push_back(code); });
    sdk().settle();
    EXPECT_THAT(codes, ElementsAre(CNimboGameSdk::unavailable));
}

TEST_F(ChannelSdkTest, HandsOnTheRoleAsEscapedJsonOfAnyLength) {
    const std::string longName(300, 'x');
    // Each case pairs id, name and level with the whole document expected. The second has a quote,
    // a backslash and a line feed to escape; the third has a name of 300 characters, which a short
    // fixed buffer would cut.
    const std::pair<std::array<std::string, 3>, std::string> cases[] = {
        {{"12", "云中客", "30"}, R"({"roleId":"12","roleName":"云中客","roleLevel":"30","zoneId":4,"zoneName":"z"})"},
        {{"12", "a\"b\\c\n", "1"},
         R"({"roleId":"12","roleName":"a\"b\\c\n","roleLevel":"1","zoneId":4,"zoneName":"z"})"},
        {{"12", longName, "1"},
         R"({"roleId":"12","roleName":")" + longName + R"(","roleLevel":"1","zoneId":4,"zoneName":"z"})"},
    };
    for (const auto& [values, document] : cases) {
        // The text is compared exactly, so the order of the keys counts, and so does the level
        // being quoted while the zone's id is a bare number.
        EXPECT_EQ(extendedRoleData(values[0], values[1], values[2], 4, "z"), document);
    }
    SDKCenter_Android::NimboSdk_SubmitExtendData("1", "n", "2", 3, "s");
    EXPECT_THAT(
        sdk().calls(),
        Contains(
            R"(submitExtendData(loginGameRole, {"roleId":"1","roleName":"n","roleLevel":"2","zoneId":3,"zoneName":"s"}))"));
}

TEST_F(ChannelSdkTest, TellsWhoIsPlayingWhereOnceThereIsSomeone) {
    using Info = std::map<std::string, std::string>;
    // The keys are there with empty values even before anyone plays. This needs a start with no
    // saved service and no player set.
    EXPECT_EQ(SDKCenter_Android::getUserInfo(), (Info{{"server", ""}, {"roleId", ""}, {"roleName", ""}}));

    Service last;
    last.serverName = "云砂境";
    GameDataBase::getInstance().saveService(last);
    // The server's name comes from the saved service and the role from the game's data; the number
    // 812 is handed on as text.
    GameData::getInstance().ownPlayer = MemberOfPlayer{.playerId = 812, .nickname = "星落云间"};
    EXPECT_EQ(SDKCenter_Android::getUserInfo(),
              (Info{{"server", "云砂境"}, {"roleId", "812"}, {"roleName", "星落云间"}}));
}

}  // namespace
}  // namespace nimbo
