/*
 * Drives the client's guided lessons in a loaded world with the sandbox server answering, and
 * checks where each spotlight points, what is sent and what stays open. A lesson starts with a
 * 1605 push carrying a number, here 77, and is over once the client sends a 1605 with that number
 * back, whether it was finished or given up. Tests tap through a lesson by hand, with settle()
 * between taps so that the next overlay is up before it is read, or leave that to
 * followTheSpotlight(). Sent messages pile up until takeSent() empties the record.
 */
#include <fmt/format.h>

#include "character/bag/GameKnapsack.h"
#include "character/skill/GameSkill.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "equipment/enhancement/IntensifyTab.h"
#include "equipment/enhancement/Reinforcement.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/guide/GameGuide.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/book/GamePetBook.h"
#include "pets/food/GamePetLayerExt.h"
#include "pets/layer/GamePetLayer.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Roles.h"
#include "shops/buy/GameShopExt.h"
#include "shops/mall/GameShoppingMall.h"
#include "social/friends/GameSocial.h"
#include "social/friends/NearbyTab.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/lists/SoTableView.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ServerPagedList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// A lesson as the player meets it: the server's number, and what the client must send on the way.
struct ChainCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from case to case.
    std::string name;
    int16_t guideId = 0;
    // Message ids that must each turn up at least once among what was sent; neither their order
    // nor their number is checked.
    std::vector<int> requests;
    std::vector<std::string> commands = {};
    /// The lesson ends with this window open, for the player to see the result.
    std::optional<WindowId> leftOpen = {};
    /// The own role's level, where the lesson needs a window that opens later.
    int level = 30;
    /// Features whose icons the lesson points at, beyond those that every player has.
    std::vector<int8_t> features = {};
};

/// The world on the town's map, with the sandbox answering and the bag holding what the lessons use.
class TutorialTest : public WorldTest {
protected:
    // Sent along with the start of a lesson and expected back in the client's report. In the raw
    // bytes that some tests compare it shows as 004d, which is 77 in hexadecimal.
    static constexpr int16_t echo = 77;

    void SetUp() override {
        WorldTest::SetUp();
        enterWorld();
        checkInWithStats();
        loadMap(town);
        GameData::getInstance().ownPlayer->level = 30;
        // Drops what entering the world sent before the sandbox starts to answer. The second
        // takeSent(), at the end, does the same for the setup's own traffic, so that a test's
        // record begins empty.
        takeSent();
        useSandbox();
        session().state<sandbox::Role>().playerId = playerId;
        auto& inventory = session().state<sandbox::Inventory>();
        inventory.bag[5] = {.id = 1814, .name = "新手礼包", .icon = 380, .kind = 300};
        // The lesson of chain 2 depends on this slot: with 6 emptied it uses nothing at all,
        // although slot 7 still holds its other item.
        inventory.bag[6] = {.id = inventory.newId(), .name = "金创药", .count = 5, .icon = 380, .kind = 201};
        inventory.bag[7] = {.id = inventory.newId(), .name = "清心散", .count = 5, .icon = 380, .kind = 200};
        // The gem that the combining lesson looks for; the worn sword takes it, and the bag's rubies, to purify.
        inventory.bag[8] = {.id = 6022,
                            .name = "2级红宝石",
                            .count = 5,
                            .icon = 400,
                            .quality = 3,
                            .category = 3,
                            .gemKind = 1,
                            .grade = 2};
        // The items above were only put into the server's state. These pushes tell the client
        // about them, one message for each item, with the bag as place 0 and the worn equipment as
        // place 1.
        for (const auto& [place, items] : {std::pair{0, &inventory.bag}, std::pair{1, &inventory.equipment}}) {
            for (const auto& [slot, item] : *items)
                push(1237, Fields().i8(place).add(sandbox::listedItem(slot, &item)));
        }
        // The sandbox player's features, more than the upper panel holds, so that its More icon shows.
        Fields features = Fields().i8(17);
        // The 17 written first is the number of ids in this list, so adding or dropping an id
        // means changing both.
        for (const int id : {4, 16, 17, 18, 19, 21, 23, 24, 25, 26, 27, 30, 32, 33, 34, 36, 37}) features.i8(id);
        push(1750, features);
        settle();
        takeSent();
    }

    // Goes the way of a real lesson, through a pushed message and not a direct call, so the
    // overlay is there only after a settle().
    void startChain(int16_t guideId) { push(1605, Fields().i16(guideId).str("").str("").i16(echo)); }

    static GameGuide* overlay() { return dynamic_cast<GameGuide*>(worldChild(WorldChild::guide)); }

    /// Whether the client has reported the lesson's end.
    bool reported() const {
        // Compares just the first number of each report. The greeting's 1605, which begins with
        // 0001, therefore does not count as the end of a lesson started with 77. An old report
        // still in the record does count, so a test that runs several lessons must call takeSent()
        // between them.
        for (const Sent& each : sent(1605)) {
            if (each.fields().i16() == echo) return true;
        }
        return false;
    }

