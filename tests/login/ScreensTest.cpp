/*
 * Checks the screens around the log-in, namely the logo and the loading page, and the filter that
 * decides which fingers reach the game. The logo tests run on game time and a replaced device
 * bridge. The filter's tests enter a scene type first, because its answer depends on the current
 * scene and, in the world, on a state supplied by a static function.
 */
#include "core/GameManage.h"
#include "engine/draw/ProgressSprite.h"
#include "login/GameLogo.h"
#include "login/GameMenu.h"
#include "platform/DeviceBridge.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "widgets/SkLayerExt.h"
#include "world/GameLoading.h"
#include "world/GameTouchControl.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the device and reports the given amount of memory, as a text in kilobytes.
class Memory : public DeviceBridge {
public:
    explicit Memory(std::string kilobytes) : kilobytes_(std::move(kilobytes)) {}
    std::string getTotalMemory() override { return kilobytes_; }

private:
    std::string kilobytes_;
};

using LogoTest = GameTest;

// The pictures change every tenth of a second: after 0.55 seconds number 05 shows, and all twelve
// take 1.2. The menu must therefore be absent at about 1.05 seconds and present at about 1.25.
TEST_F(LogoTest, PlaysItsTwelveFramesThenHandsOverToTheMenu) {
    stage().show(GameLogo::scene());
    step();
    EXPECT_TRUE(showsPicture("LOGO_00"));
    wait(0.55f);
    EXPECT_TRUE(showsPicture("LOGO_05"));
    wait(0.5f);
    EXPECT_NE(GameManage::getInstance().getcurScene(), SceneType::menu);
    wait(0.2f);
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu);
    EXPECT_NE(dynamic_cast<GameMenu*>(scene().child(0)), nullptr);
    EXPECT_TRUE(showsPicture("menu08")) << "the main page is built at once";
}

// The limit is 700 * 1024 = 716800 kilobytes, and a device with exactly that much isn't warned. An
// empty answer, where the amount is unknown, brings no warning either.
TEST_F(LogoTest, WarnsOfADeviceWithLessThan700Megabytes) {
    const std::pair<std::string, bool> cases[] = {{"716799", true}, {"716800", false}, {"", false}};
    for (const auto& [kilobytes, warns] : cases) {
        restart();
        // The list of messages outlives the restart, so each round counts what it added. The last
        // check then finds one message from all three.
        const size_t before = messageBoxes().size();
        // Set after the restart and before the logo is shown, so the logo reads this round's
        // value.
        setDeviceBridge(std::make_unique<Memory>(kilobytes));
        stage().show(GameLogo::scene());
        step();
        EXPECT_EQ(messageBoxes().size() - before, warns ? 1u : 0u) << kilobytes;
    }
    EXPECT_THAT(messageBoxes(), ElementsAre("提示: 您的设备内存低于700MB，会影响您游戏的流畅性。"));
}

using LoadingTest = GameTest;

TEST_F(LoadingTest, TheRunnerAndTheBarFollowThePercentAndNothingBelowIsTouched) {
    int taps = 0;
    auto* world = showScreen(make<Layer>());
    auto* below = world->add(make<SkButton>(priority::scene, [&] { ++taps; }));
    // The button fills the window, so the tap at the end would reach it if the loading page let
    // touches through.
    below->setSize(windowSize());
    below->setPosition(windowSize().center());
    GameLoading* loading = GameLoading::putUp(world);
    EXPECT_EQ(GameLoading::putUp(world), loading) << "one at a time";
    EXPECT_TRUE(showsText("loading...."));

    auto* runner = loading->child(4);
    auto* bar = findNode<ProgressSprite>(loading);
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(bar, nullptr);
    const Sprite* trough = findSprite("loadingStand", loading);
    ASSERT_NE(trough, nullptr);
    EXPECT_EQ(worldBoundsOf(bar), worldBoundsOf(trough)) << "the bar fills its trough";
    const float start = runner->position().x;
    loading->setLoadingForm(20);
    wait(0.3f);
    // The runner moves 4 units for each percent: 20 percent is 80 units from the start and 50
    // percent is 200. The distance is measured from where it stood at first, not from its last
    // stop.
    EXPECT_FLOAT_EQ(runner->position().x - start, 80);
    loading->setLoadingForm(50);
    wait(0.3f);
    EXPECT_FLOAT_EQ(runner->position().x - start, 200);
    EXPECT_FLOAT_EQ(bar->percent(), 50);
    EXPECT_EQ(loading->getLength(), 50);

    loading->setLoadingStr("正在加载地图");
    const Node* label = findText("正在加载地图");
    EXPECT_FLOAT_EQ(boundsOf(label).left(), 4);
    EXPECT_FLOAT_EQ(boundsOf(label).bottom(), 4);

    tap(windowSize().center());
    EXPECT_EQ(taps, 0);
}

class TouchFilterTest : public GameTest {
protected:
    // The factory has to be set before the scene is replaced, and the new scene is in place after
    // the next step.
    void enter(SceneType type) {
        GameManage::getInstance().setSceneFactory(type, [] { return makeScene(make<Layer>()); });
        GameManage::getInstance().replaceScene(type);
        step();
    }
};

// Touches are told apart by their finger number, and 0 alone passes. A negative number is
// swallowed like a second finger.
TEST_F(TouchFilterTest, BeforeTheWorldOnlyTheFirstFingerPasses) {
    enter(SceneType::menu);
    EXPECT_FALSE(GameTouchControl::swallows(0));
    EXPECT_TRUE(GameTouchControl::swallows(1));
    EXPECT_TRUE(GameTouchControl::swallows(2));
    EXPECT_TRUE(GameTouchControl::swallows(-1));
}

// A shown joystick or a held jump lets finger 1 through, but not finger 2. The countdown outweighs
// both: it swallows even the first finger while the joystick shows.
TEST_F(TouchFilterTest, InTheWorldASecondFingerPassesWhileTheJoystickShowsOrAFingerHoldsJump) {
    enter(SceneType::world);
    using State = GameTouchControl::WorldState;
    struct Case {
        State world;
        std::array<bool, 3> swallowed;  // fingers 0, 1, 2
    };
    const Case cases[] = {
        {{}, {false, true, true}},
        {{.joystickShown = true}, {false, false, true}},
        {{.jumpHeld = true}, {false, false, true}},
        {{.countdown = true, .joystickShown = true}, {true, true, true}},
    };
    for (const Case& test : cases) {
        GameTouchControl::worldState = [world = test.world] { return world; };
        for (int finger = 0; finger < 3; ++finger) {
            EXPECT_EQ(GameTouchControl::swallows(finger), test.swallowed[finger]) << finger;
        }
    }
    // The scene type is still the world here, but there is no state to ask, so the second finger
    // is swallowed as it is before the world.
    GameTouchControl::worldState = [] { return std::nullopt; };
    EXPECT_TRUE(GameTouchControl::swallows(1)) << "without a world";
    // The function is static and would outlast this test, so it is cleared for the ones that
    // follow.
    GameTouchControl::worldState = nullptr;
}

}  // namespace
}  // namespace nimbo
