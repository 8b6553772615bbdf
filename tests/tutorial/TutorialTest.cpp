#include "character/bag/GameKnapsack.h"
#include "character/skill/GameSkill.h"
#include "hud/guide/GameGuide.h"
#include "hud/guide/GameGuideManage.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "support/engine/Find.h"
#include "windows/GoodsCell.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// A lesson as the player meets it: the server's number, and what the client must send on the way.
struct ChainCase {
    std::string name;
    int16_t guideId = 0;
    std::vector<int> requests;
};

/// The world on the town's map, with the sandbox answering and the bag holding what the lessons use.
class TutorialTest : public WorldTest {
protected:
    static constexpr int16_t echo = 77;

    void SetUp() override {
        WorldTest::SetUp();
        enterWorld();
        push(1202, checkIn());
        loadMap(town);
        GameData::getInstance().ownPlayer->level = 30;
        takeSent();
        useSandbox();
        session().state<sandbox::Role>().playerId = playerId;
        auto& inventory = session().state<sandbox::Inventory>();
        inventory.bag[5] = {.id = 1814, .name = "新手礼包", .icon = 380, .kind = 300};
        inventory.bag[6] = {.id = inventory.newId(), .name = "金创药", .count = 5, .icon = 380, .kind = 201};
        inventory.bag[7] = {.id = inventory.newId(), .name = "清心散", .count = 5, .icon = 380, .kind = 200};
        for (const auto& [place, items] : {std::pair{0, &inventory.bag}, std::pair{1, &inventory.equipment}}) {
            for (const auto& [slot, item] : *items)
                push(1237, Fields().i8(place).add(sandbox::listedItem(slot, &item)));
        }
        settle();
        takeSent();
    }

    void startChain(int16_t guideId) { push(1605, Fields().i16(guideId).str("").str("").i16(echo)); }

    static GameGuide* overlay() { return dynamic_cast<GameGuide*>(worldChild(WorldChild::guide)); }

    /// Whether the client has reported the lesson's end.
    bool reported() const {
        for (const Sent& each : sent(1605)) {
            if (each.fields().i16() == echo) return true;
        }
        return false;
    }

    /// Taps where each overlay points, and first once where it does not, until the lesson ends; false when it
    /// stops somewhere with nothing to touch.
    bool followTheSpotlight(int most = 30) {
        for (int step = 0; step < most; ++step) {
            settle();
            if (reported()) return true;
            GameGuide* shown = overlay();
            if (!shown) return false;
            const Rect target = shown->guidance().targetRect;
            const size_t before = playerRequests();
            const Point away = target.left() > 40 ? Point{20, 20} : Point{windowSize().width - 20, 20};
            tap(away);
            settle();
            EXPECT_EQ(overlay(), shown) << "a tap away from the target";
            EXPECT_EQ(playerRequests(), before) << "a tap away from the target";
            if (shown->guidance().swallowTouch) {
                tap(target.center());
            } else {
                bindShownSkill();
            }
        }
        return false;
    }

    /// What the client has sent but for what its timers send by themselves.
    size_t playerRequests() const {
        return std::ranges::count_if(sent(), [](const Sent& each) { return each.id != 1236 && each.id != 1280; });
    }

    /// The one step that lets the finger through: the player drags the skill he learnt onto the first key.
    void bindShownSkill() {
        auto* window = findWindow<GameSkill>(WindowId::skill);
        ASSERT_NE(window, nullptr);
        drag(window->cell(window->skillIndex()), window->keySlot(0));
    }
};