    /// The step's tip leaves its target to be seen and touched, and its name and its neighbours to be read: it covers
    /// no text, button, tab, cell or card of the windows and the HUD that lies within a finger's breadth of the target.
    void expectTipClear(const GameGuide& shown) {
        const Sprite* tip = findNode<Sprite>(shown.child(GameGuide::pictureTag));
        // A step without a picture has nothing that could cover anything.
        if (!tip) return;
        const Rect box = tip->worldBounds();
        const Rect target = shown.guidance().targetRect;
        const std::string place = fmt::format("step {} of chain {}, at {},{}", shown.guidance().stepNo,
                                              shown.guidance().guideId, box.left(), box.bottom());
        EXPECT_FALSE(box.intersects(target)) << place << ": the tip covers its target";
        constexpr float finger = 24;
        // The target grown by 24 on every side: one of 28 by 28 gives a zone of 76 by 76. Things
        // outside it may be covered, since the player is not busy with them in this step.
        const Rect near{target.origin - Point{finger, finger},
                        {target.size.width + 2 * finger, target.size.height + 2 * finger}};
        // Tells whether the tip hides something that matters. The overlap must be more than 1 unit
        // thick on its shorter side, so boxes that merely touch or share a rounded edge pass: an
        // overlap of 40 by 1 is let go, one of 40 by 2 is reported.
        const auto over = [&](const Rect& other) {
            const Rect both = box.intersection(other);
            // A plate or a panel that holds the target whole is its ground.
            return other.intersects(near) && !other.contains(target) && !both.empty() &&
                   std::min(both.size.width, both.size.height) > 1;
        };
        // HasFailure() stays true for the rest of the test once anything has failed. Remembering
        // it here limits the screenshot to a step whose own checks below are the first to fail.
        const bool failedBefore = HasFailure();
        // What of the HUD lies under a window is not to be read while the window is open.
        const std::vector<WindowFrame*> frames = findAll<WindowFrame>(windowContainer());
        // Goes by the centre of the box: an icon half under a window counts as hidden when its
        // centre is covered, and as readable when the centre still shows.
        const auto hidden = [&frames](const Rect& shownBox) {
            return std::ranges::any_of(
                frames, [&](WindowFrame* frame) { return frame->worldBounds().contains(shownBox.center()); });
        };
        // Walks the shown nodes under one root and sorts each into text, button or cell; the first
        // kind that fits wins, and a node of no kind is passed over. An empty label falls through
        // to the later kinds. Boxes come from shownPart(), so that what a list has scrolled out of
        // sight is not held against the tip.
        const auto check = [&](Node* root, bool underWindows) {
            for (Node* node : shownNodes(root)) {
                std::optional<Rect> seen;
                std::string what;
                if (const auto* label = dynamic_cast<Label*>(node); label && !label->text().empty()) {
                    seen = shownPart(*label);
                    what = "\"" + label->text() + "\"";
                } else if (auto* button = dynamic_cast<SkButton*>(node)) {
                    // A button is measured by its picture, or by its background when it has no
                    // picture. With neither, or with a hidden one, it has no box and is skipped.
                    const Node* face = button->child(SkButton::imageTag);
                    if (!face) face = button->child(SkButton::backgroundTag);
                    if (face && face->shown()) seen = shownPart(*face);
                    what = "the button " + testing::PrintToString(picturesIn(button));
                } else if (dynamic_cast<GoodsCell*>(node) || dynamic_cast<GameTableView*>(node->parent()) ||
                           dynamic_cast<SkScrollButton*>(node)) {
                    seen = shownPart(*node);
                    what = "the cell " + testing::PrintToString(shownTexts(node));
                }
                if (!seen || (underWindows && hidden(*seen))) continue;
                EXPECT_FALSE(over(*seen))
                    << place << ": the tip covers " << what << " at " << seen->left() << "," << seen->bottom();
            }
        };
        // The windows are checked whole. Only the HUD, which lies beneath them, is excused where a
        // window covers it.
        check(windowContainer(), false);
        check(GameControlPanel::current(), true);
        if (HasFailure() && !failedBefore) {
            screenshot(fmt::format("tutorial-tip-{}-{}", shown.guidance().guideId, shown.guidance().stepNo));
        }
    }

