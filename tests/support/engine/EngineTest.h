#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"
#include "support/engine/Find.h"
#include "support/engine/OffscreenGl.h"
#include "support/engine/Printers.h"

namespace nimbo {

/// Moves only when told to.
class SteppedClock : public Clock {
public:
    std::chrono::microseconds steady() const override { return std::chrono::microseconds(elapsed_); }
    std::chrono::microseconds timeOfDay() const override { return epoch + steady(); }
    void advance(std::chrono::microseconds time) { elapsed_ += time.count(); }

    /// The time of day at which `steady` reads 0: 15 June 2020, 12:00 UTC.
    static constexpr std::chrono::seconds epoch{1'592'222'400};

private:
    std::atomic<int64_t> elapsed_ = 3'600'000'000;
};

/// Where a finger goes: a world point, or the middle of a node. A null node, or one off stage, fails the test.
/// A finger goes only where the screen is: a press outside it fails the test and reaches nothing.
struct Spot {
    Spot(Point world) : point(world) {}
    template <class X, class Y>
    Spot(X x, Y y) : point(Point{x, y}) {}
    Spot(const Node* node);
    Spot(const Node& node) : Spot(&node) {}
    template <class T>
    Spot(const Ref<T>& node) : Spot(node.get()) {}
    template <class T>
    Spot(const Weak<T>& node) : Spot(node.get()) {}

    /// The middle of what the screen shows of the node (of its face, for a button, or else of its box): for one that
    /// lies partly off the screen or outside the view that clips it, where the middle of its box cannot be touched.
    static Spot shownPartOf(const Node* node);

    std::optional<Point> point;
    /// What the spot was taken from, for the report of a touch that cannot land.
    std::string aim;
};

/// What the screen shows of the world, in points: where a finger can land.
Rect screenArea();
/// The first of the nodes that `nodeAt` gives, from `from` to `to` inclusive, that lies wholly out of the view of its
/// list or page but with its middle on the screen, where a finger can land on it: for a test that what is out of view
/// takes no tap; unless `underOthers`, one that lies under no other control, which would take the tap. Null when there
/// is none.
Node* firstHiddenInReach(int from, int to, const std::function<Node*(int)>& nodeAt, bool underOthers = false);
/// A class's name as its source has it, without its namespaces.
std::string typeName(const std::type_info& type);
/// A node by its class, where it stands and what holds it: "SkButton at (440, 60) in GameShortcut in ...".
std::string describeNode(const Node& node);

/// Runs an engine on a stepped clock and a fixed seed, with the placeholder pack and a writable directory of its own.
/// Unless `makeApplication` is overridden the window is 480 x 320 points at 30 frames a second, with an empty scene.
/// The test fails if the game asks for a file that the pack lacks. Find.h has the ways to look at the screen.
class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    /// `SetUp` and `TearDown` start and stop. The writable directory and the clock last from one start to the next.
    void start();
    void stop();
    void restart();

    Engine& engine() { return Engine::current(); }
    Scene& scene() { return *stage().scene(); }
    SteppedClock& clock() { return clock_; }
    /// Ends in "/".
    const std::string& writableDirectory() const;
    static std::string resourceDirectory();
    /// Puts a file, and its folders, in the writable directory; returns its path.
    std::string writeFile(std::string_view name, std::string_view contents) const;

    void step(int frames = 1);
    /// As many frames as it takes for that much game time to pass.
    void wait(float seconds);
    /// Steps until the condition holds; false when that much game time has passed first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// For threads and sockets: frames come at about their true pace, and the limit is real time.
    [[nodiscard]] bool waitInRealTime(const std::function<bool()>& condition, float seconds = 20);

    /// These three take no time. A press that fails is reported at `where`, the test's line.
    void press(Spot spot, int finger = 0, std::source_location where = std::source_location::current());
    void moveTo(Spot spot, int finger = 0);
    void release(int finger = 0);
    /// Press, a frame, release, a frame. What the tap removed has ended when it returns.
    void tap(Spot spot, int finger = 0, std::source_location where = std::source_location::current());
    /// Taps what shows that text.
    void tapText(std::string_view text);
    /// Rests before it lets go, so that nothing is thrown.
    void drag(Spot from, Spot to, int finger = 0, std::source_location where = std::source_location::current());
    void dragBy(Spot from, Point offset, int finger = 0, std::source_location where = std::source_location::current());
    /// A thumb on the middle of what the screen shows of a list's view, pushed up by that many points (down where
    /// negative) as far as the screen lets it, resting before it lets go: the list's later rows come up.
    void pushList(const Node* view, float up, std::source_location where = std::source_location::current());
    /// Lets go at full speed, a tenth of a second after the press.
    void flick(Spot from, Point offset, int finger = 0, std::source_location where = std::source_location::current());

    /// Into whatever has the keyboard, a character at a time; "\n" is Enter and "\b" is backspace.
    void type(std::string_view text);
    void pressBack();

    /// As "[tag] line", from every thread, since the test began. They are printed when it fails.
    std::vector<std::string> loggedLines() const;
    bool logged(std::string_view part) const;
    /// As "title: message".
    const std::vector<std::string>& messageBoxes() const;
    const std::vector<std::string>& playedEffects() const;
    /// The game must ask for a missing file whose name contains this.
    void expectMissing(std::string part);
    /// It may.
    void allowMissing(std::string part = {});

    /// Draws a frame and reads it back. The GL context is made on first use.
    Screenshot capture();
    /// Also saves it as build/screens/NAME.png.
    Screenshot screenshot(std::string_view name);
    Rgb pixelAt(Point world);
    void loseContext();

protected:
    void SetUp() override { start(); }
    void TearDown() override;

    virtual void configure(EngineSetup&) {}
    virtual std::unique_ptr<Application> makeApplication();
    /// Before the logic of each frame.
    virtual void beforeFrame() {}
    /// After the logic of each frame.
    virtual void afterFrame() {}
    /// Around each touch, which the test delivers between frames and a game would take within the frame after it.
    virtual void beforeTouch() {}
    virtual void afterTouch() {}

private:
    struct State;

    void sendTouch(TouchPhase phase, int finger);
    void slide(Point from, Point to, int frames, int finger, std::source_location where);
    void checkMissingFiles();

    SteppedClock clock_;
    std::unique_ptr<State> state_;
};

}  // namespace nimbo
