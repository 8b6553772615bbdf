/*
 * Plays the game against a sandbox server that runs the fights, the loot, the levels and the
 * revival, and compares the server's session with what the game shows. enterMap() has to come
 * first: it answers the check-in and the map switch itself and sets up the session and sprites
 * that the accessors read. The tests then select, attack and tap as a player would, wait for the
 * server's state to change, and step on before they look at the game's side.
 */
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Roles.h"
#include "support/engine/Find.h"
#include "world/WorldFixture.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

/// The sandbox's field and town against the game, whose world entry the test answers.
class FieldPlayTest : public WorldTest {
protected:
    void enterMap(int32_t mapId) {
        useSandbox();
        // Set before the world is entered, so that it is ready when the game asks for its map. A
        // request that begins with 0 is for the first page and gets an empty one; for other pages
        // this handler sends nothing.
        server().on.message(1221, [](sandbox::Session& session, sandbox::FieldReader& in) {
            if (in.i8() == 0) session.reply(emptyPage());
        });
        enterWorld();
        push(1202, checkIn(mapId));
        // The check-in has named the session.
        session().state<sandbox::Role>().playerId = playerId;
        // A role that has sent its fox to fight, as the pet lesson has a new one do: the fox comes onto the map with
        // it.
        session().state<sandbox::Kennel>().pets.front().state = 1;
        push(1220, mapSwitch(mapId));
        wait(2.5f);
        ASSERT_NE(sprites().role(), nullptr);
    }
    // Looked up at each call and not kept, so that a test that enters a map again gets the sprites
    // of that moment.
    GameSpriteManage& sprites() const { return *gameWorld()->childAs<GameSpriteManage>(2); }
    GameMonster* monster(int16_t id) const {
        // Null while the layer has no monster of this id, so tests assert it before use.
        return sprites().inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
    }
    sandbox::Population& population() { return session().state<sandbox::Population>(); }
    sandbox::Character& character() { return session().state<sandbox::Character>(); }
};

TEST_F(FieldPlayTest, AMonsterStruckDownDropsAChestThatIsGatheredAndComesBack) {
    enterMap(field);
    GameRole& role = *sprites().role();
    // The point is (304, 432): 16 into the tile of 32 at column 9, row 13.
    role.setXY(9 * 32 + 16, 13 * 32 + 16);
    sprites().centerOnOwnRole();
    ASSERT_NE(sprites().pet(), nullptr);
    ASSERT_NE(monster(1), nullptr);

    sprites().selectTarget(SelectKind::monster, 1);
    ASSERT_TRUE(sprites().attack());
    // The server's record decides the kill; the steps after it give the news time to reach the
    // picture.
    ASSERT_TRUE(waitUntil([&] { return population().monsters[1].dead; }, 30));
    step(2);
    screenshot("sprites-field-kill");
    // Either the monster is still fading or it has already gone; both are right this soon after
    // the kill.
    EXPECT_TRUE(monster(1)->isVanishing() || !monster(1)->visible());
    // It struck back while it lived.
    EXPECT_LT(character().hp, character().maxHp);
    EXPECT_EQ(role.hp, character().hp);

    // The chest is the gathering of model 3. The server has it first, so the test then waits for
    // the game to draw it before the tap.
    const auto chest = std::ranges::find(population().gatherings, 3, &sandbox::Gathering::model);
    ASSERT_NE(chest, population().gatherings.end());
    ASSERT_TRUE(waitUntil(
        [&] { return sprites().inLayer<GameCollect>(GameSpriteManage::collectLayer, chest->id) != nullptr; }, 5));
    tap(*sprites().inLayer<GameCollect>(GameSpriteManage::collectLayer, chest->id));
    ASSERT_TRUE(waitUntil([&] { return chest->state == 1; }, 10));
    step(2);
    bool gotPotion = false;
    for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
        gotPotion |= item.name == "生命药水";
    }
    EXPECT_TRUE(gotPotion);

    ASSERT_TRUE(waitUntil([&] { return !population().monsters[1].dead; }, 12));
    step(2);
    step(2);
    EXPECT_TRUE(monster(1)->visible());
}

