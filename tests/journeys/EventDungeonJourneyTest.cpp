/*
 * Plays the event dungeons end to end by taps on the real windows and HUD: the gold statue, the
 * world boss, a treasure map, the gift bubbles and the tower, once lost and once won. A run enters
 * from town, checks the dungeon's own panel and, except for the dig on the field, comes home to
 * the town map. Where loot is counted, the bag is looked into before entry and again at home, so
 * the tests compare differences and not fixed totals. Blows are judged by the sandbox server's
 * monster, while texts, frames and panels are read from the client. Steps that others depend on
 * are asserted, because a later tap would otherwise go through a null node or land on the wrong
 * map.
 */
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/details/GameArticleInfo.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/giftbubble/GameEventDuplicate_GiftBubble.h"
#include "dungeons/gold/GameEventDuplicate_Gold.h"
#include "dungeons/gold/GameInstanceGold.h"
#include "dungeons/towerdefence/GameEventDuplicate_TowerDefend.h"
#include "dungeons/towerlevels/GameTowerDefend.h"
#include "dungeons/treasure/GameTreasure.h"
#include "dungeons/worldboss/GameWorldBoss.h"
#include "engine/controls/ScrollView.h"
#include "engine/time/Clock.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "hud/TargetFrame.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/PopUpDialog.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldLayers.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameRole.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

// The accessors look their node up afresh on each call, since the tests move between maps. The
// polling predicates guard against null because a poll can run while the world or HUD is not
// there.
class EventDungeonJourney : public JourneyTest {
protected:
    static GameSpriteManage* sprites() { return GameData::getInstance().getManage(); }
    // One slot serves the different dungeons, so callers cast the node to the panel they expect;
    // the cast gives null while the slot is empty or holds another dungeon's panel.
    static Node* instancePanel() { return worldChild(WorldChild::instanceHud); }

    static GameRole* role() { return sprites() ? sprites()->role() : nullptr; }
    static GameControlPanel* hud() { return GameControlPanel::current(); }
    // Copies the first monster out of the server's state, so each call is a snapshot and has to be
    // repeated to see new damage. The population must not be empty, because front() on an empty
    // container is undefined.
    sandbox::Monster sandboxMonster() {
        return withSession(
            [](sandbox::Session& session) { return session.state<sandbox::Population>().monsters.front(); });
    }

    /// The map's monster struck with the sword and a skill, both tapped on the HUD, until it falls to the blows.
    void fightDown(std::string_view shot) {
        // The pad is awaited along with the monster because the next step dereferences
        // hud()->pad() without a check.
        ASSERT_TRUE(waitInRealTime([] {
            auto* monster = sprites() ? sprites()->inLayer<GameMonster>(GameSpriteManage::monsterLayer, 0) : nullptr;
            return monster && monster->visible() && hud() && hud()->pad();
        }));
        tap(hud()->pad()->attackButton());
        // Compares hp with maxHp on the server, so a blow that is only drawn on the client does
        // not pass.
        ASSERT_TRUE(waitInRealTime([this] { return sandboxMonster().hp < sandboxMonster().maxHp; }, 30))
            << "the sword strikes it";
        SkButton* skill = skillInView();
        ASSERT_NE(skill, nullptr) << "the skill column shows";
        // The skill is tapped only once the role's skillFrameId is back at -1. The hp is read
        // after this wait, so that sword blows landing during it are not put down to the skill.
        ASSERT_TRUE(waitInRealTime([] { return role()->skillFrameId == -1; }));
        const int32_t beforeSkill = sandboxMonster().hp;
        tap(skill);
        ASSERT_TRUE(waitInRealTime([&] { return sandboxMonster().hp < beforeSkill; }, 20)) << "the skill strikes it";
        screenshot(std::string(shot));
        // The sword goes on striking the chosen target; another tap serves if the choice was lost.
        ASSERT_TRUE(waitInRealTime(
            [this] {
                // Runs on every poll but taps only while the monster lives and nothing is
                // selected. With the target still chosen, the poll merely watches for the death,
                // for up to 90 seconds.
                if (!sandboxMonster().dead && GameData::getInstance().select == SelectKind::none)
                    tap(hud()->pad()->attackButton());
                return sandboxMonster().dead;
            },
            90))
            << "it falls to the blows";
    }

