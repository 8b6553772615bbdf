#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace sandbox {

class Session;

/// What entering an event dungeon does, by the dungeon that command 1700 names; false when the player may not enter,
/// once it has told him why. Each event's feature adds its own as it installs.
using EventEntrance = std::function<bool(Session&)>;
std::map<int32_t, EventEntrance>& eventEntrances();

}  // namespace sandbox