    /// Taps where each overlay points, and first once where it does not, until the lesson ends; false when it
    /// stops somewhere with nothing to touch. Each step's tip is measured on the way.
    bool followTheSpotlight(int most = 30) {
        // Each round settles, looks for the end, measures the tip, tries a stray tap and then does
        // what the step asks. True means that the client has reported, which it also does when it
        // gives a lesson up, so a caller that wants the lesson really taught must look at what was
        // sent. Running out of rounds gives false, which keeps a lesson that goes in circles from
        // hanging the test.
        for (int step = 0; step < most; ++step) {
            settle();
            if (reported()) return true;
            GameGuide* shown = overlay();
            if (!shown) return false;
            expectTipClear(*shown);
            const Rect target = shown->guidance().targetRect;
            const size_t before = playerRequests();
            // Picks a bottom corner away from the target. A target starting further right than 40
            // leaves the point 20, 20 free; for one at the left edge the other corner is used,
            // which is 940, 20 on a screen 960 wide.
            const Point away = target.left() > 40 ? Point{20, 20} : Point{windowSize().width - 20, 20};
            tap(away);
            settle();
            // The very same overlay must still stand and nothing may have been sent, so the stray
            // tap neither moved the lesson on nor reached the game underneath.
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
        // The stray tap is followed by a settle(), in which a timer may fire. Counted in, its
        // message would look like something that the tap had caused.
        return std::ranges::count_if(sent(), [](const Sent& each) { return each.id != 1236 && each.id != 1280; });
    }

    /// The one step that lets the finger through: the player drags the skill he learnt onto the first key.
    void bindShownSkill() {
        auto* window = findWindow<GameSkill>(WindowId::skill);
        // A failure here leaves only this method. The loop in followTheSpotlight() carries on and
        // ends by its own limit or checks.
        ASSERT_NE(window, nullptr);
        drag(window->cell(window->skillIndex()), window->keySlot(0));
    }
};

/// The shapes of screen that the game meets: its own, a wide one and a squarer one.
const std::vector<Size> screens{{960, 640}, {1280, 720}, {1024, 768}};

class EveryChain : public TutorialTest, public ::testing::WithParamInterface<std::tuple<ChainCase, Size>> {
protected:
    // The screen's size has to be known when the engine is set up, so it is taken from the test's
    // parameter here and not in the test's body. std::get picks by type, which works as long as
    // the tuple holds only one Size.
    void configure(EngineSetup& setup) override { setup.surfacePixels = std::get<Size>(GetParam()); }
};

TEST_P(EveryChain, TapsOnlyWhereTheSpotlightIsTeachTheLessonToItsEndAndItsTipsCoverNothingToRead) {
    const ChainCase& lesson = std::get<ChainCase>(GetParam());
    // Comes after SetUp(), which has put the level at 30, and before the lesson starts, since the
    // lesson may need windows that open only at a higher level.
    GameData::getInstance().ownPlayer->level = static_cast<uint8_t>(lesson.level);
    if (!lesson.features.empty()) {
        // This list takes the place of the one from SetUp(). The case ExchangeFromTheTopRow rests
        // on that: its single feature leaves the icon in the top row.
        Fields opened = Fields().i8(std::ssize(lesson.features));
        for (const int8_t id : lesson.features) opened.i8(id);
        push(1750, opened);
    }
    startChain(lesson.guideId);
    ASSERT_TRUE(followTheSpotlight()) << "the lesson stopped with nothing to touch";
    // Read from the record that followTheSpotlight() has left standing; a takeSent() on the way
    // would lose the early steps' requests.
    for (const int id : lesson.requests) EXPECT_THAT(sentIds(), Contains(id)) << id;
    for (const std::string& command : lesson.commands) EXPECT_THAT(sentCommands(), Contains(command));
    GameGuideManage& manager = guide();
    EXPECT_FALSE(manager.guiding);
    EXPECT_EQ(overlay(), nullptr);
    if (lesson.leftOpen) {
        EXPECT_NE(findWindow(*lesson.leftOpen), nullptr);
    } else {
        EXPECT_EQ(windowContainer(), nullptr);
    }
    // The game is the player's again: his role icon opens his sheet.
    otherGuiClear();
    settle();
    // Any window that the lesson left open was cleared just before, so the sheet found below can
    // only come from this tap. An overlay still lying over the HUD would swallow it.
    tap(manager.guideRects[4].center());
    settle();
    EXPECT_TRUE(findWindow(WindowId::portrait));
}

// Every lesson is played on every screen: 26 cases on three sizes make 78 tests. A new lesson
// needs just one more line here.
INSTANTIATE_TEST_SUITE_P(
    Lessons, EveryChain,
    ::testing::Combine(
        ::testing::Values(
            ChainCase{"UseTwoItems", 2, {1206, 1234, 1370}}, ChainCase{"LearnTheFirstSkill", 3, {1101, 1251}},
            ChainCase{"MeetThePlayersNearby", 6, {1340, 1343}},
            ChainCase{"TrainAndKeepIt", 7, {1206, 1210, 1208, 1209}},
            ChainCase{"RaiseTheBelt", 5, {1400}, {"S:11401&0&106&-1"}, WindowId::rein},
            ChainCase{"CompoundTheBelt", 11, {1400, 1413}, {"S:11414&1&106&0&0"}, WindowId::rein},
            ChainCase{"RefineTheBelt", 13, {1400, 1403}, {"S:11404&0&106&10&0"}, WindowId::rein},
            ChainCase{"LookAtTheWashTab", 16, {1400, 1406}},
            ChainCase{"ExchangeInTheExchangeShop",
                      17,
                      {1101},
                      {"S:11350&30", "S:11350&34", "S:11351&34&8146&1"},
                      {},
                      30,
                      {feature::daily, feature::wings, feature::soulStar, feature::multiDuplicate, feature::exchange}},
            // With few features the exchange's icon stands in the top row, not in the "More" panel.
            ChainCase{"ExchangeFromTheTopRow", 17, {1101}, {"S:11351&34&8146&1"}, {}, 30, {feature::exchange}},
            ChainCase{"BuyInTheMall", 12, {1101}, {"S:11350&10", "S:11350&11", "S:11351&11&9113&1"}},
            ChainCase{"TickTheFirstSkillForAutoCombat", 19, {1721}},
            ChainCase{"TickTheSecondSkillForAutoCombat", 100, {1721}}, ChainCase{"UseTheGift", 21, {1206, 1234, 1370}},
            ChainCase{"LearnTheSecondSkill", 23, {1101, 1251}}, ChainCase{"WearTheNewestTitle", 24, {1206, 1260, 1261}},
            ChainCase{"LearnAPassiveSkill", 25, {1101}},
            ChainCase{"UseTheEggAndSendAPetToFight", 4, {1206, 1234, 1370, 1500, 1501}, {}, WindowId::petBook},
            ChainCase{"CultivateAPetAndKeepIt", 8, {1500, 1508, 1509}, {}, WindowId::petBook},
            ChainCase{"EvolveAPet", 15, {1500, 1520}, {"S:11521&0&501&0"}, WindowId::petBook},
            ChainCase{"ActivateAHandbookEntry", 18, {1500, 1511, 1512}, {}, WindowId::petBook, 50},
            ChainCase{"FeedAPet", 22, {1500, 1506}}, ChainCase{"CombineGems", 9, {1421, 1101}, {"S:11422&1&8&5"}},
            ChainCase{"InlayAGem", 10, {1421, 1417, 1418}},
            ChainCase{"PurifyAGem", 14, {1421, 1425}, {"S:11426&0&2&0&0"}, {}, 44},
            ChainCase{"DrawInTheGemLottery", 26, {1636, 1635}}),
        ::testing::ValuesIn(screens)),
    [](const auto& info) {
        const Size screen = std::get<Size>(info.param);
        // The widths and heights are whole numbers, so the names come out like
        // UseTwoItems_960x640. A fraction would bring in a dot, which a test's name may not
        // contain.
        return fmt::format("{}_{}x{}", std::get<ChainCase>(info.param).name, screen.width, screen.height);
    });

TEST_F(TutorialTest, TheGreetingLetsOnlyItsRewardButtonBeTouchedAndTheSandboxGoesOnWithALesson) {
    startChain(1);
    settle();
    ASSERT_NE(overlay(), nullptr);
    screenshot("tutorial-greeting");
    // The role icon lies under the greeting and opens the sheet when nothing is over it, so the
    // missing window shows that the greeting kept the touch.
    tap(guide().guideRects[4].center());
    settle();
    EXPECT_EQ(findWindow(WindowId::portrait), nullptr);
    takeSent();
    tap(findSprite("guide_8", overlay()));
    // Looked at before settle(), so that only the tap's own messages are in the record.
    // ElementsAre also fixes their order and allows no third one.
    EXPECT_THAT(sent(), ElementsAre(request(1631), request(1605, "0001 00")));
    settle();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->guidance().guideId, 3);
}

