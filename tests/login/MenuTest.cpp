/*
 * Drives the log-in menu from the version check to the world, with the tests themselves sending
 * the server's replies. A test pushes a reply, lets game time run with wait() or step(), and then
 * compares what the menu sent, shows and saved. The steps build on each other: the version reply
 * leads to the server list, the list to a log-in, and the granted log-in to the game server's
 * socket and the player query. The update tests fetch real files over HTTP, so they wait in real
 * time instead of game time.
 */
#include <filesystem>

#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/net/PublicMsgHandler.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "engine/services/Notifications.h"
#include "engine/text/TextLabel.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "login/LogInTest.h"
#include "platform/NimboGameSdk.h"
#include "sandbox/server/Listeners.h"
#include "sandbox/server/features/Login.h"
#include "sandbox/server/features/Roles.h"
#include "support/game/Legibility.h"
#include "widgets/SkLayerExt.h"
#include "widgets/lists/GameTableView.h"
#include "world/GameLoading.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;
using nimbogamesdk::CNimboGameSdk;
using testing::ElementsAre;
using testing::IsEmpty;

// The order and the flag both matter here: a first start selects the last entry, 丙, while the flag
// on 乙 makes it the recommended server. Two different names keep the two rules apart.
const std::vector<sandbox::ServerEntry> threeServers{{1, "甲", 1, false}, {2, "乙", 2, true}, {3, "丙", 1, false}};

class MenuTest : public LogInTest {
protected:
    // Leaves the menu waiting for the answer to its version request, which is still unread in the
    // sent list. Tests that don't care about that request drop it with takeSent().
    GameMenu* open() {
        menu_ = showScreen(make<GameMenu>());
        menu_->gameInit(GameMenu::Page::main);
        wait(0.2f);
        return menu_;
    }
    /// The SDK answers on its own thread, and the game hears of it in the next frame.
    void settleChannel() {
        CNimboGameSdk::getInstance().settle();
        step();
    }
    /// Up to the main page with the server list.
    void reachServerList(const std::vector<sandbox::ServerEntry>& servers = threeServers) {
        // Each step needs the one before: the menu asks for the list about 0.2 seconds after it
        // hears that its resources are current. The sent requests are dropped before the list is
        // pushed, so whatever a test finds afterwards, such as the announcement request, was
        // caused by the list.
        open();
        push(msg::resourceVersion, sandbox::versionCurrent());
        wait(0.2f);
        settleChannel();
        takeSent();
        push(msg::serverList, sandbox::serverList(servers));
    }
    void tapLogIn() { tap(findSprite("menu08")); }
    static std::string sid() { return SDKCenter_Android::NimboSdk_GetSid(); }
    // The full log-in request as the menu should send it, with the server's name as the one field
    // that varies between tests. The session id is read from the SDK at the time of the call, so
    // the channel has to be logged in by then and must not change its user between the tap and the
    // comparison.
    static Fields loginRequest(std::string_view server) {
        return Fields()
            .str(sid())
            .str("739214")
            .i8(1)
            .str("1.0")
            .str("1.00")
            .str("android")
            .i8(1)
            .str(server)
            .i16(0)
            .i8(0)
            .str("")
            .str("");
    }

    // Null until open() runs, and set anew by each call. It is borrowed from the screen that is
    // showing, so it must not be used once another screen has taken over.
    GameMenu* menu_ = nullptr;
};

// Walks through the first start one reply at a time. takeSent() empties the list of requests, so
// each check sees just what the latest reply brought about.
TEST_F(MenuTest, AFirstStartChecksTheVersionAndTakesTheNewestServer) {
    open();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::resourceVersion, "'1.1.0' '1.00' 'android' ''")));
    EXPECT_TRUE(showsText("验证资源"));
    screenshot("login-version-check");

    push(msg::resourceVersion, sandbox::versionCurrent());
    EXPECT_TRUE(showsText("无需更新"));
    wait(0.2f);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::serverList, "''")));
    EXPECT_EQ(awaitedReply(), msg::serverList);

    push(msg::serverList, sandbox::serverList(threeServers));
    // 丙 is the last entry of the list; the recommendation stays with the flagged 乙 and does not
    // change the selection.
    EXPECT_EQ(menu_->selService, "丙");
    EXPECT_EQ(menu_->recommendService(), "乙");
    EXPECT_THAT(sentIds(), IsEmpty()) << "no announcement for a player without a last server";
    EXPECT_TRUE(showsText("丙"));
    EXPECT_EQ(awaitedReply(), std::nullopt);

    // The servers' page names no last log-in before there has been one.
    menu_->gameInit(GameMenu::Page::servers);
    // A text is found by a part of it, so the first check would also pass with a name behind the
    // colon. The second rules that out for 丙, which is selected at this point but has not been
    // logged in to.
    wait(0.2f);
    EXPECT_TRUE(showsText("最近登陆:"));
    EXPECT_FALSE(showsText("最近登陆:丙"));
}

