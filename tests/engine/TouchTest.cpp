/*
 * Checks which handlers the touch dispatcher asks, in what order, and who hears of the rest of a
 * touch. Pads write a letter and a sign for each event into the fixture's string, so one string
 * shows both order and reach. A press goes from handler to handler until one claims and swallows
 * it; moves, releases and cancellations go to those that claimed it. Handlers here also add,
 * remove and cancel others in the middle of an event.
 */
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

/// Writes its name and then v for a press, > for a move, ^ for a release or x for a cancellation.
class Pad : public Node {
public:
    Pad(char name, std::string& log) : name_(name), log_(log) {}

    bool claims = true;
    std::function<void()> onTouch;
    Touch last;

    bool touchBegan(const Touch& touch) override {
        note('v', touch);
        return claims;
    }
    void touchMoved(const Touch& touch) override { note('>', touch); }
    void touchEnded(const Touch& touch) override { note('^', touch); }
    void touchCancelled(const Touch& touch) override { note('x', touch); }

private:
    void note(char event, const Touch& touch) {
        log_ += {name_, event};
        last = touch;
        // Clears the hook before calling it, so it runs once even if the call sets off another
        // event.
        if (const auto call = std::exchange(onTouch, nullptr)) call();
    }

    char name_;
    std::string& log_;
};

class TouchTest : public EngineTest {
protected:
    // Pads let touches through unless told otherwise. An empty rule {} swallows, which the tests
    // use to stop a touch.
    Pad* pad(char name, TouchRule rule = {.swallows = false}) {
        auto* node = make<Pad>(name, log_);
        node->listenForTouches(rule);
        return node;
    }
    std::string takeLog() { return std::exchange(log_, {}); }

    static constexpr Point somewhere{10, 10};

private:
    std::string log_;
};

TEST_F(TouchTest, LowerPriorityThenLaterRegistrationIsAskedFirst) {
    auto* window = pad('w');
    window->add(pad('b'));
    // First by its priority, although it is invisible and lies at the very back: neither z nor
    // visibility counts here.
    scene().add(pad('l', {.priority = -1, .swallows = false}), {.z = -9})->setVisible(false);
    scene().add(window);
    scene().add(pad('h', {.priority = 1}), {.z = 9});
    tap(somewhere);
    EXPECT_EQ(takeLog(), "lvbvwvhvl^b^w^h^");

    // The same rule again keeps the window's place, so b is still asked before it.
    window->listenForTouches(window->touchRule());
    press(somewhere, 1);
    EXPECT_EQ(takeLog(), "lvbvwvhv");
    // Now level with l at -1 but registered later, the window is asked first, and the new rule
    // swallows the touch.
    window->listenForTouches({.priority = -1});
    press(somewhere, 2);
    EXPECT_EQ(takeLog(), "wv");
}

TEST_F(TouchTest, AStackAsksItsPartsInDrawingOrder) {
    auto* stack = scene().add(pad('s'));
    stack->askChildrenInDrawingOrder();
    auto* front = stack->add(pad('f'), {.z = 2});
    front->add(pad('c'), {.z = -1});              // within one part the registration order holds
    auto* back = stack->add(pad('b'), {.z = 1});  // came later, and is drawn beneath
    back->add(pad('o'));
    scene().add(pad('w'), {.z = -1});  // outside the stack the registration order holds
    tap(somewhere);
    // The stack's frontmost part comes first as a whole, c and then f, followed by o and b, with
    // the stack itself last.
    EXPECT_EQ(takeLog(), "wvcvfvovbvsvw^c^f^o^b^s^");

    // Moves f's part beneath b's, so the two pairs change places while the order inside each
    // stays.
    front->setZ(0);
    tap(somewhere);
    EXPECT_EQ(takeLog(), "wvovbvcvfvsvw^o^b^c^f^s^");
}

TEST_F(TouchTest, OnlyAClaimThatSwallowsHidesTheTouch) {
    scene().add(pad('d'));
    scene().add(pad('c', {}));
    scene().add(pad('b'));
    // Its rule would swallow, but without a claim that has no effect, and it hears nothing more of
    // this touch.
    scene().add(pad('a', {}))->claims = false;
    press(somewhere);
    moveTo({20, 20});
    release();
    // c claims and swallows, so d is never asked.
    EXPECT_EQ(takeLog(), "avbvcvb>c>b^c^");
}

TEST_F(TouchTest, HandlersMayComeAndGoDuringATouch) {
    auto* c = scene().add(pad('c'));
    auto* b = scene().add(pad('b'));
    auto* a = scene().add(pad('a'));
    // Both changes fall within the press: b, not yet asked, is passed over, and the newcomer waits
    // for the next touch.
    a->onTouch = [&] {
        scene().add(pad('n', {.priority = 5}));
        b->detach();
    };
    press(somewhere);
    // Both claimants leave during the move. They get no further event, not even a cancellation,
    // and n is the one handler left.
    a->onTouch = [&] {
        c->detach();
        a->detach();
    };
    moveTo({20, 20});
    step();
    release();
    EXPECT_EQ(takeLog(), "avcva>");
    EXPECT_EQ(touchDispatcher().handlerCount(), 1u);
}

TEST_F(TouchTest, CancellingSparesTheKeeper) {
    scene().add(pad('b'));
    auto* a = scene().add(pad('a'));
    press(somewhere);
    // Runs during a's move, before b has heard of it, so b gets the cancellation in place of the
    // move.
    a->onTouch = [&] { touchDispatcher().cancel(0, a); };
    moveTo({20, 20});
    release();
    EXPECT_EQ(takeLog(), "avbva>bxa^");

    press(somewhere);
    engine().enterBackground();
    release();
    EXPECT_EQ(takeLog(), "avbvaxbx");
}

TEST_F(TouchTest, SurfacePixelsBecomeWorldPoints) {
    auto* a = scene().add(pad('a'));
    // Two pixels make a point and y counts from the top: (100, 40) becomes (50, 320 - 20) and
    // (120, 60) becomes (60, 290).
    const TouchDispatcher::Contact down{1, {100, 40}}, moved{1, {120, 60}};
    engine().touch(TouchPhase::began, {&down, 1});
    engine().touch(TouchPhase::moved, {&moved, 1});
    EXPECT_EQ(a->last.finger, 1);
    EXPECT_EQ(a->last.start, Point(50, 300));
    EXPECT_EQ(a->last.delta(), Point(10, -10));
    EXPECT_EQ(a->last.locationFromTop(), Point(60, 30));
}

TEST_F(TouchTest, MultiTouchHandlersSeeWhatNobodySwallowed) {
    struct : MultiTouchHandler {
        std::vector<int> fingers;
        void touchesChanged(TouchPhase, std::span<const Touch> touches) override {
            for (const auto& touch : touches) fingers.push_back(touch.finger);
        }
    } watcher;
    // Declared after the watcher, so it is destroyed first. The low priority does not put the
    // watcher ahead of the button.
    const Subscription watching = touchDispatcher().add(watcher, -999);
    auto* button = scene().add(pad('b', {}));
    press(somewhere, 0);
    button->claims = false;
    press(somewhere, 1);
    release(0);
    release(1);
    // Finger 0 was swallowed and stays unseen to its release; the two entries are the press and
    // the release of finger 1.
    EXPECT_THAT(watcher.fingers, testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace nimbo
