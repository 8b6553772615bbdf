/*
 * Takes the client from its first picture to the world's door, once for each of three screen
 * sizes. One journey creates a role, one goes through an update, the announcement, a chosen server
 * and the queue, and one starts without a server and recovers. The server's state and the saved
 * data are prepared before restart(), so that the client meets them as it starts.
 */
#include <filesystem>

#include "core/GameManage.h"
#include "core/storage/GameDataBase.h"
#include "engine/controls/EditBox.h"
#include "engine/input/Keyboard.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/Login.h"
#include "sandbox/server/features/Roles.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkLayerExt.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameExplainCase.h"
#include "world/GameLoading.h"

namespace nimbo {
namespace {

/// The screen sizes that the design must suit.
class LoginJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }

    // The size is part of the name, so the runs at different sizes do not overwrite each other's
    // pictures.
    std::string shot(std::string_view screen) const {
        return fmt::format("login-{}-{}x{}", screen, GetParam().width, GetParam().height);
    }

    template <class Screen>
    Screen* screen() {
        // Gives null while the scene's first child is of another class, so callers wait with
        // reaches() before they use the result.
        return dynamic_cast<Screen*>(scene().child(0));
    }
};

TEST_P(LoginJourney, AFirstStartGoesFromTheLogoToTheWorldsDoor) {
    ASSERT_TRUE(showsPicture("LOGO_00"));
    wait(0.5);
    screenshot(shot("logo"));

    ASSERT_TRUE(reaches(SceneType::menu));
    ASSERT_TRUE(waitInRealTime([&] { return screen<GameMenu>()->stage() == GameMenu::Stage::serversListed; }));
    EXPECT_EQ(screen<GameMenu>()->selService, "云砂境5");  // the newest, for a player without a last server
    ASSERT_TRUE(showsText("云砂境5"));
    screenshot(shot("menu"));

    tap(findSprite("menu08"));
    ASSERT_TRUE(reaches(SceneType::video));
    screenshot(shot("film"));
    ASSERT_TRUE(reaches(SceneType::roleCreation));
    auto* creation = screen<GameCSRole>();
    wait(1);
    EXPECT_FALSE(creation->nickName().empty());  // the server's proposal
    screenshot(shot("role-creation"));

    tap(creation->careerList()->child(2));
    // Typing waits until the career list has come to rest and a name stands in the field.
    ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && creation->nickName() != ""; }));
    tap(findNode<EditBox>());
    // Eight backspaces remove a proposed name of up to eight characters; the exact comparison
    // below would show any remainder.
    type("\b\b\b\b\b\b\b\b星落云间");
    type("\n");
    EXPECT_EQ(creation->nickName(), "星落云间");
    screenshot(shot("role-named"));

    // Measured from the centre of the window, so that the same spot is hit at every tested size.
    tap(Spot(windowSize().center() + Point{97, -145}));
    ASSERT_TRUE(reaches(SceneType::world));
    EXPECT_NE(findNode<GameLoading>(), nullptr);
    wait(0.5);
    screenshot(shot("loading"));
    // The role is read on the server's side, which shows that the name and the career tapped,
    // child 2, were really sent.
    withSession([](sandbox::Session& session) {
        const auto& role = session.state<sandbox::Role>();
        EXPECT_EQ(role.name, "星落云间");
        EXPECT_EQ(role.career, 2);
        EXPECT_TRUE(role.created());
    });
}

TEST_P(LoginJourney, AnUpdateTheAnnouncementAChosenServerAndTheQueue) {
    Service last;
    last.serverName = "云砂境5";
    GameDataBase::getInstance().saveService(last);
    withServer([](sandbox::Server& server) {
        // Version 2 brings an archive and a plain file. The archive's entry must end up unpacked
        // under the writable directory, and the plain file beside it under its own name.
        sandbox::publish(server, {.version = 2,
                                  .files = {{"ui.v2.zip", sandbox::zipArchive({{"pic/banner.txt", "新春"}})},
                                            {"notes.txt", "更新说明"}}});
        server.state<sandbox::LoginDesk>().queueRounds = 1;
    });
    restart();

    ASSERT_TRUE(reaches(SceneType::menu));
    ASSERT_TRUE(appears("资源解压"));
    screenshot(shot("unpacking"));
    ASSERT_TRUE(appears("欢迎来到云砂境！"));
    EXPECT_TRUE(std::filesystem::exists(writableDirectory() + "pic/banner.txt"));
    EXPECT_TRUE(std::filesystem::exists(writableDirectory() + "notes.txt"));
    EXPECT_EQ(GameDataBase::getInstance().getService().resourceVersion, 2);
    screenshot(shot("announcement"));

    tap(findNode<GameExplainCase>()->child(GameExplainCase::closeTag));
    EXPECT_EQ(findNode<GameExplainCase>(), nullptr);
    tap(findText("云砂境5"));
    ASSERT_TRUE(showsText("第1大区"));
    // Every part of the page but the cover behind it lies on the screen, down to the lower panel of servers.
    const Rect window{{}, windowSize()};
    for (const auto& part : screen<GameMenu>()->child(GameMenu::pages)->children()) {
        if (part->tag() == 1) continue;  // the cover
        // A button shows its face around its origin.
        const auto& inside = part->children();
        // Looks for a child whose bounds equal the part's size laid around the origin, which is a
        // button's face. Parts without such a child are measured by their own bounds.
        const auto face = std::ranges::find(inside, Rect::around({}, part->size()), &Node::bounds);
        const Rect bounds = (face == inside.end() ? part.get() : face->get())->worldBounds();
        // Two opposite corners inside the window mean that the whole rectangle is inside.
        EXPECT_TRUE(window.contains(bounds.origin) && window.contains({bounds.right(), bounds.top()}))
            << "part " << part->tag() << " reaches " << bounds.bottom() << " to " << bounds.top();
    }
    screenshot(shot("servers"));
    tap(findText("晨曦之地"));
    EXPECT_EQ(screen<GameMenu>()->selService, "晨曦之地");

    tap(findSprite("menu08"));
    ASSERT_TRUE(appears("服务器己满，正在排队中"));
    wait(2);
    screenshot(shot("queue"));
    // The queue holds the player for a round, so this wait is given a limit of its own.
    ASSERT_TRUE(reaches(SceneType::roleCreation, 10));
    withSession([](sandbox::Session& session) { EXPECT_FALSE(session.state<sandbox::Role>().created()); });
}

TEST_P(LoginJourney, WithoutAServerThePlayerIsToldAndCanTryAgain) {
    closeServer();
    restart();
    ASSERT_TRUE(reaches(SceneType::menu));
    ASSERT_TRUE(appears("网络连接失败"));
    wait(0.5f);
    screenshot(shot("no-server"));

    // The server is back before the notice is dismissed, so the next version check can succeed.
    openServer();
    tap(findSprite("npic_1107"));  // the notice's button

    wait(0.4f);
    tap(findSprite("menu02"));  // any button of the main page checks the version again
    ASSERT_TRUE(waitInRealTime([&] { return screen<GameMenu>()->stage() == GameMenu::Stage::serversListed; }));
    EXPECT_TRUE(showsText("云砂境"));
}

// The generator names each run after its size, such as 960x640, so a failure tells on which screen
// it happened.
INSTANTIATE_TEST_SUITE_P(Screens, LoginJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