// The record is saved before the menu opens. 甲 is the first entry and not the last, so the check
// fails if the menu falls back on the newest server. The blank middle line of the announcement
// must not stop the third one from showing.
TEST_F(MenuTest, ARememberedServerIsKeptAndTheAnnouncementShown) {
    Service record = GameDataBase::getInstance().getService();
    record.serverName = "甲";
    GameDataBase::getInstance().saveService(record);
    reachServerList();
    EXPECT_EQ(menu_->selService, "甲");
    EXPECT_THAT(sentIds(), ElementsAre(msg::announcement));

    push(msg::announcement, sandbox::announcement({"一", "", "三"}));
    EXPECT_TRUE(showsText("一"));
    EXPECT_TRUE(showsText("三"));
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

class AnnouncementSightTest : public MenuTest, public testing::WithParamInterface<Size> {
protected:
    // The surface gets its size from the test's parameter, so the layout is checked once for each
    // size in the list below.
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

// While the announcement is awaited the whole menu lies dimmed, the server choice's hint as much as the rest; then
// the announcement reads on its own frame.
TEST_P(AnnouncementSightTest, TheMenuDimsWholeAndTheAnnouncementReads) {
    Service record = GameDataBase::getInstance().getService();
    record.serverName = "甲";
    GameDataBase::getInstance().saveService(record);
    reachServerList();
    step();
    const Size screen = windowSize();
    const std::string place = fmt::format("menu-announcement-{}x{}", screen.width, screen.height);
    Node* hint = findText("(点击切换)");
    ASSERT_NE(hint, nullptr);
    const Screenshot dimmed = screenshot(place + "-awaited");
    // Screenshot pixels per unit of the window; the two differ when the surface isn't the size of
    // the window's own coordinates.
    const float scale = static_cast<float>(dimmed.width) / screen.width;
    const Rect box = hint->worldBounds();
    int brightest = 0;
    // World coordinates count upwards and screenshot rows downwards, so the top edge gives the
    // first row. In a window 640 high at scale 1, a box from 80 to 100 covers the rows 540 to 559.
    for (int y = static_cast<int>((screen.height - box.top()) * scale); y < (screen.height - box.bottom()) * scale;
         ++y) {
        for (int x = static_cast<int>(box.left() * scale); x < box.right() * scale; ++x) {
            const Rgb pixel = dimmed.at(x, y);
            // Keeps the highest single colour channel found in the hint's box. The two limits
            // below then bracket it: above 60 the text was drawn at all, and at 140 or less it
            // lies under the dimming.
            brightest = std::max({brightest, int{pixel.r}, int{pixel.g}, int{pixel.b}});
        }
    }
    EXPECT_GT(brightest, 60) << "the hint is drawn";
    EXPECT_LE(brightest, 140) << "the hint stands bright over the wait overlay";

    push(msg::announcement, sandbox::announcement({"今日维护完毕", "新区开放", "祝您游戏愉快"}));
    step();
    auto* panel = menu_->child(GameMenu::announcementTag);
    ASSERT_NE(panel, nullptr);
    expectReadable(*this, *panel, place, screenshot(place));
    // Its close button keeps apart from the account button in the corner.
    const Sprite* close = findSprite("npic_1055", panel);
    const Node* account = findSprite("menu05", menu_);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(account, nullptr);
    const Rect apart = close->worldBounds();
    // The close button's box is grown by 4 units on every side before the comparison. A 40 by 40
    // button at (100, 100) becomes 48 by 48 at (96, 96), so a gap of less than 4 units fails as
    // well as an overlap.
    EXPECT_FALSE(Rect(apart.origin - Point{4, 4}, Size{apart.size.width + 8, apart.size.height + 8})
                     .intersects(account->worldBounds()))
        << "the close button abuts the account button";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AnnouncementSightTest,
                         testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and each must be unique; "960x640" meets both.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

// The channel's calls are counted after it has settled, so those of the first log-in stay out of
// the comparison. What follows the tap must be exactly a log-out, a new log-in and the float
// button being created and shown again, in that order.
TEST_F(MenuTest, TheAccountButtonLogsTheChannelsUserOutAndOpensItsLogInAgain) {
    reachServerList();
    settleChannel();
    CNimboGameSdk& channel = CNimboGameSdk::getInstance();
    const size_t before = channel.calls().size();
    tap(findSprite("menu05"));
    settleChannel();
    const std::vector<std::string> calls = channel.calls();
    EXPECT_THAT(std::vector(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
                ElementsAre("logout", testing::StartsWith("login("), "createFloatButton",
                            testing::StartsWith("showFloatButton(")));
    EXPECT_TRUE(SDKCenter_Android::NimboSdk_IsLogin()) << "the channel's user is logged in again";
    EXPECT_FALSE(sid().empty());
}

// The granted log-in carries the address of the game server: the connection changes from HTTP to a
// socket on port 8001, and the token "tk" goes out as the first command, "S:11200&tk". The account
// and the server are saved at this point, before the player's role is known.
TEST_F(MenuTest, LogsInOpensTheGameServerAndEntersTheWorld) {
    reachServerList();
    tapLogIn();
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::login, loginRequest("丙"))));

    push(msg::login,
         sandbox::loginGranted(
             {.host = "127.0.0.1", .port = 8001, .headerByte = 7, .token = "tk", .sessionId = "s9", .account = "acc"}));
    EXPECT_EQ(connections().back(), "tcp://127.0.0.1:8001");
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11200&tk")));
    EXPECT_EQ(GameData::getInstance().getSessionID(), "s9");
    const Service record = GameDataBase::getInstance().getService();
    EXPECT_EQ(record.account, "acc");
    EXPECT_EQ(record.serverName, "丙");

    push(msg::playerQuery, sandbox::playerWithRole(5, 77));
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::world);
    EXPECT_EQ(GameData::getInstance().playerID, 77);
    EXPECT_NE(findNode<GameLoading>(), nullptr);
}