    // Searches a snapshot of the client's bag for an exact display name. It tells presence only;
    // where amounts matter the tests count with lookInTheBag.
    bool bagHolds(std::string_view name) {
        for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
            if (item.name == name) return true;
        }
        return false;
    }
};

// The purse is read before the run and after the return to town, and the difference must equal the
// amount shown in the result: a purse of 1000 has to end at 8200.
TEST_F(EventDungeonJourney, StrikesTheGoldStatueForSilverAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const BagSight before = lookInTheBag({});
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::hitMoney));
    ASSERT_TRUE(appears("今日进入次数：0/2(vip1+1次)"));
    screenshot("event-journey-gold-entry");
    auto* entry = findWindow<GameInstanceGold>(WindowId::instanceGold);
    ASSERT_NE(entry, nullptr);
    tap(entry->enterButton());
    ASSERT_TRUE(standsOn(sandbox::goldMap, 40));
    ASSERT_TRUE(waitInRealTime([] { return dynamic_cast<GameEventDuplicate_Gold*>(instancePanel()) != nullptr; }));
    // The run's clock counts down beside the way out.
    EXPECT_TRUE(waitInRealTime([] {
        // Matching only the "09:" prefix accepts any reading from 09:59 down to 09:00, so the
        // check does not hang on the second at which the poll happens to look.
        auto* clock = hud() ? hud()->childAs<SkLabelExtHTML>(GameControlPanel::countdownTag) : nullptr;
        return clock && clock->visible() && textOf(clock).starts_with("09:");
    }));
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(40));
    ASSERT_NO_FATAL_FAILURE(fightDown("event-journey-gold-fight"));
    ASSERT_TRUE(appears("银币奖励：7200"));
    screenshot("event-journey-gold-result");
    auto* result = findNode<GameEventDuplicate_GoldExt>();
    ASSERT_NE(result, nullptr);
    tap(result->leaveButton());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    EXPECT_EQ(lookInTheBag({}).silver, before.silver + 7200) << "the silver that the result named is in the purse";
}

