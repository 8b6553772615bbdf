/*
 * Runs a whole engine from a test, one frame at a time: step() moves the clock by a frame and
 * updates the engine, and the waits and gestures are built on it. Touches go straight to the
 * dispatcher between frames, at points that Spot works out from nodes. Logs, message boxes,
 * effects and missing files collect in a state object that outlives each engine, so they carry
 * over a restart. The destructor then compares the missing files with what the test allowed or
 * expected.
 */
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/ranges.h>

#include "engine/base/Utf8.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Keyboard.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "platform/Log.h"
#include "support/engine/Paths.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

constexpr uint32_t seed = 1;

class EmptyApplication : public Application {
public:
    bool launch() override {
        stage().setContentScale(2);
        stage().setDesignSize({480, 320});
        stage().setFrameInterval(1.f / 30);
        stage().show(make<Scene>());
        return true;
    }
};

std::string makeTemporaryDirectory() {
    // mkdtemp writes the real name over the six X's, which must end the string; the slash is
    // therefore added only afterwards.
    std::string path = fs::temp_directory_path() / "nimbo-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path + "/";
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A button shows its face around its origin, whatever size it is given: the face is what a finger aims at.
const Node& faceOf(const Node& node) {
    const auto& children = node.children();
    // Takes the first visible child whose bounds are centred exactly on the node's origin. A node
    // with no such child is its own face.
    const auto face = std::ranges::find_if(children, [](const Node* child) {
        const Rect box = child->bounds();
        return !box.empty() && box.center() == Point{} && child->visible();
    });
    return face == children.end() ? node : **face;
}

/// The shown nodes whose box holds the point, the one on top first.
std::string nodesUnder(Point point) {
    std::vector<std::string> found;
    // Walks the nodes from the last shown to the first, and stops once three are found.
    const auto shown = shownNodes();
    for (auto node = shown.rbegin(); node != shown.rend() && found.size() < 3; ++node) {
        const Rect box = (*node)->worldBounds();
        if (!box.empty() && box.contains(point)) found.push_back(describeNode(**node));
    }
    return found.empty() ? "nothing shown" : fmt::format("{}", fmt::join(found, "; "));
}

}  // namespace

// The log sink and the engine's handlers hold references to this object, so it must keep its
// address until stop() and the destructor have cut them off.
struct EngineTest::State {
    std::string directory = makeTemporaryDirectory();
    std::unique_ptr<OffscreenGl> gl;
    std::unique_ptr<Engine> engine;
    std::vector<Subscription> subscriptions;
    // Where each finger that is down was last put; an entry lives from the press to the release.
    std::map<int, Point> fingers;

    std::vector<std::string> messageBoxes;
    std::vector<std::string> effects;
    // Each of these is in allowedMissing as well.
    std::vector<std::string> expectedMissing;
    std::vector<std::string> allowedMissing;
    std::set<std::string> missing;

    // Guards the log, which threads other than the test's may write to.
    std::mutex logMutex;
    std::vector<std::string> log;
};

// On failure the point stays empty, and press, moveTo and drag then do nothing, so one bad node is
// reported once and not again by each step of the gesture.
Spot::Spot(const Node* node) {
    if (node && node->onStage()) {
        point = faceOf(*node).worldBounds().center();
        aim = describeNode(*node);
    } else {
        ADD_FAILURE() << (node ? "the node to touch is not on stage" : "there is no node to touch");
    }
}

Spot Spot::shownPartOf(const Node* node) {
    Spot spot(node);
    // A node of no size, a button without its picture, is touched at its point.
    if (!spot.point || faceOf(*node).worldBounds().empty()) return spot;
    // Its face where that shows; else what shows of its own box, since a button sized past its picture answers a
    // touch there too.
    for (const Node* part : {&faceOf(*node), node}) {
        // On a screen 480 wide, a face from x = 440 to 540 has its middle at 490, where no finger
        // can land. What shows runs from 440 to 480, so the touch goes to 460.
        if (const Rect shown = shownPart(*part).intersection(screenArea()); !shown.empty()) {
            spot.point = shown.center();
            return spot;
        }
    }
    ADD_FAILURE() << "the screen shows nothing of " << spot.aim;
    spot.point.reset();
    return spot;
}

Rect screenArea() {
    const Size surface = stage().surfaceSize();
    // Surface y grows downwards and world y upwards, so the surface's full height is the world's
    // bottom edge.
    const Point bottomLeft = stage().surfaceToWorld({0, surface.height});
    const Point topRight = stage().surfaceToWorld({surface.width, 0});
    return {bottomLeft, Size{topRight.x - bottomLeft.x, topRight.y - bottomLeft.y}};
}

