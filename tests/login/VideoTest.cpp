/*
 * Drives the intro film that comes between a role proposal and role creation. The tests open the
 * film screen with showFilm and end it with endFilm, which reports the end from another thread and
 * then steps the game so that the main thread takes it in. A fake device counts the plays instead
 * of showing anything. The log-out test leaves the film by another way and then reports its end
 * late.
 */
#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "engine/services/MainThread.h"
#include "engine/services/Notifications.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "login/GameVideoController.h"
#include "platform/DeviceBridge.h"
#include "platform/NimboGameSdk.h"
#include "support/game/GameTest.h"

namespace nimbo {
namespace {

/// A phone whose film plays until the test ends it.
struct FilmPlayer : DeviceBridge {
    void playCG() override { ++*films; }
    // Shared, so that the fixture can go on reading the count after the player itself has been
    // moved into the game.
    std::shared_ptr<int> films = std::make_shared<int>(0);
};

class VideoTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launchGame();
        auto phone = std::make_unique<FilmPlayer>();
        // Taken before the move below, after which `phone` is null.
        films = phone->films;
        setDeviceBridge(std::move(phone));
    }

    // The scene is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value; callers that use the controller check it for null themselves.
    GameVideoController* showFilm(const RoleProposal& proposal) {
        showRoleProposal(proposal);
        step();
        EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::video);
        return scene().childAs<GameVideoController>(GameData::screenLayerTag);
    }
    /// As the device's media player does, from its own thread.
    void endFilm() {
        // Joining the thread makes sure that the post is queued before the step that is to deliver
        // it.
        std::thread([] { postToMainThread([] { notifications().post("kSkMusicEnd"); }); }).join();
        step();
    }
    GameCSRole* roleCreation() { return scene().childAs<GameCSRole>(GameData::screenLayerTag); }

    std::shared_ptr<int> films;
};

TEST_F(VideoTest, PlaysTheFilmAndThenMakesTheProposedRole) {
    GameVideoController* film = showFilm({.career = 2, .sex = 1, .name = "云中客"});
    ASSERT_NE(film, nullptr);
    // The two waits bracket the start: nothing plays at 0.4 s, and one play is counted at 0.6 s.
    wait(0.4f);
    EXPECT_EQ(*films, 0);
    wait(0.2f);
    EXPECT_EQ(*films, 1) << "half a second after the screen appears";
    screenshot("intro-film");
    tap(Point{240, 160});  // held by the film, which lets nothing through
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::video);

    endFilm();
    endFilm();  // a second report changes nothing
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::roleCreation);
    EXPECT_EQ(GameManage::getInstance().previousScene(), SceneType::video);
    GameCSRole* creation = roleCreation();
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->getCareer(), 2);
    EXPECT_EQ(creation->getSex(), 1);
    EXPECT_EQ(creation->nickName(), "云中客");
    EXPECT_EQ(*films, 1);
}

TEST_F(VideoTest, ACareerOrSexThatTheGameLacksBecomesTheFirst) {
    // Career and sex fall back to 0 separately: career 7 with sex 1 gives 0 and 1, career 1 with
    // sex -3 gives 1 and 0.
    const std::pair<RoleProposal, std::pair<int, int>> cases[] = {
        {{.career = 7, .sex = 1}, {0, 1}}, {{.career = 1, .sex = -3}, {1, 0}}, {{.career = -1, .sex = 2}, {0, 0}}};
    for (const auto& [proposal, expected] : cases) {
        GameVideoController* film = showFilm(proposal);
        ASSERT_NE(film, nullptr);
        EXPECT_EQ(film->proposal().career, expected.first);
        EXPECT_EQ(film->proposal().sex, expected.second);
        endFilm();
        step();
        ASSERT_NE(roleCreation(), nullptr);
        EXPECT_EQ(roleCreation()->getCareer(), expected.first);
        EXPECT_EQ(roleCreation()->getSex(), expected.second);
    }
}

TEST_F(VideoTest, AChannelLogOutDuringTheFilmReturnsToTheMenuOnTheMainThread) {
    nimbogamesdk::CNimboGameSdk& sdk = nimbogamesdk::CNimboGameSdk::getInstance();
    SDKCenter_Android::NimboSdk_Init();
    SDKCenter_Android::NimboSdk_Login();
    sdk.settle();
    step();
    ASSERT_TRUE(SDKCenter_Android::NimboSdk_IsLogin());
    showFilm({});

    sdk.playerLogsOut();  // on the operator's screen, answered on the SDK's thread
    sdk.settle();
    // The log-out has been answered by now, yet the scene may change only when the main thread
    // runs, in the steps below.
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::video);
    step(2);
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu);
    EXPECT_NE(scene().childAs<GameMenu>(GameData::screenLayerTag), nullptr);
    EXPECT_FALSE(SDKCenter_Android::NimboSdk_IsLogin());

    endFilm();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu) << "the film's end is for the film";
}

}  // namespace
}  // namespace nimbo