// Checks the ranking twice: before any blow the player has 0.00% and no rank, and after the fall
// his line must end in rank 1. The loot of the first place is then compared with the bag as it was
// before the fight.
TEST_F(EventDungeonJourney, FightsTheWorldBossUpTheRankingToItsFall) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    // Items are counted by their picture names, and both looks into the bag must ask for the same
    // ones.
    constexpr std::string_view scale = "props/420", potion = "props/380";
    const BagSight before = lookInTheBag({scale, potion});
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "世界BOSS"));
    ASSERT_TRUE(standsOn(sandbox::worldBossMap, 40));
    ASSERT_TRUE(appears("你的伤害：0.00%    未上榜"));
    // The HUD's way out tells of the dragon that stands there, by the name that its frame and the reminder give.
    tap(hud()->child(GameControlPanel::exitTag));
    ASSERT_TRUE(
        waitInRealTime([] { return findNode<GameDuplicateExit>() && findNode<GameDuplicateExit>()->leaveButton(); }));
    EXPECT_TRUE(appears("BOSS：洛图"));
    EXPECT_TRUE(appears("怪物数量：0/1"));
    EXPECT_TRUE(appears("通关：0/1"));
    wait(0.5f);
    screenshot("event-journey-boss-exit");
    // The exit panel is opened only to be read. It is closed by its frame's button and awaited
    // gone, so that it does not cover the joystick and the fight that follow.
    tap(findNode<WindowFrame>(findNode<GameDuplicateExit>())->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameDuplicateExit>() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(40));
    ASSERT_NO_FATAL_FAILURE(fightDown("event-journey-boss-fight"));
    auto* boss = dynamic_cast<GameWorldBoss*>(instancePanel());
    ASSERT_NE(boss, nullptr);
    // The result hangs under the boss panel and comes some time after the death on the server, so
    // it is polled for before the board's final lines are read.
    ASSERT_TRUE(waitInRealTime([boss] { return boss->child(GameWorldBoss::resultTag) != nullptr; }));
    // The board's shares are of the damage dealt, and the three ranks with the rest make up no more than the whole.
    const std::string own = textOf(&boss->line(GameWorldBoss::ownLine));
    EXPECT_TRUE(own.starts_with("你的伤害：") && own.ends_with("%    1")) << own;
    double shares = 0;
    for (int rank = 1; rank <= GameWorldBoss::ranks; ++rank) {
        const std::string line = textOf(&boss->line(rank));
        // The share is the number after the line's last space, and std::stod stops at the percent
        // sign: "62.50%" gives 62.5. The assertion matters because npos + 1 wraps to 0, which
        // would hand the whole line to stod.
        const auto spaces = line.find_last_of(' ');
        ASSERT_NE(spaces, std::string::npos) << line;
        shares += std::stod(line.substr(spaces + 1));
    }
    // The lower bound leaves up to one percent for shares lost to rounding or not listed; the
    // upper one allows only for floating-point error in the sum.
    EXPECT_GT(shares, 99.0);
    EXPECT_LE(shares, 100.0 + 1e-6);
    // The fallen dragon stays down behind the result: no frame of it, full again, comes back.
    wait(9);
    // A frame that was never made and one that is hidden both count as gone, hence the null test
    // before visible().
    const BossTargetFrame* frame = hud()->bossFrame();
    EXPECT_TRUE(!frame || !frame->visible()) << "the dragon's frame after its fall";
    screenshot("event-journey-boss-result");
    auto* result = boss->childAs<GameWorldBossExt>(GameWorldBoss::resultTag);
    tap(result->leaveButton());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    // What the result named, the first place's silver, three of the dragon's scales and two potions, is in the bag.
    const BagSight after = lookInTheBag({scale, potion});
    EXPECT_EQ(after.silver, before.silver + 5000);
    EXPECT_EQ(after.count(scale), before.count(scale) + 3);
    EXPECT_EQ(after.count(potion), before.count(potion) + 2);
}

TEST_F(EventDungeonJourney, FliesToTheTreasureMapsTileAndDigsItUp) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    // The map is used from the bag beside the sheet, on the bag's second page.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
    ASSERT_TRUE(waitForWindow<GamePortrait>(WindowId::portrait));
    wait(0.5f);
    tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(static_cast<int>(SheetTab::equipment)));
    auto* bag = waitForWindowWith<GameKnapsack>(WindowId::knapsack, [](GameKnapsack& bag) { return bag.cell(0); });
    ASSERT_NE(bag, nullptr);
    wait(0.5f);
    const Rect grid = bag->grid().worldBounds();
    // Drags up the grid's middle column from 10 units off its bottom edge, over half its height,
    // so a grid 300 high is dragged by 150. Pages count from 0, which makes page 1 the second one.
    dragBy(Point{grid.center().x, grid.bottom() + 10}, {0, grid.size.height / 2});
    ASSERT_TRUE(waitInRealTime([&] { return bag->grid().page() == 1 && showsPicture("props/465", bag->cell(14)); }));
    wait(0.5f);
    tap(bag->cell(14));
    ASSERT_NE(findNode<GameKnapsackExt>(), nullptr);
    tap(findNode<GameKnapsackExt>()->button(BagAction::use));
    GameTreasure* treasure = nullptr;
    // The inner parentheses hold an assignment: the window found is kept for the steps below, and
    // null fails the assertion.
    ASSERT_TRUE((treasure = waitForWindow<GameTreasure>(WindowId::treasure)));
    wait(0.5f);
    screenshot("event-journey-treasure-map");
    tap(treasure->button(GameTreasure::flyTag));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 40));
    Node* holder = nullptr;
    // Arriving on the field does not yet mean that the dig button is there. The layer is fetched
    // again on each poll, and the last one found is kept for the tap on its first child.
    ASSERT_TRUE(waitInRealTime([&] {
        holder = sprites() ? sprites()->layer(GameSpriteManage::treasureLayer) : nullptr;
        return holder && holder->child(0);
    }));
    screenshot("event-journey-treasure-spot");
    tap(holder->child(0));
    EXPECT_TRUE(appears("挖宝成功，获得宝藏箱")) << "the dig says what it found";
    // The message and the bag's content are separate signs of the dig, so the chest is polled for
    // and not expected at the moment the text appears.
    ASSERT_TRUE(waitInRealTime([this] { return bagHolds("宝藏箱"); }));
}

