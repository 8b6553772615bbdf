#pragma once

namespace sandbox {

/// Whether a role made in a session is taught: first the greeting, then one lesson. Shared by all players.
struct Teaching {
    bool newRoles = true;
};

}  // namespace sandbox
