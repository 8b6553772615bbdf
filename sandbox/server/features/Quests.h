#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

class Session;

/// Sends the route that walks the role to a target: for kind 1 an NPC of the map it is on, for kind 3 with a tile that
/// tile of the map of that id, for any other kind the first exit of the map of that id.
void walkTo(Session& session, int8_t kind, int32_t target, int32_t tile = 0);

/// What the NPC says to the player as the quests stand: empty where his own greeting holds.
std::string questGreeting(Session& session, int16_t npc);
/// The player's quests as a line of text, and back: the roles' file keeps them with the role.
std::string questsKept(Session& session);
void keepQuests(Session& session, std::string_view kept);

}  // namespace sandbox
