#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "hud/HRocker.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "world/GameLoading.h"
#include "world/GameWorld.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int tile = 32;

/// The field of the sandbox, from the first start, over loopback sockets: walking, jumping, climbing and falling, and a
/// fight to the death on both sides.
class CombatJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // The player checks in on the field rather than in the town.
        withServer([](sandbox::Server& server) {
            server.on.message(1202, [](sandbox::Session& session, sandbox::FieldReader&) {
                const sandbox::Role& role = session.state<sandbox::Role>();
                sandbox::Whereabouts& place = session.state<sandbox::Whereabouts>();
                place = {.mapId = sandbox::fieldMap, .x = 3 * tile + tile / 2, .y = 13 * tile, .entered = true};
                session.reply(
                    sandbox::checkInReply(session.id(), role.playerId, role.name, role.career, role.sex, place));
            });
        });
    }

    GameSpriteManage* sprites() const { return GameData::getInstance().getManage(); }
    GameRole* role() const { return sprites() ? sprites()->role() : nullptr; }
    GameMap* map() const { return GameData::getInstance().getMap(); }
    bool standsOnRow(int row) const { return role()->isStand() && role()->y == row * tile + tile / 2; }

    void enterField() {
        ASSERT_TRUE(waitInRealTime([] { return GameManage::getInstance().getcurScene() == SceneType::menu; }));
        ASSERT_TRUE(waitInRealTime([this] {
            auto* menu = dynamic_cast<GameMenu*>(scene().child(0));
            return menu && menu->stage() == GameMenu::Stage::serversListed;
        }));
        tap(findSprite("menu08"));
        ASSERT_TRUE(waitInRealTime([] { return GameManage::getInstance().getcurScene() == SceneType::roleCreation; }));
        auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
        ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && !creation->nickName().empty(); }));
        tap(Spot(windowSize().center() + Point{97, -145}));
        ASSERT_TRUE(waitInRealTime([this] { return role() && map() && !findNode<GameLoading>(); }, 30));
        ASSERT_TRUE(waitInRealTime([this] { return sprites()->pet() != nullptr && role()->isStand(); }));
    }
    sandbox::Population population() {
        return withSession([](sandbox::Session& session) { return session.state<sandbox::Population>(); });
    }
    sandbox::Character character() {
        return withSession([](sandbox::Session& session) { return session.state<sandbox::Character>(); });
    }
};

