#pragma once

namespace sandbox {

class Session;

/// Whether the player is in a team now.
bool inATeam(Session& session);

}  // namespace sandbox
