/*
 * Drives the log-in menu's account dialog, the overlay that reconnects, and the layer that chooses
 * a server, without a real server. Each test taps or types as a player does, compares the requests
 * recorded by then, and pushes the server's reply by hand to see what it changes. takeSent() hands
 * over the recorded requests and empties the record, so each check covers what was sent since the
 * call before. The dialog tests must call openDialog() first, because enter() and confirm() work
 * on the dialog that it stores.
 */
#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/net/PublicMsgHandler.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "login/GameMenu.h"
#include "login/GameMenuExt.h"
#include "login/LogInTest.h"
#include "login/TestScene.h"
#include "platform/NimboGameSdk.h"
#include "sandbox/server/features/Login.h"
#include "sandbox/server/features/Roles.h"
#include "widgets/SkButton.h"
#include "widgets/SkLayerExt.h"
#include "widgets/popup/GamePopUp.h"
#include "world/GameLoading.h"
#include "world/GameReconnect.h"

namespace nimbo {
namespace {

using nimbogamesdk::CNimboGameSdk;
using testing::ElementsAre;
using testing::IsEmpty;

class AccountsTest : public LogInTest {
protected:
    // Gives the test a channel user. Without one, a tap on the reconnect overlay sends no log-in
    // request.
    void logInToChannel() {
        SDKCenter_Android::NimboSdk_Login();
        CNimboGameSdk::getInstance().settle();
        step();
    }

    /// The dialog over a menu that has its server list.
    GameMenuExt* openDialog() {
        menu_ = showScreen(make<GameMenu>());
        wait(0.2f);
        push(msg::resourceVersion, sandbox::versionCurrent());
        wait(0.2f);
        push(msg::serverList, sandbox::serverList({{1, "甲", 1, false}}));
        // Drops what the menu asked for on its way here, so that a test sees the dialog's requests
        // alone.
        takeSent();
        // The tag matters: the tests look the dialog up by it under the menu to tell whether a
        // reply has closed it.
        dialog_ = menu_->add(make<GameMenuExt>(*menu_), {.z = GameMenu::dialogTag, .tag = GameMenu::dialogTag});
        return dialog_;
    }
    void enter(int box, std::string_view text) { dialog_->box(box)->setText(text); }
    // The search stays inside the dialog, because a notice's button is drawn with the same
    // picture, as dismiss() shows.
    void confirm() { tap(findSprite("npic_1107", dialog_)); }
    /// The notice shows at the next poll, and its button closes it.
    void dismiss() {
        wait(0.6f);
        tap(findSprite("npic_1107"));
    }

    // Both are null until openDialog() has run. A reply that closes the dialog takes it off the
    // menu, so dialog_ is not to be used after that.
    GameMenu* menu_ = nullptr;
    GameMenuExt* dialog_ = nullptr;
};

TEST_F(AccountsTest, AQuickRegistrationTakesTheProposedAccountAndLogsInAtOnce) {
    openDialog()->showLogin("", "");
    wait(0.2f);
    screenshot("login-account-dialog");
    tap(findSprite("menu15"));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::quickRegister)));
    EXPECT_EQ(awaitedReply(), msg::quickRegister);

    // The reply fills in the account box only. The password is still the player's to type, and
    // confirming then sends a registration, not a log-in.
    push(msg::quickRegister, "'nimbo0001'");
    EXPECT_EQ(dialog_->box(GameMenuExt::account)->text(), "nimbo0001");
    screenshot("login-quick-registration");
    enter(GameMenuExt::password, "abc");
    confirm();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::registerAccount, "'nimbo0001' 'abc' 'android' '0.0' ''")));

    // The second string of the reply is the session id. The log-in follows with no further tap,
    // and it repeats the account and password just registered and names the server from
    // openDialog()'s list.
    push(msg::registerAccount, "'注册成功' 's5'");
    EXPECT_EQ(GameData::getInstance().getSessionID(), "s5");
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::login, Fields()
                                                                .str("nimbo0001")
                                                                .str("abc")
                                                                .i8(0)
                                                                .str("0.0")
                                                                .str("1.00")
                                                                .str("android")
                                                                .i8(1)
                                                                .str("甲")
                                                                .i16(0)
                                                                .i8(0)
                                                                .str("")
                                                                .str(""))));
}