// Fixes the kinds and places of the first nine bubbles so that the score can be followed exactly:
// 15 after three suits, 70 after the fourth, 40 after the penalty and 60 after the burst. The
// remaining time runs on random bubbles, which no score check depends on.
TEST_F(EventDungeonJourney, TapsTheGiftBubblesForTwoMinutesAndTakesTheRewardsHome) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "欢乐泡泡"));
    ASSERT_TRUE(standsOn(sandbox::giftBubbleMap, 40));
    GameEventDuplicate_GiftBubble* panel = nullptr;
    ASSERT_TRUE(waitInRealTime(
        [&] { return (panel = dynamic_cast<GameEventDuplicate_GiftBubble*>(instancePanel())) != nullptr; }));
    ASSERT_TRUE(appears("点击泡泡获得分数"));
    EXPECT_TRUE(appears("时间 2:00"));
    wait(0.3f);
    screenshot("event-journey-bubble-rules");

    // The first ticks' bubbles are chosen, three draws each (kind, place across, drift); the rest are the game's own.
    std::deque<double> draws;
    // Replaces the panel's source of randomness. Queued numbers are handed out first in, first
    // out, and once the queue is empty a random number below 1 takes over. The lambda refers to
    // the local deque, which therefore has to live as long as the panel draws from it.
    panel->useDraws([&draws] {
        if (draws.empty()) return static_cast<double>(randomFloat(0, 0.99999f));
        const double next = draws.front();
        draws.pop_front();
        return next;
    });
    // Appends three draws for each bubble in the order in which the panel takes them: {suit1,
    // 0.15} becomes 0.1, 0.15, 0.5. A missing or extra number would shift the meaning of all draws
    // after it.
    const auto nextBubbles = [&draws](std::initializer_list<std::pair<BubbleType, double>> bubbles) {
        const std::map<BubbleType, double> kinds{{BubbleType::suit1, 0.1},       {BubbleType::suit2, 0.3},
                                                 {BubbleType::suit3, 0.5},       {BubbleType::suit4, 0.7},
                                                 {BubbleType::penalty, 0.9},     {BubbleType::burstAll, 0.945},
                                                 {BubbleType::doubleScore, 0.98}};
        for (const auto& [type, across] : bubbles) {
            draws.insert(draws.end(), {kinds.at(type), across, 0.5});
        }
    };
    // Bubbles are numbered from 0 in order of arrival and keep counting across the batches: 0 to
    // 2, then 3 to 5, then 6 to 8. A number that has not arrived gives null.
    const auto bubble = [panel](int number) { return panel->bubbles().child(number); };
    const auto score = [panel] { return textOf(&panel->scoreBox().scoreLabel()); };
    // Waiting for the highest number of a batch is enough, since the lower ones come no later.
    const auto arrives = [&](int number) { return waitUntil([&] { return bubble(number) != nullptr; }, 2); };

    // The first batch has to be queued before the start button is tapped, or the game's first tick
    // would draw random bubbles. Each later batch is likewise queued while the one before it is in
    // play.
    nextBubbles({{BubbleType::suit1, 0.15}, {BubbleType::suit2, 0.5}, {BubbleType::suit3, 0.85}});
    tap(panel->rules()->startButton());
    ASSERT_TRUE(arrives(2));
    const float start = bubble(0)->position().y;
    wait(0.4f);
    EXPECT_GT(bubble(0)->position().y, start) << "it rises";
    EXPECT_TRUE(appears("时间 1:59"));
    // The time and the score read on the sky through their grey box.
    expectReadable(*this, panel->scoreBox(), "event-journey-bubbles-rise", screenshot("event-journey-bubbles-rise"));
    nextBubbles({{BubbleType::suit4, 0.15}, {BubbleType::penalty, 0.5}, {BubbleType::doubleScore, 0.85}});
    for (int number : {0, 1, 2}) tap(bubble(number));
    EXPECT_EQ(score(), "分数: 15");
    for (int suit = 1; suit <= 3; ++suit) EXPECT_TRUE(panel->suitIcon(suit)->visible()) << suit;
    EXPECT_FALSE(panel->suitIcon(4)->visible());
    screenshot("event-journey-bubble-suits");

    ASSERT_TRUE(arrives(5));
    nextBubbles({{BubbleType::suit1, 0.2}, {BubbleType::suit2, 0.5}, {BubbleType::burstAll, 0.8}});
    tap(bubble(3));
    // The fourth suit lifts the score from 15 to 70, far more than the 15 that the first three
    // brought together. Completing the set also clears the suit icons, as the first one shows.
    EXPECT_EQ(score(), "分数: 70") << "the fourth suit pays its bonus";
    EXPECT_FALSE(panel->suitIcon(1)->visible());
    tap(bubble(4));
    EXPECT_EQ(score(), "分数: 40") << "a penalty takes points";
    tap(bubble(5));
    // The double bubble shows itself in the colour of the score, which turns green; its effect on
    // points is seen in the next batch.
    EXPECT_EQ(panel->scoreBox().scoreLabel().style().color, (Rgb{0, 255, 0}));
    expectReadable(*this, panel->scoreBox(), "event-journey-bubble-double", screenshot("event-journey-bubble-double"));

    ASSERT_TRUE(arrives(8));
    tap(bubble(8));
    // Only bubble 8 is tapped, and suits 6 and 7 go with it. Three suits brought 15 before, so two
    // bring 10, doubled 20, and 40 becomes 60.
    EXPECT_EQ(score(), "分数: 60") << "the burst bursts the doubled suits with it";
    // Looks at the bubbles straight after the burst, with no wait between, so that a bubble of a
    // later tick does not join them and fail the check.
    for (const auto& each : panel->bubbles().children()) {
        EXPECT_TRUE(each->runsAction(GameEventDuplicate_GiftBubble::burstingTag)) << each->tag();
    }
    screenshot("event-journey-bubble-burst");

    // The game's two minutes, on its own clock, which a loaded machine's slow frames hold back from the wall's.
    ASSERT_TRUE(
        waitUntil([] { return findText("游戏结束!") != nullptr; }, GameEventDuplicate_GiftBubble::gameSeconds + 10))
        << "the game ends after its two minutes";
    ASSERT_TRUE(waitInRealTime([panel] { return panel->rewards() != nullptr; }));
    wait(0.3f);
    screenshot("event-journey-bubble-rewards");
    tap(panel->rewards()->cell(0));
    ASSERT_TRUE(appears("恢复200点生命"));
    screenshot("event-journey-bubble-reward-detail");
    tap(findNode<WindowFrame>(findNode<GameArticleInfo>())->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameArticleInfo>() == nullptr; }));
    tap(panel->rewards()->leaveButton());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    EXPECT_TRUE(waitInRealTime([this] { return bagHolds("回春丹"); }));
}

