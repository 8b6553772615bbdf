#pragma once

#include <cstdint>

namespace sandbox {

class Session;

/// Sends the route that walks the role to a target: for kind 1 an NPC of the map it is on, for kind 3 with a tile that
/// tile of the map of that id, for any other kind the first exit of the map of that id.
void walkTo(Session& session, int8_t kind, int32_t target, int32_t tile = 0);

}  // namespace sandbox