TEST_F(AccountsTest, MissingEntriesAreNamedAndNothingIsSent) {
    openDialog();
    // A single blank counts as missing, just as an empty entry does. In the last case the account
    // is given, so the complaint moves on to the password.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {" ", "pw", "请输入账号"}, {"", "pw", "请输入账号"}, {"acc", " ", "请输入密码"}};
    for (const auto& [account, password, complaint] : cases) {
        dialog_->showLogin(account, password);
        confirm();
        EXPECT_THAT(popUps(), ElementsAre(complaint)) << account << "/" << password;
        // The notice has to go before the next round, or popUps() would list it beside the next
        // complaint.
        dismiss();
    }
    dialog_->showLogin("  ", "pw");  // two blanks are an account
    confirm();
    EXPECT_THAT(popUps(), IsEmpty());
    // The record was last emptied in openDialog(), so finding one log-in here also proves that the
    // three refused entries sent nothing.
    EXPECT_THAT(sentIds(), ElementsAre(msg::login));
}

TEST_F(AccountsTest, ARegistrationOnlyComparesThePasswords) {
    openDialog()->showRegistration(GameMenuExt::Form::registration);
    enter(GameMenuExt::password, "a");
    enter(GameMenuExt::repeat, "b");
    confirm();
    EXPECT_THAT(popUps(), ElementsAre("两次输入密码不正确"));
    EXPECT_THAT(takeSent(), IsEmpty());
    dismiss();

    // Two empty passwords are equal, so they pass the comparison, and the request goes out with
    // the account and the password both empty.
    enter(GameMenuExt::password, "");
    enter(GameMenuExt::repeat, "");
    confirm();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::registerAccount, "'' '' 'android' '0.0' ''")));
    push(msg::registerAccount, "'注册成功' 's6'");
    EXPECT_THAT(popUps(), ElementsAre("注册成功"));
    EXPECT_EQ(menu_->child(GameMenu::dialogTag), nullptr);
}

TEST_F(AccountsTest, AnAccountLogInIsOnlyShownAndConnectsNowhere) {
    openDialog()->showLogin("acc", "pw");
    confirm();
    // The flag is up from the confirming tap until the granted log-in arrives, and the password is
    // stored before any reply.
    EXPECT_TRUE(menu_->switchAccount);
    EXPECT_EQ(GameDataBase::getInstance().getService().password, "pw");
    push(msg::login, sandbox::loginGranted({.host = "127.0.0.1", .port = 8001, .token = "tk", .sessionId = "s9"}));
    EXPECT_THAT(popUps(), ElementsAre("登陆成功"));
    EXPECT_FALSE(menu_->switchAccount);
    EXPECT_EQ(menu_->child(GameMenu::dialogTag), nullptr);
    EXPECT_EQ(connections().back(), "http://127.0.0.1:8000");
}

class ReconnectTest : public AccountsTest {
protected:
    GameReconnect* open() {
        auto* world = showScreen(make<Layer>());
        return world->add(make<GameReconnect>(), {.z = 17, .tag = 17});
    }
    // The log-in that the overlay is expected to send. Near its end it carries 1 and the session
    // id held so far, where the log-in after a quick registration carries 0 and an empty string.
    static Fields reconnection(std::string_view session) {
        return Fields()
            .str(SDKCenter_Android::NimboSdk_GetSid())
            .str("739214")
            .i8(1)
            .str("1.0")
            .str("1.00")
            .str("android")
            .i8(1)
            .str("甲")
            .i16(0)
            .i8(1)
            .str(session)
            .str("");
    }
};

