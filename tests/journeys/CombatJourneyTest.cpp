#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/PortraitFrame.h"
#include "hud/SmallMap.h"
#include "hud/TargetFrame.h"
#include "hud/dialogue/GameDialogue.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "world/GameLoading.h"
#include "world/WorldLayers.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int tile = 32;
/// The life that the role starts with, and rises with again: the blows of a few slimes take it.
constexpr int32_t weakLife = 60;

/// The field of the sandbox, from the first start, over loopback sockets: walking, jumping, climbing and falling, and a
/// fight to the death on both sides, played by taps on what is drawn and read from the screen.
class CombatJourney : public JourneyTest {
protected:
    /// The column that the role checks in at on the field.
    virtual int startColumn() const { return 3; }

    void SetUp() override {
        JourneyTest::SetUp();
        // The player checks in on the field rather than in the town, with the little life of a role that has only
        // just set out, so that the field's slimes can bring it down.
        withServer([col = startColumn()](sandbox::Server& server) {
            server.on.message(1202, [col](sandbox::Session& session, sandbox::FieldReader&) {
                const sandbox::Role& role = session.state<sandbox::Role>();
                sandbox::Character& character = session.state<sandbox::Character>();
                character.hp = character.maxHp = weakLife;
                sandbox::Whereabouts& place = session.state<sandbox::Whereabouts>();
                place = {.mapId = sandbox::fieldMap, .x = col * tile + tile / 2, .y = 13 * tile, .entered = true};
                session.reply(
                    sandbox::checkInReply(session.id(), role.playerId, role.name, role.career, role.sex, place));
            });
        });
    }

    static GameSpriteManage* sprites() { return GameData::getInstance().getManage(); }
    static GameRole* role() { return sprites() ? sprites()->role() : nullptr; }
    static GameMap* map() { return GameData::getInstance().getMap(); }
    static GameControlPanel* hud() { return GameControlPanel::current(); }
    static bool standsOnRow(int row) { return role()->isStand() && role()->y == row * tile + tile / 2; }
    /// The monster of that number as it is drawn on the map, where it is.
    static GameMonster* monster(int id) {
        return sprites() ? sprites()->inLayer<GameMonster>(GameSpriteManage::monsterLayer, id) : nullptr;
    }
    /// How full the role's life bar on the portrait is, in per cent.
    static int lifeShown() {
        PortraitFrame* portrait = hud() ? hud()->portrait() : nullptr;
        return portrait ? shownFill(portrait->bar(PortraitFrame::Bar::hp)) : -1;
    }
    /// How full the target frame's life bar is, in per cent; -1 while no frame is shown.
    static int targetLifeShown() {
        TargetFrame* frame = hud() ? hud()->targetFrame() : nullptr;
        return frame && frame->visible() ? shownFill(frame) : -1;
    }
    static bool numbersFloat() { return !findAll<FloatingNumber>().empty(); }
    /// Where the role stands, as the small map names it.
    static testing::AssertionResult smallMapNames(std::string_view place) {
        return showsText(place, hud() ? hud()->smallMap() : nullptr);
    }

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
        ASSERT_TRUE(waitInRealTime([] { return role() && map() && !findNode<GameLoading>(); }, 30));
        // A new role has no pet beside it: the pet lesson sends the first one out.
        ASSERT_TRUE(waitInRealTime([] { return role()->isStand() && hud(); }));
        EXPECT_EQ(sprites()->pet(), nullptr);
    }

    /// The sword, tapped once, goes for the nearest monster; then the player leaves the controls alone. The role
    /// strikes back at whatever strikes it, as it does by itself, but its little life does not come back, and the
    /// slimes' blows take it down before long: the revival's offer comes up.
    void fallAmongTheMonsters(std::string_view shot) {
        ASSERT_TRUE(waitInRealTime([] { return role()->isStand(); }));
        const int lifeBefore = lifeShown();
        tap(hud()->pad()->attackButton());
        // The target frame's bar drops as the sword strikes; it may first show a fallen monster's last life, and
        // then its full life again as it rises.
        int last = -1;
        ASSERT_TRUE(waitInRealTime(
            [&] {
                const int shown = targetLifeShown();
                const bool dropped = shown >= 0 && last >= 0 && shown < last;
                last = shown;
                return dropped;
            },
            20))
            << "the sword strikes the nearest monster";
        ASSERT_TRUE(waitInRealTime([&] { return lifeShown() < lifeBefore; }, 20)) << "the monster strikes back";
        screenshot(std::string(shot));
        ASSERT_TRUE(appears("10秒后复活，或消耗10金币立即复活", 120)) << "the role falls, its life at " << lifeShown();
        EXPECT_EQ(lifeShown(), 0);
        EXPECT_FALSE(role()->visible());
        wait(0.5f);  // the offer grows to its size first
    }
};

