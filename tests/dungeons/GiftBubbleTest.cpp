/*
 * Tests the bubble game twice over: its scoring as a bare object, then its panel inside a running
 * HUD, from the rules through play to the rewards. The fixture swaps the panel's random draws for
 * a queue, so a test decides which bubbles come and where, lets time pass and taps them by number.
 * Draws must be queued before the wait in which their bubbles appear. Taking the sent requests
 * also empties their record, so each check sees what came since the last.
 */
#include <deque>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/giftbubble/GameEventDuplicate_GiftBubble.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "support/game/GoodsFields.h"
#include "support/game/HudTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BubbleGameTest, TheDrawGivesItsKindsAtTheirEdges) {
    // The divisor 99 places each draw on a scale of 99 parts: below 21 is suit1, 81 up to 93 the
    // penalty, 93 up to 95 burstAll, and the rest doubleScore. Even 0.99999, at part 98.999, must
    // name a kind.
    const std::pair<double, BubbleType> cases[] = {
        {0.0, BubbleType::suit1},           {20.99 / 99, BubbleType::suit1},
        {21.0 / 99, BubbleType::suit2},     {60.5 / 99, BubbleType::suit3},
        {80.5 / 99, BubbleType::suit4},     {81.0 / 99, BubbleType::penalty},
        {92.9 / 99, BubbleType::penalty},   {93.0 / 99, BubbleType::burstAll},
        {94.9 / 99, BubbleType::burstAll},  {95.0 / 99, BubbleType::doubleScore},
        {0.99999, BubbleType::doubleScore},
    };
    for (const auto& [draw, type] : cases) EXPECT_EQ(bubbleTypeFor(draw), type) << draw;
    const GiftBubbleInfo bubble = giftBubbleInfo(BubbleType::penalty, 32, 480, 0.5);
    EXPECT_EQ(bubble.posX, 240);
    EXPECT_EQ(bubble.posY, 64);
    EXPECT_EQ(bubble.effectId, 1067);
}

TEST(BubbleGameTest, SuitsPayOnceAllFourDifferAndDoubleTimeDoublesAllButTheBonus) {
    BubbleGame game;
    const GiftBubbleInfo suit1 = GiftBubbleInfo::of(BubbleType::suit1), suit2 = GiftBubbleInfo::of(BubbleType::suit2),
                         suit3 = GiftBubbleInfo::of(BubbleType::suit3), suit4 = GiftBubbleInfo::of(BubbleType::suit4),
                         penalty = GiftBubbleInfo::of(BubbleType::penalty);
    // The hit tells the full 30 although there was nothing to lose: the amount shown and the
    // amount taken can differ.
    EXPECT_EQ(game.hit(&penalty).shown, 30);
    EXPECT_EQ(game.score(), 0) << "never below 0";
    game.hit(&suit1);
    game.hit(&suit1);
    game.hit(&suit2);
    game.hit(&suit3);
    EXPECT_EQ(game.score(), 20);
    EXPECT_THAT(game.bonusVtr(), ElementsAre(true, true, true, false));
    EXPECT_TRUE(game.hit(&suit4).bonus);
    // 20 so far, 5 for suit4 and 50 for the full set make 75. The four flags then clear, so the
    // next bonus needs a whole new set.
    EXPECT_EQ(game.score(), 75);
    EXPECT_THAT(game.bonusVtr(), ElementsAre(false, false, false, false));

    game.setDoubleTime(true);
    EXPECT_EQ(game.hit(&suit1).shown, 10);
    EXPECT_EQ(game.hit(&penalty).shown, 60);
    game.hit(&suit2);
    game.hit(&suit3);
    game.hit(&suit4);
    // Suits pay 10 and the penalty takes 60, but the bonus stays 50, giving 105. On the way the
    // score is 85, then 25; had it touched the floor at 0, this sum would no longer hold.
    EXPECT_EQ(game.score(), 75 + 10 - 60 + 30 + 50);
    EXPECT_EQ(game.hit(nullptr).shown, 0);
}

class GiftBubbleTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud();
        panel = addToWorld(make<GameEventDuplicate_GiftBubble>(), WorldChild::instanceHud);
        // With the queue empty the answer is 0.5, so bubbles that a test did not ask for come as
        // suit3, in the middle, and nothing is left to chance.
        panel->useDraws([this] {
            if (draws.empty()) return 0.5;
            const double next = draws.front();
            draws.pop_front();
            return next;
        });
    }

    /// Each bubble takes three draws: its kind, its place across, its drift.
    void nextBubbles(std::initializer_list<std::pair<BubbleType, double>> bubbles) {
        // Each value lies inside its kind's range: 0.945 x 99 is about 93.6, within burstAll's 93
        // to 95. If the odds in bubbleTypeFor change, these must follow, or other kinds come than
        // were asked for.
        const std::map<BubbleType, double> kinds{{BubbleType::suit1, 0.1},       {BubbleType::suit2, 0.3},
                                                 {BubbleType::suit3, 0.5},       {BubbleType::suit4, 0.7},
                                                 {BubbleType::penalty, 0.9},     {BubbleType::burstAll, 0.945},
                                                 {BubbleType::doubleScore, 0.98}};
        for (const auto& [type, across] : bubbles) {
            // The order must match the panel's own drawing; one value too many or too few shifts
            // the meaning of all that follow.
            draws.push_back(kinds.at(type));
            draws.push_back(across);
            draws.push_back(0.5);
        }
    }

    // Numbers run on from 0 across batches, and a bubble keeps its number when others burst. One
    // that has gone gives null.
    Node* bubble(int number) const { return panel->bubbles().child(number); }
    std::string score() const { return textOf(&panel->scoreBox().scoreLabel()); }

    GameEventDuplicate_GiftBubble* panel = nullptr;
    std::deque<double> draws;
};

