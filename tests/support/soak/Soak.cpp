#include "support/soak/Soak.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <typeinfo>
#include <utility>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest-spi.h>
#include <time.h>
#include <unistd.h>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Pages.h"
#include "engine/draw/Texture.h"
#include "engine/time/Scheduler.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "platform/Log.h"
#include "robustness/Player.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/PopUpDialog.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

using RealClock = std::chrono::steady_clock;

/// The processor's time of the calling thread.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double millisecondsBetween(RealClock::time_point from, RealClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The value at that fraction of the sorted times.
double at(std::vector<double> times, double fraction) {
    if (times.empty()) return 0;
    const auto place = static_cast<size_t>(fraction * static_cast<double>(times.size() - 1));
    std::nth_element(times.begin(), times.begin() + static_cast<ptrdiff_t>(place), times.end());
    return times[place];
}

/// The features whose icons a player taps: those of the control panel and of its upper list, which the More panel
/// shows where the panel has no room, that are open; but the More icon itself, which is the way to the others, and the
/// hang-up, which sets the role fighting on its own and opens nothing.
std::vector<int> featuresToVisit() {
    std::set<int> shown;
    for (int index = 0; index < GameControlPanelExt::upperListSize; ++index) shown.insert(upperFeature(index));
    const GameControlPanel* panel = GameControlPanel::current();
    for (int id = 0; id < feature::count; ++id) {
        if (panel && panel->featureIcon(id)) shown.insert(id);
    }
    std::vector<int> features;
    for (const int id : shown) {
        if (featureIcons().iconIsOpen(id) && id != feature::more && id != feature::hang) features.push_back(id);
    }
    return features;
}

/// The counts once the caches have let go of the pictures that nothing shows, as the log-in screens have them do: what
/// a window leaves in the caches they may drop at any time, what it leaves elsewhere outlives it.
Soak::Counts countedWithoutCaches() {
    frameCache().dropUnused();
    textureCache().dropUnused();
    return Soak::Counts::now();
}

bool idle() {
    return !GameGc::isShow();
}

/// A notice or a question that a reply has queued comes up at the world's next look at the queue, some frames after
/// the reply: until then the screen shows nothing to answer, and the next tap would meet it half-way.
bool nothingQueued() {
    return GamePopUp::getInstance().getGameCueDate().empty() || findNode<PopUpDialog>() != nullptr;
}

bool settled() {
    return idle() && nothingQueued();
}

/// Game seconds from a map standing until the players about it have come in.
constexpr float townPeopleComeWithin = 3;

/// The windows in the container, bottom first.
std::vector<Weak<Node>> openWindows() {
    std::vector<Weak<Node>> windows;
    if (GameOtherGui* container = windowContainer()) {
        for (Node* child : container->children()) {
            if (dynamic_cast<WorldWindow*>(child)) windows.emplace_back(child);
        }
    }
    return windows;
}

/// The windows whose buttons lead where a round does not follow: into a dungeon or a match, on a map of its own with
/// its own way out.
/// On a route that a window set, as the way to an event's NPC.
bool walksOnItsOwn() {
    const GameRole* role = GameData::getInstance().getPlayer();
    return role && role->isAuto;
}

bool leadsIntoADungeon(int feature) {
    using namespace feature;
    return feature == arena || feature == hitMoney || feature == getGem || feature == dragonTower ||
           feature == multiDuplicate;
}

/// Whether the screen shows the button's face where a tap on it lands: not scrolled out of its list, not off the
/// screen.
bool tappable(const SkButton& button) {
    if (!button.shown() || !button.onStage()) return false;
    const std::optional<Point> centre = Spot(&button).point;
    return centre && screenArea().contains(*centre) && !button.clippedAt(*centre);
}

/// The class of the window on top of the container, as a reader of the report knows it.
std::string topWindowName() {
    GameOtherGui* container = windowContainer();
    if (!container) return {};
    for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
        Node* window = child->get();
        if (dynamic_cast<WorldWindow*>(window)) return typeName(typeid(*window));
    }
    return {};
}

}  // namespace