TEST_F(CombatJourney, WalkJumpClimbAndFallThenFightKillGatherDieAndRevive) {
    enterField();
    ASSERT_FALSE(HasFatalFailure());
    screenshot("combat-field");

    // A tap walks the role along the ground, and the view follows it.
    const int viewBefore = map()->view().x;
    tap(map()->toScreen(7 * tile + tile / 2, 13 * tile + tile / 2));
    ASSERT_TRUE(waitInRealTime([this] { return role()->x == 7 * tile + tile / 2 && standsOnRow(13); }));
    EXPECT_GE(map()->view().x, viewBefore);

    ASSERT_TRUE(sprites()->jump());
    ASSERT_TRUE(waitInRealTime([this] { return role()->isFall() || role()->y < 13 * tile; }));
    screenshot("combat-jump");
    ASSERT_TRUE(waitInRealTime([this] { return standsOnRow(13); }));

    // Up the ladder in column 9 to the platform on row 9, and off its end.
    tap(map()->toScreen(12 * tile + tile / 2, 9 * tile + tile / 2));
    ASSERT_TRUE(waitInRealTime([this] { return role()->isClmb(); }));
    screenshot("combat-climb");
    ASSERT_TRUE(waitInRealTime([this] { return standsOnRow(9); }, 30));
    // The joystick, as a thumb works it.
    const HRocker* joystick = findNode<HRocker>();
    const Point thumb = joystick ? joystick->getCenterPoint() : Point{60, 60};
    press(thumb);
    moveTo(thumb + Point{30, 0});
    ASSERT_TRUE(waitInRealTime([this] { return role()->isFall(); }));
    release();
    screenshot("combat-fall");
    ASSERT_TRUE(waitInRealTime([this] { return standsOnRow(13); }));
    EXPECT_GT(map()->view().x, 0);

    // The nearest slime, walked up to and struck, a skill cast at it, and its numbers.
    GameMonster* slime = sprites()->inLayer<GameMonster>(GameSpriteManage::monsterLayer, 2);
    ASSERT_NE(slime, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return slime->visible(); }));
    tap(*slime);
    EXPECT_EQ(GameData::getInstance().selectID, 2);
    ASSERT_TRUE(waitInRealTime([&] { return slime->hp < slime->maxHp || population().monsters[2].hp < 60; }, 20));
    ASSERT_TRUE(waitInRealTime([this] { return role()->skillFrameId == -1; }));
    SkButton* skill = someSkill();
    ASSERT_NE(skill, nullptr) << "the skill column shows";
    tap(skill);
    ASSERT_TRUE(waitInRealTime(
        [this] { return !findAll<FloatingNumber>(sprites()->layer(GameSpriteManage::numberLayer)).empty(); }));
    screenshot("combat-numbers");
    ASSERT_TRUE(waitInRealTime([this] { return population().monsters[2].dead; }, 30));
    ASSERT_TRUE(waitInRealTime([&] { return !slime->visible(); }));

    // Its chest, gathered.
    const auto dropped = population().gatherings.back();
    ASSERT_EQ(dropped.model, 3);
    GameCollect* chest = nullptr;
    ASSERT_TRUE(waitInRealTime([&] {
        chest = sprites()->inLayer<GameCollect>(GameSpriteManage::collectLayer, dropped.id);
        return chest != nullptr;
    }));
    screenshot("combat-drop");
    tap(*chest);
    ASSERT_TRUE(waitInRealTime(
        [this] {
            for (const auto& [slot, item] :
                 GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
                if (item.name == "生命药水") return true;
            }
            return false;
        },
        20));

    // A slime that is struck strikes back until the role dies; ten seconds on it is revived in the town, and so it is
    // at a tap on the town's revival.
    const auto dieByASlime = [this] {
        withSession([](sandbox::Session& session) { session.state<sandbox::Character>().hp = 5; });
        GameMonster* slime2 = sprites()->inLayer<GameMonster>(GameSpriteManage::monsterLayer, 1);
        ASSERT_NE(slime2, nullptr);
        // It stands where the joystick takes the touches: the attack button goes for it.
        sprites()->selectTarget(SelectKind::monster, 1);
        ASSERT_TRUE(sprites()->attack());
        ASSERT_TRUE(waitInRealTime([this] { return population().dead; }, 30));
        ASSERT_TRUE(appears("10秒后复活，或消耗10金币立即复活"));
        EXPECT_FALSE(role()->visible());
    };
    ASSERT_NO_FATAL_FAILURE(dieByASlime());
    screenshot("combat-dead");
    ASSERT_TRUE(standsOn(sandbox::townMap, 30)) << "the countdown revives in the town";
    ASSERT_TRUE(waitInRealTime([this] { return !population().dead && role()->visible(); }, 30));
    EXPECT_EQ(role()->hp, character().maxHp);
    screenshot("combat-revived");

    withSession([](sandbox::Session& session) { sandbox::travelTo(session, sandbox::fieldMap, 3); });
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 30));
    ASSERT_TRUE(waitInRealTime([this] { return role()->isStand(); }));
    ASSERT_NO_FATAL_FAILURE(dieByASlime());
    wait(0.5f);
    screenshot("combat-dead-again");
    Sprite* toTown = findSprite("npic_1345");
    ASSERT_NE(toTown, nullptr);
    tap(toTown);
    ASSERT_TRUE(standsOn(sandbox::townMap, 8)) << "the town's revival";
    ASSERT_TRUE(waitInRealTime([this] { return role()->visible() && role()->hp == character().maxHp; }, 10));
}

}  // namespace
}  // namespace nimbo
