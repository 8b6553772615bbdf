#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include <fmt/format.h>

#include "core/wire/BuffPacket.h"
#include "hud/HudRecords.h"
#include "robustness/Player.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define NIMBO_SANITIZER_DEATH_CALLBACK 1
#endif

namespace nimbo {
namespace {

/// `NIMBO_SEED=N` replays a failure.
unsigned seedOfRun() {
    const char* given = std::getenv("NIMBO_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 13u;
}

std::string hexOf(std::string_view bytes) {
    std::string out;
    for (unsigned char byte : bytes) out += fmt::format("{:02X}", byte);
    return out;
}

/// What is being pushed, so that a crash in a handler can still tell the bytes that led to it.
struct InFlight {
    unsigned seed = 0;
    const std::vector<sandbox::Reply>* batch = nullptr;

    std::string describe() const {
        std::string out = fmt::format("seed {} (NIMBO_SEED={} replays it)", seed, seed);
        if (batch) {
            for (const sandbox::Reply& reply : *batch)
                out += fmt::format("\n  reply {}: {}", reply.id, hexOf(reply.payload));
        }
        return out;
    }
};

InFlight inFlight;

void reportInFlight() {
    std::fprintf(stderr, "hostile replies in flight: %s\n", inFlight.describe().c_str());
}

/// Lengths, counts and indexes at their extremes, in whichever width the field has.
const std::vector<std::string>& extremes() {
    static const std::vector<std::string> values = {
        std::string("\xFF", 1),
        std::string("\x7F", 1),
        std::string("\x80", 1),
        std::string("\xFF\xFF", 2),
        std::string("\x7F\xFF", 2),
        std::string("\x80\x00", 2),
        std::string("\xFF\xFF\xFF\xFF", 4),
        std::string("\x7F\xFF\xFF\xFF", 4),
        std::string("\x80\x00\x00\x00", 4),
    };
    return values;
}

std::string randomBytes(std::mt19937& random, size_t length) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

/// Every damaged form of one good reply: each cut, random bytes and the reply twice come first; the extremes, many
/// more, go to `later`.
void damage(int id, const std::string& good, std::mt19937& random, std::vector<sandbox::Reply>& first,
            std::vector<sandbox::Reply>& later) {
    constexpr size_t mostCuts = 160;
    const size_t step = std::max<size_t>(1, good.size() / mostCuts);
    for (size_t cut = 1; cut < good.size(); cut += step) first.push_back({.id = id, .payload = good.substr(0, cut)});
    for (int times = 0; times < 6; ++times) {
        const size_t length = std::uniform_int_distribution<size_t>(1, std::max<size_t>(2 * good.size(), 24))(random);
        first.push_back({.id = id, .payload = randomBytes(random, length)});
    }
    first.push_back({.id = id, .payload = good});
    first.push_back({.id = id, .payload = good});
    for (size_t at = 0; at < good.size(); ++at) {
        for (const std::string& value : extremes()) {
            if (at + value.size() > good.size()) continue;
            std::string bent = good;
            bent.replace(at, value.size(), value);
            later.push_back({.id = id, .payload = std::move(bent)});
        }
    }
}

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
        for (int row = -1; row < static_cast<int>(windowRows().size()); ++row) all.push_back({place, row});
    }
    return all;
}

class HostileRepliesTest : public HudTest, public testing::WithParamInterface<Case> {
protected:
    /// Pushes a batch in one frame.
    void pushBatch(const std::vector<sandbox::Reply>& batch) {
        inFlight.batch = &batch;
        pushAll(batch);
        inFlight.batch = nullptr;
    }

    /// What the world hands on to the open window.
    void handOn(const std::vector<sandbox::Reply>& replies) {
        for (const sandbox::Reply& reply : replies) {
            if (!window_) return;
            inFlight.batch = &replies;
            BuffPacket packet(static_cast<MessageId>(reply.id), bytesOf(reply.payload));
            window_->receiveForwarded(packet);
            inFlight.batch = nullptr;
        }
        step();
    }

