#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

class Session;

/// A starting state: the player chairs the guild `name`, whose members are the town's folk and some more who are away.
void chairGuildOfTheTown(Session& session, const std::string& name);
/// Whether the player is of a guild now.
bool inAGuild(Session& session);
/// The guild whose roster holds this person: the player's own, with whom he has joined or founded it; else none.
std::string guildOf(Session& session, int32_t id);

}  // namespace sandbox