// The player query starts with 0, which means that there is no role yet, so the film plays first.
// The proposed 7 and -1 match no career and no sex, and both choices come out as 0, while the
// proposed name is kept. The creation screen appears once the notification reports the end of the
// film.
TEST_F(MenuTest, AnAccountWithoutARoleSeesTheFilmThenRoleCreationWithTheProposalHeldToTheTables) {
    reachServerList();
    tapLogIn();
    push(msg::login, sandbox::loginGranted({.host = "127.0.0.1", .port = 8001, .token = "tk", .sessionId = "s9"}));
    push(msg::playerQuery, Fields().i8(0).i32(5).i8(7).i8(-1).str("小明"));
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::video);
    notifications().post("kSkMusicEnd");  // the film is over
    step();
    auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->getCareer(), 0);
    EXPECT_EQ(creation->getSex(), 0);
    EXPECT_EQ(creation->nickName(), "小明");
    EXPECT_EQ(GameData::getInstance().userID, 5);
}

// The game server's socket is still set up when the menu opens. Opening the menu must put the link
// back on HTTP to port 8000, because its first request is meant for the log-in server.
TEST_F(MenuTest, TheMenuClearsWhatAKickOutLeftOpen) {
    auto& link = PublicMsgHandler::getInstance();
    link.initThread("127.0.0.1", 8001, 7, NetworkType::socket);
    open();
    EXPECT_EQ(link.getNetwork(), NetworkType::http);
    EXPECT_EQ(connections().back(), "http://127.0.0.1:8000");
}

