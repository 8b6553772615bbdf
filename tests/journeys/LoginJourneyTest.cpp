#include "core/GameManage.h"
#include "engine/controls/EditBox.h"
#include "engine/input/Keyboard.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/Login.h"
#include "sandbox/server/features/Roles.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkLayerExt.h"
#include "widgets/lists/GameTableView.h"
#include "world/GameLoading.h"

namespace nimbo {
namespace {

/// The screen sizes that the design must suit.
class LoginJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }

    std::string shot(std::string_view screen) const {
        return fmt::format("login-{}-{}x{}", screen, GetParam().width, GetParam().height);
    }

    template <class Screen>
    Screen* screen() {
        return dynamic_cast<Screen*>(scene().child(0));
    }

    bool reaches(SceneType type, float seconds = 20) {
        return waitInRealTime([type] { return GameManage::getInstance().getcurScene() == type; }, seconds);
    }
};

TEST_P(LoginJourney, AFirstStartGoesFromTheLogoToTheWorldsDoor) {
    auto& scenes = GameManage::getInstance();
    if (!scenes.newOneScene(SceneType::world)) {
        scenes.setSceneFactory(SceneType::world, [] { return makeScene(make<Layer>()); });
    }
    ASSERT_TRUE(showsPicture("LOGO_00"));
    wait(0.5);
    screenshot(shot("logo"));

    ASSERT_TRUE(reaches(SceneType::menu));
    ASSERT_TRUE(waitInRealTime([&] { return screen<GameMenu>()->stage() == GameMenu::Stage::serversListed; }));
    EXPECT_EQ(screen<GameMenu>()->selService, "云砂境");  // the newest, for a player without a last server
    ASSERT_TRUE(showsText("云砂境"));
    screenshot(shot("menu"));

    tap(findSprite("menu08"));
    ASSERT_TRUE(reaches(SceneType::roleCreation));
    auto* creation = screen<GameCSRole>();
    wait(1);
    EXPECT_FALSE(creation->nickName().empty());  // the server's proposal
    screenshot(shot("role-creation"));

    tap(creation->careerList()->child(2));
    ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && creation->nickName() != ""; }));
    tap(findNode<EditBox>());
    type("\b\b\b\b\b\b\b\b星落云间");
    type("\n");
    EXPECT_EQ(creation->nickName(), "星落云间");
    screenshot(shot("role-named"));

    tap(Spot(windowSize().center() + Point{97, -145}));
    ASSERT_TRUE(reaches(SceneType::world));
    EXPECT_NE(findNode<GameLoading>(), nullptr);
    wait(0.5);
    screenshot(shot("loading"));
    withSession([](sandbox::Session& session) {
        const auto& role = session.state<sandbox::Role>();
        EXPECT_EQ(role.name, "星落云间");
        EXPECT_EQ(role.career, 2);
        EXPECT_TRUE(role.created());
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
