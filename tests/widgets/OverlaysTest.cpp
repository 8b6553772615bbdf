/*
 * Checks how overlay widgets draw, take touches and keep time on a scene of 480 by 320 points. The
 * overlay tests share a fixture whose green ground shows wherever nothing covers it and whose
 * corner button tells whether a touch got past the widget under test. The gesture tests have a
 * fixture of their own, which hangs a recognizer on a clear area and drives it with presses, moves
 * and clock steps. Delegates and callbacks collect what is reported, and the tests compare the
 * whole list in order, so a surplus report fails as surely as a missing one.
 */
#include "engine/services/Files.h"
#include "support/engine/EngineTest.h"
#include "widgets/MultiTouchesButton.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/frames/SkClipLayer.h"
#include "widgets/frames/SkMaskLayer.h"
#include "widgets/frames/SkModalLayer.h"
#include "widgets/gestures/SkGestureRecognizer.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GameInfomationCase.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelWithAction.h"
#include "widgets/text/SkLocalizedString.h"

namespace nimbo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rgb ground{0, 200, 0};

/// A green scene with a button in its lower left corner that counts its taps.
class OverlaysTest : public EngineTest {
protected:
    // The base must be set up first, since the scene is used right after. The ground sits at z -10
    // to stay behind whatever a test adds at the default depth.
    void SetUp() override {
        EngineTest::SetUp();
        scene().add(make<ColorLayer>(withAlpha(ground)), {.z = -10});
        button_ = scene().add(getButton({.normal = npic(1149), .priority = 0, .onClick = [this] { ++taps_; }}),
                              {.at = {40, 40}});
        // Tests tap again without letting any time pass, so the button must not wait between two
        // clicks.
        button_->intervalTime = {};
    }

    // Really taps the button and compares the count before and after, so it can be asked many
    // times within one test.
    bool buttonTakesTaps() {
        const int before = taps_;
        tap({40, 40});
        return taps_ > before;
    }

    SkButton* button_;
    int taps_ = 0;
};

TEST_F(OverlaysTest, AClipLayerCutsItsChildrenAndMayBlockEveryTouch) {
    auto* clip = scene().add(SkClipLayer::SkClipLayerWithFrame({100, 100, 100, 100}));
    // In scene points the child spans 50 to 250 both ways, while the clip spans 100 to 200. So x
    // 90 and y 205 lie on the child but outside the clip, and show red only when clipping is off.
    clip->add(make<ColorLayer>(withAlpha(color::red), Size{200, 200}), {.at = {-50, -50}});
    EXPECT_EQ(pixelAt({150, 150}), color::red);
    EXPECT_EQ(pixelAt({90, 150}), ground);
    EXPECT_EQ(pixelAt({150, 205}), ground);
    clip->clipsToBounds = false;
    EXPECT_EQ(pixelAt({90, 150}), color::red);

    EXPECT_TRUE(buttonTakesTaps());
    // The button at 40, 40 lies outside the clip's frame and is blocked all the same: a
    // touch-enabled clip layer takes touches from the whole scene until touchDispatch lets them
    // through.
    clip->setTouchEnabled(true);
    EXPECT_FALSE(buttonTakesTaps());
    clip->touchDispatch = true;
    EXPECT_TRUE(buttonTakesTaps());
}

TEST_F(OverlaysTest, AMultiTouchButtonTakesNoTouchYet) {
    scene().add(make<MultiTouchesButton>());
    EXPECT_TRUE(buttonTakesTaps());
}