TEST_F(TutorialTest, TheLevelUpLessonPointsAtTheWornBeltAndThenAtTheIntensifyButton) {
    startChain(5);
    // Two taps bring the lesson as far as the open window, where its third spotlight waits.
    for (int step = 0; step < 2; ++step) {
        settle();
        tap(overlay()->guidance().targetRect.center());
    }
    settle();
    auto* window = findWindow<Reinforcement>(WindowId::rein);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(overlay(), nullptr);
    const int belt = guide().indexes.equipIndexForRein;
    // The lesson notes the belt's place by itself. Below zero there is no belt, and the next line
    // uses the number as an index, so the test has to stop here.
    ASSERT_GE(belt, 0);
    EXPECT_EQ(window->getEGoodsVtr()[belt].kind, 19);
    // The box is worked out from the cell itself, so the spotlight must follow the window's real
    // layout and not a fixed place.
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(window->grid().cell(belt)));
    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(window->actionButton(IntensifyTab::intensifyTag)));
    wait(1);
    screenshot("tutorial-enhancement");
}

TEST_F(TutorialTest, ASpotlightShowsTheStepsPictureBesideItsTarget) {
    startChain(3);
    settle();
    tap(overlay()->guidance().targetRect.center());
    // A short wait catches the frame while it is still shrinking; the longer one below sees it
    // gone. Both looks are needed, as a frame that never appeared would pass the second alone.
    wait(0.3f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guide().guideRects[11]);
    // The picture's first number is one less than the lesson's: lesson 3 shows guide_02 and, in a
    // test further down, lesson 22 shows guide_21. The second number is the step.
    EXPECT_TRUE(findSprite("guide_02_01", overlay()));
    EXPECT_NE(overlay()->focusSize(), Size{}) << "the frame is still shrinking";
    wait(1);
    EXPECT_EQ(overlay()->focusSize(), Size{}) << "the frame has shrunk onto the target and gone";
    screenshot("tutorial-spotlight");
}