// Covers two ways back to HTTP. First the socket is refused right after the log-in was granted;
// then a socket link is already set up when the player taps log-in. The second link has the same
// host as the log-in server, so the host by itself can't tell the menu that it has to reconnect:
// the port and the kind of network differ.
TEST_F(MenuTest, ALogInAfterTheGameSocketGoesBackToTheLogInServer) {
    reachServerList();
    tapLogIn();
    refuseSockets();
    push(msg::login, sandbox::loginGranted({.host = "127.0.0.1", .port = 8001, .token = "tk", .sessionId = "s9"}));
    EXPECT_EQ(connections().back(), "http://127.0.0.1:8000") << "a refused socket goes back to HTTP";
    refuseSockets(false);
    wait(0.6f);
    tap(findSprite("npic_1107"));  // the notice that the connection failed

    auto& link = PublicMsgHandler::getInstance();
    link.initThread("127.0.0.1", 8001, 7, NetworkType::socket);  // the game server, on the log-in server's host
    takeSent();
    wait(0.4f);
    tapLogIn();
    EXPECT_EQ(link.getNetwork(), NetworkType::http);
    EXPECT_EQ(link.port(), 8000);
    EXPECT_THAT(sentIds(), ElementsAre(msg::login));
}

// The dots on the waiting strip count the seconds: none at first, one after 1 second, three after
// 3. At 4 seconds they start over and the log-in is sent again. The retry must name 甲, the server
// picked by the player, and not the default 丙.
TEST_F(MenuTest, AFullServerIsRetriedEveryFourthSecondForTheServerAskedFor) {
    reachServerList();
    tap(findText("丙"));
    ASSERT_TRUE(showsText("第1大区"));
    tap(findText("甲"));
    EXPECT_EQ(menu_->selService, "甲");
    tapLogIn();
    takeSent();

    push(msg::login, sandbox::loginQueued());
    const auto strip = [] { return textOf(findText("服务器己满")); };
    EXPECT_EQ(strip(), "服务器己满，正在排队中");
    wait(1);
    EXPECT_EQ(strip(), "服务器己满，正在排队中.");
    wait(2);
    EXPECT_EQ(strip(), "服务器己满，正在排队中...");
    EXPECT_THAT(sentIds(), IsEmpty());
    wait(1);
    EXPECT_EQ(strip(), "服务器己满，正在排队中");
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::login, loginRequest("甲"))));

    push(msg::login, sandbox::loginGranted({.host = "127.0.0.1", .port = 8001, .token = "tk", .sessionId = "s9"}));
    EXPECT_EQ(findText("服务器己满"), nullptr);
    // Waits one whole retry period, so a timer left running after the granted log-in would show up
    // as another request.
    wait(4);
    EXPECT_THAT(sent(msg::login), IsEmpty());
}

// The saved record and the selection are made to differ on purpose. The page that logs in by
// itself takes the server from the record, so the request names 甲 although 丙 is selected.
TEST_F(MenuTest, LoggingInByItselfNamesTheLastLogInsServer) {
    Service record = GameDataBase::getInstance().getService();
    record.serverName = "甲";
    GameDataBase::getInstance().saveService(record);
    reachServerList();
    takeSent();
    menu_->selService = "丙";
    menu_->gameInit(GameMenu::Page::mainThenLogIn);
    wait(0.6f);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::login, loginRequest("甲"))));
}

// Regions are filled by position, twelve to each: 服0 to 服11 make up the first and 服12 is alone in
// the second. The page opens on the region of the selected server, which is the newest, so 服11
// isn't shown until the first region is tapped.
TEST_F(MenuTest, ServersAreGroupedInRegionsOfTwelveTheNewestFirst) {
    std::vector<sandbox::ServerEntry> servers;
    for (int id = 0; id < 13; ++id) servers.push_back({id, fmt::format("服{}", id), 1, false});
    reachServerList(servers);
    tap(findText("服12"));
    EXPECT_TRUE(showsText("第2大区"));
    EXPECT_TRUE(showsText("第1大区"));
    EXPECT_TRUE(showsPicture("mStatus06")) << "the newest server";
    EXPECT_EQ(findText("服11"), nullptr);

    tap(findText("第1大区"));
    EXPECT_EQ(menu_->bigService(), 1);
    EXPECT_TRUE(showsText("服11"));
    EXPECT_TRUE(showsText("服0"));
    EXPECT_FALSE(showsPicture("mStatus06"));
    tap(findText("服3"));
    EXPECT_EQ(menu_->selService, "服3");
    EXPECT_TRUE(showsText("服3"));
}