TEST_F(ReconnectTest, EachTapLogsInAgainFromTheStart) {
    // No menu is open here to choose a server in, so the name that the request must carry is put
    // into the stored record first.
    Service record;
    record.serverName = "甲";
    GameDataBase::getInstance().saveService(record);
    GameData::getInstance().setSessionID("old");
    GameReconnect* overlay = open();
    EXPECT_TRUE(showsText("点击重新连接"));
    screenshot("login-reconnect");

    tap(overlay);
    EXPECT_THAT(takeSent(), IsEmpty()) << "without a channel user the channel's log-in opens first";
    logInToChannel();
    tap(overlay);
    // A second tap before any reply is not swallowed: it sends the same log-in again, which is why
    // two equal requests are expected.
    tap(overlay);
    EXPECT_TRUE(showsText("正在重新连接..."));
    EXPECT_THAT(takeSent(),
                ElementsAre(request(msg::login, reconnection("old")), request(msg::login, reconnection("old"))));

    // A queued log-in only brings up a notice. The overlay goes on listening, and the grant that
    // follows still opens the link, whose first command carries the grant's token.
    push(msg::login, sandbox::loginQueued());
    EXPECT_THAT(popUps(), ElementsAre("无法登入"));
    push(msg::login, sandbox::loginGranted({.host = "127.0.0.1", .port = 8001, .token = "tk", .sessionId = "s9"}));
    EXPECT_EQ(connections().back(), "tcp://127.0.0.1:8001");
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11200&tk")));

    // This reply sets the user id but leaves the overlay up. The next one, which comes with a
    // role, is what leads into the world and its loading screen.
    push(msg::playerQuery, Fields().i8(0).i32(5));
    EXPECT_EQ(GameData::getInstance().userID, 5);
    EXPECT_NE(findNode<GameReconnect>(), nullptr);
    push(msg::playerQuery, sandbox::playerWithRole(5, 1001));
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::world);
    EXPECT_NE(findNode<GameLoading>(), nullptr);
}

using TestSceneTest = GameTest;

TEST_F(TestSceneTest, ListsTheServersToChooseFromAndCloses) {
    // Three numbered entries, each to become a line reading address and port. The last is tapped,
    // so a layer that always took the first would be caught.
    const std::string config = writeFile("choices.plist", R"(<plist><dict>
        <key>Chois0</key><dict><key>ServerIp</key><string>a.test</string><key>ServerPort</key><integer>1</integer></dict>
        <key>Chois1</key><dict><key>ServerIp</key><string>b.test</string><key>ServerPort</key><integer>2</integer></dict>
        <key>Chois2</key><dict><key>ServerIp</key><string>c.test</string><key>ServerPort</key><integer>3</integer></dict>
        </dict></plist>)");
    // Held weakly, so that the pointer turns null when the tapped choice removes the layer.
    const Weak<GameNetWork> choice = showScreen(make<GameNetWork>(config));
    EXPECT_TRUE(showsText("服务器IP:a.test:1"));
    tapText("服务器IP:c.test:3");
    const auto& data = GameData::getInstance();
    EXPECT_EQ(fmt::format("{}:{}", data.serverIp, data.serverPort), "c.test:3");
    EXPECT_EQ(choice.get(), nullptr) << "the layer goes";

    showScreen(make<GameNetWork>());
    EXPECT_EQ(findNode<SkButton>(), nullptr) << "the pack's config.plist names no choices";

    stage().show(TestScene::scene());
    step();
    EXPECT_TRUE(showsText("Test scene"));
    screenshot("login-test-scene");
    // The spot lies 20 in from the right edge and 20 up from the bottom, where a tap asks the
    // engine to end.
    tap(Spot(windowSize().width - 20, 20));
    EXPECT_TRUE(engine().endRequested());
}

}  // namespace
}  // namespace nimbo