TEST_F(GiftBubbleTest, TheRulesStartTheGameWhoseBubblesRiseAndScore) {
    EXPECT_TRUE(showsText("点击泡泡获得分数"));
    EXPECT_TRUE(showsText("时间 2:00"));
    screenshot("gift-bubble-rules");
    ASSERT_NE(panel->rules(), nullptr);
    tap(panel->rules()->startButton());
    EXPECT_EQ(panel->rules(), nullptr);

    nextBubbles({{BubbleType::suit1, 0.2}, {BubbleType::suit2, 0.5}, {BubbleType::penalty, 0.8}});
    wait(1.05f);
    EXPECT_TRUE(showsText("时间 1:59"));
    ASSERT_NE(bubble(0), nullptr);
    const float start = bubble(0)->position().y;
    wait(0.5f);
    EXPECT_GT(bubble(0)->position().y, start) << "it rises";
    screenshot("gift-bubble-running");

    tap(bubble(0));
    EXPECT_EQ(score(), "分数: 5");
    EXPECT_TRUE(panel->suitIcon(1)->visible());
    EXPECT_FALSE(panel->suitIcon(2)->visible());
    tap(bubble(2));
    EXPECT_EQ(score(), "分数: 0") << "a penalty takes what there is";
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(GiftBubbleTest, FourSuitsPayFiftyADoubleTurnsTheScoreGreenAndABurstBurstsThemAll) {
    tap(panel->rules()->startButton());
    // These become bubbles 0 to 2 and the next three become 3 to 5, so 4 is the doubleScore and 5
    // the burstAll.
    nextBubbles({{BubbleType::suit1, 0.1}, {BubbleType::suit2, 0.3}, {BubbleType::suit3, 0.5}});
    wait(1.05f);
    nextBubbles({{BubbleType::suit4, 0.7}, {BubbleType::doubleScore, 0.6}, {BubbleType::burstAll, 0.2}});
    wait(1);
    for (int number : {0, 1, 2, 3}) tap(bubble(number));
    EXPECT_EQ(score(), "分数: 70");
    for (int suit = 1; suit <= 4; ++suit) EXPECT_FALSE(panel->suitIcon(suit)->visible()) << suit;

    tap(bubble(4));
    EXPECT_TRUE(panel->game().doubleTime());
    EXPECT_EQ(panel->scoreBox().scoreLabel().style().color, (Rgb{0, 255, 0}));

    // These are bubbles 6 to 8. They come after the double has begun and before the burst, which
    // scores them in one go: 70 - 60 + 10 + 10 = 30. Two suits make no set, so no bonus is added.
    nextBubbles({{BubbleType::penalty, 0.4}, {BubbleType::suit1, 0.6}, {BubbleType::suit2, 0.8}});
    wait(1);
    tap(bubble(5));
    EXPECT_EQ(score(), "分数: 30") << "the penalty burst with the rest costs double, the suits pay double";
    for (int number = 5; number <= 8; ++number) {
        EXPECT_TRUE(bubble(number) == nullptr || bubble(number)->runsAction(GameEventDuplicate_GiftBubble::burstingTag))
            << number;
    }
    wait(10);
    EXPECT_FALSE(panel->game().doubleTime());
    EXPECT_EQ(panel->scoreBox().scoreLabel().style().color, (Rgb{255, 255, 255}));
}

TEST_F(GiftBubbleTest, TheEndReportsTheScoreAndTheRewardsLeaveTheDungeon) {
    tap(panel->rules()->startButton());
    wait(GameEventDuplicate_GiftBubble::gameSeconds + 0.5f);
    EXPECT_TRUE(showsText("游戏结束!"));
    // No bubble was tapped, so the score is 0, written as four bytes. The further wait below shows
    // that it is not sent twice.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::giftBubbleEnd, "00000000")));
    EXPECT_TRUE(panel->bubbles().children().empty());
    wait(2);
    EXPECT_THAT(takeSent(), IsEmpty());

    push(msg::giftBubbleEnd, writeGoods(Fields().i8(1), {.icon = 380}, goodsLayouts::brief));
    push(msg::giftBubbleEnd,
         writeGoods(Fields().i8(1), {.id = 903, .name = "幽影披风", .icon = 340, .quality = 3}, goodsLayouts::brief));
    ASSERT_NE(panel->rewards(), nullptr);
    EXPECT_EQ(panel->rewards()->goods().size(), 1u) << "the second list takes the first's place";
    const Rect box = panel->scoreBox().worldBounds();
    EXPECT_LE(panel->rewards()->titlePlate()->worldBounds().top(), box.origin.y) << "the score stays in view";
    EXPECT_GE(panel->rewards()->worldBounds().origin.y, 0);
    screenshot("gift-bubble-rewards");
    tap(panel->rewards()->cell(0));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&0&903&0")));
    GameGc::disappear();
    tap(panel->rewards()->leaveButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
}

/// The game on each screen that it is played on.
class GiftBubbleScreens : public GiftBubbleTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

TEST_P(GiftBubbleScreens, TheBubblesRiseClearOfTheAttackAndJumpButtons) {
    tap(panel->rules()->startButton());
    GameShortcut* pad = hud().pad();
    ASSERT_NE(pad, nullptr);
    const Rect jump = pad->jumpButton()->worldBounds(), attack = pad->attackButton()->worldBounds();
    // The rightmost places that the draw can pick, and one in the middle for a bubble that must still come.
    nextBubbles({{BubbleType::penalty, 0.99}, {BubbleType::suit1, 0.95}, {BubbleType::doubleScore, 0.5}});
    nextBubbles({{BubbleType::burstAll, 0.999}, {BubbleType::suit4, 0.9}, {BubbleType::suit2, 0.0}});
    int seen = 0;
    // Sixteen looks a quarter of a second apart follow the bubbles for four seconds, so their
    // drift is checked along the way and not just where they start. The screenshot falls at one
    // second.
    for (int frame = 0; frame < 16; ++frame) {
        wait(0.25f);
        for (const auto& each : panel->bubbles().children()) {
            ++seen;
            const Rect bubble = each->worldBounds();
            EXPECT_FALSE(bubble.intersects(jump)) << "bubble " << each->tag() << " over the jump button";
            EXPECT_FALSE(bubble.intersects(attack)) << "bubble " << each->tag() << " over the attack button";
            EXPECT_GE(bubble.left(), 0) << "bubble " << each->tag() << " off the screen";
        }
        if (frame == 3) {
            const std::string place = fmt::format("gift-bubble-{}x{}", GetParam().width, GetParam().height);
            screenshot(place);
        }
    }
    // This counts sightings, not different bubbles. Without it the test would pass on a panel that
    // shows none at all.
    EXPECT_GT(seen, 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftBubbleScreens, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Names each run by its size, such as 960x640, where GoogleTest would
                             // otherwise give a bare index.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace nimbo