TEST_F(TutorialTest, ASpotlightMovedOntoANewTargetTakesTouchesOnlyThere) {
    startChain(3);
    settle();
    GameGuide* shown = overlay();
    ASSERT_NE(shown, nullptr);
    const Rect before = shown->guidance().targetRect;
    // Same size, but 40 to the right of the old target's edge. An old target from 100 to 150 gives
    // a new one from 190 to 240, so the two never overlap and a tap on the old centre surely
    // misses the new one.
    const Rect moved{{before.right() + 40, before.bottom()}, before.size};

    guide().upDataGuide(moved);
    EXPECT_EQ(overlay(), shown) << "the same overlay, laid out again";
    EXPECT_EQ(shown->guidance().targetRect, moved);
    EXPECT_NE(shown->focusSize(), Size{}) << "the frame shrinks onto the new target";
    // The old place is tried first, because the tap on the new one takes this overlay away.
    tap(before.center());
    EXPECT_EQ(overlay(), shown) << "the old target takes no touch";
    tap(moved.center());
    settle();
    EXPECT_NE(overlay(), shown) << "the new one goes on with the lesson";
}

TEST_F(TutorialTest, ASpotlightsPictureBesideATargetAtTheRightEdgeLeavesTheTargetClear) {
    const Size window = windowSize();
    // Where a window's close button lies.
    const Rect target{{window.width - 60, window.height - 50}, {28, 28}};
    // Built by hand and not by a lesson, so that the target can be put right into the corner that
    // is hard to lay out.
    auto* shown = addToWorld(
        make<GameGuide>(Guidance{
            .guideId = 22, .stepNo = 6, .targetRect = target, .formType = GuideForm::spotlight, .swallowTouch = true}),
        WorldChild::guide);
    Sprite* picture = findSprite("guide_21_06", shown);
    ASSERT_NE(picture, nullptr);
    const Rect box = worldBoundsOf(picture);
    EXPECT_FALSE(box.intersects(target));
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), window.width);
}

TEST_F(TutorialTest, AnArrowPointsAtItsTargetAndOnlyATouchThereGoesOn) {
    int touched = 0;
    const Rect target = guide().guideRects[4];
    auto* arrow = addToWorld(make<GameGuide>(Guidance{.targetRect = target,
                                                      .formType = GuideForm::arrow,
                                                      .arrowAngle = 270,
                                                      .onGoonCallback = [&touched] { ++touched; },
                                                      .swallowTouch = true}),
                             WorldChild::guide);
    ASSERT_TRUE(findSprite("guide/arrow", arrow));
    screenshot("tutorial-arrow");
    // Just 2 units beyond the target's upper right corner, so that a touch area even slightly
    // larger than the target would be noticed.
    tap(Point{target.right() + 2, target.top() + 2});
    EXPECT_EQ(touched, 0);
    tap(target.center());
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(findWindow(WindowId::portrait), nullptr) << "the touch on the target is kept from the icon";
}

TEST_F(TutorialTest, TheHintLetsTheFingerThroughToTheWindowOnlyInsideItsTarget) {
    startChain(3);
    // Five taps take the skill lesson to the step whose overlay does not swallow touches.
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

// Goes from the mall's icon over its second tab and a card to the dialog's buy button and the
// closing cross, comparing each spotlight with the control it stands for. Three 1101 messages are
// expected in all, as many as the commands that the case BuyInTheMall lists; a second purchase
// would add a fourth.
TEST_F(TutorialTest, TheMallLessonBuysWhatItsSpotlightShowsAndTheGoodsReachTheBag) {
    startChain(12);
    settle();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(GameControlPanel::current()->featureIcon(10)));
    tap(overlay()->guidance().targetRect.center());
    settle();
    auto* mall = findWindow<GameShoppingMall>(WindowId::shoppingMall);
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guide().guideRects[62]);
    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(mall->getShopID(), 11);
    // Cards count from zero, so 2 is the third goods in the tab.
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(mall->cardButton(2, GameShoppingMall::buyTag)));
    tap(overlay()->guidance().targetRect.center());
    settle();
    ASSERT_NE(mall->buyDialog(), nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(&mall->buyDialog()->buyButton()));
    wait(1);
    screenshot("tutorial-mall");
    tap(overlay()->guidance().targetRect.center());
    settle();
    // Bought once, by the lesson and not by the dialog under its spotlight.
    EXPECT_THAT(sent(1101), SizeIs(3));
    EXPECT_EQ(mall->buyDialog(), nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(mall->closeButton()));
    // This is the client's own bag, so the goods must have come back from the server and not just
    // been asked for.
    const auto bag = GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot();
    EXPECT_TRUE(std::ranges::any_of(bag, [](const auto& entry) { return entry.second.name == "凤凰羽"; }));
}

