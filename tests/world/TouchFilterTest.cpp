/*
 * Brings up the world scene on the town map and asks the touch filter, by touch id, which fingers
 * it holds back. Touch 0 passes, and touch 1 passes only while the jump button is pressed; touches
 * 2 and -1 are tested as swallowed.
 */
#include "core/GameManage.h"
#include "hud/GameShortcut.h"
#include "widgets/SkButton.h"
#include "world/GameTouchControl.h"
#include "world/WorldFixture.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

/// The filter in a world on a map, as the scene manager shows it.
class TouchFilterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameData& data = GameData::getInstance();
        data.setSessionID("s1");
        data.playerID = playerId;
        // The scene is in place and has run a step before the check-in reply and the map reach it.
        GameManage::getInstance().replaceScene(GameWorld::scene(), SceneType::world);
        step();
        push(1202, checkIn());
        loadMap(town);
    }
};

TEST_F(TouchFilterTest, InTheWorldASecondFingerPassesOnlyWithTheJumpButtonHeld) {
    ASSERT_NE(gameWorld(), nullptr);
    EXPECT_FALSE(GameTouchControl::swallows(0));
    EXPECT_TRUE(GameTouchControl::swallows(1));
    EXPECT_TRUE(GameTouchControl::swallows(2));
    EXPECT_TRUE(GameTouchControl::swallows(-1));

    const GameShortcut* pad = findNode<GameShortcut>();
    ASSERT_NE(pad, nullptr);
    press(pad->jumpButton(), 0);
    step();
    EXPECT_FALSE(GameTouchControl::swallows(1));
    // Holding the button lets through the second finger alone, not a third.
    EXPECT_TRUE(GameTouchControl::swallows(2));
    release(0);
    step();
    EXPECT_TRUE(GameTouchControl::swallows(1));
}

}  // namespace
}  // namespace nimbo