namespace {

// The walk starts at the node itself, so a node holds itself.
bool holds(const Node& above, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == &above) return true;
    }
    return false;
}

/// Whether a control other than the node, or what holds it, would be asked for a touch there before it or with it: a
/// tab or a list over which the node lies. What covers the whole screen (a window's ground, the window container)
/// takes every touch.
bool anotherControlAt(Point point, const Node& node) {
    const Rect screen = screenArea();
    return std::ranges::any_of(shownNodes(), [&](const Node* other) {
        if (!other->listensForTouches() || holds(*other, &node) || holds(node, other)) return false;
        // A higher priority number is asked later, so such a control cannot take the touch first.
        // One of equal priority still counts as in the way.
        if (node.listensForTouches() && other->touchRule().priority > node.touchRule().priority) return false;
        const Rect box = shownPart(*other);
        return !box.contains(screen) && box.contains(point);
    });
}

}  // namespace

Node* firstHiddenInReach(int from, int to, const std::function<Node*(int)>& nodeAt, bool underOthers) {
    for (int index = from; index <= to; ++index) {
        Node* node = nodeAt(index);
        if (!node || !node->onStage()) continue;
        const Node& face = faceOf(*node);
        const Point middle = face.worldBounds().center();
        // worldBounds tells where the face would be even when its list clips it away; shownPart is
        // empty in that case. Both together pick out a node that is hidden but within reach.
        if (screenArea().contains(middle) && shownPart(face).empty() &&
            (underOthers || !anotherControlAt(middle, *node))) {
            return node;
        }
    }
    return nullptr;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence the deleter. When demangling fails the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    std::string_view text = status == 0 ? name.get() : type.name();
    // The order matters: "nimbo::(anonymous namespace)::X" loses both scopes, one after the other.
    // Scopes further inside, as in template arguments, stay.
    for (const std::string_view scope : {"nimbo::", "(anonymous namespace)::"}) {
        if (text.starts_with(scope)) text.remove_prefix(scope.size());
    }
    return std::string(text);
}

std::string describeNode(const Node& node) {
    const Point centre = node.worldBounds().center();
    std::string name = fmt::format("{} at ({:.0f}, {:.0f})", typeName(typeid(node)), centre.x, centre.y);
    int levels = 0;
    for (const Node* up = node.parent(); up && levels < 4; up = up->parent(), ++levels) {
        name += " in " + typeName(typeid(*up));
    }
    return name;
}

// The sink is set here and not in start(), so lines logged before the engine exists are kept too.
EngineTest::EngineTest() : state_(std::make_unique<State>()) {
    setLogSink([&state = *state_](std::string_view tag, std::string_view line) {
        const std::lock_guard lock(state.logMutex);
        state.log.push_back(fmt::format("[{}] {}", tag, line));
    });
}

EngineTest::~EngineTest() {
    // Does nothing new if TearDown has already stopped the engine, but covers a test that started
    // it again or never got that far.
    stop();
    Object::sweep();  // What the members of a derived fixture held.
    // Has to come before the log is printed, since it can itself fail the test. The sink is taken
    // away before the state it writes to is destroyed.
    checkMissingFiles();
    setLogSink({});
    if (HasFailure()) fmt::print("The log:\n{}\n", fmt::join(state_->log, "\n"));
    std::error_code ignored;
    fs::remove_all(state_->directory, ignored);
}

void EngineTest::TearDown() {
    stop();
}

std::unique_ptr<Application> EngineTest::makeApplication() {
    return std::make_unique<EmptyApplication>();
}

void EngineTest::start() {
    State& state = *state_;
    EngineSetup setup{.resourceDirectory = resourceDirectory(),
                      .writableDirectory = state.directory,
                      .sound = false,
                      .clock = &clock_,
                      .randomSeed = seed};
    setup.messageBox = [&state](std::string_view title, std::string_view message) {
        state.messageBoxes.push_back(fmt::format("{}: {}", title, message));
    };
    // Comes after the defaults, so a derived fixture can replace any of them, and before the setup
    // is moved into the engine.
    configure(setup);

    state.engine = std::make_unique<Engine>(std::move(setup));
    // Connected before the launch, so that files missing and effects played while the application
    // starts are recorded as well.
    state.subscriptions.push_back(files().missing.connect([&state](auto name) { state.missing.emplace(name); }));
    state.subscriptions.push_back(
        audio().effectPlayed.connect([&state](auto name) { state.effects.emplace_back(name); }));
    ASSERT_TRUE(state.engine->launch(makeApplication()));
}

