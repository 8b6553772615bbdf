/*
 * Drives the other players, NPCs, monsters and collectables of a map from both sides: server
 * messages are pushed or records put into GameData, and taps are made on the nodes that result.
 * The tests then compare three things that must agree: the record, the node in its layer of
 * manage, and what the hud or the sent requests show. Nodes often follow their records only after
 * a step or a wait, so the order of change, step and check matters.
 */
#include "core/storage/GameDataBase.h"
#include "world/SpriteTest.h"
#include "world/actors/GamePet.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapActorsTest : public SpriteTest {
protected:
    /// 1224 with one player at a cell, facing right.
    void movePlayer(int32_t id, int col, int row, int64_t bits = 0) {
        // Packs the doubled x into the low 12 bits, the doubled y from bit 12 on, and the
        // direction at bit 24. Doubled x must stay below 4096 or it runs into y; the town's 1536
        // points give at most 3072.
        const uint32_t word = (cellX(col) * 2) | (rowY(row) * 2) << 12 | 1u << 24;
        push(1224, Fields().i32(world->id).i8(1).i32(id).i32(word).i64(bits).i32(70));
    }
    size_t playerNodes() const { return manage->layer(GameSpriteManage::otherPlayerLayer)->children().size(); }
};

TEST_F(MapActorsTest, OtherPlayersWalkToWhereTheServerSaysTheyAre) {
    enter(40001, 10);
    putPlayer(8, 12);
    wait(1.1f);
    GameRole* other = player(8);
    ASSERT_TRUE(other && other->visible());
    movePlayer(8, 16, 11);
    // The record takes the new place at once, while the node still has to walk there along its
    // route.
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(8)->x, cellX(16));
    ASSERT_TRUE(manage->otherRoutes.contains(8));
    ASSERT_TRUE(waitUntil([&] { return other->x == cellX(16) && other->isStand(); }, 5));
    // x is a place on the map and position() one on the screen, so they differ by the left edge of
    // the view.
    EXPECT_EQ(other->position().x, cellX(16) - map->view().x);

    // An update for another map is not for this one.
    push(1224, Fields().i32(world->id + 1).i8(1).i32(8).i32(0).i64(0).i32(1));
    // The message for the other map carried 1 in the last field; 70 is left from the first
    // message.
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(8)->hp, 70);
}

TEST_F(MapActorsTest, ADeadPlayerVanishesAndHiddenPlayersLoseTheirRoutes) {
    enter(40001, 10);
    putPlayer(8, 12);
    putPlayer(9, 13);
    wait(1.1f);
    // The cell is the one he already stands on, so only the lowest of the bits makes him vanish.
    movePlayer(8, 12, 11, 1);
    EXPECT_TRUE(player(8)->isVanishing());
    ASSERT_TRUE(waitUntil([&] { return !player(8)->visible(); }, 5));

    movePlayer(9, 16, 11);
    // The route must exist before the option is saved, or its absence below would prove nothing.
    ASSERT_TRUE(manage->otherRoutes.contains(9));
    Option options = GameDataBase::getInstance().getOption();
    options[OptionKey::hidePlayers] = true;
    GameDataBase::getInstance().saveOption(options);
    step();
    EXPECT_FALSE(player(9)->visible());
    EXPECT_FALSE(manage->otherRoutes.contains(9));
}

TEST_F(MapActorsTest, APlayerAddedAgainReplacesHisNodeAndALeaveTakesRouteAndPet) {
    enter(40001, 10);
    putPlayer(8, 12);
    putPlayer(8, 13);
    EXPECT_EQ(playerNodes(), 1u);
    EXPECT_EQ(player(8)->x, cellX(13));

    // Pets are filed under the id of their player, here 8, and not under their own id 55. The
    // pet's node becomes a child of the player's node.
    GameData::getInstance().pets.AddToMap(8, {.petId = 55, .name = "小狐", .model = 11});
    wait(1.1f);
    ASSERT_NE(player(8)->childAs<GamePet>(GameSpriteManage::playerPetTag), nullptr);
    movePlayer(8, 16, 11);
    ASSERT_TRUE(manage->otherRoutes.contains(8));
    // The leave has to clear four places: the node, the route, the pet's record and whatever the
    // hud keeps for that id.
    push(1232, Fields().i32(8));
    EXPECT_EQ(playerNodes(), 0u);
    EXPECT_FALSE(manage->otherRoutes.contains(8));
    EXPECT_EQ(GameData::getInstance().pets.GetFromMap(8), nullptr);
    EXPECT_THAT(hud->gone, ElementsAre(8));
}

TEST_F(MapActorsTest, AnOtherPlayersPetWalksTwoTilesBehindHim) {
    enter(40001, 10);
    putPlayer(8, 12);
    GameData::getInstance().pets.AddToMap(8, {.petId = 55, .name = "小狐", .model = 11});
    wait(1.1f);
    movePlayer(8, 18, 11);
    wait(0.3f);
    GameRole& owner = *player(8);
    const auto* pet = owner.childAs<GamePet>(GameSpriteManage::playerPetTag);
    ASSERT_NE(pet, nullptr);
    // The pet's position counts from its owner's node: half the width is his middle, and 64 points
    // are two tiles to the left, behind a player who walks right.
    EXPECT_EQ(pet->position().x, owner.width() / 2 - 64);
    EXPECT_EQ(pet->dir(), Direction::right);
    screenshot("sprites-other-player");
}

