#pragma once

#include "engine/base/Signal.h"

namespace nimbo {

/// In units of gravity; x is positive when the right edge of the screen is lower.
struct Tilt {
    float x = 0, y = 0, z = 0;
};

struct DeviceInput {
    Signal<> backKey;
    Signal<const Tilt&> tilted;
};

DeviceInput& deviceInput();

}  // namespace nimbo
