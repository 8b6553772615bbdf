#include "core/data/GameData.h"
#include "world/SpriteTest.h"
#include "world/sprites/OwnRoleMover.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OwnRoleTest : public SpriteTest {};

TEST_F(OwnRoleTest, ATapWalksTheRoleToTheCellAndTheViewFollows) {
    enter();
    takeSent();
    // Right of the middle of the screen, so that the view must follow.
    tapMap(cellX(12), rowY(11));
    EXPECT_THAT(takeSent(), ElementsAre(request(1722)));
    ASSERT_TRUE(waitUntil([&] { return standsAt(12, 11) && role->isStand(); }, 10));
    EXPECT_THAT(manage->route, IsEmpty());
    // The role is in the middle of the window, and the map has scrolled under it.
    EXPECT_EQ(map->view().x, cellX(12) - 240);
    EXPECT_EQ(role->position().x, 240);
    screenshot("sprites-walked");
}

TEST_F(OwnRoleTest, TheJoystickWalksAndLettingGoStands) {
    enter();
    manage->steer(Direction::right);
    wait(1);
    const int walked = role->x;
    EXPECT_GT(walked, cellX(5) + 60);
    EXPECT_TRUE(role->isWalk());
    manage->steer(Direction::none);
    step(2);
    EXPECT_TRUE(role->isStand());
    EXPECT_EQ(role->y, rowY(11));
    manage->steer(Direction::left);
    wait(0.5f);
    EXPECT_LT(role->x, walked);
}

TEST_F(OwnRoleTest, AJumpRisesTwoAndAHalfTilesAndFallsBackToTheGround) {
    enter();
    ASSERT_TRUE(manage->jump());
    EXPECT_FALSE(manage->jump());
    int highest = role->y;
    ASSERT_TRUE(waitUntil(
        [&] {
            highest = std::min(highest, role->y);
            return role->isStand();
        },
        5));
    // Eight points a frame up until 80 points are gained, then the same down.
    EXPECT_EQ(rowY(11) - highest, 88);
    EXPECT_EQ(role->y, rowY(11));
}

TEST_F(OwnRoleTest, TheRoleClimbsTheLadderToThePlatformAndFallsOffItsEnd) {
    enter(40001, 18);
    tapMap(cellX(24), rowY(7));
    ASSERT_TRUE(waitUntil([&] { return role->isClmb(); }, 10));
    EXPECT_EQ(role->x, cellX(21));
    ASSERT_TRUE(waitUntil([&] { return standsAt(24, 7) && role->isStand(); }, 20));
    screenshot("sprites-climbed");

    manage->steer(Direction::right);
    ASSERT_TRUE(waitUntil([&] { return role->isFall(); }, 10));
    manage->steer(Direction::none);
    ASSERT_TRUE(waitUntil([&] { return role->isStand(); }, 10));
    EXPECT_EQ(role->y, rowY(11));
}

// The field (40002): ground on row 13, and a hill whose top is row 11 over columns 22-33, climbed by the slopes in
// columns 20-22 and 33-35. The hill is wider than the screen: a route over it is what the world map or a quest's
// path asks for, by the cell.
TEST_F(OwnRoleTest, ARouteBeyondTheHillWalksUpAndOverIt) {
    enter(40002, 14, 13);
    manage->findingRoutePoint({40, 13}, false);
    ASSERT_TRUE(waitUntil([&] { return role->x >= cellX(27); }, 10));
    EXPECT_EQ(role->y, rowY(11));
    screenshot("sprites-over-the-hill");
    ASSERT_TRUE(waitUntil([&] { return standsAt(40, 13) && role->isStand(); }, 10));
    EXPECT_THAT(manage->route, IsEmpty());
}

TEST_F(OwnRoleTest, ATapOnTheBodyOfTheHillOrTheGroundWalksToTheSurfaceAboveIt) {
    struct Case {
        int fromCol, fromRow;  ///< Where the role stands, with the tapped cell on the screen.
        int col, row;          ///< Tapped.
        int toRow;             ///< Stood on.
    };
    for (const Case test : {Case{24, 11, 27, 12, 11}, Case{24, 11, 27, 13, 11}, Case{24, 11, 21, 13, 12},
                            Case{24, 11, 22, 12, 11}, Case{45, 13, 38, 14, 13}, Case{45, 13, 40, 15, 13}}) {
        enter(40002, test.fromCol, test.fromRow);
        tapMap(cellX(test.col), rowY(test.row));
        EXPECT_TRUE(waitUntil([&] { return standsAt(test.col, test.toRow) && role->isStand(); }, 15))
            << test.col << "," << test.row << " left the role at " << role->x / tile << "," << role->y / tile;
    }
    // The ground's floor under a ladder's foot is the ladder's own.
    enter(40001, 15, 11);
    tapMap(cellX(21), rowY(12));
    EXPECT_TRUE(waitUntil([&] { return standsAt(21, 11) && role->isStand(); }, 10));
}