TEST_F(OverlaysTest, AModalLayerBlocksTheSceneAndClosesTheWayItOpened) {
    // Declared before the layers that point to it, so it is destroyed after them and their
    // delegate pointer stays valid.
    struct Watcher : SkModalLayerDelegate {
        void modalLayerWillShow(SkModalLayer&) override { events.push_back("will show"); }
        void modalLayerDidShow(SkModalLayer&) override { events.push_back("shown"); }
        void modalLayerWillDismiss(SkModalLayer&) override { events.push_back("will dismiss"); }
        void modalLayerDidDismiss(SkModalLayer&) override { events.push_back("dismissed"); }
        std::vector<std::string> events;
    } watcher;

    // The Ref keeps the layer alive once it has left the stage, so that onStage() can still be
    // asked.
    Ref<SkModalLayer> plain = make<SkModalLayer>();
    plain->delegate = &watcher;
    plain->show();
    EXPECT_EQ(plain->parent(), &scene());
    EXPECT_EQ(plain->z(), topSlot);
    EXPECT_FALSE(buttonTakesTaps());
    plain->touchDispatch = true;
    EXPECT_TRUE(buttonTakesTaps());
    // A layer opened with show() goes at once and sends both dismiss events, whatever duration is
    // passed; no wait is needed before the checks.
    plain->dimiss(0.3f);
    EXPECT_FALSE(plain->onStage());
    EXPECT_THAT(watcher.events, ElementsAre("will show", "shown", "will dismiss", "dismissed"));

    watcher.events.clear();
    Ref<SkModalLayer> faded = make<SkModalLayer>(Size{200, 100});
    faded->delegate = &watcher;
    faded->fadeIn(0.2f);
    // A fading layer sends its second event only when the fade is over, unlike show(), which sends
    // both straight away.
    EXPECT_THAT(watcher.events, ElementsAre("will show"));
    wait(0.3f);
    // Centred in the scene: (480 - 200) / 2 = 140 and (320 - 100) / 2 = 110.
    EXPECT_EQ(faded->worldBounds(), Rect(140, 110, 200, 100));
    faded->dimiss(0.3f);
    // Dismissal takes 0.3 s here because the layer was faded in: it is still on stage after 0.2 s
    // and gone after 0.4 s.
    wait(0.2f);
    EXPECT_TRUE(faded->onStage());
    wait(0.2f);
    EXPECT_FALSE(faded->onStage());
    EXPECT_THAT(watcher.events, ElementsAre("will show", "shown", "will dismiss", "dismissed"));

    Ref<SkModalLayer> popped = make<SkModalLayer>();
    popped->popOver(0.2f);
    // The scale is already at its small starting value before any frame has passed, so the layer
    // does not flash at full size.
    EXPECT_FLOAT_EQ(popped->scale(), 0.05f);
    wait(0.3f);
    EXPECT_FLOAT_EQ(popped->scale(), 1);
}

TEST_F(OverlaysTest, AScratchedOffLayerShowsWhatLiesUnderItsHoles) {
    auto* mask = scene().add(SkMaskLayer::create({0, 0, 80, 255}));
    // The pieces of the cover are built by end(). With no hole there is a single piece as large as
    // the scene.
    mask->end();
    EXPECT_EQ(mask->colorLayers().size(), 1u);
    EXPECT_EQ(pixelAt({240, 160}), Rgb(0, 0, 80));

    mask->begin();
    // The hole spans x 100 to 180 and y 100 to 160. The cover keeps full-height strips left and
    // right of it, and the column between them is cut into a piece below and a piece above.
    mask->scratchOff(Rect{100, 100, 80, 60});
    mask->end();
    std::vector<Rect> cover;
    for (const auto& layer : mask->colorLayers()) cover.push_back(layer->worldBounds());
    // Bottom first, then from the left.
    EXPECT_THAT(cover, ElementsAre(Rect(0, 0, 100, 320), Rect(100, 0, 80, 100), Rect(180, 0, 300, 320),
                                   Rect(100, 160, 80, 160)));
    EXPECT_EQ(pixelAt({140, 130}), ground);
    EXPECT_EQ(pixelAt({95, 130}), Rgb(0, 0, 80));
    EXPECT_EQ(pixelAt({140, 165}), Rgb(0, 0, 80));

    // A second hole beside the first, as high: one strip below both and one above.
    mask->begin();
    mask->scratchOff(Rect{100, 100, 80, 60});
    // The holes meet at x 180 and have the same height, so the pieces under them join into one 130
    // wide, and so do those above. With the two side strips that makes four pieces; unjoined there
    // would be six.
    mask->scratchOff(Rect{180, 100, 50, 60});
    mask->end();
    EXPECT_EQ(mask->colorLayers().size(), 4u);
    EXPECT_EQ(pixelAt({200, 130}), ground);

    // Reaches the pieces already built, without another end().
    mask->setOpacity(128);
    EXPECT_EQ(mask->colorLayers().front()->opacity(), 128);  // 255 x 128 / 255.
    // The holes outlast clearAll(): the next end() builds the same four pieces, not the single one
    // of an uncut cover.
    mask->clearAll();
    mask->end();
    EXPECT_EQ(mask->colorLayers().size(), 4u);

    mask->begin();
    // Larger than the scene on every side, so no piece is left; the parts of a hole beyond the
    // edges do no harm.
    mask->scratchOff(Rect{-10, -10, 500, 400});
    mask->end();
    EXPECT_THAT(mask->colorLayers(), IsEmpty());
}