TEST_F(TutorialTest, TheSocialLessonLeadsToThePlayersNearbyAndClosesTheWindow) {
    startChain(6);
    settle();
    ASSERT_NE(overlay(), nullptr);
    screenshot("tutorial-social-0-corner");
    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(GameControlPanel::current()->featureIcon(feature::social)));
    wait(1);
    screenshot("tutorial-social-1-icon");

    tap(overlay()->guidance().targetRect.center());
    settle();
    auto* social = findWindow<GameSocial>(WindowId::social);
    ASSERT_NE(social, nullptr);
    EXPECT_THAT(sent(1340), SizeIs(1));
    const Rect bar = guideBox(social->tabs());
    const Rect nearbyTab = overlay()->guidance().targetRect;
    // The spotlight covers the last of four equal parts of the bar. With a bar 400 wide it would
    // start 300 from the bar's left edge and be 100 wide.
    EXPECT_FLOAT_EQ(nearbyTab.left(), bar.left() + bar.size.width * 3 / 4);
    EXPECT_FLOAT_EQ(nearbyTab.size.width, bar.size.width / 4);
    EXPECT_TRUE(nearbyTab.contains(guideBox(social->tabs()->item(GameSocial::nearbyTab)).center()));
    wait(1);
    screenshot("tutorial-social-2-tab");

    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(social->currentTab(), GameSocial::nearbyTab);
    auto* nearby = social->tabAs<NearbyTab>();
    ASSERT_NE(nearby, nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(&nearby->list().table()));
    EXPECT_EQ(nearby->nearbyListVtr().size(), 6u);
    wait(1);
    screenshot("tutorial-social-3-nearby");

    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(social->frame().closeButton()));
    wait(1);
    screenshot("tutorial-social-4-close");

    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(findWindow(WindowId::social), nullptr);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().guiding);
    EXPECT_TRUE(reported());
    screenshot("tutorial-social-5-done");
}

TEST_F(TutorialTest, TheMallLessonIsGivenUpWhenItsShopHasTooFewGoods) {
    // With this slot filled in beforehand, an empty rectangle in it cannot be what ends the
    // lesson; an unwritten slot would give it up as well.
    guide().guideRects[63] = {10, 10, 40, 40};
    startChain(12);
    settle();
    tap(overlay()->guidance().targetRect.center());
    settle();
    ASSERT_NE(findWindow(WindowId::shoppingMall), nullptr);
    // The lesson buys the third goods of the second tab, which has only one today.
    useSandbox(false);
    tap(overlay()->guidance().targetRect.center());
    settle();
    // The sandbox no longer answers, so the request stays open and the test can send a reply of
    // its own with a single goods in it.
    EXPECT_THAT(sentCommands(), Contains("S:11350&11"));
    push(
        msg::shopView,
        Fields().i32(11).i8(0).i16(1).i32(1).str("一件").i16(1).i8(1).i8(1).i32(1).i32(0).i8(0).i8(0).i16(0).str("").i8(
            0));
    settle();
    EXPECT_FALSE(guide().guiding);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(reported());
}

TEST_F(TutorialTest, TheDialogueFormGoesOnByItsButtonAndLeavesByItsCross) {
    // The overlay is built by hand and merely counts its callbacks. Nothing takes it down after
    // going on, so its button and its target can be tried one after the other on the same
    // dialogue.
    int goneOn = 0, left = 0;
    auto* dialogue =
        addToWorld(make<GameGuide>(Guidance{.targetRect = guide().guideRects[4],
                                            .formType = GuideForm::dialogue,
                                            .cct = "<html><t>欢迎来到新手村！点下面的按钮，我带你四处看看。<t/><html/>",
                                            .pictureName = "npic/npic_1107",
                                            .onGoonCallback = [&goneOn] { ++goneOn; },
                                            .onExitCallback = [&left] { ++left; },
                                            .swallowTouch = true}),
                   WorldChild::guide);
    ASSERT_NE(dialogue->dialogueBox(), nullptr);
    EXPECT_TRUE(showsText("欢迎来到新手村", dialogue));
    EXPECT_TRUE(findSprite("guide/mAmbassador", dialogue));
    settle();
    screenshot("tutorial-dialogue");
    // Its target goes on as its button does; anywhere else nothing is touched.
    tap(Point{windowSize().width - 5, 5});
    EXPECT_EQ(goneOn, 0);
    tap(dialogue->dialogueBox()->child(GameGuide::goonTag));
    EXPECT_EQ(goneOn, 1);
    tap(guide().guideRects[4].center());
    EXPECT_EQ(goneOn, 2);
    EXPECT_EQ(findWindow(WindowId::portrait), nullptr);
    tap(dialogue->dialogueBox()->child(GameGuide::exitTag));
    EXPECT_EQ(left, 1);
    // The callback runs with the tap itself, but the overlay is looked for only after one more
    // step.
    step();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(TutorialTest, ALessonThatStartsOverTheNpcsWordsPutsThemAwayAndIsPlayable) {
    push(msg::npcTalk, Fields().i16(9).str("村长").i8(1).str("野狼又来了。").i8(0));
    settle();
    ASSERT_NE(worldChild(WorldChild::npcDialogue), nullptr);
    startChain(3);
    settle();
    EXPECT_EQ(worldChild(WorldChild::npcDialogue), nullptr);
    EXPECT_TRUE(followTheSpotlight());
}

TEST_F(TutorialTest, AChainThatIsNotTaughtIsGivenUpAtOnceAndTwentyStartsNothing) {
    // Every chain that the server names is taught; one past them stands for a lesson the client lacks.
    ASSERT_FALSE(guide().hasLesson(27));
    // Called directly and not through a push. The client must still report, with 77 as 004d, or
    // the server would go on waiting for a lesson that never runs.
    guide().startChain(27, echo);
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_THAT(sent(1605), ElementsAre(request(1605, "004d 00")));
    // Empties the record, so that the silence expected for chain 20 is not spoilt by the report of
    // chain 27.
    takeSent();
    startChain(20);
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_THAT(sent(1605), IsEmpty());
    EXPECT_FALSE(guide().guiding);
}

TEST_F(TutorialTest, ASpotlightOnASlotNoWindowHasWrittenGivesTheLessonUp) {
    // The second step of chain 3 takes its target from this slot. Emptied, it gives the spotlight
    // nowhere to point.
    guide().guideRects[11] = {};
    startChain(3);
    settle();
    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().guiding);
    // Exactly one report: giving up must not be told twice.
    EXPECT_THAT(sent(1605), SizeIs(1));
}

