#pragma once

#include <string>

namespace sandbox {

class Session;

/// A starting state: the player chairs the guild `name`, whose members are the town's folk and some more who are away.
void chairGuildOfTheTown(Session& session, const std::string& name);
/// Whether the player is of a guild now.
bool inAGuild(Session& session);

}  // namespace sandbox