class EveryChain : public TutorialTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EveryChain, TapsOnlyWhereTheSpotlightIsTeachTheLessonToItsEnd) {
    const ChainCase& lesson = GetParam();
    startChain(lesson.guideId);
    ASSERT_TRUE(followTheSpotlight()) << "the lesson stopped with nothing to touch";
    for (const int id : lesson.requests) EXPECT_THAT(sentIds(), Contains(id)) << id;
    GameGuideManage& manager = guide();
    EXPECT_FALSE(manager.guiding);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(windowContainer(), nullptr);
    // The game is the player's again: his role icon opens his sheet.
    otherGuiClear();
    settle();
    tap(manager.guideRects[4].center());
    settle();
    EXPECT_TRUE(findWindow(WindowId::portrait));
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryChain,
                         ::testing::Values(ChainCase{"UseTwoItems", 2, {1206, 1234, 1370}},
                                           ChainCase{"LearnTheFirstSkill", 3, {1101, 1251}},
                                           ChainCase{"TrainAndKeepIt", 7, {1206, 1210, 1208, 1209}},
                                           ChainCase{"TickTheFirstSkillForAutoCombat", 19, {1721}},
                                           ChainCase{"TickTheSecondSkillForAutoCombat", 100, {1721}},
                                           ChainCase{"UseTheGift", 21, {1206, 1234, 1370}},
                                           ChainCase{"LearnTheSecondSkill", 23, {1101, 1251}},
                                           ChainCase{"WearTheNewestTitle", 24, {1206, 1260, 1261}},
                                           ChainCase{"LearnAPassiveSkill", 25, {1101}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TutorialTest, TheGreetingLetsOnlyItsRewardButtonBeTouchedAndTheSandboxGoesOnWithALesson) {
    startChain(1);
    settle();
    ASSERT_NE(overlay(), nullptr);
    screenshot("tutorial-greeting");
    tap(guide().guideRects[4].center());
    settle();
    EXPECT_EQ(findWindow(WindowId::portrait), nullptr);
    takeSent();
    tap(findSprite("guide_8", overlay()));
    EXPECT_THAT(sent(), ElementsAre(request(1631), request(1605, "0001 00")));
    settle();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->guidance().guideId, 3);
}

TEST_F(TutorialTest, ASpotlightShowsTheStepsPictureBesideItsTarget) {
    startChain(3);
    settle();
    tap(overlay()->guidance().targetRect.center());
    wait(0.3f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guide().guideRects[11]);
    EXPECT_TRUE(findSprite("guide_02_01", overlay()));
    screenshot("tutorial-spotlight");
    wait(1);
    EXPECT_EQ(overlay()->focusSize(), Size{}) << "the frame has shrunk onto the target and gone";
}

TEST_F(TutorialTest, AnArrowPointsAtItsTargetAndOnlyATouchThereGoesOn) {
    int touched = 0;
    const Rect target = guide().guideRects[4];
    auto* arrow = addToWorld(make<GameGuide>(Guidance{.targetRect = target,
                                                      .form = GuideForm::arrow,
                                                      .arrowAngle = 270,
                                                      .onGoon = [&touched] { ++touched; },
                                                      .swallowTouch = true}),
                             WorldChild::guide);
    ASSERT_TRUE(findSprite("guide/arrow", arrow));
    screenshot("tutorial-arrow");
    tap(Point{target.right() + 2, target.top() + 2});
    EXPECT_EQ(touched, 0);
    tap(target.center());
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(findWindow(WindowId::portrait), nullptr) << "the touch on the target is kept from the icon";
}

TEST_F(TutorialTest, TheHintLetsTheFingerThroughToTheWindowOnlyInsideItsTarget) {
    startChain(3);
    for (int step = 0; step < 5; ++step) {
        settle();
        tap(overlay()->guidance().targetRect.center());
    }
    settle();
    ASSERT_NE(overlay(), nullptr);
    ASSERT_FALSE(overlay()->guidance().swallowTouch);
    screenshot("tutorial-hint");
    EXPECT_EQ(overlay()->guidance().targetRect, guide().guideRects[15]);
}

TEST_F(TutorialTest, AChainThatIsNotTaughtIsGivenUpAtOnceAndTwentyStartsNothing) {
    startChain(5);
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_THAT(sent(1605), ElementsAre(request(1605, "004d 00")));
    takeSent();
    startChain(20);
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_THAT(sent(1605), IsEmpty());
    EXPECT_FALSE(guide().guiding);
}

TEST_F(TutorialTest, ASpotlightOnASlotNoWindowHasWrittenGivesTheLessonUp) {
    guide().guideRects[11] = {};
    startChain(3);
    settle();
    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().guiding);
    EXPECT_THAT(sent(1605), SizeIs(1));
}

TEST_F(TutorialTest, ASecondLessonTakesTheFirstOnesOverlayDown) {
    startChain(3);
    settle();
    startChain(19);
    settle();
    int overlays = 0;
    for (Node* each : worldLayer()->children()) overlays += dynamic_cast<GameGuide*>(each) ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(overlay()->guidance().guideId, 19);
}

TEST_F(TutorialTest, LeavingTheMapGivesTheLessonUp) {
    startChain(3);
    settle();
    ASSERT_NE(overlay(), nullptr);
    useSandbox(false);
    loadMap(field, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().guiding);
    // Before the new map's own greeting of the tutorial.
    EXPECT_EQ(sent(1605).at(0), request(1605, "004d 00"));
}

TEST_F(TutorialTest, ABagWithoutTheItemGivesTheLessonUpInsteadOfUsingAStaleCell) {
    // A cell that an earlier lesson found counts for nothing in this one.
    guide().indexes.cellForChain2First = 0;
    session().state<sandbox::Inventory>().bag.erase(6);
    push(1238, Fields().i8(0).i16(6));
    settle();
    startChain(2);
    ASSERT_TRUE(followTheSpotlight());
    EXPECT_THAT(sent(1370), IsEmpty());
    EXPECT_FALSE(guide().guiding);
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
}  // namespace nimbo