// Starts the second level and lets the wave through on purpose: apart from one tap on the sword
// before the first wave, the player does nothing until the defeat is announced.
TEST_F(EventDungeonJourney, ChallengesATowerLevelAndFailsAsTheMonstersGetThrough) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "守卫边疆"));
    // The window can stand before its list is filled, so the wait goes on until the seven levels
    // are in; the tap on a row below needs them.
    auto* levels = waitForWindowWith<GameTowerDefend>(
        WindowId::towerDefend, [](GameTowerDefend& levels) { return levels.levels().size() == 7; });
    ASSERT_NE(levels, nullptr);
    wait(0.5f);
    screenshot("event-journey-tower-levels");
    tap(levels->levelList()->child(1));
    ASSERT_TRUE(appears("怪物：史莱姆"));
    screenshot("event-journey-tower-level-popup");
    // Taps the screen's corner, away from the level popup, to put it away before the challenge
    // button is used.
    tap(Spot(Point{4, 4}));
    wait(0.4f);
    tap(levels->button(GameTowerDefend::challengeTag));
    ASSERT_TRUE(standsOn(sandbox::towerDefenceMap, 40));
    // The sword, tapped before any comer is on, finds nothing to strike; the chief chosen in town is not its aim.
    tap(hud()->pad()->attackButton());
    ASSERT_TRUE(appears("第1波怪物来袭"));
    wait(0.1f);
    screenshot("event-journey-tower-wave");
    ASSERT_TRUE(appears("挑战失败", 90));
    screenshot("event-journey-tower-failed");
    // At least ten monsters must have got through, which ties the defeat to the invasions and not
    // to some other end of the run.
    EXPECT_GT(dynamic_cast<GameEventDuplicate_TowerDefend*>(instancePanel())->invasions(), 9);

    // The notice's answer takes the role home, and the chief, who stands where that button was, says nothing to it.
    wait(0.3f);  // the notice grows to its size first
    tap(findNode<SkButton>(findNode<PopUpDialog>()));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40)) << "the notice's answer leaves the map";
    EXPECT_EQ(findNode<PopUpDialog>(), nullptr);
    wait(1.5f);
    screenshot("event-journey-tower-home");
    EXPECT_EQ(worldChild(WorldChild::npcDialogue), nullptr) << "the chief says nothing";
    // The chief was chosen in town before the event; that choice does not come home with the role.
    const TargetFrame* frame = findNode<GameControlPanel>()->targetFrame();
    EXPECT_TRUE(!frame || !frame->visible()) << "the chief's frame from before the event";
}

