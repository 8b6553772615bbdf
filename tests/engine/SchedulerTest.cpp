/*
 * Drives timers by hand-fed seconds or by whole frames and checks when, how often and in what
 * order they fire. Timers are told apart by owner and key, and one scheduler can follow another
 * and so get its time from it. The callbacks here also stop, replace or destroy what is running
 * them, which the scheduler has to survive.
 */
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ATimerFiresOnceAFrameAndThenCountsFromZero) {
    Scheduler scheduler;
    std::vector<float> firings;
    // A frame of 3.75 seconds spans three intervals but gives one call with the whole time. The
    // remainder is dropped, so the next call needs two frames of 0.5.
    scheduler.start(this, "t", {.interval = 1}, [&](float elapsed) { firings.push_back(elapsed); });
    for (const float seconds : {3.75f, 0.5f, 0.5f}) scheduler.advance(seconds);
    EXPECT_THAT(firings, ElementsAre(3.75f, 1));

    // Starting a running key again changes its interval and keeps its first callback; the new one
    // must never be called.
    scheduler.start(this, "t", {.interval = 0.25f}, [](float) { ADD_FAILURE(); });
    scheduler.advance(0.25f);
    EXPECT_THAT(firings, ElementsAre(3.75f, 1, 0.25f));
    EXPECT_EQ(scheduler.timerCount(), 1u);
}

TEST_F(SchedulerTest, HonoursFirstDelayCountAndOrder) {
    std::string log;
    scene().startTimer("late", {.order = 1}, [&](float) { log += '.'; });
    scene().startTimer("t", {.interval = 0.1f, .firstDelay = 0.2f, .times = 2}, [&](float) { log += 't'; });
    step(13);
    // Frames last 1/30 s: the first delay of 0.2 ends in frame 6 and the interval of 0.1 in frame
    // 9. The higher order puts the dot after the t within a frame.
    EXPECT_EQ(log, ".....t...t.....");
    EXPECT_FALSE(scene().hasTimer("t"));
}

TEST_F(SchedulerTest, TicksMayStartAndStopAnything) {
    std::string log;
    // The string is too long for in-place storage, so reading it after stopTimers shows whether
    // the running callback is kept alive.
    scene().everyFrame("a", [&, name = std::string(40, 'a')](float) {
        scene().stopTimers();
        log += name[0];
        scene().after(
            0,
            [&] {
                // Takes the key of the timer that is just firing. Ending that timer must not
                // remove the new one.
                scene().after(
                    0, [&] { log += 'c'; }, "once");
            },
            "once");
    });
    scene().everyFrame("b", [&](float) { log += 'b'; });
    step(2);
    EXPECT_EQ(log, "a");
    step(2);
    EXPECT_EQ(log, "ac");
    EXPECT_EQ(mainScheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, APrivateSchedulerScalesTimeAndMayEndInItsOwnTick) {
    auto own = std::make_unique<Scheduler>();
    own->follow(mainScheduler());
    own->setTimeScale(10);
    // Ten times the pace makes a frame 1/3 s, so the third frame ends it. The second timer is due
    // in that same frame and must not fire once its scheduler is gone.
    own->start(this, "end", {.interval = 1}, [&](float) { own.reset(); });
    own->start(this, "never", {.interval = 1}, [](float) { ADD_FAILURE(); });
    step(2);
    EXPECT_TRUE(own);
    step();
    EXPECT_FALSE(own);
    EXPECT_EQ(mainScheduler().timerCount(), 0u);
}

}  // namespace
}  // namespace nimbo
