/*
 * Tests the gold dungeon from its entry window through the fight with the statue to the result
 * panel. The entry and the result are driven by pushed server messages. The stance tests instead
 * write the statue's hp straight into its record and call the panel's monsterFrame by hand, so
 * that one call stands for one frame.
 */
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "dungeons/gold/GameEventDuplicate_Gold.h"
#include "dungeons/gold/GameInstanceGold.h"
#include "support/game/HudTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "world/WorldLayers.h"
#include "world/actors/GameMonster.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

class GoldDungeonTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud();
    }

    // Stores the record first and builds the actor from the stored one, so a later change through
    // statueRecord is what the panel sees. Both go by id 3, and the two places must agree on it.
    GameMonster& addStatue(int32_t maxHp) {
        constexpr int16_t id = 3;
        MemberOfMonster record{.typeId = 8, .model = 7, .name = "黄金石像", .level = 20, .hp = maxHp, .maxHp = maxHp};
        // The kind decides whether the panel deals with the monster: with 3 its stance changes,
        // with 2 it is left alone.
        record.kind = 3;
        record.monsterId = id;
        record.x = 200;
        record.y = 64;
        manage().addMonster(GameData::getInstance().monsters.AddToMap(id, record));
        return *manage().inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
    }

    static MemberOfMonster& statueRecord() { return *GameData::getInstance().monsters.GetFromMap(3); }
};

TEST_F(GoldDungeonTest, TheEntryAsksForTodaysEntriesShowsThemAndEntersTheDungeon) {
    Weak<GameInstanceGold> entry = openWindowAs<GameInstanceGold>(WindowId::instanceGold, {}, Opening::asPlayer);
    ASSERT_TRUE(entry);
    // Hexadecimal 9c43 is 40003, the same number that the enter command carries below.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::goldDungeonTimes, "00009c43")));
    EXPECT_EQ(awaitedReply(), msg::goldDungeonTimes);
    EXPECT_TRUE(showsText("今日进入次数：0/1(vip1+1次)"));
    EXPECT_TRUE(showsText("攻击石像可以获得大量银币"));

    push(msg::goldDungeonTimes, Fields().i8(1).i8(2));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(showsText("今日进入次数：1/2(vip1+1次)"));
    // Cut short, it changes nothing.
    push(msg::goldDungeonTimes, Fields().i8(2));
    EXPECT_TRUE(showsText("今日进入次数：1/2(vip1+1次)"));
    screenshot("gold-entry");

    tap(entry->enterButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11700&40003&0")));
    EXPECT_EQ(awaitedReply(), msg::eventDungeonEnter);
}

TEST_F(GoldDungeonTest, TheEntryStandsOnAGroundThatHidesWhatLiesBeneath) {
    Weak<GameInstanceGold> entry = openWindowAs<GameInstanceGold>(WindowId::instanceGold, {}, Opening::asPlayer);
    ASSERT_TRUE(entry);
    step();
    // The panel's own picture lets light through; the window's ground, drawn under it, does not.
    const Node* ground = entry->ground();
    const Node* panel = entry->child(1);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ground->worldBounds().intersection(panel->worldBounds()), panel->worldBounds());
    const auto& layers = entry->children();
    const auto at = [&](const Node* node) { return std::ranges::find(layers, node, &Ref<Node>::get) - layers.begin(); };
    // Equal z is accepted below, so the ground must also come earlier among the children to be
    // drawn beneath.
    EXPECT_LT(at(ground), at(panel));
    EXPECT_LE(ground->z(), panel->z());
}

TEST_F(GoldDungeonTest, TheStatueStandsOtherwiseAtEachThirtyPerCentLostOnce) {
    struct Case {
        std::vector<int32_t> hps;  ///< One a frame, from full.
        int index;                 ///< The stance at the end; -1: never changed.
    };
    // With a maximum of 1000 the steps lie at 700, 400 and 100, for stances 0, 1 and 2. At 350 the
    // loss is 650, two full steps, hence index 1; at 710 the loss is 290, short of the first.
    const Case cases[] = {
        {{1000, 700}, 0},           {{1000, 350}, 1},  // 65 % in one frame changes once, to the second stance
        {{1000, 650, 400, 100}, 2},                    // each step
        {{1000, 710}, -1},          {{1000, 0}, -1},   // a fallen boss stands no more
        {{1000, 650, 1000, 690}, 0}                    // healed back above a step and struck again
    };
    for (const Case& test : cases) {
        auto* panel = make<GameEventDuplicate_Gold>();
        scene().add(panel);
        GameMonster& statue = addStatue(1000);
        // Each blow shows the statue hit; the panel alone stands it otherwise.
        int stance = -1;
        for (const int32_t hp : test.hps) {
            // The hit action is set anew before each frame, so finding the statue standing
            // afterwards proves that this very call changed it.
            statue.switchAction(ActionType::hit, 0);
            statueRecord().hp = hp;
            panel->monsterFrame(3, statue, 0);
            if (statue.status == ActionType::stand) stance = statue.actionIndex();
        }
        EXPECT_EQ(stance, test.index) << test.hps.back();
        // The next case starts with a panel of its own, which must not inherit the steps already
        // counted here.
        panel->detach();
    }
}

TEST_F(GoldDungeonTest, OnlyBossesCountAndHugeOrEmptyMaximaStayInRange) {
    EXPECT_EQ(lostStances(0, 0), 0);
    // The maximum comes first. The loss is 1.9 thousand million, or 95 %, which holds three steps
    // of 30; multiplied by 100 it would no longer fit 32 bits. The next line loses 25 %, so none.
    EXPECT_EQ(lostStances(2'000'000'000, 100'000'000), 3);
    EXPECT_EQ(lostStances(2'000'000'000, 1'500'000'000), 0);

    auto* panel = scene().add(make<GameEventDuplicate_Gold>());
    GameMonster& statue = addStatue(1000);
    statueRecord().kind = 2;
    statue.switchAction(ActionType::hit, 0);
    statueRecord().hp = 100;
    panel->monsterFrame(3, statue, 0);
    EXPECT_EQ(statue.status, ActionType::hit);
}

TEST_F(GoldDungeonTest, TheResultClosesTheWindowsReplacesAnEarlierOneAndLeavesOnce) {
    auto* panel = addToWorld(make<GameEventDuplicate_Gold>(), WorldChild::instanceHud);
    gotoInstanceGold();
    push(msg::goldDungeonResult, Fields().i32(12000).i32(53000));
    EXPECT_FALSE(isWindowOpen(WindowId::instanceGold));
    EXPECT_TRUE(showsText("银币奖励：12000"));
    EXPECT_TRUE(showsText("造成伤害：53000"));
    push(msg::goldDungeonResult, Fields().i32(9).i32(8));
    EXPECT_FALSE(showsText("银币奖励：12000"));
    EXPECT_TRUE(showsText("银币奖励：9"));
    screenshot("gold-result");

    auto* result = panel->childAs<GameEventDuplicate_GoldExt>(GameEventDuplicate_Gold::resultTag);
    ASSERT_NE(result, nullptr);
    // The spot is kept as a point because the first tap may remove the button; the second tap then
    // needs no node to aim at.
    const Point leave = worldBoundsOf(result->leaveButton()).center();
    takeSent();
    tap(leave);
    tap(leave);
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
}

}  // namespace
}  // namespace nimbo