Soak::Counts Soak::Counts::now() {
    const size_t pages = Pages::getInstance().pageCount();
    return {.nodes = Node::liveCount(),
            .textures = Texture::liveCount() - pages,
            .pages = pages,
            .handlers = GameNetEngine::getInstance().handlerCount(),
            .timers = mainScheduler().timerCount()};
}

std::string Soak::Counts::text() const {
    return fmt::format("{} nodes, {} textures and {} pages, {} handlers, {} timers", nodes, textures, pages, handlers,
                       timers);
}

std::string Soak::Minute::text() const {
    return fmt::format(
        "minute {:3}: {:7.1f} MB resident; {:5} frames, median {:4.1f} ms, 99th percentile {:5.1f} ms, "
        "slowest {:6.1f} ms (real time: median {:4.1f}, 99th percentile {:6.1f}); {}",
        minute, residentMb, frames, medianMs, percentile99Ms, slowestMs, realMedianMs, realPercentile99Ms,
        counts.text());
}

std::string Soak::Minute::pagesText() const {
    std::vector<std::string> each;
    constexpr double whole = static_cast<double>(Pages::side) * Pages::side;
    for (const PageUse& page : pages) {
        constexpr const char* kinds[] = {"shown", "kept", "glyphs"};
        std::vector<std::string> held;
        for (size_t kind = 0; kind < 3; ++kind) {
            if (page.pieces[kind] == 0) continue;
            held.push_back(fmt::format("{} {} ({:.0f} %)", page.pieces[kind], kinds[kind],
                                       100.0 * static_cast<double>(page.texels[kind]) / whole));
        }
        each.push_back(fmt::format("{}{}: {}", page.first ? "first" : kinds[static_cast<size_t>(page.kind)],
                                   page.first ? "" : " page",
                                   held.empty() ? "nothing" : fmt::format("{}", fmt::join(held, ", "))));
    }
    return fmt::format("{}", fmt::join(each, "; "));
}

std::string Soak::Round::text() const {
    return fmt::format("round {}: highest {:.1f} MB with {} pages, at rest at its end {:.1f} MB with {} pages: {}",
                       round, highestMb, pagesAtHighest, atRestMb, pagesAtRest, kindsAtRest.text());
}

double Soak::residentMb() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0;
    size_t resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

namespace {

constexpr double binsPerMs = 10;

double msOf(int bin) {
    return (bin + 0.5) / binsPerMs;
}

}  // namespace

double Soak::medianLaterMs() const {
    std::map<int, int64_t> all;
    int64_t frames = 0;
    for (const auto& [doing, step] : laterFrames_) {
        for (const auto& [bin, count] : step.bins) all[bin] += count, frames += count;
    }
    // As `at` takes it from the sorted times.
    const auto place = static_cast<int64_t>(0.5 * static_cast<double>(frames - 1));
    int64_t before = 0;
    for (const auto& [bin, count] : all) {
        if ((before += count) > place) return msOf(bin);
    }
    return 0;
}

double Soak::slowestLaterMs() const {
    double slowest = 0;
    for (const auto& [doing, step] : laterFrames_) slowest = std::max(slowest, step.slowest);
    return slowest;
}

std::vector<std::string> Soak::slowFrames() const {
    const double median = medianLaterMs();
    std::vector<std::string> lines;
    for (const auto& [doing, step] : laterFrames_) {
        int64_t slow = 0;
        for (const auto& [bin, count] : step.bins) {
            if (msOf(bin) >= 3 * median) slow += count;
        }
        if (slow > 0) lines.push_back(fmt::format("{}: {} frames, {:.1f} ms at most", doing, slow, step.slowest));
    }
    return lines;
}

