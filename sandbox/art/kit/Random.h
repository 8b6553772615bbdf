#pragma once

#include <cstdint>

namespace sandbox::art {

/// The same seed gives the same numbers everywhere, so the pack does not depend on the machine.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    double between(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }
    int below(int limit) { return static_cast<int>(next() % limit); }

private:
    uint64_t next() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    uint64_t state_;
};

}  // namespace sandbox::art
