#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/GameDataBase.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

/// The answer to the version check (1105).
struct VersionReply {
    enum Status : uint8_t { current = 0, outdated = 1, refused = 2 };

    uint8_t status = current;
    std::string httpPath;  ///< Where the files lie; a name is appended.
    int8_t version = 0;
    std::vector<std::string> files;
    std::string refusal;

    static VersionReply read(BuffPacket& packet);
};

/// The server list (1003), in the server's order: the newest last.
std::vector<Service> readServerList(BuffPacket& packet);

/// The log-in answer (1001): where the game server is, and the session.
struct LoginReply {
    /// Any other status lets the player in.
    enum Status : int8_t { queued = 4, channelAgain = 20 };

    int8_t status = 0;
    std::string host;
    int32_t port = 0;
    int8_t headerByte = 0;
    std::string token;
    std::string sessionId;
    std::string account;

    bool admitted() const { return status != queued && status != channelAgain; }
    static LoginReply read(BuffPacket& packet);
};

/// Who the player is (1200): a role, or none yet with the server's proposal for one.
struct PlayerQuery {
    bool hasRole = false;
    int32_t userId = 0;
    int32_t playerId = 0;
    /// The proposal, held to the careers and sexes that there are.
    int8_t career = 0;
    int8_t sex = 0;
    std::string name;

    static PlayerQuery read(BuffPacket& packet);
};

/// The log-in server's announcement (1485), in three parts; an empty part is shown as a space.
struct Announcement {
    std::array<std::string, 3> parts;

    static Announcement read(BuffPacket& packet);
};

/// The answer to a registration (1000): what to tell the player, and the new session.
struct Registered {
    std::string message;
    std::string sessionId;

    static Registered read(BuffPacket& packet);
};

inline constexpr int careerCount = 3, sexCount = 2;

}  // namespace nimbo