TEST_F(CombatJourney, WalkJumpClimbAndFallThenFightKillGatherDieAndRevive) {
    ASSERT_NO_FATAL_FAILURE(enterField());
    screenshot("combat-field");

    // A tap walks the role along the ground, and the view follows it.
    const int viewBefore = map()->view().x;
    tap(map()->toScreen(7 * tile + tile / 2, 13 * tile + tile / 2));
    ASSERT_TRUE(waitInRealTime([] { return role()->x == 7 * tile + tile / 2 && standsOnRow(13); }));
    EXPECT_GE(map()->view().x, viewBefore);

    tap(hud()->pad()->jumpButton());
    ASSERT_TRUE(waitInRealTime([] { return role()->isFall() || role()->y < 13 * tile; }));
    screenshot("combat-jump");
    ASSERT_TRUE(waitInRealTime([] { return standsOnRow(13); }));

    // Up the ladder in column 9 to the platform on row 9, and off its end.
    tap(map()->toScreen(12 * tile + tile / 2, 9 * tile + tile / 2));
    ASSERT_TRUE(waitInRealTime([] { return role()->isClmb(); }));
    screenshot("combat-climb");
    ASSERT_TRUE(waitInRealTime([] { return standsOnRow(9); }, 30));
    // The joystick, as a thumb works it.
    const HRocker* joystick = findNode<HRocker>();
    const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
    press(thumb);
    moveTo(thumb + Point{30, 0});
    ASSERT_TRUE(waitInRealTime([] { return role()->isFall(); }));
    release();
    screenshot("combat-fall");
    ASSERT_TRUE(waitInRealTime([] { return standsOnRow(13); }));
    EXPECT_GT(map()->view().x, 0);

    // The slime ahead, tapped where it stands: the role goes for it, the sword's blows show on the target frame, and a
    // skill tapped on the column strikes it too, in floating numbers.
    const auto slime = [] { return monster(2); };
    ASSERT_TRUE(waitInRealTime([&] { return slime() && slime()->visible(); }));
    const int slimeX = slime()->x;
    tap(*slime());
    ASSERT_TRUE(waitInRealTime([] { return targetLifeShown() > 0 && targetLifeShown() < 100; }, 20))
        << "the sword strikes it";
    ASSERT_TRUE(waitInRealTime([] { return role()->skillFrameId == -1; }));
    SkButton* skill = skillInView();
    ASSERT_NE(skill, nullptr) << "the skill column shows";
    const int beforeSkill = targetLifeShown();
    tap(skill);
    ASSERT_TRUE(waitInRealTime([&] { return skill->disabled(); })) << "the skill is cast and cools down";
    ASSERT_TRUE(waitInRealTime([&] { return numbersFloat() && targetLifeShown() < beforeSkill; }));
    screenshot("combat-numbers");
    // They rise over the HUD, its skill column too, and under the windows.
    Node* numbers = worldChild(WorldChild::hitNumbers);
    ASSERT_NE(numbers, nullptr);
    EXPECT_FALSE(findAll<FloatingNumber>(numbers).empty());
    EXPECT_GT(numbers->z(), worldChild(WorldChild::hud)->z());
    EXPECT_LT(numbers->z(), static_cast<int>(WorldChild::windows));
    ASSERT_TRUE(waitInRealTime([&] { return !slime() || !slime()->visible(); }, 30)) << "the slime falls to the blows";

    // Its chest, beside where it fell, gathered into the bag.
    const auto chest = [slimeX]() -> GameCollect* {
        for (GameCollect* each : findAll<GameCollect>()) {
            if (findText("宝箱", each) && std::abs(each->x - slimeX) < 3 * tile) return each;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitInRealTime([&] { return chest() != nullptr; })) << "it leaves a chest";
    screenshot("combat-drop");
    tap(*chest());
    ASSERT_TRUE(waitInRealTime([&] { return chest() == nullptr; }, 20)) << "the chest is taken";
    BagSight bag = lookInTheBag({"props/385"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bag.count("props/385"), 1) << "the chest held a potion of life";
    const int64_t gold = bag.gold;

    // Among the slimes the player leaves the fight to the role, which falls to their blows. Ten gold raise it where it
    // fell.
    ASSERT_NO_FATAL_FAILURE(fallAmongTheMonsters("combat-struck"));
    screenshot("combat-dead");
    tap(findSprite("npic_1347"));
    ASSERT_TRUE(waitInRealTime([] { return role()->visible() && lifeShown() == 100; }, 10))
        << "the role stands again at full life";
    EXPECT_TRUE(standsOn(sandbox::fieldMap, 1)) << "where it fell";
    EXPECT_TRUE(smallMapNames("落霞原"));
    screenshot("combat-revived-on-the-spot");
    bag = lookInTheBag({});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bag.gold, gold - 10);

    // Fallen again, it is raised in the town when the offer's ten seconds run out.
    ASSERT_NO_FATAL_FAILURE(fallAmongTheMonsters("combat-struck-again"));
    ASSERT_TRUE(standsOn(sandbox::townMap, 30)) << "the countdown revives in the town";
    ASSERT_TRUE(waitInRealTime([] { return role()->visible() && lifeShown() == 100; }, 30));
    EXPECT_TRUE(smallMapNames("云砂镇"));
    wait(0.5f);
    screenshot("combat-revived");

    // Back out to the field by the town's exit, and down once more: the offer's town button raises it at home.
    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    ASSERT_NO_FATAL_FAILURE(takeExit(town.exits.front(), town.cols));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 30));
    ASSERT_NO_FATAL_FAILURE(fallAmongTheMonsters("combat-struck-by-the-exit"));
    screenshot("combat-dead-again");
    Sprite* toTown = findSprite("npic_1345");
    ASSERT_NE(toTown, nullptr);
    tap(toTown);
    ASSERT_TRUE(standsOn(sandbox::townMap, 8)) << "the town's revival";
    ASSERT_TRUE(waitInRealTime([] { return role()->visible() && lifeShown() == 100; }, 10));
    EXPECT_TRUE(smallMapNames("云砂镇"));
    screenshot("combat-revived-in-town");
}