/// The files of an update come over HTTP from a sandbox of their own; the rest is the test's.
class UpdateTest : public MenuTest {
protected:
    // Without names, the update lists each file once. A test passes its own names to make the list
    // differ from the files, for example by naming one twice.
    void update(const std::map<std::string, std::string>& files, std::vector<std::string> names = {}) {
        if (names.empty()) {
            for (const auto& [name, contents] : files) names.push_back(name);
        }
        {
            // The listeners serve from this same sandbox, so it is filled under their lock. The
            // block ends before the menu opens, which frees the lock for the downloads.
            const auto held = downloads_.lock();
            sandbox::publish(fileServer_, {.version = 3, .files = files});
        }
        open();
        const auto path = fmt::format("http://127.0.0.1:{}/res/", fileServer_.address.loginPort);
        push(msg::resourceVersion, sandbox::versionUpdate(path, 3, names));
    }
    // The name is appended without a separator, so the writable directory has to end with its own.
    bool fetched(std::string_view name) const { return fs::exists(writableDirectory() + std::string(name)); }

    // Declared before the listeners, which are built with a reference to it: members are destroyed
    // in reverse order, so the server outlives them.
    sandbox::Server fileServer_;
    sandbox::Listeners downloads_{fileServer_};
};

// The archive's name has a second dot, and it must still be taken for a zip. It is removed once
// unpacked, whereas the plain file stays. By then version 3 is saved, and the menu goes on to ask
// for the server list.
TEST_F(UpdateTest, AnArchiveIsUnpackedAndAPlainFileKeptThenTheListIsAskedFor) {
    update({{"res.v2.zip", sandbox::zipArchive({{"pic/new.txt", "新"}})}, {"notes.txt", "plain"}});
    ASSERT_TRUE(waitInRealTime([&] { return showsText("更新完毕"); }));
    wait(0.5f);
    ASSERT_TRUE(waitInRealTime([&] { return showsText("资源解压完毕"); }));
    EXPECT_TRUE(fetched("pic/new.txt"));
    EXPECT_TRUE(fetched("notes.txt"));
    EXPECT_FALSE(fetched("res.v2.zip"));
    EXPECT_EQ(GameDataBase::getInstance().getService().resourceVersion, 3);
    wait(0.2f);
    EXPECT_THAT(sentIds(), ElementsAre(msg::resourceVersion, msg::serverList));
}

// The first round lists a.txt twice, but the map holds it once: two names, one file. The second
// round lists nothing at all. In both the menu must still get to the server list, so it can't
// depend on one finished file for each listed name. The restart gives the next round a fresh game.
TEST_F(UpdateTest, AnUpdateWithFewerFilesThanListedOrNoneGoesOn) {
    for (const auto& names : {std::vector<std::string>{"a.txt", "a.txt"}, std::vector<std::string>{}}) {
        std::map<std::string, std::string> files;
        for (const auto& name : names) files[name] = "a";
        update(files, names);
        EXPECT_TRUE(waitInRealTime([&] { return !sent(msg::serverList).empty(); }, 5)) << names.size();
        restart();
    }
}

// The download itself succeeds, as the log shows, so the error comes from unpacking. The saved
// version stays at 0, and the failed update isn't recorded as installed.
TEST_F(UpdateTest, AnArchiveThatCannotBeUnpackedEndsTheGameAndKeepsTheOldVersion) {
    update({{"broken.zip", "not an archive"}});
    ASSERT_TRUE(waitInRealTime([&] { return engine().endRequested(); }, 5));
    EXPECT_TRUE(logged("下载成功")) << "it is the unpacking that fails";
    EXPECT_THAT(messageBoxes(), ElementsAre("error: Error loading,reload"));
    EXPECT_EQ(GameDataBase::getInstance().getService().resourceVersion, 0);
}

// The file has 1 << 20 = 1,048,576 bytes, and the menu is replaced right after the download has
// begun. Once the file is there, three more frames run, in which a late report to the menu that is
// gone would come to light.
TEST_F(UpdateTest, AMenuThatEndsDuringADownloadIsNoLongerTold) {
    update({{"big.txt", std::string(1 << 20, 'x')}});
    showScreen(make<Layer>());
    EXPECT_TRUE(waitInRealTime([&] { return fetched("big.txt"); }, 5));
    step(3);
}

}  // namespace
}  // namespace nimbo
