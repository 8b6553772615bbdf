#include "world/SpriteTest.h"
#include "world/WorldLayers.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/ModelFigure.h"
#include "world/sprites/ActionLogic.h"

namespace nimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CombatTest : public SpriteTest {
protected:
    /// A monster of the town, a few cells right of the role.
    GameMonster& selectedMonster(int16_t id = 3, int col = 12) {
        putMonster(id, col);
        wait(1.1f);
        GameMonster* shown = monster(id);
        EXPECT_TRUE(shown && shown->visible());
        return *shown;
    }
    /// Shown or waiting.
    size_t numbers() const { return manage->layer(GameSpriteManage::numberLayer)->children().size(); }
    size_t shownNumbers() const { return findAll<FloatingNumber>(manage->layer(GameSpriteManage::numberLayer)).size(); }
    /// 1301: a plain blow.
    static Fields blow(int attackerKind, int32_t attacker, int targetKind, int32_t target, int32_t damage) {
        return Fields().i8(attackerKind).i32(attacker).i8(targetKind).i32(target).i8(0).i8(0).i32(damage).i8(1);
    }
};

TEST_F(CombatTest, ATappedMonsterIsWalkedUpToAndStruckAtTheHitFrame) {
    enter();
    GameMonster& slime = selectedMonster();
    tap(slime);
    EXPECT_EQ(GameData::getInstance().selectID, 3);
    EXPECT_EQ(hud->target().name, "史莱姆");
    EXPECT_EQ(hud->target().hpPercent, 100);
    EXPECT_FALSE(manage->route.empty());
    takeSent();
    ASSERT_TRUE(waitUntil([&] { return !sent(1300).empty(); }, 10));
    // In reach: two tiles and a half of a swordsman.
    EXPECT_LE(std::abs(role->x - slime.x), 2 * 32 + 16);
    EXPECT_EQ(role->dir(), Direction::right);
    EXPECT_THAT(sent(1300), ElementsAre(request(1300, "02 00000003 00")));
    screenshot("sprites-attack");
}

TEST_F(CombatTest, AMonsterInTheAirIsStruckFromTheFloorBeneathIt) {
    // Three rows over the ground, under the platform; then two over the platform, which the ladder reaches.
    for (const auto& [row, standingRow] : {std::pair{8, 11}, std::pair{5, 7}}) {
        SCOPED_TRACE(row);
        enter(40001, 21);
        putMonster(3, 24, row);
        wait(1.1f);
        ASSERT_NE(monster(3), nullptr);
        GameMonster& bat = *monster(3);
        tap(bat);
        takeSent();
        ASSERT_TRUE(waitUntil([&] { return !sent(1300).empty(); }, 15)) << "the role stands at row " << role->y / tile;
        EXPECT_EQ(role->y, rowY(standingRow));
        EXPECT_LE(std::abs(role->x - bat.x), 2 * 32 + 16);
    }
}

TEST_F(CombatTest, ACastSkillGoesWithTheNextBlowAndCoolsDown) {
    enter(40001, 10);
    selectedMonster(3, 12);
    ASSERT_TRUE(manage->attack());
    ASSERT_TRUE(waitUntil([&] { return !sent(1300).empty(); }, 5));
    takeSent();
    ASSERT_TRUE(waitUntil([&] { return role->skillFrameId == -1 && role->isStand(); }, 5));
    ASSERT_TRUE(manage->cast(1101));
    ASSERT_TRUE(waitUntil([&] { return !sent(1303).empty(); }, 5));
    const Fields skill = Fields().i32(1101).i8(2).i32(3).i8(1).i16(role->x * 2).i16(role->y * 2);
    EXPECT_THAT(sent(1303), ElementsAre(request(1303, skill)));
    EXPECT_THAT(hud->cooling, ElementsAre(1101));
}

TEST_F(CombatTest, TheSwordChoosesTheNextComerOnceTheChosenKindHasRunOut) {
    enter(40001, 10);
    selectedMonster(3, 12);
    // The last of the chosen kind fell: the choice is a monster, but none in particular.
    GameData& data = GameData::getInstance();
    data.select = SelectKind::monster;
    data.selectID = GameData::noTarget;
    data.selectStatus = false;
    takeSent();
    ASSERT_TRUE(manage->attack());
    EXPECT_EQ(data.selectID, 3);
    ASSERT_TRUE(waitUntil([&] { return !sent(1300).empty(); }, 5)) << "the sword strikes the comer";
}

