/*
 * Sends damaged server replies into the world and checks that the player can still close what is
 * open, tap the map and walk. One suite runs each place with each window or none, the other each
 * instance panel. Both keep one order: seed the random engine, show the HUD, gather good replies,
 * push damaged ones to the ids listened for at that moment, then play on. A MapProbe in the scene
 * counts the taps that reach the map.
 */
#include "core/wire/BuffPacket.h"
#include "hud/HRocker.h"
#include "hud/HudRecords.h"
#include "robustness/Hostile.h"
#include "robustness/Player.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

using namespace hostile;

struct Place {
    const char* name;
    int8_t mapType;
    int mapPicture;
};

const Place places[] = {{"town", maptype::mainCity, HudTest::town},
                        {"field", 0, HudTest::field},
                        {"dungeon", maptype::firstInstance, HudTest::dungeon}};

/// A place, and the window open in it; -1 for none.
struct Case {
    Place place;
    int row = -1;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.place.name << " " << c.row;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Place& place : places) {
        // Starting at -1 gives each place one case without a window, so N rows make 3 * (N + 1)
        // cases.
        for (int row = -1; row < static_cast<int>(windowRows().size()); ++row) all.push_back({place, row});
    }
    return all;
}

class HostileRepliesTest : public HudTest, public testing::WithParamInterface<Case> {
protected:
    /// What the world hands on to the open window.
    void handOn(const std::vector<sandbox::Reply>& replies) {
        for (const sandbox::Reply& reply : replies) {
            // A reply may close the window that receives it; the weak pointer then reads null and
            // the rest of the batch is dropped.
            if (!window_) return;
            // Points at the caller's vector only while a packet is being handled, and is reset
            // below so that it never outlives the batch.
            inFlight.batch = &replies;
            BuffPacket packet(static_cast<MessageId>(reply.id), bytesOf(reply.payload));
            window_->receiveForwarded(packet);
            inFlight.batch = nullptr;
        }
        step();
    }

    // Held weakly, because the window may go at any reply and must not be kept alive by the test.
    Weak<WorldWindow> window_;

    const WindowRow* row() const {
        return GetParam().row < 0 ? nullptr : &windowRows().at(static_cast<size_t>(GetParam().row));
    }

    /// Taps the close button of every window left open, as the player would.
    void closeWhatIsOpen() { closeEveryWindow(*this); }
};

TEST_P(HostileRepliesTest, LeaveTheGameOpenToClosingAndWalking) {
    // Each case shifts the run's seed by its own row and map type: row 5 on map type 0 adds 5. Row
    // -1 there subtracts 1, which wraps harmlessly in unsigned arithmetic.
    const unsigned seed = seedOfRun() + static_cast<unsigned>(GetParam().row + 100 * GetParam().place.mapType);
    beginRun(seed);
    SCOPED_TRACE(inFlight.describe());
    std::mt19937 random(seed);
    allowMissing();  // a damaged reply may well name a picture that no pack has

    showHud({.mapType = GetParam().place.mapType}, GetParam().place.mapPicture);
    auto* probe = scene().add(make<MapProbe>());
    useSandbox();
    step();
    const Point idle = row() ? row()->idleSpot : Point{240, 40};
    // Where the town's controls cover the spot, it stays so.
    tap(idle);
    // The yardstick for the last tap, taken before any reply is pushed: 0 where a control covers
    // the spot, otherwise what the map counted.
    const int tapsUndamaged = probe->taps;

    std::map<int, std::string> good = goodRepliesOfTheRows();
    if (const WindowRow* open = row()) {
        // Too early: before the window is there to hear it.
        pushBatch(*this, open->samples);
        pushBatch(*this, open->tabAnswers);
        window_ = openRow(*open);
        ASSERT_NE(window_.get(), nullptr);
        handOn(open->forwarded);
        settle();
        // And twice.
        std::vector<sandbox::Reply> twice = open->samples;
        twice.insert(twice.end(), open->samples.begin(), open->samples.end());
        pushBatch(*this, twice);
        settle();
    }
    // Has to come before the damage starts, so that only sound answers of the sandbox join the
    // replies to be damaged.
    learn(good, takeSandboxReplies());

    if (const WindowRow* open = row()) {
        std::vector<sandbox::Reply> forwarded;
        std::vector<sandbox::Reply> bent;
        for (const sandbox::Reply& reply : open->forwarded) damage(reply.id, reply.payload, random, forwarded, bent);
        // The bent replies go behind all the others, so one that closes the window cuts off as few
        // as possible.
        forwarded.insert(forwarded.end(), bent.begin(), bent.end());
        handOn(forwarded);
    }
    // The ids are read only now, with the window open, so that its handlers are among the targets.
    pushDamaged(*this, listenedIds(), good, random);
    wait(3);
    takeSandboxReplies();

    closeWhatIsOpen();
    EXPECT_EQ(windowContainer(), nullptr) << "a window is left that its close button does not close: " << windowsLeft();
    wait(5);  // for a wait overlay that a damaged reply left, to give up

    const int tapsBefore = probe->taps;
    tap(idle);
    // Compares growth and not totals, since taps in between may have reached the probe too. A spot
    // covered at the start must still add 0.
    EXPECT_EQ(probe->taps - tapsBefore, tapsUndamaged) << "the map takes taps as it did";

    EXPECT_TRUE(joystickWalksLeft()) << "the joystick walks";
}