TEST_F(OverlaysTest, AScratchedOffSpriteIsCopiedInTheCoversColour) {
    auto* mask = scene().add(SkMaskLayer::create({200, 100, 50, 200}));
    // The coin never joins the scene. The mask needs just its frame and place, so the position
    // must be set before scratchOff().
    Ref<Sprite> coin = getSprite(npic(1057));
    coin->setPosition({240, 160});
    mask->scratchOff(*coin);
    // The tint multiplies the cover's own colour channel by channel: 200 x 255 / 255 = 200, 100 x
    // 0 / 255 = 0 and 50 x 255 / 255 = 50.
    mask->setColor({255, 0, 255});
    mask->setOpacity(128);
    mask->end();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(mask->sprites().size(), 1u);
    const Sprite& copy = *mask->sprites().front();
    EXPECT_EQ(copy.worldBounds(), coin->worldBounds());
    EXPECT_EQ(copy.color(), Rgb(200, 0, 50));
    EXPECT_EQ(copy.opacity(), 100);  // 200 x 128 / 255, cut.
    EXPECT_EQ(mask->colorLayers().front()->opacity(), 100);
}

TEST(MaskPiecesTest, SplitsAroundCutsAndJoinsNeighbours) {
    // Rectangles that share no more than an edge do not intersect: the first ends at x 10, where
    // the second begins.
    EXPECT_FALSE(strictIntersect({0, 0, 10, 10}, {10, 0, 5, 5}));
    EXPECT_TRUE(strictIntersect({0, 0, 10, 10}, {9, 9, 5, 5}));
    EXPECT_THAT(split({0, 0, 10, 10}, {{10, 0, 5, 5}}), ElementsAre(Rect(0, 0, 10, 10)));
    // Out of order on purpose, to show that merge() sorts. The three pieces at y 0 join into one
    // 30 wide. The one at y 5 would fit on top of the piece at x 0, but joining sideways comes
    // first and leaves it alone.
    std::vector<Rect> row{{20, 0, 10, 5}, {0, 0, 10, 5}, {10, 0, 10, 5}, {0, 5, 10, 5}};
    merge(row);
    EXPECT_THAT(row, ElementsAre(Rect(0, 0, 30, 5), Rect(0, 5, 10, 5)));
}

class GestureTest : public EngineTest {
protected:
    // The area is transparent and spans x 100 to 300 and y 60 to 260. Each call adds another area,
    // which holds the recognizer, so one that is still attached goes on seeing touches.
    template <class Recognizer>
    Recognizer* watch(Recognizer* recognizer) {
        auto* area = scene().add(make<ColorLayer>(Rgba{}, Size{200, 200}), {.at = {100, 60}});
        return area->add(recognizer);
    }
    void hold(std::chrono::milliseconds time) { clock().advance(time); }
};

TEST_F(GestureTest, ASwipeIsSixtyPointsWithinThreeHundredMillisecondsAndTheFirstWayDecides) {
    std::vector<int> swipes;
    auto* swipe = watch(make<SkSwipeGestureRecognizer>());
    swipe->onGesture = [&](const SkSwipe& seen) { swipes.push_back(seen.direction); };
    // The time passes between the press and the move, so it is the age of the touch when the
    // distance is reached.
    const auto stroke = [&](Point from, Point way, std::chrono::milliseconds time) {
        press(from);
        hold(time);
        moveTo(from + way);
        release();
    };
    stroke({150, 150}, {60, 0}, 300ms);  // Nothing is accepted yet.
    // From here up is the one direction accepted. The diagonal stroke goes as far right as up,
    // counts as right and is dropped.
    swipe->direction = swipe::up;
    stroke({150, 100}, {60, 60}, 100ms);  // Right decides.
    // Both limits are inclusive: 60 points in 300 ms pass, while 301 ms or 59 points do not.
    stroke({150, 100}, {0, 60}, 300ms);
    stroke({150, 100}, {0, 60}, 301ms);
    stroke({150, 100}, {0, 59}, 100ms);
    // Directions combine as flags. A slanted stroke goes by its longer side, so -70, -10 is left.
    swipe->direction = swipe::left | swipe::down;
    stroke({250, 200}, {-70, -10}, 100ms);
    stroke({250, 200}, {0, -80}, 100ms);
    stroke({20, 200}, {100, 0}, 100ms);  // Began outside.
    EXPECT_THAT(swipes, ElementsAre(swipe::up, swipe::left, swipe::down));
}