    Weak<WorldWindow> window_;

    const WindowRow* row() const {
        return GetParam().row < 0 ? nullptr : &windowRows().at(static_cast<size_t>(GetParam().row));
    }

    /// Taps the close button of every window left open, as the player would.
    void closeWhatIsOpen() { closeEveryWindow(*this); }
};

TEST_P(HostileRepliesTest, LeaveTheGameOpenToClosingAndWalking) {
    const unsigned seed = seedOfRun() + static_cast<unsigned>(GetParam().row + 100 * GetParam().place.mapType);
    inFlight = {.seed = seed};
#ifdef NIMBO_SANITIZER_DEATH_CALLBACK
    __sanitizer_set_death_callback(reportInFlight);
#endif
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
    const int tapsUndamaged = probe->taps;

    std::map<int, std::string> good;
    for (const WindowRow& each : windowRows()) {
        for (const auto* list : {&each.samples, &each.tabAnswers, &each.forwarded}) {
            for (const sandbox::Reply& reply : *list) good.try_emplace(reply.id, reply.payload);
        }
    }
    if (const WindowRow* open = row()) {
        // Too early: before the window is there to hear it.
        pushBatch(open->samples);
        pushBatch(open->tabAnswers);
        window_ = openWindow(open->id, open->arguments);
        ASSERT_NE(window_.get(), nullptr);
        handOn(open->forwarded);
        settle();
        // And twice.
        std::vector<sandbox::Reply> twice = open->samples;
        twice.insert(twice.end(), open->samples.begin(), open->samples.end());
        pushBatch(twice);
        settle();
    }
    for (const sandbox::Reply& reply : takeSandboxReplies()) {
        if (!reply.failed && !reply.payload.empty()) good.insert_or_assign(reply.id, reply.payload);
    }

    std::vector<sandbox::Reply> first;
    std::vector<sandbox::Reply> later;
    for (int id : listenedIds()) {
        const auto known = good.find(id);
        damage(id, known != good.end() ? known->second : std::string(24, '\1'), random, first, later);
    }
    if (const WindowRow* open = row()) {
        std::vector<sandbox::Reply> forwarded;
        std::vector<sandbox::Reply> bent;
        for (const sandbox::Reply& reply : open->forwarded) damage(reply.id, reply.payload, random, forwarded, bent);
        forwarded.insert(forwarded.end(), bent.begin(), bent.end());
        handOn(forwarded);
    }
    std::shuffle(later.begin(), later.end(), random);
    constexpr size_t mostReplies = 2400;
    if (first.size() < mostReplies) {
        first.insert(first.end(), later.begin(), later.begin() + std::min(later.size(), mostReplies - first.size()));
    }

    // The count bounds the run, and so keeps it the same on every machine; the clock only stops a pathological one.
    constexpr size_t perFrame = 24;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (size_t at = 0; at < first.size() && std::chrono::steady_clock::now() < deadline; at += perFrame) {
        const std::vector<sandbox::Reply> batch(
            first.begin() + static_cast<std::ptrdiff_t>(at),
            first.begin() + static_cast<std::ptrdiff_t>(std::min(at + perFrame, first.size())));
        pushBatch(batch);
    }
    wait(3);
    takeSandboxReplies();

    closeWhatIsOpen();
    EXPECT_EQ(windowContainer(), nullptr) << "a window is left that its close button does not close";
    wait(5);  // for a wait overlay that a damaged reply left, to give up

    const int tapsBefore = probe->taps;
    tap(idle);
    EXPECT_EQ(probe->taps - tapsBefore, tapsUndamaged) << "the map takes taps as it did";

    press(GameControlPanel::rockerCentre);
    moveTo(GameControlPanel::rockerCentre + Point{-30, 0});
    step();
    EXPECT_EQ(manage().steering(), Direction::left) << "the joystick walks";
    release();
    step();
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

}  // namespace
}  // namespace nimbo