void EngineTest::stop() {
    // The engine goes first, while the GL context it draws with still exists. The clock, the
    // directory and the recorded lists are left alone, which is what lets restart() carry on from
    // them.
    state_->engine.reset();
    state_->gl.reset();
    state_->subscriptions.clear();
    state_->fingers.clear();
}

void EngineTest::restart() {
    stop();
    start();
}

const std::string& EngineTest::writableDirectory() const {
    return state_->directory;
}

std::string EngineTest::resourceDirectory() {
    return packDirectory();
}

std::string EngineTest::writeFile(std::string_view name, std::string_view contents) const {
    const fs::path path = fs::path(state_->directory) / name;
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the contents are written
    // out before the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Rounds up to whole microseconds: at 30 frames a second the clock moves 33,334 and not
        // 33,333, so a frame never falls short of its interval.
        clock_.advance(std::chrono::ceil<std::chrono::microseconds>(Seconds(stage().frameInterval())));
        beforeFrame();
        engine().update();
        afterFrame();
    }
}

void EngineTest::wait(float seconds) {
    // Ends on the first frame at or past the limit. At 30 frames a second, wait(0.15f) runs five
    // frames, as four reach only 133 ms.
    const auto end = clock_.steady() + Seconds(seconds);
    while (clock_.steady() < end) step();
}

bool EngineTest::waitUntil(const std::function<bool()>& condition, float seconds) {
    const auto end = clock_.steady() + Seconds(seconds);
    // The condition is looked at before the first frame and again after the last, so one that
    // already holds costs no time, and one met on the final frame still counts.
    while (!condition()) {
        if (clock_.steady() >= end) return false;
        step();
    }
    return true;
}

bool EngineTest::waitInRealTime(const std::function<bool()>& condition, float seconds) {
    const auto end = std::chrono::steady_clock::now() + Seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        // The real sleep gives other threads time to work; the game's clock still moves by a
        // single frame each turn.
        std::this_thread::sleep_for(Seconds(stage().frameInterval()));
        step();
    }
    return true;
}

void EngineTest::sendTouch(TouchPhase phase, int finger) {
    const auto down = state_->fingers.find(finger);
    // A finger that is not down sends nothing, so the release after a refused press goes unheard.
    if (down == state_->fingers.end()) return;
    const TouchDispatcher::Contact contact{finger, down->second};
    beforeTouch();
    touchDispatcher().dispatch(phase, {&contact, 1});
    afterTouch();
}

void EngineTest::press(Spot spot, int finger, std::source_location where) {
    if (!spot.point) return;
    if (const Rect screen = screenArea(); !screen.contains(*spot.point)) {
        // A finger cannot land there: a test that presses there plays what no player can.
        const Size surface = stage().surfaceSize();
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << fmt::format(
            "a touch at ({:.1f}, {:.1f}) lies off the screen, which shows ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) on "
            "{:.0f} x {:.0f} pixels; it aims at {}; under it: {}",
            spot.point->x, spot.point->y, screen.left(), screen.bottom(), screen.right(), screen.top(), surface.width,
            surface.height, spot.aim.empty() ? "a point" : spot.aim, nodesUnder(*spot.point));
        return;
    }
    // Recorded before sending, because sendTouch reads the point from here.
    state_->fingers[finger] = *spot.point;
    sendTouch(TouchPhase::began, finger);
}

void EngineTest::moveTo(Spot spot, int finger) {
    if (!spot.point) return;
    state_->fingers[finger] = *spot.point;
    sendTouch(TouchPhase::moved, finger);
}

void EngineTest::release(int finger) {
    // The end is sent from the last recorded point, so the entry may be erased only afterwards.
    sendTouch(TouchPhase::ended, finger);
    state_->fingers.erase(finger);
}

void EngineTest::tap(Spot spot, int finger, std::source_location where) {
    press(spot, finger, where);
    step();
    release(finger);
    step();
}

void EngineTest::tapText(std::string_view text) {
    ASSERT_TRUE(showsText(text));
    tap(findText(text));
}

void EngineTest::slide(Point from, Point to, int frames, int finger, std::source_location where) {
    press(from, finger, where);
    // Needed because moveTo writes an entry of its own, and would otherwise send moves for a
    // finger that never landed.
    if (!state_->fingers.contains(finger)) return;  // the press was refused
    for (int left = frames - 1; left >= 0; --left) {
        step();
        // Counts down so that the last move, with 0 left, lands exactly on the target. From y =
        // 100 to 180 in 8 frames, the first move is to 180 - 80 * 7 / 8 = 110 and the next to 120.
        moveTo(to + (from - to) * static_cast<float>(left) / static_cast<float>(frames), finger);
    }
}

