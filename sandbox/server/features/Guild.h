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
/// The player's guild as the roles' file keeps it, in one line; empty without one.
std::string guildKept(Session& session);
/// Gives the player back the guild that `guildKept` wrote; nothing for a line that it did not write.
void keepGuild(Session& session, const std::string& kept);

}  // namespace sandbox
