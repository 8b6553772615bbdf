#pragma once

#include <chrono>
#include <cstdint>

namespace nimbo {

/// Where the game reads the time, from any thread. Tests give the engine one that they step.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back; its zero is arbitrary.
    virtual std::chrono::microseconds steady() const = 0;
    /// Since 1970.
    virtual std::chrono::microseconds timeOfDay() const = 0;
};

/// The engine's clock, or the machine's while no engine runs.
const Clock& gameClock();

/// Both ends included. The engine's seed decides the sequence.
int randomInt(int lowest, int highest);
float randomFloat(float lowest = 0, float highest = 1);

}  // namespace nimbo