void EngineTest::drag(Spot from, Spot to, int finger, std::source_location where) {
    if (!from.point || !to.point) return;
    slide(*from.point, *to.point, 8, finger, where);
    wait(0.15f);
    release(finger);
    step();
}

void EngineTest::dragBy(Spot from, Point offset, int finger, std::source_location where) {
    if (from.point) drag(from, *from.point + offset, finger, where);
}

void EngineTest::pushList(const Node* view, float up, std::source_location where) {
    const Spot from = Spot::shownPartOf(view);
    if (!from.point) return;
    const Rect screen = screenArea();
    // Keeps the finger a point inside the edges: on a screen 320 high, a push of 400 from y = 160
    // stops at 319.
    const float to = std::clamp(from.point->y + up, screen.bottom() + 1, screen.top() - 1);
    drag(from, Point{from.point->x, to}, 0, where);
}

void EngineTest::flick(Spot from, Point offset, int finger, std::source_location where) {
    if (!from.point) return;
    slide(*from.point, *from.point + offset, 3, finger, where);
    release(finger);
    step();
}

void EngineTest::type(std::string_view text) {
    ASSERT_TRUE(keyboard().receiver()) << "nothing has the keyboard";
    // Goes by whole UTF-8 characters, so a Chinese one of several bytes reaches the keyboard in
    // one piece.
    for (const auto character : utf8::characters(text)) {
        character == "\b" ? keyboard().backspace() : keyboard().type(character);
    }
    step();
}

void EngineTest::pressBack() {
    deviceInput().backKey.emit();
    step();
}

std::vector<std::string> EngineTest::loggedLines() const {
    // Returns a copy made under the lock, since another thread may add a line while the test
    // reads.
    const std::lock_guard lock(state_->logMutex);
    return state_->log;
}

bool EngineTest::logged(std::string_view part) const {
    return std::ranges::any_of(loggedLines(), [part](const auto& line) { return contains(line, part); });
}

const std::vector<std::string>& EngineTest::messageBoxes() const {
    return state_->messageBoxes;
}

const std::vector<std::string>& EngineTest::playedEffects() const {
    return state_->effects;
}

void EngineTest::expectMissing(std::string part) {
    state_->expectedMissing.push_back(part);
    // An expected file must be allowed too, or its being reported would fail the test.
    allowMissing(std::move(part));
}

void EngineTest::allowMissing(std::string part) {
    state_->allowedMissing.push_back(std::move(part));
}

// Checks both ways: each missing file must match an allowed part, and each expected part must
// match a missing file.
void EngineTest::checkMissingFiles() {
    for (const auto& name : state_->missing) {
        if (std::ranges::none_of(state_->allowedMissing, [&](const auto& part) { return contains(name, part); })) {
            ADD_FAILURE() << "the game asked for \"" << name << "\", which the pack lacks";
        }
    }
    for (const auto& part : state_->expectedMissing) {
        if (std::ranges::none_of(state_->missing, [&](const auto& name) { return contains(name, part); })) {
            ADD_FAILURE() << "\"" << part << "\" was never reported missing";
        }
    }
}

Screenshot EngineTest::capture() {
    // Until the first capture the engine runs without a context, so it is told that its old one is
    // lost before it draws with the new one. The surface size is read only here, when the context
    // is made.
    if (!state_->gl) {
        const Size surface = stage().surfaceSize();
        state_->gl = std::make_unique<OffscreenGl>(static_cast<int>(surface.width), static_cast<int>(surface.height));
        engine().contextLost();
    }
    engine().render();
    return state_->gl->read();
}

Screenshot EngineTest::screenshot(std::string_view name) {
    Screenshot frame = capture();
    const std::string path = fmt::format("{}/{}.png", screensDirectory(), name);
    EXPECT_TRUE(frame.savePng(path)) << "cannot write " << path;
    return frame;
}

Rgb EngineTest::pixelAt(Point world) {
    const Point pixel = stage().worldToSurface(world);
    // Draws a whole frame on each call; to look at several pixels of one frame, call capture()
    // once and read from that.
    return capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void EngineTest::loseContext() {
    // Before any capture there is no context to lose, and only the engine is told.
    if (state_->gl) state_->gl->loseContext();
    engine().contextLost();
}

}  // namespace nimbo