void Soak::play(std::chrono::seconds length, const std::function<void(const Minute&)>& report, SoakPace pace,
                std::function<void(const std::string&)> note) {
    report_ = &report;
    pace_ = pace;
    note_ = std::move(note);
    // The software rasteriser draws on the game's thread, so that a frame's time on that thread is all of its cost,
    // and the soak takes one core, not one a rasteriser's thread.
    setenv("LP_NUM_THREADS", "0", 0);
    // An hour of the game's log, kept to be printed should the test fail, would be the fastest growth in memory.
    setLogSink([](std::string_view, std::string_view) {});
    started_ = lastReport_ = RealClock::now();
    capture();                                         // makes the context that every frame is drawn into
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(60));  // where every feature is open
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    started_ = lastReport_ = RealClock::now();
    // A page made is noted with the step that made it, and what the pages then hold.
    Pages::getInstance().onNewPage([this](PageKind kind, int width, int height) {
        constexpr const char* kinds[] = {"shown", "kept", "glyphs"};
        if (note_)
            note_(fmt::format("round {}, {}: a page for a picture of {} x {}, {}; now {}", rounds_ + 1, doing_, width,
                              height, kinds[static_cast<size_t>(kind)],
                              Minute{.pages = Pages::getInstance().use()}.pagesText()));
    });
    const struct Unhear {
        ~Unhear() { Pages::getInstance().onNewPage({}); }
    } unhear;
    while (rounds_ < pace.rounds || RealClock::now() - started_ < length) {
        thisRound_ = {.round = rounds_ + 1};
        round();
        if (HasFatalFailure()) return;
        thisRound_.atRestMb = residentMb();
        thisRound_.kindsAtRest = ResidentKinds::now();
        thisRound_.pagesAtRest = Pages::getInstance().pageCount();
        roundFigures_.push_back(thisRound_);
        if (note_) note_(thisRound_.text());
        if (rounds_ == 0) afterFirstRound_ = thisRound_.atRestMb;
        ++rounds_;
    }
    report_ = nullptr;
}

void Soak::round() {
    for (const int feature : featuresToVisit()) {
        visit(feature);
        if (HasFatalFailure()) return;
    }
    // The town that the player comes back to, and the world rebuilt after the link is found again, hold what they
    // held before.
    Counts before = countedWithoutCaches();
    fightInTheField();
    judge(before, countedWithoutCaches());
    before = countedWithoutCaches();
    loseTheLink();
    const Counts end = countedWithoutCaches();
    judge(before, end);
    // The relink builds the world anew: what a round leaves beyond the round before, some step keeps for good.
    judgeTheRound(end);
}

void Soak::visit(int feature) {
    doing_ = fmt::format("feature {}", feature);
    answerWhatStands();
    wait(pace_.pause / 2);
    const Counts before = countedWithoutCaches();
    {
        // A feature that the server has opened may still have no icon (the top-up's shows only before the first
        // one): the player has nothing to tap.
        testing::TestPartResultArray missing;
        const testing::ScopedFakeTestPartResultReporter quiet(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &missing);
        tapFeatureIcon(feature);
        if (missing.size() > 0) {
            if (auto* more = findNode<GameControlPanelExt>()) tap(findNode<WindowFrame>(more)->closeButton());
            std::ignore = waitInRealTime([] { return !findNode<GameControlPanelExt>(); }, 5);
            return;
        }
    }
    const auto opened = [] { return windowContainer() || findNode<WindowFrame>(); };
    if (!waitInRealTime([&] { return opened() && idle(); }, 10)) {
        stumble(fmt::format("the icon of feature {} opens no window", feature));
    }
    if (const std::string name = topWindowName(); !name.empty()) doing_ = fmt::format("feature {} ({})", feature, name);
    wait(pace_.pause / 2);
    // Every tab of what opened, the first last, so that each asks the server for its page.
    std::vector<Weak<TabBar>> bars;
    for (TabBar* bar : findAll<TabBar>()) bars.emplace_back(bar);
    for (const Weak<TabBar>& held : bars) {
        for (int tab = held ? held->itemCount() - 1 : -1; held && tab >= 0; --tab) {
            if (!held->item(tab) || !held->item(tab)->shown()) continue;
            tap(held->item(tab));
            std::ignore = waitInRealTime(idle, 10);
            wait(0.3f);
        }
    }
    if (!leadsIntoADungeon(feature)) pressButtons();
    readWhatTheWalkBrings();
    closeEveryWindow(*this);
    if (auto* more = findNode<GameControlPanelExt>()) tap(findNode<WindowFrame>(more)->closeButton());
    std::ignore = waitInRealTime([] { return !windowContainer() && !findNode<GameControlPanelExt>() && idle(); }, 10);
    if (windowContainer()) stumble(fmt::format("{} leaves windows open: {}", doing_, windowsLeft()));
    // What a press asked the server may come back as a question after its window has gone: it stands over the town,
    // where it would take every tap of the next step.
    answerWhatStands();
    if (findNode<PopUpDialog>()) stumble(fmt::format("{} leaves a notice that does not go", doing_));
    wait(pace_.pause);
    if (leftTheTown_ || !standsOn(sandbox::townMap, 1)) {
        if (standsOn(sandbox::fieldMap, 30)) walkBackToTheTown();
        if (!standsOn(sandbox::townMap, 1)) stumble(fmt::format("{} takes the role out of the town", doing_));
        wait(pace_.pause);
    }
    leftTheTown_ = false;
    judge(before, countedWithoutCaches());
}