/// The role checks in among the field's wolves, whose blows take it down sooner than the slimes'.
class AmongTheWolves : public CombatJourney, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    int startColumn() const override { return 42; }
    std::string shot(std::string_view moment) const {
        return fmt::format("wolves-{}-{}x{}", moment, GetParam().width, GetParam().height);
    }
};

/// The offer waits while the player makes up his mind: ten gold raise the role where it fell, however late in the
/// countdown they are paid, and the gold that the bag shows is ten less.
TEST_P(AmongTheWolves, TenGoldPaidLateInTheCountdownRaiseTheRoleWhereItFell) {
    ASSERT_NO_FATAL_FAILURE(enterField());
    BagSight bag = lookInTheBag({});
    ASSERT_FALSE(HasFatalFailure());
    const int64_t gold = bag.gold;
    ASSERT_NO_FATAL_FAILURE(fallAmongTheMonsters(shot("struck")));
    wait(5.5f);
    screenshot(shot("dead-four-seconds-left"));
    Sprite* pay = findSprite("npic_1347");
    ASSERT_NE(pay, nullptr) << "the offer is still up";
    tap(pay);
    ASSERT_TRUE(waitInRealTime([] { return role()->visible() && lifeShown() == 100; }, 10))
        << "the role stands again at full life";
    wait(1);
    EXPECT_TRUE(standsOn(sandbox::fieldMap, 1)) << "where it fell";
    EXPECT_TRUE(smallMapNames("落霞原"));
    EXPECT_EQ(findNode<GameDialogue>(), nullptr) << "no one speaks to it";
    screenshot(shot("revived-on-the-spot"));
    bag = lookInTheBag({});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bag.gold, gold - 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, AmongTheWolves, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