TEST_F(CombatTest, TheAutomaticWalksBannerShowsOnAWalkToAPlaceAndNeverOnTheSwordsChase) {
    constexpr int autoRouteTag = 3;
    enter(40001, 5);
    const auto banner = [&] {
        const Node* shown = world->child(12) ? world->child(12)->child(autoRouteTag) : nullptr;
        return shown && shown->visible();
    };
    manage->findingRoutePoint({14, 11}, false);
    step();
    ASSERT_FALSE(manage->route.empty());
    EXPECT_TRUE(banner()) << "a walk to a place";
    // A window in front, as the world map that sends such a walk, covers it; it comes back as the window goes.
    Node* windows = world->add(make<Node>(), {.z = 7, .tag = 7});
    Node* window = windows->add(make<Node>());
    step();
    EXPECT_FALSE(banner()) << "over an open window";
    windows->remove(window);
    step();
    EXPECT_TRUE(banner()) << "the window gone";
    // An event's end panel, as the world boss's result, covers it too.
    Node* instance = world->add(make<Node>(), {.z = 6, .tag = 6});
    Node* end = instance->add(make<Node>(), {.tag = instanceEndTag});
    step();
    EXPECT_FALSE(banner()) << "over an event's end panel";
    instance->remove(end);
    step();
    EXPECT_TRUE(banner()) << "the end panel gone";

    // The sword's target is far off: the role runs after it, which is a fight and no automatic walk.
    putMonster(3, 16);
    wait(1.1f);
    GameData& data = GameData::getInstance();
    data.clearSelection();
    ASSERT_TRUE(manage->attack());
    step();
    ASSERT_FALSE(manage->route.empty()) << "the role runs after its target";
    EXPECT_FALSE(banner());
    ASSERT_TRUE(waitUntil([&] { return manage->route.empty(); }, 10));
    EXPECT_FALSE(banner());
}

TEST_F(CombatTest, AnUnknownSkillStrikesPlainly) {
    enter(40001, 10);
    selectedMonster(3, 12);
    takeSent();
    ASSERT_TRUE(manage->cast(777));
    ASSERT_TRUE(waitUntil([&] { return !sent(1300).empty(); }, 5));
    EXPECT_THAT(sent(1303), IsEmpty());
}

TEST_F(CombatTest, HitsFloatTheirNumbersInTurnAndAKillBringsTheMonsterBackLater) {
    enter(40001, 10);
    GameMonster& slime = selectedMonster(3, 12);
    tap(slime);
    pushAll({{1301, blow(1, ownId, 2, 3, -35).bytes()},
             {1301, blow(1, ownId, 2, 3, -12).bytes()},
             {1301, blow(1, ownId, 2, 3, 0).bytes()}});
    EXPECT_EQ(slime.hp, 50 - 47);
    EXPECT_EQ(numbers(), 3u);
    step();
    EXPECT_EQ(shownNumbers(), 1u);
    wait(0.2f);
    EXPECT_EQ(shownNumbers(), 2u);
    wait(0.2f);
    EXPECT_EQ(shownNumbers(), 3u);
    EXPECT_TRUE(showsPicture("action/miss", manage->layer(GameSpriteManage::numberLayer)));
    screenshot("sprites-numbers");
    wait(2);
    EXPECT_EQ(numbers(), 0u);

    push(1223, Fields().i16(0x8003).i32(0).i32(0).i8(0).str("").i8(0));
    EXPECT_TRUE(slime.isVanishing());
    EXPECT_EQ(hud->target().hpPercent, 0);
    ASSERT_TRUE(waitUntil([&] { return !slime.visible(); }, 5));
    // Dead twice is still dead once.
    push(1223, Fields().i16(0x8003).i32(0).i32(50).i8(0).str("").i8(0));
    EXPECT_EQ(slime.hp, 0);

    GameData::getInstance().monsters.GetFromMap(3)->shake = 1;
    push(1223, Fields().i16(3).i32(0).i32(50).i8(0).str("回来了").i8(0));
    EXPECT_TRUE(slime.visible());
    // It comes back a quarter tile right of its record's point, and goes home to it.
    EXPECT_EQ(slime.x, cellX(12) - 8);
    EXPECT_EQ(world->shakes, 1);
    EXPECT_TRUE(showsText("回来了"));
}

TEST_F(CombatTest, AMonsterThatStrikesAnIdleRoleIsStruckBack) {
    enter(40001, 10);
    GameMonster& slime = selectedMonster(3, 12);
    putMonster(4, 14, 11, 2);
    push(1301, blow(2, 3, 0, ownId, -27));
    EXPECT_EQ(role->hp, 73);
    // The role's number rises with the monsters', over the HUD in the world, not on the role beneath it.
    EXPECT_FALSE(role->child(GameAction::numberTag));
    EXPECT_EQ(numbers(), 1u);
    EXPECT_TRUE(slime.isAttAck());
    EXPECT_EQ(GameData::getInstance().selectID, 3);
    EXPECT_TRUE(role->isAttAck());
    wait(0.5f);
    screenshot("sprites-role-hit");
    ASSERT_TRUE(waitUntil([&] { return role->isStand(); }, 5));

    // Fighting a monster of another kind, the role keeps its target.
    push(1301, blow(2, 4, 0, ownId, -7));
    EXPECT_EQ(GameData::getInstance().selectID, 3);
}