void Soak::visitAt(int feature, SoakPace pace) {
    pace_ = pace;
    visit(feature);
}

void Soak::pressButtons() {
    GameOtherGui* container = windowContainer();
    if (!container) return;
    const std::vector<Weak<Node>> windows = openWindows();
    std::set<const SkButton*> crosses;
    for (const Weak<SkButton>& cross : closeCrosses()) crosses.insert(cross.get());
    std::vector<Weak<SkButton>> buttons;
    for (SkButton* button : findAll<SkButton>(container)) {
        if (!crosses.contains(button) && !enclosing<TabBar>(button) && tappable(*button)) buttons.emplace_back(button);
    }
    for (const Weak<SkButton>& button : buttons) {
        // A button may have closed its window, or rebuilt it with others; the way to an event closes it and walks
        // the role to its NPC.
        if (std::ranges::none_of(windows, [](const Weak<Node>& window) { return bool(window); })) {
            std::ignore = waitInRealTime(walksOnItsOwn, 3);
            return;
        }
        if (!button || !tappable(*button)) continue;
        tap(button.get());
        std::ignore = waitInRealTime(settled, 10);
        wait(pace_.press);
        dismissWhatCameOver(windows);
        // An exchange short of what it asks for takes the role to the field where that drops; the player walks
        // back once the field stands.
        if (const GameWorld* world = gameWorld();
            !world || world->maps().isLoading() || !standsOn(sandbox::townMap, 0)) {
            leftTheTown_ = true;
            return;
        }
    }
}

void Soak::readWhatTheWalkBrings() {
    if (walksOnItsOwn()) {
        std::ignore = waitInRealTime([] { return !walksOnItsOwn(); }, 30);
        wait(1);
    }
    if (!windowContainer()) return;
    closeEveryWindow(*this);
    std::ignore = waitInRealTime([] { return !windowContainer() && idle(); }, 10);
}

void Soak::dismissWhatCameOver(const std::vector<Weak<Node>>& windowsBefore) {
    const auto isNew = [&](const Node* window) {
        return std::ranges::none_of(windowsBefore, [&](const Weak<Node>& old) { return old.get() == window; });
    };
    for (int tries = 0; tries < 20; ++tries) {
        if (answerThePopUp()) continue;
        if (findNode<PopUpDialog>()) break;
        const auto windows = openWindows();
        const auto top = std::ranges::find_if(windows.rbegin(), windows.rend(),
                                              [&](const Weak<Node>& window) { return window && isNew(window.get()); });
        if (top == windows.rend()) break;
        const auto crosses = closeCrosses();
        const auto cross = std::ranges::find_if(crosses, [&](const Weak<SkButton>& button) {
            return button && button->shown() && enclosing<WorldWindow>(button.get()) == top->get();
        });
        if (cross == crosses.end()) break;  // the close-all after the visit takes it down its own way
        // A window that slides in from off the screen is closed once its cross has come on to it.
        std::ignore = waitUntil([&] { return !*cross || tappable(**cross); }, 2);
        if (!*cross || !tappable(**cross)) break;
        tap(cross->get());
        std::ignore = waitInRealTime(idle, 10);
        wait(0.4f);
    }
}

