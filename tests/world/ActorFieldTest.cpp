/*
 * Stands actors on real map files and checks how they and their skill effects behave as frames
 * pass. enter clears the scene and builds a map, a field for the actors and the map's objects; the
 * put helpers then place actors by map coordinates, and effect looks up a running effect by its
 * number. map and field are shared by these helpers and set only by enter, so a test calls it or
 * enterTown first. The early tests check positions and which effects are left, the later ones
 * mostly lay out scenes for screenshots.
 */
#include "core/data/GameData.h"
#include "support/engine/EngineTest.h"
#include "world/actors/ActorField.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameEffectManange.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/actors/ModelData.h"
#include "world/map/GameMap.h"
#include "world/map/GameMapObject.h"

namespace nimbo {
namespace {

class PlainField : public ActorField {
public:
    explicit PlainField(GameMap& map) : map_(&map) {}

    GameMap* map() const override { return map_; }
    void centerOnOwnRole() override {}

private:
    // Weak, since the scene owns the map and drops it when the next enter clears the stage.
    Weak<GameMap> map_;
};

class ActorFieldTest : public EngineTest {
protected:
    // Starts over: actors from an earlier call leave the scene with the old map, so references to
    // them must not be used afterwards. The map's data is read before analyticMap lays out the
    // view, and the field and objects are built from that map. It returns void because
    // GoogleTest's ASSERT macros need that.
    void enter(int resource, int viewX, int viewY) {
        scene().removeChildren();
        const MapRect view{viewX, viewY, 480, 320};
        map = scene().add(make<GameMap>());
        ASSERT_TRUE(map->analyticMapDataOther("mapData/" + std::to_string(resource) + "@2x.dat"));
        map->analyticMap(view);
        field = scene().add(make<PlainField>(*map));
        scene().add(make<GameMapObject>(map->data()))->analyticMap(view);
    }
    void enterTown() { enter(40001, 0, 128); }

    template <class T>
    T& put(T* actor, int x, int row = 11) {
        field->add(actor, {.z = 4});
        actor->mapViewPosX = map->view().x;
        actor->mapViewPosY = map->view().y;
        actor->setXY(x, row * 32 + 16);
        actor->runActionCallBack();
        return *actor;
    }
    GameRole& putRole(int x, int sex = 0, int job = 0, int row = 11) {
        return put(make<GameRole>(roleModel(sex, job), "云游", 0, true, 0), x, row);
    }
    GameMonster& putMonster(int x, int model = 1, int row = 11) {
        return put(make<GameMonster>(monsterModel(model), "怪物", 44), x, row);
    }
    GameCollect& putHerb(int x) {
        // The herb is no moving actor, so it is placed by screen point; 368 is the y that put
        // works out for its default row 11.
        return *field->add(make<Node>())
                    ->add(make<GameCollect>(1, "灵草"), {.at = map->toScreen(x, 368), .anchor = anchor::bottom});
    }
    // Matches the start of the picture's name and returns the first hit, or null. A shortened
    // number would match too: 200 finds effect_2001. Only sprites below the field are searched.
    Sprite* effect(int number) {
        for (Sprite* sprite : findAll<Sprite>(field)) {
            if (sprite->frame().name.view().starts_with("effect_" + std::to_string(number))) return sprite;
        }
        return nullptr;
    }

