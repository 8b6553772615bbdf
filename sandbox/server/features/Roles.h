#pragma once

#include <cstdint>
#include <string>

#include "sandbox/server/Fields.h"

namespace sandbox {

/// A session's own role, made by the log-in and filled in when the role is created.
struct Role {
    int32_t userId = 0;
    int32_t playerId = 0;  ///< 0 until the role is created; always below 32768, as the client cuts ids to 16 bits.
    std::string account;
    std::string name;
    int8_t career = 0;  ///< 0 swordsman, 1 machinist, 2 mage.
    int8_t sex = 0;     ///< 0 man, 1 woman.

    bool created() const { return playerId != 0; }
};

/// Gives the account's session a role record on first log-in, and returns the session's id.
std::string admit(class Server& server, const std::string& account);

/// The accounts and their roles live in this file, so that a server started again knows them as a game server would:
/// read now when it is there, written at each new role and by `keepRoles`. Sessions themselves are not kept: a socket
/// that comes back to a new server is a stranger until it logs in again.
void keepRolesIn(class Server& server, const std::string& path);
/// Writes the file that `keepRolesIn` named, with the roles' levels, quests and guilds as they are now; nothing without
/// one.
void keepRoles(class Server& server);

// The replies, as the tests write them too.
/// No role yet: the server proposes one.
Fields playerWithoutRole(int32_t userId, int8_t career, int8_t sex, std::string_view name);
Fields playerWithRole(int32_t userId, int32_t playerId);
Fields requestError(int messageId, std::string_view text);

}  // namespace sandbox