bool Soak::answerThePopUp() {
    std::ignore = waitInRealTime(settled, 10);
    auto* popUp = findNode<PopUpDialog>();
    const auto answers = popUp ? findAll<SkButton>(popUp) : std::vector<SkButton*>{};
    if (answers.empty()) return false;
    // A question is cancelled, a notice taken by its only button: the right one.
    tap(*std::ranges::max_element(answers, {},
                                  [](const SkButton* answer) { return answer->worldBounds().center().x; }));
    std::ignore = waitInRealTime(settled, 10);
    wait(0.3f);
    return true;
}

void Soak::answerWhatStands() {
    for (int tries = 0; tries < 20 && answerThePopUp(); ++tries) {
    }
    // A toast goes in its own time.
    std::ignore = waitInRealTime([] { return !findNode<PopUpDialog>(); }, 10);
}

void Soak::judge(const Counts& before, const Counts& after) {
    // The caches are emptied of what nothing shows before each count, but a cache's picture that a step loaded may
    // still be held by what stays: a texture more is held only where the same step left fewer the round before.
    const auto last = lastRound_.find(doing_);
    const bool known = last != lastRound_.end();
    const bool texturesHeld =
        after.textures > before.textures && (!known || after.textures > last->second.after.textures);
    // A button may change what the world shows (the NPC that the way to an event walked to stands chosen in the target
    // frame, the pet that the field called out follows the role) until the relink builds it anew: it adds as much
    // each round. What a step keeps adding for good the end of the round tells.
    const auto addsMore = [&](size_t Counts::*count) {
        return after.*count > before.*count &&
               (!known || after.*count - before.*count > last->second.after.*count - last->second.before.*count);
    };
    if (after.nodes > before.nodes || after.timers > before.timers) addedThisRound_.push_back(doing_);
    // Fewer is no leak: what the world held before the step (an effect on the role, a fallen monster) may go during it.
    // A reply handler belongs to a window, never to the world's state.
    // Timers come and go with the world's countdowns (the gift box counts to its next gift once one is taken, if it
    // is not counting already): only the end of the round tells of one that a step leaves for good.
    const bool outlived = texturesHeld || addsMore(&Counts::nodes) || after.handlers > before.handlers;
    if (rounds_ > 0 && outlived) {
        outlived_.push_back(fmt::format("round {}, {}: {} before, {} after{}", rounds_ + 1, doing_, before.text(),
                                        after.text(),
                                        known ? fmt::format(" (the round before: {} before, {} after)",
                                                            last->second.before.text(), last->second.after.text())
                                              : ""));
        if (note_) note_("outlived its window: " + outlived_.back());
    }
    lastRound_[doing_] = {before, after};
}

void Soak::judgeTheRound(const Counts& end) {
    if (rounds_ > 0 && (end.nodes > lastEnd_.nodes || end.timers > lastEnd_.timers)) {
        outlived_.push_back(fmt::format("round {} ends with {}, the round before with {}; more after {}", rounds_ + 1,
                                        end.text(), lastEnd_.text(), fmt::join(addedThisRound_, ", ")));
        if (note_) note_("outlived its round: " + outlived_.back());
    }
    lastEnd_ = end;
    addedThisRound_.clear();
}

void Soak::fightInTheField() {
    doing_ = "the field";
    readWhatTheWalkBrings();
    answerWhatStands();
    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    [&] {
        ASSERT_NO_FATAL_FAILURE(takeExit(town.exits.front(), town.cols));
        ASSERT_TRUE(standsOn(sandbox::fieldMap, 30));
    }();
    if (!standsOn(sandbox::fieldMap, 1)) return stumble("the field is not reached");
    wait(1);
    std::ignore = fightByTaps([] { return false; }, pace_.fight, Seek::walkOn);
    if (!walkBackToTheTown()) return;
    wait(2);
    // What the fight brought up (a level reached, a feature opened) the player reads and closes.
    if (windowContainer()) {
        if (note_) {
            note_(fmt::format("the field leaves {} open: {}; the touch before it was taken by {}", topWindowName(),
                              windowsLeft(), touchBeforeTheLastWindow()));
        }
        closeEveryWindow(*this);
        std::ignore = waitInRealTime([] { return !windowContainer() && idle(); }, 10);
        wait(pace_.pause);
    }
}

