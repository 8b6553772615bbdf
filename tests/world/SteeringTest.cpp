#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "hud/HRocker.h"
#include "support/game/HudTest.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"

namespace nimbo {
namespace {

/// The own role under the real control panel: its joystick in the lower left corner, over the map's actors.
class SteeringTest : public HudTest {
protected:
    static constexpr int tile = 32;
    static int cellX(int col) { return col * tile + tile / 2; }
    static int rowY(int row) { return row * tile + tile / 2; }

    GameMonster& putMonster(int16_t id, int col, int row = 11) {
        MemberOfMonster record = StandInTown::slime(id, 50);
        record.x = static_cast<int16_t>(cellX(col));
        record.y = static_cast<int16_t>(rowY(row));
        manage().addMonster(GameData::getInstance().monsters.AddToMap(id, record));
        wait(1.1f);
        return *manage().inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
    }
    /// A point on the monster's body, on screen.
    static Point onBody(const GameMonster& monster) { return Spot(monster).point.value_or(Point{}); }
    GameMap& map() const { return *manage().map(); }
};

TEST_F(SteeringTest, TheRoleWalksOnFlatGroundWhicheverWayItIsSteeredOnEveryMap) {
    struct Case {
        int picture;
        int8_t type;
    };
    for (const Case test : {Case{town, 0}, Case{town, 5}, Case{field, 1}, Case{dungeon, 6}, Case{dungeon, 12},
                            Case{dungeon, 18}, Case{dungeon, 21}, Case{dungeon, 22}, Case{town, 19}, Case{town, 20}}) {
        showHud({.mapType = test.type}, test.picture);
        const int ground = test.picture == field ? 13 : 11;
        role().setXY(cellX(12), rowY(ground));
        manage().centerOnOwnRole();
        step(2);
        const int from = role().x;
        // Steered as the falling-treasure map's tilt or a script steers, with the joystick idle.
        manage().steer(Direction::right);
        wait(0.5f);
        EXPECT_GT(role().x, from + 40) << test.picture << " type " << int(test.type);
        manage().steer(Direction::none);
        step(2);
        EXPECT_TRUE(role().isStand()) << test.picture << " type " << int(test.type);
        EXPECT_EQ(role().y, rowY(ground));

        // And by a thumb, where the joystick takes touches.
        if (!hud().rocker()->active()) continue;
        const int before = role().x;
        press(GameControlPanel::rockerCentre);
        moveTo(GameControlPanel::rockerCentre + Point{-30, 0});
        wait(0.5f);
        release();
        step(2);
        EXPECT_LT(role().x, before - 40) << test.picture << " type " << int(test.type);
    }
}

TEST_F(SteeringTest, TheJoystickHeldToAMapsEndLeavesTheRoleStandingOnItsFloor) {
    struct Case {
        int picture;
        int ground;
        Direction way;
    };
    for (const Case test : {Case{town, 11, Direction::right}, Case{town, 11, Direction::left},
                            Case{field, 13, Direction::right}, Case{field, 13, Direction::left}}) {
        showHud({.mapType = test.picture == town ? int8_t{5} : int8_t{1}}, test.picture);
        const int last = map().cols() - 1;
        role().setXY(cellX(test.way == Direction::right ? last - 2 : 2), rowY(test.ground));
        manage().centerOnOwnRole();
        step(2);
        const std::string where = std::to_string(test.picture) + (test.way == Direction::right ? " right" : " left");

        manage().steer(test.way);
        wait(1.5f);
        // It stops a figure's width short of the end, so that it is drawn whole inside the screen.
        EXPECT_EQ(role().x / tile, test.way == Direction::right ? last - 1 : 1) << where << ": walked to the edge";
        manage().steer(Direction::none);
        step(3);
        EXPECT_TRUE(role().isStand()) << where;
        EXPECT_EQ(role().y, rowY(test.ground)) << where << ": on the floor, not through it";
        EXPECT_LT(role().x, map().mapWidth()) << where;

        // And it walks back the other way from there.
        const int atEdge = role().x;
        manage().steer(test.way == Direction::right ? Direction::left : Direction::right);
        wait(0.5f);
        manage().steer(Direction::none);
        step(2);
        EXPECT_GT(std::abs(role().x - atEdge), 40) << where;
        EXPECT_EQ(role().y, rowY(test.ground)) << where;
    }
}

TEST_F(SteeringTest, ATapUnderTheFloatingJoystickReachesTheMonsterOrTheMapAndADragSteers) {
    showHud({.mapType = 0});
    GameData& data = GameData::getInstance();
    const GameMonster& slime = putMonster(1, 3);
    const Point body = onBody(slime);
    ASSERT_TRUE(Rect({}, {480 / 3.5f, 320 / 2.6f}).contains(body)) << "the monster stands in the joystick's corner";

    // A press and a drag from the monster work the joystick, and leave the monster alone.
    const int from = role().x;
    press(body);
    moveTo(body + Point{30, 0});
    wait(0.3f);
    EXPECT_EQ(manage().steering(), Direction::right);
    release();
    step(2);
    EXPECT_GT(role().x, from);
    EXPECT_EQ(data.select, SelectKind::none);

    role().setXY(cellX(5), rowY(11));
    manage().centerOnOwnRole();
    step(2);
    // A tap on it, wandering no more than a tap may, selects it, and the role goes for it.
    press(body);
    moveTo(body + Point{3, -3});
    release();
    EXPECT_EQ(data.select, SelectKind::monster);
    EXPECT_EQ(data.selectID, 1);
    EXPECT_FALSE(hud().rocker()->visible());
    ASSERT_TRUE(waitUntil([&] { return role().isAttAck(); }, 5));
    screenshot("steering-tapped-monster-lower-left");

    // A tap on the ground there walks the role to it.
    data.select = SelectKind::none;
    data.selectID = -1;
    data.selectStatus = false;
    role().switchAction(ActionType::stand);
    role().skillFrameId = -1;
    step(2);
    const Point ground = map().toScreen(cellX(1), rowY(11));
    ASSERT_TRUE(Rect({}, {480 / 3.5f, 320 / 2.6f}).contains(ground));
    tap(ground);
    EXPECT_FALSE(manage().route.empty());
    EXPECT_TRUE(waitUntil([&] { return role().x == cellX(1) && role().isStand(); }, 5));
}

TEST_F(SteeringTest, TheFixedJoystickKeepsTheTouchesOfItsBase) {
    Option fixed;
    fixed[OptionKey::lockDirectionKeys] = true;
    GameDataBase::getInstance().saveOption(fixed);
    showHud({.mapType = 0});
    ASSERT_FALSE(hud().rocker()->followRole());
    putMonster(1, 1);
    tap(GameControlPanel::rockerCentre);
    EXPECT_EQ(GameData::getInstance().select, SelectKind::none);
    EXPECT_TRUE(manage().route.empty());
}

}  // namespace
}  // namespace nimbo