TEST_F(CombatTest, AnIdleRoleStruckFromEitherSideTurnsToStrikeBack) {
    enter(40001, 10);
    selectedMonster(3, 12);
    // The role looks away from the slime, on one side of it and then on the other.
    for (const auto& [col, away, towards] :
         {std::tuple{10, Direction::left, Direction::right}, std::tuple{14, Direction::right, Direction::left}}) {
        SCOPED_TRACE(col);
        ASSERT_TRUE(waitUntil([&] { return role->isStand() && role->skillFrameId == -1; }, 5));
        manage->touchActionSelect(-1);
        GameData::getInstance().clearSelection();
        role->setXY(cellX(col), rowY(11));
        role->setDirection(away);
        takeSent();
        push(1301, blow(2, 3, 0, ownId, -7));
        EXPECT_EQ(role->dir(), towards);
        // The blow is drawn the way the role faces.
        ASSERT_TRUE(waitUntil([&] { return !sent(1300).empty(); }, 5));
        EXPECT_EQ(role->frameNode()->mirrored(), towards == Direction::left);
        EXPECT_EQ(GameData::getInstance().selectID, 3);
        screenshot("sprites-strike-back-" + std::to_string(col));
    }
}

TEST_F(CombatTest, AnExtraHitOnTheOwnSideReachesOnlyTheOwnRole) {
    enter();
    push(1302, Fields().i8(0).i32(ownId).i8(0).i32(-5).i16(0));
    EXPECT_EQ(role->hp, 95);
    push(1302, Fields().i8(0).i32(ownId + 1).i8(0).i32(-5).i16(0));
    EXPECT_EQ(role->hp, 95);
}

TEST_F(CombatTest, TargetFramesShowNoShareOfNothingAndNeverOverflow) {
    enter();
    selectedMonster(3, 12);
    tap(*monster(3));
    MemberOfMonster& record = *GameData::getInstance().monsters.GetFromMap(3);
    record.maxHp = 0;
    push(1223, Fields().i16(3).i32(0).i32(40).i8(0).str("").i8(0));
    EXPECT_EQ(hud->target().hpPercent, 0);
    record.maxHp = 2'000'000'000;
    push(1223, Fields().i16(3).i32(0).i32(1'900'000'000).i8(0).str("").i8(0));
    EXPECT_EQ(hud->target().hpPercent, 95);
    push(1223, Fields().i16(3).i32(0).i32(1'000'000).i8(0).str("").i8(0));
    EXPECT_EQ(hud->target().hpPercent, 1);
}

TEST_F(CombatTest, AutoAttackPicksTheNearestMonsterAndTheLowerIdOfEquals) {
    enter(40001, 10);
    putMonster(9, 13);
    putMonster(5, 13);
    putMonster(6, 16);
    wait(1.1f);
    EXPECT_EQ(ActionLogic::sortMonsterID(*manage), 5);
    GameData::getInstance().monsters.GetFromMap(5)->untargetable = 1;
    EXPECT_EQ(ActionLogic::sortMonsterID(*manage), 9);
    // Two rows up weighs 999 a point.
    putMonster(2, 10, 7);
    wait(1.1f);
    EXPECT_EQ(ActionLogic::sortMonsterID(*manage), 9);
}

TEST_F(CombatTest, AChasingMonsterComesAtItsPlayerAndGoesHomeWithout) {
    enter(40001, 10);
    GameMonster& slime = selectedMonster(3, 16);
    GameData::getInstance().monsterTargets[3] = ownId;
    wait(1);
    EXPECT_LT(slime.x, cellX(16) - 40);
    EXPECT_LE(slime.x - role->x, 45);
    GameData::getInstance().monsterTargets[3] = -1;
    ASSERT_TRUE(waitUntil([&] { return slime.isStand(); }, 5));
    EXPECT_EQ(slime.x, GameData::getInstance().monsters.GetFromMap(3)->x);
}

TEST_F(CombatTest, DeathAsksToBeRevived) {
    enter();
    push(1212, Fields().i8(0));
    EXPECT_THAT(popUps(), Contains("您没有足够的金币，将自动在复活点虚弱复活"));
}

}  // namespace
}  // namespace nimbo