bool Soak::walkBackToTheTown() {
    // By the field's exit, where a fallen role is raised too.
    const sandbox::MapLayout field = layoutOf(sandbox::fieldMap);
    const auto toTown = std::ranges::find(field.exits, sandbox::townMap, &sandbox::Exit::to);
    if (toTown == field.exits.end()) {
        stumble("the field has no way to the town");
        return false;
    }
    std::ignore = waitInRealTime([] { return GameData::getInstance().getPlayer()->isStand(); }, 10);
    [&] {
        ASSERT_NO_FATAL_FAILURE(takeExit(*toTown, field.cols));
        ASSERT_TRUE(standsOn(sandbox::townMap, 30));
    }();
    if (standsOn(sandbox::townMap, 1)) {
        // The players about the town come a moment after its map stands: the next step finds them there already,
        // rather than counting them as its own.
        wait(townPeopleComeWithin);
        std::ignore = waitInRealTime(settled, 10);
        return true;
    }
    stumble("the town is not reached again");
    return false;
}

void Soak::loseTheLink() {
    doing_ = "the lost link";
    const Node* world = gameWorld();
    dropConnections();
    wait(4);
    if (!waitInRealTime([&] { return gameWorld() == world && idle(); }, 20)) stumble("the link does not come back");
}

void Soak::stumble(const std::string& what) {
    stumbles_.push_back(fmt::format("round {}: {}", rounds_ + 1, what));
    if (note_) note_("stumbled: " + stumbles_.back());
}

void Soak::beforeFrame() {
    JourneyTest::beforeFrame();
    frameStarted_ = RealClock::now();
    frameStartedCpuMs_ = threadCpuMs();
}

void Soak::afterFrame() {
    if (!report_ || ++frames_ % pace_.drawEvery != 0) return;
    engine().render();
    // The software rasteriser draws on this thread when the frame is finished, which would otherwise wait for a
    // later frame that has to flush it: each frame pays for its own pixels.
    glFinish();
    const double took = threadCpuMs() - frameStartedCpuMs_ + std::exchange(touchesMs_, 0);
    minuteFrames_.push_back(took);
    minuteRealFrames_.push_back(millisecondsBetween(frameStarted_, RealClock::now()) +
                                std::exchange(touchesRealMs_, 0));
    if (rounds_ > 0) {
        Frames& step = laterFrames_[doing_];
        ++step.bins[static_cast<int>(took * binsPerMs)];
        step.slowest = std::max(step.slowest, took);
    }
    if (const double resident = residentMb(); resident > thisRound_.highestMb) {
        thisRound_.highestMb = resident;
        thisRound_.pagesAtHighest = Pages::getInstance().pageCount();
    }
    reportIfDue();
}

void Soak::beforeTouch() {
    touchStarted_ = RealClock::now();
    touchStartedCpuMs_ = threadCpuMs();
}

void Soak::afterTouch() {
    touchesMs_ += threadCpuMs() - touchStartedCpuMs_;
    touchesRealMs_ += millisecondsBetween(touchStarted_, RealClock::now());
}

void Soak::reportIfDue() {
    const RealClock::time_point now = RealClock::now();
    if (now - lastReport_ < std::chrono::minutes(1)) return;
    lastReport_ = now;
    Minute minute{.minute = ++minutes_,
                  .residentMb = residentMb(),
                  .medianMs = at(minuteFrames_, 0.5),
                  .slowestMs = *std::ranges::max_element(minuteFrames_),
                  .percentile99Ms = at(minuteFrames_, 0.99),
                  .realMedianMs = at(minuteRealFrames_, 0.5),
                  .realPercentile99Ms = at(minuteRealFrames_, 0.99),
                  .frames = minuteFrames_.size(),
                  .counts = Counts::now(),
                  .pages = Pages::getInstance().use(),
                  .kinds = ResidentKinds::now()};
    if (rounds_ > 0) highestLater_ = std::max(highestLater_, minute.residentMb);
    minuteFrames_.clear();
    minuteRealFrames_.clear();
    (*report_)(minute);
}

}  // namespace nimbo
