/*
 * Checks how the figures around the own role answer to where it stands: its pet, a convoy cart, a
 * monster and the treasure button. The fixture's helpers add a pet or a cart at the role's height,
 * so x alone sets the distance. A test then changes a position or a record and calls step() or
 * wait(), because most reactions show only after the next update.
 */
#include "world/SpriteTest.h"
#include "world/actors/GamePet.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FollowTest : public SpriteTest {
protected:
    GamePet& ownPet(int x) {
        auto* pet = manage->add(make<GamePet>(monsterModel(11), "小狐"),
                                {.z = GameSpriteManage::ownPetTag, .tag = GameSpriteManage::ownPetTag});
        pet->x = x;
        pet->y = role->y;
        return *pet;
    }
    GameAction& convoy(int x) {
        auto* cart = manage->add(make<GameMonster>(monsterModel(3), "镖车", 44),
                                 {.z = GameSpriteManage::convoyTag, .tag = GameSpriteManage::convoyTag});
        cart->x = x;
        cart->y = role->y;
        return *cart;
    }
};

TEST_F(FollowTest, APetLeftFarBehindVanishesAndComesBackAtItsPlayer) {
    enter(40001, 20);
    // The pet is 8 * 32 + 1 = 257 points behind, one more than eight tiles. The first step starts
    // the vanishing, the second puts the pet at its player.
    GamePet& pet = ownPet(role->x - 8 * 32 - 1);
    step();
    EXPECT_TRUE(pet.isVanishing());
    step();
    EXPECT_EQ(pet.x, role->x);
    EXPECT_TRUE(pet.isStand());
}

TEST_F(FollowTest, AnAttackingPetLeftBehindIsCalledBackFirst) {
    enter(40001, 20);
    GamePet& pet = ownPet(role->x - 8 * 32 - 1);
    pet.switchAction(ActionType::attack);
    // Empties the list of requests, so that the 1503 below can only come from the step.
    takeSent();
    step();
    EXPECT_THAT(takeSent(), ElementsAre(request(1503)));
}

TEST_F(FollowTest, AConvoyIsPulledTwoTilesBehindUnlessAPetTakesThatPlace) {
    enter(40001, 20);
    role->setDirection(Direction::right);
    GameAction& cart = convoy(role->x - 3 * 32);
    step();
    EXPECT_EQ(cart.x, role->x - 2 * 32);

    // Back to 96 points behind. With a pet under ownPetTag the step must leave the cart there
    // instead of closing up to 64.
    cart.x = role->x - 3 * 32;
    ownPet(role->x);
    step();
    EXPECT_EQ(cart.x, role->x - 3 * 32);
}

TEST_F(FollowTest, AMonsterWithoutReachOnlyTurnsToItsPlayer) {
    enter(40001, 10);
    MemberOfMonster& record = putMonster(3, 13);
    record.attackRange = 0;
    wait(1.1f);
    GameData::getInstance().monsterTargets[3] = ownId;
    const int x = monster(3)->x;
    wait(0.5f);
    EXPECT_EQ(monster(3)->x, x);
    EXPECT_EQ(monster(3)->dir(), Direction::left);
}

TEST_F(FollowTest, TheTreasureButtonShowsOnTheSpotAndDigs) {
    enter(40001, 10);
    GameData& data = GameData::getInstance();
    // A tile number is row * 48 + column: 11 * 48 + 12 = 540 is column 12 of row 11, two columns
    // from the role.
    data.markTreasure({.mapId = world->id, .title = 11 * 48 + 12});
    step();
    Node* holder = manage->layer(GameSpriteManage::treasureLayer);
    EXPECT_THAT(holder->children(), IsEmpty());
    role->setXY(cellX(12), rowY(11));
    step();
    ASSERT_NE(holder->child(0), nullptr);
    takeSent();
    tap(holder->child(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(1613)));
    EXPECT_EQ(awaitedReply(), 1613);
    role->setXY(cellX(14), rowY(11));
    step();
    EXPECT_EQ(holder->child(0), nullptr);

    // A mark under the standing role shows the button at once, and the dug treasure takes it away.
    data.markTreasure({.mapId = world->id, .title = 11 * 48 + 14});
    ASSERT_NE(holder->child(0), nullptr);
    data.clearTreasure();
    EXPECT_EQ(holder->child(0), nullptr);
    // The same tile of another map holds nothing.
    data.markTreasure({.mapId = world->id, .title = 11 * 48 + 12});
    // The mark keeps the old id, so the role now stands on the right tile of the wrong map.
    ++world->id;
    role->setXY(cellX(12), rowY(11));
    step();
    EXPECT_EQ(holder->child(0), nullptr);
}

TEST_F(FollowTest, ARouteCanBeMarkedOnTheScreen) {
    enter();
    manage->drawBsFinder({11 * 48 + 5, 11 * 48 + 6});
    EXPECT_TRUE(showsText("i:533"));
    manage->drawBsFinder({});
    EXPECT_EQ(manage->child(GameSpriteManage::pathOverlayTag), nullptr);
}

}  // namespace
}  // namespace nimbo