TEST_F(GestureTest, ADoubleTapWantsItsSecondPressWithinTwoHundredAndTwentyMilliseconds) {
    std::vector<Point> taps;
    auto* tapper = watch(make<SkTapGestureRecognizer>());
    tapper->numberOfTapsRequired = 2;
    tapper->onGesture = [&](const SkTap& seen) { taps.push_back(seen.location); };
    // The pause comes before the press, so it is measured from the release of the tap before.
    const auto quickTap = [&](Point at, std::chrono::milliseconds before) {
        hold(before);
        press(at);
        hold(50ms);
        release();
    };
    quickTap({150, 150}, 0ms);
    // Exactly 220 ms is still in time, and the pair is reported at the place of its second tap.
    quickTap({155, 150}, 220ms);
    EXPECT_THAT(taps, ElementsAre(Point(155, 150)));
    quickTap({150, 150}, 1s);
    quickTap({150, 150}, 221ms);  // The first of a new pair.
    // Completes the pair begun by the late tap, 10 points away from it. That distance is allowed;
    // the 30 points tried below are not.
    quickTap({160, 150}, 100ms);
    quickTap({150, 150}, 1s);
    quickTap({150, 180}, 100ms);  // Too far away.
    EXPECT_THAT(taps, ElementsAre(Point(155, 150), Point(160, 150)));

    press({150, 150});
    hold(151ms);  // Too long for a tap.
    release();
    // Comes soon enough to complete a pair, so the count would rise to three if the long press
    // before it had counted as a tap.
    quickTap({150, 150}, 100ms);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(GestureTest, ALongPressReportsOnceWhileTheFingerIsDownAndCancelsTheButtonUnderIt) {
    int clicks = 0;
    std::vector<Point> presses;
    auto* longPress = watch(make<SkLongPressGestureRecognizer>());
    longPress->onGesture = [&](const SkLongPress& seen) { presses.push_back(seen.location); };
    // Lets the recognizer take the touch away from the button once the press is long enough; a
    // shorter press still clicks.
    longPress->cancelsTouchesInView = true;
    scene().add(getButton({.normal = npic(1149), .onClick = [&] { ++clicks; }}), {.at = {150, 150}});

    press({150, 150});
    wait(0.3f);
    release();
    EXPECT_EQ(clicks, 1);
    press({152, 150});
    wait(0.6f);
    // Checked before the release, since the report must not wait for the finger to lift.
    EXPECT_THAT(presses, ElementsAre(Point(152, 150)));
    release();
    wait(1);
    EXPECT_EQ(presses.size(), 1u);
    // The second release made no click, because the long press had cancelled the button's touch.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GestureTest, APanReportsEveryMoveAndAPinchOnlyFingersMovingApartOrTogether) {
    std::vector<Point> deltas;
    auto* pan = watch(make<SkPanGestureRecognizer>());
    pan->onGesture = [&](const SkPan& seen) { deltas.push_back(seen.delta); };
    press({150, 150});
    moveTo({160, 150});
    moveTo({160, 145});
    release();
    // Each delta runs from the previous point, not from the press, and the press itself reports
    // nothing.
    EXPECT_THAT(deltas, ElementsAre(Point(10, 0), Point(0, -5)));
    // Otherwise the pan would go on reporting the finger moves of the pinch below.
    pan->detach();

    std::vector<PinchType> pinches;
    auto* pinch = watch(make<SkPinchGestureRecognizer>());
    pinch->onGesture = [&](const SkPinch& seen) { pinches.push_back(seen.type); };
    press({150, 150}, 0);
    press({250, 150}, 1);
    // Each finger's move is weighed with the other's last: the first pair only takes the distance.
    moveTo({147, 150}, 0), moveTo({253, 150}, 1);
    // Finger 0 goes left by 3 while the other's last move was right by 3, which reports apart.
    // Finger 1 then goes right by 3 against that move and reports apart again.
    moveTo({144, 150}, 0), moveTo({256, 150}, 1);
    moveTo({150, 150}, 0), moveTo({262, 150}, 1);  // The same way.
    // Finger 0 moves right by 5, as finger 1 last did, so nothing is reported. Then finger 1 moves
    // left by 5 against it, which gives the single closer.
    moveTo({155, 150}, 0), moveTo({257, 150}, 1);
    release(0), release(1);
    EXPECT_THAT(pinches, ElementsAre(PinchType::apart, PinchType::apart, PinchType::closer));
}

using InformationTest = OverlaysTest;

TEST_F(InformationTest, SpreadsItsButtonsAndQueuesThePopUpOfAnInstruction) {
    // Held by a Ref because the box leaves the stage when a button is tapped, and its instructions
    // are read again further down.
    Ref<GameInfomationCase> box = scene().add(make<GameInfomationCase>());
    box->SignStr = "系统提示";
    box->ContentStr = "背包已满，请整理后再领取奖励。";
    box->BtnStrVtr = {"整理", "稍后", "前往"};
    // One instruction for each button, by index. The first has its outer spaces trimmed; the 1
    // makes a notice, the & signs part title and message, and the @ signs part the left, middle
    // and right commands, where Null becomes a single space.
    box->InstructVtr = {"  @1&领取&确定要领取吗？@S:1L@Null@S:1R  ", "@0&a&b@x", "go&on"};
    // Builds the buttons from the fields, so these must be filled in before.
    box->gameInit();
    std::vector<float> centres;
    for (const auto* button : findAll<SkButton>(box.get())) centres.push_back(button->position().x);
    EXPECT_THAT(centres, ElementsAre(50, 150, 250));
    EXPECT_TRUE(showsText("系统提示"));
    EXPECT_FALSE(buttonTakesTaps());
    screenshot("widgets-information");

    tapText("整理");
    EXPECT_FALSE(box->onStage());
    const auto& queue = GamePopUp::getInstance().getGameCueDate();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].type, CueType::notice);
    EXPECT_EQ(queue[0].title, "领取");
    EXPECT_EQ(queue[0].message, "确定要领取吗？");
    EXPECT_EQ(std::tuple(queue[0].commandL, queue[0].commandM, queue[0].commandR), std::tuple("S:1L", " ", "S:1R"));

    // The type 0 instruction and the one without a leading @ close the box too but queue nothing,
    // so the count stays at one.
    for (const std::string caption : {"稍后", "前往"}) {
        Ref<GameInfomationCase> next = scene().add(make<GameInfomationCase>());
        next->BtnStrVtr = {"整理", "稍后", "前往"};
        next->InstructVtr = box->InstructVtr;
        next->gameInit();
        tapText(caption);
        EXPECT_FALSE(next->onStage()) << caption;
    }
    EXPECT_EQ(GamePopUp::getInstance().getGameCueDate().size(), 1u);

    // Without any instruction a tap leaves the box open.
    auto* silent = scene().add(make<GameInfomationCase>());
    silent->BtnStrVtr = {"好"};
    silent->gameInit();
    tapText("好");
    EXPECT_TRUE(silent->onStage());
}