    GameMap* map = nullptr;
    PlainField* field = nullptr;
};

TEST_F(ActorFieldTest, EffectsStayOnTheirOwnTargetsAsTheMapScrollsAndChain) {
    enterTown();
    GameRole& role = putRole(100);
    GameMonster& leaving = putMonster(300);
    GameEffectManange::create(&role, &putMonster(200),
                              {.type = SkillEffectType::onTarget, .first = {2001}, .endEffect = 2005});
    GameEffectManange::create(&role, &leaving, {.type = SkillEffectType::onTarget, .first = {2002}, .endEffect = 2006});
    // The target goes while its effect still plays. The effect must stay at the target's last
    // place, yet not go on to its end effect 2006.
    leaving.detach();
    map->upDataMapCoordinate(50, 128, 480, 320);
    step(2);
    // The view has scrolled to x 50, so the target at 200 is at 150 on screen and the one at 300
    // at 250. Height is measured from below: 320 - (368 - 128) = 80.
    EXPECT_EQ(effect(2001)->position(), Point(150, 80));
    EXPECT_EQ(effect(2002)->position(), Point(250, 80));

    ASSERT_TRUE(waitUntil([&] { return effect(2005); }));
    EXPECT_FALSE(effect(2006));
    wait(1);
    EXPECT_FALSE(findNode<GameEffectManange>() || effect(2005));
}

TEST_F(ActorFieldTest, AHopLandsInItsEndEffect) {
    enterTown();
    GameEffectManange::create(&putRole(100), &putMonster(200),
                              {.type = SkillEffectType::hop, .first = {2011}, .endEffect = 2005});
    // The flying effect has to be gone by the first frame that shows the end effect, so the two
    // never overlap.
    ASSERT_TRUE(waitUntil([&] { return effect(2005); }, 0.5f));
    EXPECT_FALSE(effect(2011));
}

TEST_F(ActorFieldTest, ADashCarriesTheAttackerAndResumesThePursuit) {
    enterTown();
    GameRole& role = putRole(200);
    GameMonster& monster = putMonster(100);
    GameData::getInstance().selectStatus = true;
    GameData::getInstance().selectID = 3;
    // A type that create does not know gives null and starts nothing, so the dash below runs
    // alone.
    EXPECT_FALSE(GameEffectManange::create(&role, &monster, {.type = static_cast<SkillEffectType>(5)}));
    GameEffectManange::create(&role, &monster,
                              {.type = SkillEffectType::dash, .facing = Direction::left, .distance = 96});
    // The dash covers 96 points to the left, from 200 to 104. After 0.45 seconds the role is still
    // on the way and not yet pursuing; by 0.7 seconds it has arrived and isAuto is back on.
    wait(0.45f);
    EXPECT_GT(role.x, 104);
    EXPECT_FALSE(role.isAuto);
    wait(0.25f);
    EXPECT_EQ(role.x, 104);
    EXPECT_TRUE(role.isAuto);
}

TEST_F(ActorFieldTest, APetShootsAtATargetThatIsStillThere) {
    enterTown();
    GamePet& pet = put(make<GamePet>("monster11", "小狐"), 100);
    GameMonster& monster = putMonster(200);
    pet.setDirection(Direction::right);
    pet.targetAction = &monster;
    pet.switchAction(ActionType::attack);
    // The target is at x 200 and the view begins at 0, so a position past 199 means that the shot
    // has arrived. By then the pet has let go of its target.
    ASSERT_TRUE(waitUntil([&] { return effect(1055) && effect(1055)->position().x > 199; }));
    EXPECT_FALSE(pet.targetAction || findNode<GameEffectManange>());

    // The first shot must have vanished before the second part, or the last check would find it
    // and take it for a new one.
    ASSERT_TRUE(waitUntil([&] { return !effect(1055); }));
    pet.targetAction = &monster;
    monster.detach();
    EXPECT_FALSE(waitUntil([&] { return effect(1055); }, 1));
}

TEST_F(ActorFieldTest, EverySkillOfThePackCanBeCast) {
    enterTown();
    GameData::getInstance().loadSkillTables(0);
    const auto& skills = GameData::getInstance().skillTable();
    // Two known ids show that the table was really read; with an empty table the loop below would
    // pass without testing anything.
    ASSERT_TRUE(skills.contains(1101) && skills.contains(3610));
    GameRole& role = putRole(100);
    GameMonster& monster = putMonster(200);
    for (const auto& [id, skill] : skills) {
        if (id == 0) continue;  // A table's last line end reads as a row of defaults.
        // actFrame counts from 1 and the animations from 0, so an actFrame of 1 asks for animation
        // 0.
        EXPECT_TRUE(role.modelData()->animation(2, skill.actFrame - 1)) << id;
        // create gives null for an unknown type, so a skill whose processActionType has no effect
        // behind it fails here. The effects all start in the same frame and must have ended two
        // seconds later.
        EXPECT_TRUE(GameEffectManange::create(&role, &monster,
                                              {.type = static_cast<SkillEffectType>(skill.processActionType),
                                               .first = {skill.processActionID},
                                               .endEffect = skill.endActionID}));
    }
    wait(2);
    EXPECT_FALSE(findNode<GameEffectManange>());
}

TEST_F(ActorFieldTest, EveryKindOfActorStandsInTown) {
    enterTown();
    const DynamicObject portal[] = {{.effectID = 3001, .x = 72, .y = 668}};
    map->analyticDynamicObject({}, portal);
    GameRole& role = put(make<GameRole>("role00", "云游", 1, true, 6), 200);
    role.setConfName("清风阁");
    role.setDirection(Direction::right);
    role.actionSelectFlag()->setVisible(true);
    put(make<GamePet>("monster11", "小狐"), 150).setDirection(Direction::right);
    put(make<GameNpc>("npc1", "", "村长", Size{100, 100}, 1, 0), 92);
    put(make<GameNpc>("npc5", "", "药师", Size{100, 100}, 1, 2), 275);
    putMonster(350, 2).drawShout("别想从这里过去！");
    putHerb(425).progressBar();
    wait(1);
    for (const auto* text : {"云游", "清风阁", "村长", "灵草"}) EXPECT_TRUE(showsText(text));
    screenshot("actors-town");
}

TEST_F(ActorFieldTest, MonstersFightOnTheHillAndInTheDungeon) {
    enter(40002, 400, 192);
    const DynamicObject portal[] = {{.effectID = 3001, .x = 870, .y = 790}};
    map->analyticDynamicObject(portal, {});
    GameRole& mage = putRole(610, 1, 2, 13);
    GameMonster& slime = putMonster(500, 1, 13);
    putMonster(470, 5, 9);
    putMonster(770, 4);
    putMonster(840, 3);
    mage.playLevelUp();
    slime.switchAction(ActionType::hit);
    slime.delHp(3, -128);
    step(2);
    EXPECT_TRUE(effect(1035));
    wait(0.4f);
    screenshot("actors-field");

    // The second scene replaces the first, so mage and slime are gone from here on.
    enter(40003, 380, 128);
    GameRole& machinist = putRole(440, 0, 1);
    machinist.setDirection(Direction::right);
    machinist.delHp(0, -57, 0);
    putRole(496, 1, 0, 9).switchAction(ActionType::climbUp);
    putMonster(620, 6, 7);
    putMonster(790, 8).switchAction(ActionType::attack);
    GameEffectManange::create(&machinist, &putMonster(640, 7),
                              {.type = SkillEffectType::onTarget, .first = {2006, true}});
    wait(0.4f);
    screenshot("actors-dungeon");
}

TEST_F(ActorFieldTest, DressedRolesWalkAndSwingBothWays) {
    enter(40013, 0, 0);
    const std::pair<ActionType, Direction> rows[] = {{ActionType::walk, Direction::right},
                                                     {ActionType::walk, Direction::left},
                                                     {ActionType::attack, Direction::right},
                                                     {ActionType::attack, Direction::left}};
    for (int row = 0; const auto& [action, direction] : rows) {
        for (int column = 0; column < 6; ++column) {
            // Columns 0 to 2 show the three jobs of the first sex, columns 3 to 5 those of the
            // second. The x runs from 45 to 435 and the rows are 2, 4, 6 and 8, so that all 24
            // figures fit into the view.
            GameAction& actor = put(make<GameAction>(roleModel(column / 3, column % 3)), 45 + 78 * column, 2 + 2 * row);
            if (row % 2) {
                // One id for each part, in the order of AvatarPart, mixed so that neighbours
                // differ: column 4 wears 2, 6, 4, 2, 3, 0, 2. Only the odd rows, which face left,
                // are dressed.
                const int ids[] = {
                    6 - column,      3 * (column % 3) + 2 + column / 3, column % 5, 6 - column, 3, column % 4,
                    (column + 2) % 4};
                for (int part = 0; const int id : ids) actor.setAvatar(id, static_cast<AvatarPart>(part++));
            }
            // The direction comes before the action, because an attack that has begun plays out
            // before the figure turns.
            actor.setDirection(direction);
            actor.switchAction(action);
            // Each column stands one step further into the action. The last row is two steps
            // ahead: column 4 takes five callbacks in the first three rows and seven in the
            // fourth.
            for (int tick = 0; tick <= column + row / 3 * 2; ++tick) actor.runActionCallBack();
            EXPECT_EQ(actor.curState(), action);
        }
        ++row;
    }
    screenshot("actors-roles");
}

}  // namespace
}  // namespace nimbo