TEST_F(FieldPlayTest, TheRoleComesAtTheServersLevelAndAKillThatFillsTheBarRaisesIt) {
    enterMap(field);
    // Changed on the server alone; the game learns of it only through the map entry that follows.
    session().state<sandbox::Character>().level = 14;
    // The map, entered again, brings the level with the rest of the role's state.
    push(1220, mapSwitch(field));
    wait(2.5f);
    ASSERT_TRUE(GameData::getInstance().ownPlayer);
    EXPECT_EQ(GameData::getInstance().ownPlayer->level, 14);

    GameRole& role = *sprites().role();
    role.setXY(9 * 32 + 16, 13 * 32 + 16);
    sprites().centerOnOwnRole();
    // Five points short of the full bar, so that the single kill below fills it and raises level
    // 14 to 15.
    character().exp = character().maxExp - 5;
    sprites().selectTarget(SelectKind::monster, 1);
    ASSERT_TRUE(sprites().attack());
    ASSERT_TRUE(waitUntil([&] { return population().monsters[1].dead; }, 30));
    step(2);
    EXPECT_EQ(session().state<sandbox::Character>().level, 15);
    EXPECT_EQ(GameData::getInstance().ownPlayer->level, 15);
    EXPECT_EQ(role.level, 15);
    // The bar has begun anew: what is left over lies below the maximum.
    EXPECT_LT(GameData::getInstance().ownPlayer->exp, character().maxExp);
}

TEST_F(FieldPlayTest, TheTownsWalkersMoveAndTheOwnRoleIsRevivedAfterDeath) {
    enterMap(town);
    sprites().role()->setXY(16 * 32 + 16, 11 * 32 + 16);
    sprites().centerOnOwnRole();
    GameRole* walker = sprites().inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, 9001);
    ASSERT_NE(walker, nullptr);
    const int from = walker->x;
    // Up and down their beats, the walkers' names never cover an NPC's.
    const auto namesMeet = [this] {
        for (GameRole* other : findAll<GameRole>(sprites().layer(GameSpriteManage::otherPlayerLayer))) {
            const Rect name = worldBoundsOf(other->child(GameAction::nameTag));
            for (GameNpc* npc : findAll<GameNpc>(sprites().layer(GameSpriteManage::npcLayer))) {
                if (name.intersects(worldBoundsOf(npc->child(GameAction::nameTag)))) return true;
            }
        }
        return false;
    };
    bool moved = false;
    // Twenty-four rounds of half a second cover 12 s. The names are checked in each, as two could
    // meet for only part of a walk, and moved stays true even if the walker ends where it began.
    for (int step = 0; step < 24; ++step) {
        EXPECT_FALSE(namesMeet()) << "after " << step * 0.5 << " s";
        wait(0.5);
        moved = moved || walker->x != from;
    }
    EXPECT_TRUE(moved);
    EXPECT_NE(walker->childAs<GamePet>(GameSpriteManage::playerPetTag), nullptr);
    screenshot("sprites-town-walkers");

    // Walked up to, the smith is asked to talk.
    tap(*sprites().inLayer<GameNpc>(GameSpriteManage::npcLayer, 2));
    ASSERT_TRUE(waitUntil([&] { return !sent(1310).empty(); }, 10));
    // The smith's column 14 has its middle at 464 and the role starts at 528, so it must have
    // walked at least 35 points to be within 29.
    EXPECT_LE(std::abs(sprites().role()->x - (14 * 32 + 16)), 29);

    // The death is made on the server by hand; pushing the own state is what tells the game of it.
    character().hp = 0;
    population().dead = true;
    push(1222, sandbox::ownState(session()));
    EXPECT_FALSE(sprites().role()->visible());
    // Revived in the town, the role comes back with the town's map, drawn anew.
    ASSERT_TRUE(waitUntil([&] { return popUps().empty() && sprites().role() && sprites().role()->visible(); }, 15));
    EXPECT_EQ(sprites().role()->hp, character().maxHp);
}

}  // namespace
}  // namespace nimbo