TEST_F(TutorialTest, ASecondLessonTakesTheFirstOnesOverlayDown) {
    startChain(3);
    settle();
    startChain(19);
    settle();
    int overlays = 0;
    // Counted among the layer's children, because overlay() hands back a single node and would not
    // show that a second one was left over.
    for (Node* each : worldLayer()->children()) overlays += dynamic_cast<GameGuide*>(each) ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(overlay()->guidance().guideId, 19);
}

TEST_F(TutorialTest, LeavingTheMapGivesTheLessonUp) {
    startChain(3);
    settle();
    ASSERT_NE(overlay(), nullptr);
    // Switched off before the map changes, so that the sandbox cannot answer the report or start
    // another lesson ahead of the checks.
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
    // The item must go on both sides: erased from the server's state, and taken from the client's
    // bag by the push that follows.
    session().state<sandbox::Inventory>().bag.erase(6);
    push(1238, Fields().i8(0).i16(6));
    settle();
    startChain(2);
    ASSERT_TRUE(followTheSpotlight());
    EXPECT_THAT(sent(1370), IsEmpty());
    EXPECT_FALSE(guide().guiding);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(TutorialTest, TheSkillLessonsSparkleToDragSitsOnTheSkillJustLearnt) {
    startChain(3);
    // Taps on until an overlay lets touches through, for at most ten rounds. The flag is asked
    // again after settle(), because the overlay may have changed meanwhile and the drag hint must
    // not be tapped.
    for (int step = 0; step < 10 && !(overlay() && !overlay()->guidance().swallowTouch); ++step) {
        settle();
        ASSERT_NE(overlay(), nullptr);
        if (overlay()->guidance().swallowTouch) tap(overlay()->guidance().targetRect.center());
    }
    settle();
    ASSERT_NE(overlay(), nullptr);
    ASSERT_FALSE(overlay()->guidance().swallowTouch) << "the hint to drag the skill onto a key";
    auto* skills = findWindow<GameSkill>(WindowId::skill);
    ASSERT_NE(skills, nullptr);
    Sprite* sparkle = findSprite("effect_1078", overlay());
    ASSERT_NE(sparkle, nullptr);
    // Only the sparkle's centre has to lie in the cell, as its picture may well be larger than the
    // cell.
    EXPECT_TRUE(guideBox(skills->cell(skills->skillIndex())).contains(sparkle->worldBounds().center()))
        << "on the skill that can be dragged, not on one still locked";
    screenshot("tutorial-skill-drag");
}

TEST_F(TutorialTest, TheEggLessonTurnsTheBagToTheEggsPageAndLeavesOneTipOnScreen) {
    ASSERT_GE(session().state<sandbox::Inventory>().bag.count(12), 1u) << "the egg lies past the first page";
    startChain(4);
    // On to the spotlight on the egg, the lesson's fourth picture.
    constexpr int eggFrame = 3, useFrame = 4;
    for (int step = 0; step < 10 && !(overlay() && overlay()->guidance().stepNo == eggFrame); ++step) {
        settle();
        ASSERT_NE(overlay(), nullptr);
        tap(overlay()->guidance().targetRect.center());
    }
    settle();
    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(overlay()->guidance().stepNo, eggFrame);
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    ASSERT_NE(bag, nullptr);
    const int egg = guide().indexes.cellForChain4;
    ASSERT_GE(egg, bag->grid().perPage());
    // Integer division turns the cell's index into a page, counted from zero. If a page held 10
    // cells, cell 12 would be on page 1.
    EXPECT_EQ(bag->grid().page(), egg / bag->grid().perPage());
    const Rect shown = shownPart(*bag->grid().cell(egg));
    // The cell exists even on a page that is turned away; only a visible part with some width
    // shows that the bag was really turned.
    EXPECT_GT(shown.size.width, 0) << "the egg's cell is in view";
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(bag->grid().cell(egg)));
    screenshot("tutorial-egg-spotlight");

    tap(overlay()->guidance().targetRect.center());
    settle();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->guidance().stepNo, useFrame);
    EXPECT_EQ(findAll<GameGuide>().size(), 1u) << "the egg's tip has gone with its step";
    screenshot("tutorial-egg-use");
}

