#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace sandbox {

class FieldReader;
class Session;

/// What entering an event dungeon does, by the dungeon that command 1700 names; false when the player may not enter,
/// once it has told him why. Each event's feature adds its own as it installs.
using EventEntrance = std::function<bool(Session&)>;
std::map<int32_t, EventEntrance>& eventEntrances();

/// What a timed game's score (1760) is paid in, by the event map on which the player stands; each event's feature
/// adds its own, and the one reply on every map is sent by it.
using ScorePayer = std::function<void(Session&, FieldReader&)>;
std::map<int32_t, ScorePayer>& eventScorePayers();

}  // namespace sandbox