TEST_F(MapActorsTest, ATappedPlayerIsTheTarget) {
    enter(40001, 10);
    putPlayer(8, 12);
    wait(1.1f);
    tap(*player(8));
    EXPECT_EQ(GameData::getInstance().select, SelectKind::player);
    EXPECT_EQ(hud->target().portrait, "portrait/portrait_00");
    EXPECT_EQ(hud->target().name, "路人8");
}

TEST_F(MapActorsTest, AnNpcIsWalkedUpToAndAskedToTalk) {
    enter(40001, 8);
    MemberOfNpc record{.mapId = 1, .npcId = 30, .name = "长老", .block = 11 * 48 + 13, .model = 1};
    GameData::getInstance().npcs.AddToMap(30, record);
    manage->addNpc(record);
    // The second call with the same id must not leave a second node in the layer.
    manage->addNpc(record);
    EXPECT_EQ(manage->layer(GameSpriteManage::npcLayer)->children().size(), 1u);
    auto* npc = manage->inLayer<GameNpc>(GameSpriteManage::npcLayer, 30);
    EXPECT_EQ(npc->y, 11 * 32 + 8);
    wait(1.1f);
    takeSent();
    tap(*npc);
    ASSERT_TRUE(waitUntil([&] { return !sent(1310).empty(); }, 10));
    // The request holds 1 in 32 bits, as in mapId, and the NPC's id 30 as 001E in 16 bits. It goes
    // out only after the walk from column 8.
    EXPECT_THAT(sent(1310), ElementsAre(request(1310, "00000001 001E")));
    EXPECT_FALSE(GameData::getInstance().selectStatus);

    push(1240, Fields().i16(30).i8(1));
    step();
    EXPECT_FALSE(npc->visible());
}

TEST_F(MapActorsTest, TheTargetFrameNamesWhatIsChosenAndNothingElse) {
    enter(40001, 8);
    MemberOfNpc healer{.mapId = 1, .npcId = 30, .name = "长老", .block = 11 * 48 + 13, .model = 1};
    GameData& data = GameData::getInstance();
    data.npcs.AddToMap(30, healer);
    manage->addNpc(healer);
    putMonster(3, 12);
    wait(1.1f);
    tap(*monster(3));
    step();
    EXPECT_EQ(hud->target().name, "史莱姆");
    EXPECT_TRUE(hud->targetShown);

    // A route that ends at an NPC chooses him as a tap would.
    data.select = SelectKind::npc;
    data.selectID = 30;
    step();
    EXPECT_EQ(hud->target().name, "长老");
    EXPECT_TRUE(hud->targetShown);

    // Nothing chosen, no frame.
    data.select = SelectKind::none;
    data.selectID = GameData::noTarget;
    step();
    EXPECT_FALSE(hud->targetShown);

    // A monster that can no longer be seen takes its frame with it.
    tap(*monster(3));
    step();
    ASSERT_TRUE(hud->targetShown);
    // The selection itself is not touched here; the monster's record alone has to make the frame
    // go.
    data.monsters.GetFromMap(3)->untargetable = 1;
    step(2);
    EXPECT_FALSE(hud->targetShown);
}

TEST_F(MapActorsTest, ACollectableShowsInViewAndIsGathered) {
    enter(40001, 8);
    GameData::getInstance().collectables.AddToMap(
        40, {.mapId = 1, .collectId = 40, .model = 1, .name = "灵草", .block = 11 * 48 + 12});
    // The view is 480 / 32 = 15 columns wide, so column 40 is out of sight of a role at column 8
    // and gets no node, though its record is there.
    GameData::getInstance().collectables.AddToMap(
        41, {.mapId = 1, .collectId = 41, .model = 2, .name = "矿脉", .block = 11 * 48 + 40});
    step();
    auto* herb = manage->inLayer<GameCollect>(GameSpriteManage::collectLayer, 40);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(manage->inLayer<GameCollect>(GameSpriteManage::collectLayer, 41), nullptr);

    takeSent();
    tap(*herb);
    // The role has to walk up to the herb before the bar starts, hence the long limit; the request
    // follows when the bar ends, with 0028 for id 40.
    ASSERT_TRUE(waitUntil([&] { return herb->loding(); }, 10));
    screenshot("sprites-gather");
    ASSERT_TRUE(waitUntil([&] { return !sent(1431).empty(); }, 5));
    EXPECT_THAT(sent(1431), ElementsAre(request(1431, "0028")));

    EXPECT_EQ(GameData::getInstance().select, SelectKind::collectable);
    push(1430, Fields().i16(40).i8(2));
    step();
    EXPECT_EQ(manage->inLayer<GameCollect>(GameSpriteManage::collectLayer, 40), nullptr);
    // Nothing gone stays chosen, so that the sword's next press picks a monster.
    EXPECT_EQ(GameData::getInstance().select, SelectKind::none);
    EXPECT_EQ(GameData::getInstance().selectID, GameData::noTarget);
}

TEST_F(MapActorsTest, ACollectableWhoseByteIsOneStaysOffTheMap) {
    enter(40001, 8);
    // The same herb in the same cell as in the test above, except for visible: that flag alone
    // keeps the node from being made.
    GameData::getInstance().collectables.AddToMap(
        40, {.mapId = 1, .collectId = 40, .model = 1, .name = "灵草", .block = 11 * 48 + 12, .visible = true});
    step();
    EXPECT_EQ(manage->inLayer<GameCollect>(GameSpriteManage::collectLayer, 40), nullptr);
}

}  // namespace
}  // namespace nimbo
