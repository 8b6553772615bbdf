/*
 * Tests a timed catching game at three levels: the plain records that say how a treasure falls,
 * the running game on a map with a HUD, and the reward panel that closes it. The game tests
 * advance the clock with `wait`, move falling pictures onto the role with `dropOnRole`, and read
 * the outcome from the score, the role's state and the sent messages. Play starts with a tap on
 * the rules panel's button, so tests of the running game begin with that tap.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/droptreasure/GameEventDuplicate_DropTreasure.h"
#include "engine/input/DeviceInput.h"
#include "support/game/GoodsFields.h"
#include "support/game/HudTest.h"
#include "widgets/SkButton.h"
#include "windows/GoodsCell.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The rolls sit on both sides of the borders between kinds: up to 89 a plain chest, 90 the special
// one, 91 to 95 harmful, from 96 beneficial.
TEST(DropTreasureInfoTest, RollsFallOnTheKindsAndEachKindFallsAsItShould) {
    struct Case {
        int roll;
        TreasureType type;
    };
    for (const Case& each :
         {Case{0, TreasureType::plainChest}, Case{89, TreasureType::plainChest}, Case{90, TreasureType::specialChest},
          Case{91, TreasureType::harmful}, Case{95, TreasureType::harmful}, Case{96, TreasureType::beneficial},
          Case{98, TreasureType::beneficial}}) {
        EXPECT_EQ(treasureTypeOf(each.roll), each.type) << each.roll;
    }
    const Size screen{480, 320};
    // The last argument is a fraction across the screen, kept one tile of 32 from either side: 0
    // gives x 32 and 1 gives 480 - 32 = 448. The height is 320 - 32 = 288.
    const DropTreasureInfo chest =
        DropTreasureInfo::getDropTreasureInfoWithType(TreasureType::plainChest, 32, screen, 0);
    EXPECT_EQ(chest.posX, 32) << "a tile in from the left";
    EXPECT_EQ(chest.posY, 288);
    EXPECT_FLOAT_EQ(chest.fallPerSecond(32), 64);
    EXPECT_EQ(DropTreasureInfo::getDropTreasureInfoWithType(TreasureType::specialChest, 32, screen, 1).posX, 448)
        << "and from the right";
    const DropTreasureInfo harm =
        DropTreasureInfo::getDropTreasureInfoWithType(TreasureType::harmful, 32, screen, 0.5f);
    EXPECT_EQ(harm.effectSeconds, 5);
    // At 106.7 a second a screen height of 320 takes three seconds, against five for a chest at
    // 64.
    EXPECT_NEAR(harm.fallPerSecond(32), 106.7f, 0.1f);
    const DropTreasureInfo help =
        DropTreasureInfo::getDropTreasureInfoWithType(TreasureType::beneficial, 32, screen, 0.5f);
    EXPECT_EQ(help.effectValue, 2);
    EXPECT_EQ(help.effectSeconds, 10);
}

class DropTreasureTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud({.mapType = 20});
        game = worldLayer()->add(make<GameEventDuplicate_DropTreasure>(), {.z = 6, .tag = 6});
    }

    GameSpriteManage& sprites() const { return manage(); }

    /// Puts a falling treasure of that kind on the role, if one falls; its record.
    std::optional<DropTreasureInfo> dropOnRole(TreasureType type) {
        // A picture's tag is the key of its record in `treasures()`, which is how the kind of a
        // falling picture is found.
        for (const Ref<Node>& picture : game->fallingTreasures().children()) {
            const DropTreasureInfo& treasure = game->treasures().at(static_cast<int16_t>(picture->tag()));
            if (treasure.type != type) continue;
            // The role and the pictures have different parents, so the feet go through world
            // coordinates before they become a position in the treasure layer. The step that
            // follows lets the game itself notice the contact.
            const Point feet = role().parent()->toWorld(role().position());
            picture->setPosition(game->fallingTreasures().toLocal(feet + Point{0, 30}));
            step();
            return treasure;
        }
        // Nothing of that kind is in the air at the moment; the caller tries again a second later.
        return std::nullopt;
    }

    GameEventDuplicate_DropTreasure* game = nullptr;
};

TEST_F(DropTreasureTest, TheGameRunsTwoMinutesOfFallingTreasuresAndSendsItsScore) {
    EXPECT_TRUE(showsText("移动采用重力感应系统，左右倾斜手机即可进行移动"));
    EXPECT_TRUE(showsText("时间 2:00"));
    EXPECT_TRUE(showsText("分数: 0"));
    wait(0.5f);
    screenshot("falling-treasure-rules");
    tap(game->rulesPanel()->startButton());
    EXPECT_EQ(game->rulesPanel(), nullptr);
    wait(1.05f);
    EXPECT_TRUE(showsText("时间 1:59"));
    // The number is that of the latest treasure, counted from 0, so three treasures give 2. At the
    // end the same count gives 3 * 120 - 1 = 359.
    EXPECT_EQ(game->getTreasureNum(), 2) << "three a second";
    EXPECT_EQ(game->fallingTreasures().children().size(), 3u);
    wait(1);
    screenshot("falling-treasure-running");

    // A chest falls for five seconds and then goes.
    wait(6);
    EXPECT_LE(game->fallingTreasures().children().size(), 3u * 5);

    // The waits so far add up to 1.05 + 1 + 6 + 111 = 119.05 seconds, just short of the end. One
    // more second passes the two minutes and brings the score message.
    wait(111);
    EXPECT_THAT(sent(msg::giftBubbleEnd), IsEmpty());
    wait(1);
    EXPECT_TRUE(showsText("游戏结束!"));
    EXPECT_THAT(sent(msg::giftBubbleEnd), ElementsAre(request(msg::giftBubbleEnd, Fields().i32(game->getAllScore()))));
    // Clears the score message, so that the last check would catch a second one.
    takeSent();
    EXPECT_EQ(game->getTreasureNum(), 3 * 120 - 1);
    EXPECT_TRUE(game->fallingTreasures().children().empty()) << "the last ones cannot be caught";
    wait(3);
    EXPECT_THAT(sent(msg::giftBubbleEnd), IsEmpty()) << "sent once";
}

TEST_F(DropTreasureTest, ACaughtTreasureScoresStunsOrSpeedsTheRole) {
    tap(game->rulesPanel()->startButton());
    std::set<TreasureType> caught;
    // The effects below wait 5.1 and 10.1 seconds, once apiece because a caught kind is skipped.
    // With at most 100 seconds of looping that makes about 115, which stays within the 120 of the
    // game.
    for (int second = 0; second < 100 && caught.size() < 4; ++second) {
        wait(1);
        for (TreasureType type :
             {TreasureType::plainChest, TreasureType::specialChest, TreasureType::harmful, TreasureType::beneficial}) {
            if (caught.contains(type)) continue;
            const int32_t before = game->getAllScore();
            // Drops what was sent before the catch, so the chest request found below belongs to
            // this treasure.
            takeSent();
            if (!dropOnRole(type)) continue;
            caught.insert(type);
            switch (type) {
                case TreasureType::plainChest: EXPECT_EQ(game->getAllScore(), before + 5); break;
                case TreasureType::specialChest: EXPECT_THAT(takeSent(), Contains(request(msg::dungeonChest))); break;
                case TreasureType::harmful:
                    EXPECT_TRUE(role().vertigo);
                    // A tilt of 0.8 would steer an unstunned role to the right, so `none` here is
                    // the stun's doing.
                    deviceInput().tilted.emit(Tilt{.x = 0.8f});
                    EXPECT_EQ(sprites().steering(), Direction::none) << "a stunned role does not walk";
                    wait(5.1f);
                    EXPECT_FALSE(role().vertigo);
                    break;
                case TreasureType::beneficial:
                    EXPECT_FLOAT_EQ(role().speedPer, 2);
                    // The two waits close in on the ten seconds of the effect: still double speed
                    // at 9.8, back to normal at 10.1.
                    wait(9.8f);
                    EXPECT_FLOAT_EQ(role().speedPer, 2);
                    wait(0.3f);
                    EXPECT_FLOAT_EQ(role().speedPer, 1);
                    break;
            }
        }
    }
    EXPECT_EQ(caught.size(), 4u) << "every kind fell within the game";
}

TEST_F(DropTreasureTest, TheDeviceTiltSteersTheRoleBeyondAFifthOfGravity) {
    tap(game->rulesPanel()->startButton());
    struct Case {
        float x;
        Direction steering;
    };
    // The limit itself does not steer: 0.2 and -0.2 give `none`, -0.21 gives left. Both of these
    // cases follow a steered one, so they also show that the role stops when the device is
    // levelled.
    for (const Case& each : {Case{0.5f, Direction::right}, Case{0.2f, Direction::none}, Case{-0.21f, Direction::left},
                             Case{-0.2f, Direction::none}}) {
        deviceInput().tilted.emit(Tilt{.x = each.x});
        EXPECT_EQ(sprites().steering(), each.steering) << each.x;
    }
}

TEST_F(DropTreasureTest, TheRewardsComeWithTheScoreAndTheWayOut) {
    // The reply comes while the rules are still up, and the reward panel has to take their place.
    // With no goods in it, the cells are there all the same.
    push(msg::giftBubbleEnd, Fields().i8(0));
    ASSERT_NE(game->rewardPanel(), nullptr);
    EXPECT_EQ(game->rulesPanel(), nullptr);
    EXPECT_TRUE(showsText("得分: 0"));
    for (int index = 0; index < EventRewardPanel::cellCount; ++index)
        EXPECT_NE(game->rewardPanel()->cell(index), nullptr);

    push(msg::giftBubbleEnd, writeGoods(Fields().i8(1), {.icon = 380}, goodsLayouts::brief));
    EXPECT_EQ(game->rewardPanel()->goods().size(), 1u) << "a second answer takes the place of the first";
    EXPECT_TRUE(showsPicture("props/380", game->rewardPanel()->cell(0)));
    // World y grows upwards, so the plate's top edge must not rise above the lower edge of the
    // score box. The check below keeps the panel's foot on the screen.
    EXPECT_LE(game->rewardPanel()->titlePlate()->worldBounds().top(), game->scoreBox().worldBounds().origin.y)
        << "the time and the score stay in view";
    EXPECT_GE(game->rewardPanel()->worldBounds().origin.y, 0);
    wait(0.5f);
    screenshot("falling-treasure-rewards");
    tap(game->rewardPanel()->leaveButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11705&1&0"));
}

}  // namespace
}  // namespace nimbo