INSTANTIATE_TEST_SUITE_P(EveryWindowInEveryPlace, HostileRepliesTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             const int row = info.param.row;
                             return fmt::format(
                                 "{}_{}", info.param.place.name,
                                 row < 0 ? std::string("noWindow")
                                         : fmt::format("window{}",
                                                       static_cast<int>(windowRows()[static_cast<size_t>(row)].id)));
                         });

class HostilePanelRepliesTest : public HudTest, public testing::WithParamInterface<PanelRow> {};

TEST_P(HostilePanelRepliesTest, LeaveThePanelToGoWithItsMapAndTheMapToItsControls) {
    const PanelRow& row = GetParam();
    // The offset of 1000 is added to the map type, so map type 3 runs on the run's seed plus 1003.
    const unsigned seed = seedOfRun() + static_cast<unsigned>(1000 + row.mapType);
    beginRun(seed);
    SCOPED_TRACE(inFlight.describe());
    std::mt19937 random(seed);
    allowMissing();

    showHud({.mapType = row.mapType});
    auto* probe = scene().add(make<MapProbe>());
    useSandbox();
    step();
    // Must be read before the panel is added; the difference taken later depends on it.
    const std::set<int> listenedBefore = listenedIds();
    const std::map<int, std::string> good = goodRepliesOfTheRows();
    const auto& makePanel = worldPlugins().instancePanels[row.mapType];
    ASSERT_TRUE(makePanel);
    Weak<Node> panel = addToWorld(makePanel(), WorldChild::instanceHud);
    step();
    // Some panels need a tap to start. It comes before the ids are collected, so handlers that it
    // registers are counted as well.
    if (row.startTap) tap(*row.startTap);
    std::vector<sandbox::Reply> twice = row.samples;
    twice.insert(twice.end(), row.samples.begin(), row.samples.end());
    pushBatch(*this, twice);
    std::set<int> ids;
    // Leaves the ids that came with the panel: {1, 2} before and {1, 2, 7} after give {7}. The
    // algorithm needs sorted input, which std::set provides.
    std::ranges::set_difference(listenedIds(), listenedBefore, std::inserter(ids, ids.end()));
    pushDamaged(*this, ids, good, random);
    wait(3);
    takeSandboxReplies();

    // The map's switch takes the panel down, and what it opened with it.
    removeFromWorld(WorldChild::instanceHud);
    otherGuiClear();
    wait(5);
    // The weak pointer reads null only if nothing still owns the panel after it left the world.
    EXPECT_EQ(panel.get(), nullptr);
    const int tapsBefore = probe->taps;
    tap(Point{240, 40});
    EXPECT_EQ(probe->taps, tapsBefore + 1) << "the map takes taps again";
    // The event maps that the device's tilt steers on have no joystick.
    const auto* rocker = hud().childAs<HRocker>(GameControlPanel::rockerTag);
    if (!rocker || !rocker->active()) return;
    EXPECT_TRUE(joystickWalksLeft()) << "the joystick walks";
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, HostilePanelRepliesTest, testing::ValuesIn(panelRows()),
                         [](const testing::TestParamInfo<PanelRow>& info) {
                             return fmt::format("mapType{}", int{info.param.mapType});
                         });

}  // namespace
}  // namespace nimbo
