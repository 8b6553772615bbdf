/*
 * Tests the engine's base services: cutting UTF-8 text, signals, calls posted to the main thread,
 * pausing, random numbers and what a restart keeps. The Utf8 and Signal tests need no engine,
 * while the Lifecycle tests use stop() and start() to end one game and begin the next.
 */
#include <thread>

#include "engine/base/Utf8.h"
#include "engine/services/MainThread.h"
#include "engine/services/UserDefaults.h"
#include "platform/Singleton.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

TEST(Utf8, CutsOnlyBetweenCharacters) {
    constexpr std::string_view text = "a金😀é";
    EXPECT_EQ(utf8::decode(text), U"a金😀é");
    EXPECT_EQ(utf8::firstCharacters(text, 2), "a金");
    EXPECT_EQ(utf8::firstCharacters(text, 9), text);
    // The characters take 1, 3, 4 and 2 bytes, so seven bytes would end inside the emoji and the
    // cut falls back to four.
    EXPECT_EQ(utf8::firstBytes(text, 7), "a金");
    EXPECT_EQ(utf8::withoutLast(text), "a金😀");
    EXPECT_EQ(utf8::withoutLast(""), "");
}

TEST(Utf8, EachMalformedByteIsOneCharacter) {
    // In order: a lone continuation byte, a cut sequence, an overlong form, a surrogate, a value
    // above U+10FFFF and a byte UTF-8 does not use. The character appended below must survive,
    // even right after the cut sequence.
    for (const std::string_view text : {"\x80", "\xE9\x87", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::decode(text), std::u32string(text.size(), U'\uFFFD'));
        EXPECT_EQ(utf8::length(std::string(text) + "金"), text.size() + 1);
    }
}

TEST(Signal, ListenersMayComeAndGoDuringAnEmit) {
    std::string calls;
    Subscription first, second, late;
    Signal<> signal;
    // While it runs, this listener cancels the second before its turn, adds one that has to wait
    // for the next emit, and cancels itself.
    first = signal.connect([&] {
        calls += "first ";
        second.cancel();
        late = signal.connect([&] { calls += "late"; });
        first.cancel();
    });
    second = signal.connect([&] { calls += "second "; });
    signal.emit();
    EXPECT_EQ(calls, "first ");
    signal.emit();
    EXPECT_EQ(calls, "first late");
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, PostedCallsRunInOrderOnTheNextFrameEvenWhilePaused) {
    std::vector<int> calls;
    engine().setPaused(true);
    std::thread([&] {
        for (int i : {1, 2}) postToMainThread([&calls, i] { calls.push_back(i); });
    }).join();
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_THAT(calls, ElementsAre(1, 2));

    // A call still queued at the stop is dropped, and so is one posted before the next start.
    postToMainThread([&] { calls.push_back(3); });
    stop();
    postToMainThread([&] { calls.push_back(4); });
    start();
    step();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(Lifecycle, PausedTimeIsNotCounted) {
    bool fired = false;
    scene().after(1, [&] { fired = true; });
    engine().setPaused(true);
    wait(2);
    // Five minutes pass without a frame; the first frame after the pause must not count them.
    clock().advance(std::chrono::minutes(5));
    engine().setPaused(false);
    wait(0.9f);
    EXPECT_FALSE(fired);
    wait(0.1f);
    EXPECT_TRUE(fired);
}

TEST_F(Lifecycle, TheNextGameKeepsOnlyTheFiles) {
    struct Keeper : Singleton<Keeper> {
        Ref<Node> node = make<Node>();
    };
    Keeper::getInstance().node->every("tick", 1, [] {});
    scene().add(make<Node>())->run(act::forEver(act::turnBy(1, 90)));
    // This subscription outlives stop(), so a live count of 0 needs the engine to let go of the
    // callback and the node it holds.
    const Subscription outliving = mainScheduler().subscribe({}, [held = Ref(make<Node>())](float) {});
    const Subscription touches = touchDispatcher().add(scene(), {});
    userDefaults().setInt("launches", 1);
    const int roll = randomInt(0, 1'000'000);

    stop();
    EXPECT_EQ(Node::liveCount(), 0u);
    start();
    EXPECT_EQ(Keeper::existingInstance(), nullptr);
    EXPECT_EQ(userDefaults().getInt("launches"), 1);
    // The random sequence starts over with the new game.
    EXPECT_EQ(randomInt(0, 1'000'000), roll);
}

TEST_F(Lifecycle, RandomNumbersReachBothEndsAndNoFurther) {
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(randomInt(-1, 1));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace nimbo