TEST_F(TutorialTest, TheFeedingLessonFeedsThePetThenClosesItsWindowAndLastTheHandbook) {
    // Reads the client's bag and gives the size of the first stack of food it meets, or 0 when
    // there is none. Further stacks are not added up, so the comparison after feeding relies on
    // that same stack being used.
    const auto foodInBag = [] {
        for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
            if (item.kind == GamePetLayerExt::petFood) return static_cast<int>(item.count);
        }
        return 0;
    };
    const int food = foodInBag();
    ASSERT_GT(food, 0);
    startChain(22);
    // The corner, the pet icon, the first pet and the feed button.
    for (int step = 0; step < 4; ++step) {
        settle();
        tap(overlay()->guidance().targetRect.center());
    }
    settle();
    auto* book = findWindow<GamePetBook>(WindowId::petBook);
    ASSERT_NE(book, nullptr);
    GamePetLayer* pet = book->petLayer();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(pet->foodPicker(), nullptr);
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(pet->foodPicker()->grid().cell(0)));
    wait(1);
    screenshot("tutorial-pets-food");

    tap(overlay()->guidance().targetRect.center());
    settle();
    // The lesson waits for the picker to close; otherwise the next spotlight would lie on a cross
    // with the picker still over the window.
    EXPECT_EQ(pet->foodPicker(), nullptr) << "the picker goes before the next spotlight";
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(pet->closeButton()));
    EXPECT_EQ(foodInBag(), food - 1);
    EXPECT_GT(pet->getCurPet().happyValue, 45);

    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(book->petLayer(), nullptr);
    // Compared with the earlier pointer, so a handbook closed and opened anew would not pass.
    ASSERT_EQ(findWindow(WindowId::petBook), book) << "the handbook stays until the last step";
    EXPECT_EQ(overlay()->guidance().targetRect, guideBox(&book->closeButton()));
    wait(1);
    screenshot("tutorial-pets-handbook-close");

    tap(overlay()->guidance().targetRect.center());
    settle();
    EXPECT_EQ(findWindow(WindowId::petBook), nullptr);
    EXPECT_TRUE(reported());
    EXPECT_FALSE(guide().guiding);
}

TEST_F(TutorialTest, TheHandbookLessonLightsTheCardsFirstMarkerAndLeavesTheHandbookOnIt) {
    // Chain 18 needs this level, as its case in the table above does; the 30 from SetUp() is too
    // low for it.
    GameData::getInstance().ownPlayer->level = 50;
    startChain(18);
    ASSERT_TRUE(followTheSpotlight());
    auto* book = findWindow<GamePetBook>(WindowId::petBook);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->entryWindow(), nullptr);
    EXPECT_EQ(book->getCurMenuIndex(), GamePetBook::Tab::handbook);
    const PetBookVtr& card = book->getQualityVtr().begin()->second;
    ASSERT_NE(card.entry(1), nullptr);
    EXPECT_TRUE(card.entry(1)->active);
    EXPECT_EQ(findSprites("npic_5145", book->grid().cell(0)).size(), 1u);
    // The server's list is checked as well as the card, so a marker lit by the client alone would
    // not do.
    EXPECT_THAT(session().state<sandbox::Kennel>().activated, SizeIs(1));
    wait(0.5f);
    screenshot("tutorial-pets-card-lit");
}

TEST_F(TutorialTest, APetLessonWithoutAPetIsGivenUpWhereItWouldOpenThePetWindow) {
    session().state<sandbox::Kennel>().pets.clear();
    // The first pet lesson hatches its egg, so that it has a pet to show by the time the pet window opens.
    for (const int16_t chain : {8, 15, 22}) {
        startChain(chain);
        // True here because giving up is reported too. The missing pet window and the absent 1501
        // are what show that the lesson stopped early.
        ASSERT_TRUE(followTheSpotlight()) << chain;
        auto* book = findWindow<GamePetBook>(WindowId::petBook);
        ASSERT_NE(book, nullptr) << chain;
        EXPECT_EQ(book->petLayer(), nullptr) << chain;
        EXPECT_FALSE(guide().guiding) << chain;
        EXPECT_EQ(overlay(), nullptr) << chain;
        EXPECT_THAT(sent(1501), IsEmpty());
        otherGuiClear();
        settle();
        // All these lessons report the same 77. Left in the record, the last report would make
        // followTheSpotlight() return at once in the next round, before a single tap.
        takeSent();
    }
    startChain(4);
    ASSERT_TRUE(followTheSpotlight());
    EXPECT_THAT(session().state<sandbox::Kennel>().pets, SizeIs(1)) << "the egg hatched";
    EXPECT_FALSE(guide().guiding);
}

TEST_F(TutorialTest, TheFeedingLessonWithoutFoodIsGivenUpAtThePicker) {
    auto& bag = session().state<sandbox::Inventory>().bag;
    const auto food = std::ranges::find_if(bag, [](const auto& entry) { return entry.second.kind == 701; });
    ASSERT_NE(food, bag.end());
    // The slot is read from the entry before erase(), which makes the iterator invalid.
    push(1238, Fields().i8(0).i16(food->first));
    bag.erase(food);
    settle();
    startChain(22);
    ASSERT_TRUE(followTheSpotlight());
    EXPECT_THAT(sent(1506), IsEmpty());
    EXPECT_FALSE(guide().guiding);
    EXPECT_EQ(overlay(), nullptr);
    auto* book = findWindow<GamePetBook>(WindowId::petBook);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->petLayer(), nullptr) << "given up where it found nothing to feed";
    // The picker is still open, so the lesson got as far as looking for food and ended only there.
    EXPECT_NE(book->petLayer()->foodPicker(), nullptr);
}

}  // namespace
}  // namespace nimbo