TEST_F(OwnRoleTest, ARouteOnToTheHillWalksUpTheSlopeFromEitherSide) {
    for (const auto& [from, to] : {std::pair{14, 27}, std::pair{45, 25}}) {
        enter(40002, from, 13);
        manage->findingRoutePoint({static_cast<float>(to), 11}, false);
        EXPECT_TRUE(waitUntil([&] { return standsAt(to, 11) && role->isStand(); }, 15)) << from << " to " << to;
        manage->findingRoutePoint({static_cast<float>(from), 13}, false);
        EXPECT_TRUE(waitUntil([&] { return standsAt(from, 13) && role->isStand(); }, 15)) << to << " to " << from;
    }
}

TEST_F(OwnRoleTest, TheViewFollowsAFallAJumpAndAMoveByTheServerSoTheRoleStandsWhereItIsDrawn) {
    // Off the end of the field's platform on row 9, down to the ground on row 13.
    enter(40002, 14, 9);
    manage->steer(Direction::right);
    ASSERT_TRUE(waitUntil([&] { return role->isFall(); }, 5));
    manage->steer(Direction::none);
    ASSERT_TRUE(waitUntil([&] { return role->isStand(); }, 5));
    ASSERT_EQ(role->y, rowY(13));
    EXPECT_EQ(role->position(), onScreen(role->x, role->y)) << "where the map shows the role's point";
    screenshot("sprites-fallen");

    // The ladder of the town, to the platform, and a jump up from it.
    enter(40001, 24, 7);
    ASSERT_TRUE(manage->jump());
    ASSERT_TRUE(waitUntil([&] { return role->jumpHigh >= 40; }, 5));
    EXPECT_EQ(role->position(), onScreen(role->x, role->y));
    ASSERT_TRUE(waitUntil([&] { return role->isStand(); }, 5));
    EXPECT_EQ(role->position(), onScreen(role->x, role->y));

    // Put elsewhere by the server, as a revival does.
    role->setXY(cellX(3), rowY(11));
    step();
    EXPECT_EQ(role->position(), onScreen(role->x, role->y));
}

TEST_F(OwnRoleTest, AnUnreachableTapGivesNoRoute) {
    enter();
    // Below the map's last row there is no floor left to stand on.
    manage->findingRoutePoint({15, 14}, false);
    EXPECT_TRUE(manage->route.empty());
    tapMap(cellX(14), rowY(9));
    ASSERT_FALSE(manage->route.empty());
    EXPECT_EQ(manage->route.back(), 11 * 48 + 14);
}

TEST_F(OwnRoleTest, ATappedExitIsWalkedToAndTakenOnArrivalButNotWhileAMapLoads) {
    enter(40001, 2);
    world->exits = {11 * 48 + 1};
    tapMap(cellX(1), rowY(11));
    EXPECT_THAT(world->cuts, IsEmpty()) << "not before the role is there";
    ASSERT_TRUE(waitUntil([&] { return standsAt(1, 11) && role->isStand(); }, 5));
    EXPECT_THAT(world->cuts, ElementsAre(std::pair{10001, -1})) << "taken on arrival";

    world->cuts.clear();
    tapMap(cellX(1), rowY(11));
    EXPECT_THAT(world->cuts, ElementsAre(std::pair{10001, -1})) << "standing on it, a tap takes it at once";

    world->cuts.clear();
    world->loading = true;
    tapMap(cellX(1), rowY(11));
    EXPECT_THAT(world->cuts, IsEmpty());
}

TEST_F(OwnRoleTest, OnlyTheOwnRoleGoesThroughAnExitByClimbing) {
    enter();
    world->onExit = true;
    GameRole* other = player(8) ? player(8) : (putPlayer(8, 6), player(8));
    manage->steer(Direction::up);
    manage->mover().moveActionPos(*other, Direction::up);
    EXPECT_THAT(world->cuts, IsEmpty());
    manage->mover().moveActionPos(*role, Direction::up);
    EXPECT_THAT(world->cuts, ElementsAre(std::pair{10001, -1}));
    // Once a finger takes the joystick.
    manage->mover().moveActionPos(*role, Direction::up);
    EXPECT_EQ(world->cuts.size(), 1u);
}

TEST_F(OwnRoleTest, ADragIsNoTap) {
    enter();
    takeSent();
    const Point from = onScreen(cellX(14), rowY(11));
    press(from);
    moveTo(from + Point{4, 4});
    release();
    step();
    EXPECT_FALSE(manage->route.empty());
    manage->route.clear();
    world->stops = 0;
    press(from);
    moveTo(from + Point{4.5f, 0});
    release();
    step();
    EXPECT_TRUE(manage->route.empty());
    EXPECT_EQ(world->stops, 0);
}

TEST_F(OwnRoleTest, TapsDoNothingOnTheTiltMap) {
    enter();
    world->type = 20;
    takeSent();
    tapMap(cellX(12), rowY(11));
    EXPECT_TRUE(manage->route.empty());
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST(CellPoint, IsTheCornerOrTheMiddle) {
    EXPECT_EQ(coverBlockToPostion(0, 48, 32, false), (Point{0, 0}));
    EXPECT_EQ(coverBlockToPostion(0, 48, 32, true), (Point{16, 16}));
    EXPECT_EQ(coverBlockToPostion(49, 48, 32, true), (Point{48, 48}));
    EXPECT_EQ(coverBlockToPostion(49, 0, 32, true), (Point{0, 0}));
}

}  // namespace
}  // namespace nimbo