TEST_F(OverlaysTest, ASignedChangeShowsItsSignAndColourAndPops) {
    auto* change = scene().add(make<SkLabelWithAction>(), {.at = {240, 160}});
    change->setNumAndPlayAction(-7);
    EXPECT_EQ(change->label().text(), "- 7");
    EXPECT_EQ(change->label().color(), color::red);
    EXPECT_FLOAT_EQ(change->label().scale(), 0.7f);
    // The pop starts at 0.7, overshoots full size within 0.1 s and settles at 1 by 0.3 s.
    wait(0.1f);
    EXPECT_GT(change->label().scale(), 1);
    wait(0.2f);
    EXPECT_FLOAT_EQ(change->label().scale(), 1);

    change->setNumAndPlayAction(12);
    EXPECT_EQ(change->label().text(), "+ 12");
    EXPECT_EQ(change->label().color(), color::green);
    // Comes while the pop of the 12 is still running: zero empties the text and stops that action
    // as well.
    change->setNumAndPlayAction(0);
    EXPECT_EQ(change->label().text(), "");
    EXPECT_EQ(change->label().actionCount(), 0u);
}

TEST_F(OverlaysTest, LocalizedTextsComeFromTheLanguagesStringsFile) {
    // The comment and the line without an equals sign are skipped, a written \n becomes a line
    // break, and a carriage return at the end does no harm. Of two entries with the same key the
    // first wins. The value with two slashes in it is not taken, so its key comes back as for a
    // missing entry.
    writeFile("strings/Localized_zh",
              "/* Greetings */\n"
              "\"hello\" = \"你好\";\n"
              "\"two\" = \"第一行\\n第二行\";\r\n"
              "\"site\" = \"http://example.com\";\n"
              "\"hello\" = \"again\";\n"
              "no equals here\n");
    // Must come before the first lookup, which reads the file and keeps its entries.
    files().setSearchPaths({writableDirectory() + "strings/"});
    EXPECT_EQ(SkLocalizedString("hello"), "你好");
    EXPECT_EQ(SkLocalizedString("two"), "第一行\n第二行");
    EXPECT_EQ(SkLocalizedString("site"), "site");
    EXPECT_EQ(SkLocalizedString("missing", "a comment"), "missing");

    writeFile("strings/Localized_zh", "\"hello\" = \"您好\";\n");
    // Still the old text, because the entries are cached. The changed file is read after the
    // purge.
    EXPECT_EQ(SkLocalizedString("hello"), "你好");
    PurgeSkLocalizedStringCached();
    EXPECT_EQ(SkLocalizedString("hello"), "您好");
}

}  // namespace
}  // namespace nimbo