// Challenges without choosing a row, which starts the first level, wins it, goes on to the second
// from the end panel and checks the loot of both together.
TEST_F(EventDungeonJourney, WinsATowerStageCleanAndContinuesToTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    constexpr std::string_view scale = "props/420", potion = "props/380";
    const BagSight before = lookInTheBag({scale, potion});
    ASSERT_NO_FATAL_FAILURE(chooseAtNpc(1, "守卫边疆"));
    auto* levels = waitForWindowWith<GameTowerDefend>(
        WindowId::towerDefend, [](GameTowerDefend& levels) { return levels.levels().size() == 7; });
    ASSERT_NE(levels, nullptr);
    wait(0.5f);
    tap(levels->button(GameTowerDefend::challengeTag));
    ASSERT_TRUE(standsOn(sandbox::towerDefenceMap, 40));
    ASSERT_TRUE(appears("第1波怪物来袭"));
    ASSERT_NO_FATAL_FAILURE(walkByJoystick(40));

    // The player goes after each comer as it comes on, until the stage ends; the frame of the one he strikes stays
    // clear of the wave board.
    bool framed = false, covered = false;
    // Besides telling whether the end panel is up, each poll records whether the target's frame
    // was seen and whether it ever overlapped the wave board. Both flags stay set once raised,
    // because the frame may be hidden again by the time the stage ends.
    const auto ended = [&] {
        const TargetFrame* frame = hud() ? hud()->targetFrame() : nullptr;
        const Node* board =
            instancePanel() ? instancePanel()->child(GameEventDuplicate_TowerDefend::statusTag) : nullptr;
        if (frame && frame->visible() && board) {
            framed = true;
            covered = covered || worldBoundsOf(frame).intersects(worldBoundsOf(board));
        }
        return findNode<GameEventDuplicate_TowerDefendExt>() != nullptr;
    };
    const auto strikeEveryComer = [&] { return fightByTaps(ended, 240); };
    ASSERT_TRUE(strikeEveryComer()) << dynamic_cast<GameEventDuplicate_TowerDefend*>(instancePanel())->wavesReceived()
                                    << " waves, " << GameData::getInstance().monsters.size() << " monsters";
    ASSERT_TRUE(appears("副本评价：S"));
    EXPECT_TRUE(framed) << "the struck monster's frame shows";
    EXPECT_FALSE(covered) << "the wave board covers the monster's frame";
    EXPECT_TRUE(appears("经验奖励：400"));
    EXPECT_TRUE(appears("银币奖励：200"));
    auto* end = findNode<GameEventDuplicate_TowerDefendExt>();
    // The top rating is expected with no more than two monsters let through.
    EXPECT_LE(dynamic_cast<GameEventDuplicate_TowerDefend*>(instancePanel())->invasions(), 2) << "a clean stage";
    for (int index = 0; index < GameEventDuplicate_TowerDefendExt::gameEndCells; ++index) {
        EXPECT_NE(end->cell(index), nullptr) << index;
    }
    wait(0.5f);
    screenshot("event-journey-tower-won");

    tap(end->button(GameEventDuplicate_TowerDefendExt::continueGameTag));
    // The first end panel has to be gone before the second stage is fought. While it stands,
    // ended() is true and the fight would stop at once, with the first level's rewards still on
    // show.
    ASSERT_TRUE(waitInRealTime([&] { return !ended(); }));
    ASSERT_TRUE(standsOn(sandbox::towerDefenceMap, 40));
    ASSERT_TRUE(appears("第1波怪物来袭"));
    wait(0.1f);
    screenshot("event-journey-tower-next-level");
    ASSERT_TRUE(strikeEveryComer());
    // The rewards grow from 400 to 800 experience and from 200 to 400 silver, which also shows
    // that the button led to the next level and did not repeat the first.
    EXPECT_TRUE(appears("经验奖励：800")) << "the second level pays twice the first";
    EXPECT_TRUE(appears("银币奖励：400"));

    // Home by the end's own button. The chief was chosen in town and the sword swung on the tower's map since; in
    // town the role stands by him, and he says nothing unasked.
    wait(0.5f);
    // The end panel is looked up again, since the pointer kept from the first stage belonged to
    // the panel that has closed.
    tap(findNode<GameEventDuplicate_TowerDefendExt>()->button(GameEventDuplicate_TowerDefendExt::leaveGameTag));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    // Gives a dialogue time to open, so that its absence below means something.
    wait(1.5f);
    screenshot("event-journey-tower-won-home");
    EXPECT_EQ(worldChild(WorldChild::npcDialogue), nullptr) << "the chief says nothing";
    // Both levels' silver, potions and scales, as their ends named them, are in the bag.
    const BagSight after = lookInTheBag({scale, potion});
    // The silver is the sum of the two ends, 200 and 400, while the two scales and two potions are
    // totals over both levels.
    EXPECT_EQ(after.silver, before.silver + 200 + 400);
    EXPECT_EQ(after.count(scale), before.count(scale) + 2);
    EXPECT_EQ(after.count(potion), before.count(potion) + 2);
}

}  // namespace
}  // namespace nimbo
