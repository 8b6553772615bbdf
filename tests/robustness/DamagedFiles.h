#pragma once

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "support/engine/Garble.h"

namespace nimbo::damaged {

/// What is being read, so that a crash in a reader still tells the file and the damage that led to it.
struct InFlight {
    unsigned seed = 0;
    std::string file;
    std::string damage;

    std::string describe() const {
        return fmt::format("seed {} (NIMBO_SEED={} replays it), {}: {}", seed, seed, file, damage);
    }
};

inline InFlight inFlight;

inline void reportInFlight() {
    std::fprintf(stderr, "damaged file being read: %s\n", inFlight.describe().c_str());
}

inline void reportEveryEnd() {
    reportOnEveryEnd(reportInFlight);
}

}  // namespace nimbo::damaged
