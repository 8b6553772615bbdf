/*
 * Supplies the time and the random numbers. `gameClock` returns the clock set by `chooseClock`, or
 * one shared machine clock while none is set. Both random functions scale the same 32 bits from
 * `randomBits`, which come from the running engine's service, or from the system's random device
 * when no engine exists.
 */
#include "engine/time/Clock.h"

#include <atomic>
#include <cmath>
#include <random>

#include "engine/Services.h"

namespace nimbo {
namespace {

class MachineClock : public Clock {
public:
    std::chrono::microseconds steady() const override { return read<std::chrono::steady_clock>(); }
    std::chrono::microseconds timeOfDay() const override { return read<std::chrono::system_clock>(); }

private:
    template <class Source>
    static std::chrono::microseconds read() {
        return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch());
    }
};

// Not owned: a chosen clock must stay alive until another, or null, replaces it.
std::atomic<const Clock*> chosenClock = nullptr;

/// The standard distributions differ between libraries; a seed must give the same game everywhere.
uint32_t randomBits() {
    return Engine::exists() ? static_cast<uint32_t>(Engine::current().services().random()) : std::random_device()();
}

}  // namespace

void chooseClock(const Clock* clock) {
    chosenClock = clock;
}

const Clock& gameClock() {
    static const MachineClock machine;
    // Read once, so that a change on another thread cannot slip a null in between the test and the
    // dereference.
    const Clock* chosen = chosenClock;
    return chosen ? *chosen : machine;
}

int randomInt(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    // Widened before subtracting, since the full int range has 2^32 choices.
    const auto choices = static_cast<uint64_t>(int64_t{highest} - lowest + 1);
    // Scales the bits down to 0..choices-1. For 1 to 6, the bits 0x80000000 give 6 * 2^31 >> 32 =
    // 3, so 4. The largest product still fits in 64 bits.
    return static_cast<int>(lowest + static_cast<int64_t>(randomBits() * choices >> 32));
}

float randomFloat(float lowest, float highest) {
    // Dividing by the largest value, not by 2^32, is what lets `highest` itself come up.
    return std::lerp(lowest, highest, static_cast<float>(randomBits() / double{UINT32_MAX}));
}

}  // namespace nimbo
