/*
 * Tests the tower defence stage: waves arrive as messages, their monsters enter one by one, and
 * the server moves each by sending a new x. A monster that reaches the left edge is removed and
 * its weight added to the invasions. The panel reports that count once, either when it passes the
 * limit or when the last wave has fallen, and the server answers with a failure or an end panel.
 * The fixture puts the panel in the HUD and also sets it as the world's rules.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "dungeons/towerdefence/GameEventDuplicate_TowerDefend.h"
#include "support/game/GoodsFields.h"
#include "support/game/HudTest.h"
#include "support/town/StandInTown.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/WindowFrame.h"
#include "world/WorldLayers.h"
#include "world/actors/GameMonster.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int16_t slime = 1, boar = 2;

/// In server pixels, twice the points; facing left.
int64_t wordAt(int x, int y = 320) {
    // Doubled x fills the low 12 bits and doubled y starts at bit 12. For x 150 and y 320 that is
    // 300 + 640 x 4096 = 2621740. Doubled x must stay below 4096, or it would spill into y.
    return (2 * x) | int64_t{2 * y} << 12;
}

/// A wave of `count` monsters from id `firstId`, standing at x `at`, of a stage of `waves` waves.
Fields wave(int count, int16_t firstId, int at, int waves = 2, int16_t type = slime, int16_t weight = 1) {
    Fields fields = Fields().i8(1);
    // One monster type is described first, ending with its weight; then come the monsters, each
    // with type, id and place, and last the number of waves in the stage.
    fields.i16(type).i8(type).str(type == slime ? "史莱姆" : "野猪").i16(3).i32(60).i8(0).i8(0).i8(0);
    fields.i16(44).i8(0).i16(80).i8(0).i16(weight);
    fields.i8(count);
    // Neighbours stand 40 apart, so a wave of three from 150 has its monsters at 150, 190 and 230.
    for (int index = 0; index < count; ++index) fields.i16(type).i16(firstId + index).i32(wordAt(at + 40 * index));
    return fields.i8(waves);
}

class TowerDefenceTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud();
        panel = addToWorld(make<GameEventDuplicate_TowerDefend>(), WorldChild::instanceHud);
        world().rules = panel;
    }
    void TearDown() override {
        // The rules are withdrawn before the base class takes the HUD down, so the world is not
        // left pointing at a panel that is going away.
        world().rules = nullptr;
        HudTest::TearDown();
    }

    static MemberOfMonster* record(int16_t id) { return GameData::getInstance().monsters.GetFromMap(id); }
    GameMonster* actor(int16_t id) const { return manage().inLayer<GameMonster>(GameSpriteManage::monsterLayer, id); }

    GameEventDuplicate_TowerDefend* panel = nullptr;
};

TEST_F(TowerDefenceTest, AWaveComesOneASecondWalksLeftAndCountsDown) {
    EXPECT_TRUE(showsText("怪物入侵：0/10"));
    wait(2);
    EXPECT_EQ(record(30), nullptr) << "nothing comes before a wave";

    push(msg::towerWave, wave(3, 30, 150));
    EXPECT_TRUE(showsText("第1波怪物来袭"));
    EXPECT_TRUE(showsText("剩余波数：1/2"));
    screenshot("tower-defence-wave");
    ASSERT_NE(record(30), nullptr) << "the first comes in the frame after the wave, the time having run";
    EXPECT_EQ(record(30)->name, "史莱姆");
    EXPECT_EQ(record(30)->x, 150);
    EXPECT_EQ(record(31), nullptr);
    wait(1.05f);
    ASSERT_NE(record(31), nullptr);
    EXPECT_TRUE(showsText("怪物数量：2/3"));
    EXPECT_TRUE(showsText("00:15")) << "the countdown shows where it stands, then counts";

    // The server has the first walk to 120, a point a frame; one reported to the right stays.
    push(msg::towerMonsterX, Fields().i8(30).i16(240));
    // The 240 sent is in server pixels and means 120 here. The way from 150 is 30 points, so the
    // monster is on its way or there after this wait and must stay put once it has arrived.
    wait(0.5f);
    EXPECT_LT(actor(30)->x, 150);
    wait(1);
    EXPECT_EQ(actor(30)->x, 120);
    push(msg::towerMonsterX, Fields().i8(31).i16(600));
    const int before = actor(31)->x;
    // A single frame is run by hand. The 600 sent means 300, to the right of monster 31, so its x
    // must not change.
    panel->monsterFrame(31, *actor(31), 0);
    EXPECT_EQ(actor(31)->x, before);
    wait(15);
    EXPECT_TRUE(showsText("00:00"));
}

TEST_F(TowerDefenceTest, TheWavesLeftCountDownToNoneAsTheWavesCome) {
    push(msg::towerWave, wave(1, 30, 150, 3));
    EXPECT_TRUE(showsText("剩余波数：2/3"));
    push(msg::towerWave, wave(1, 32, 150, 3));
    EXPECT_TRUE(showsText("剩余波数：1/3"));
    push(msg::towerWave, wave(1, 34, 150, 3));
    EXPECT_TRUE(showsText("剩余波数：0/3")) << "the last wave leaves none to come";
}

TEST_F(TowerDefenceTest, InvadersPastNineAreReportedOnceAndTheCountStaysInItsByte) {
    // The weight of 8 is what this one monster adds on arrival: still below the limit, so nothing
    // is reported. The next adds 3, and the 11 goes out as 0b.
    push(msg::towerWave, wave(1, 40, 20, 5, boar, 8));
    wait(1);
    push(msg::towerMonsterX, Fields().i8(40).i16(-20));
    wait(1);
    EXPECT_EQ(record(40), nullptr) << "it reached the left edge";
    EXPECT_EQ(actor(40), nullptr);
    EXPECT_EQ(panel->invasions(), 8);
    EXPECT_THAT(takeSent(), IsEmpty());

    push(msg::towerWave, wave(1, 41, 20, 5, boar, 3));
    wait(1.2f);
    push(msg::towerMonsterX, Fields().i8(41).i16(-20));
    wait(1);
    EXPECT_EQ(panel->invasions(), 11);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerPoint, "0b")));
    EXPECT_EQ(awaitedReply(), msg::towerPoint);
    GameGc::disappear();
    EXPECT_TRUE(showsText("怪物入侵：11/10"));

    push(msg::towerWave, wave(15, 42, 20, 5, slime, 10));
    // The fifteen monsters enter one a second, so the order to walk left is repeated each second
    // for those that have come meanwhile. Seventeen rounds leave time for the last to cross.
    for (int second = 0; second < 17; ++second) {
        for (int16_t id = 42; id < 57; ++id) push(msg::towerMonsterX, Fields().i8(id).i16(-20));
        wait(1);
    }
    // 11 and fifteen times 10 would be 161, but the count stops at 127, the most that a signed
    // byte holds.
    EXPECT_EQ(panel->invasions(), 127);
    EXPECT_THAT(takeSent(), IsEmpty()) << "once a stage";
}

TEST_F(TowerDefenceTest, EveryWaveOutAndFallenReportsTheCountAndASixthWaveClearsTheFirst) {
    // A wave every two seconds, each of one monster, which comes and stays.
    for (int index = 0; index < 5; ++index) {
        push(msg::towerWave, wave(1, static_cast<int16_t>(10 + index), 300, 6));
        wait(2.1f);
    }
    EXPECT_NE(record(10), nullptr);
    // Five waves are kept at once. The sixth, with monster 15, pushes out the first, with monster
    // 10, while monster 11 of the second stays.
    push(msg::towerWave, wave(1, 15, 300, 6));
    EXPECT_EQ(panel->wavesReceived(), 6);
    EXPECT_EQ(record(10), nullptr) << "the first wave's monsters have gone with it";
    EXPECT_EQ(actor(10), nullptr);
    EXPECT_NE(record(11), nullptr);

    wait(3);
    EXPECT_THAT(takeSent(), IsEmpty()) << "the living keep the stage going";
    // The records are marked dead directly, without a fight. With all six waves out and none
    // living, the stage is over, and the count is 0 as no monster got through.
    for (auto& [id, each] : GameData::getInstance().monsters) each.dead = true;
    wait(0.2f);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerPoint, "00")));
    wait(1);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(TowerDefenceTest, AFailureOffersTheWayOutAndAnEndShowsItsPanelWhoseContinueEntersTheNextLevel) {
    push(msg::towerPoint, Fields().i8(0));
    EXPECT_THAT(popUps(), ElementsAre(testing::HasSubstr("挑战失败")));

    gotoInstanceGold();
    Fields gameEnd = Fields().i8(1).i8(1).i8(0).i8(3).i8(1).i32(1500).i32(3000).i8(6);
    for (int index = 0; index < 6; ++index)
        writeGoods(gameEnd, {.id = 700 + index, .name = "宝箱", .icon = 7, .frame = 9}, goodsLayouts::briefFrameFirst);
    push(msg::towerPoint, gameEnd);
    EXPECT_FALSE(isWindowOpen(WindowId::instanceGold));
    auto* end = panel->childAs<GameEventDuplicate_TowerDefendExt>(GameEventDuplicate_TowerDefend::endTag);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(showsText("副本评价：A"));
    EXPECT_GE(findText("副本评价：A", end)->worldBounds().bottom(),
              end->button(GameEventDuplicate_TowerDefendExt::leaveGameTag)->worldBounds().top())
        << "the last line stands clear of the buttons";
    EXPECT_TRUE(showsText("经验奖励：3000"));
    EXPECT_TRUE(showsText("银币奖励：1500"));
    EXPECT_TRUE(showsPicture("props/07"));
    // Six rewards were sent but the panel has five cells, 0 to 4.
    EXPECT_NE(end->cell(4), nullptr);
    EXPECT_EQ(end->cell(5), nullptr);
    // It stands alone on the screen: the stage's board is put away, and its title plate is on the screen.
    const auto clearOfTheStatus = [this, &end] {
        // The lambda holds `end` by reference, so its second call looks at the panel that has
        // replaced the first.
        auto* frame = findNode<WindowFrame>(end);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(panel->child(GameEventDuplicate_TowerDefend::statusTag)->visible());
        EXPECT_LE(frame->worldBounds().top() + frame->plateOverhang(), windowSize().height);
        EXPECT_GE(frame->worldBounds().bottom(), 0);
    };
    clearOfTheStatus();
    screenshot("tower-defence-game-end");
    takeSent();
    tap(end->button(GameEventDuplicate_TowerDefendExt::continueGameTag));
    // Continuing asks for the level after the one reported: 3 gives 04 here and 5 gives 06 further
    // down.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerEnter, "04 00")));
    EXPECT_EQ(awaitedReply(), std::nullopt);

    push(msg::towerPoint,
         Fields().i8(1).i8(2).i8(5).i8(0).i32(800).i32(1200).str("回春丹x2").i32(900).i32(1500).str("宝箱x1"));
    // The pointer is fetched again because the new message replaced the panel it pointed to.
    end = panel->childAs<GameEventDuplicate_TowerDefendExt>(GameEventDuplicate_TowerDefend::endTag);
    EXPECT_FALSE(showsText("副本评价：A")) << "the second end takes the first's place";
    EXPECT_TRUE(showsText("物品：回春丹x2"));
    EXPECT_TRUE(showsText("物品：宝箱x1"));
    // What was gained is headed so once; the next stage's rewards are what continuing gains.
    EXPECT_EQ(std::ranges::count(shownTexts(end), std::string("获得奖励：")), 1);
    EXPECT_TRUE(showsText("下关奖励：", end));
    clearOfTheStatus();
    screenshot("tower-defence-task-end");
    wait(0.4f);
    tap(end->button(GameEventDuplicate_TowerDefendExt::continueTaskTag));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerEnter, "06 00")));
    tap(end->button(GameEventDuplicate_TowerDefendExt::leaveTaskTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
}

TEST_F(TowerDefenceTest, AfterLeavingNothingIsDrawnButTheMonstersGoOn) {
    tap(panel->leaveButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
    EXPECT_EQ(panel->leaveButton(), nullptr);
    push(msg::towerWave, wave(1, 30, 300));
    wait(1.1f);
    EXPECT_FALSE(showsText("剩余波数：1/2"));
    // The stage still runs after the board is gone, so the monster is entered in the records as
    // before.
    EXPECT_NE(record(30), nullptr);
}

}  // namespace
}  // namespace nimbo
