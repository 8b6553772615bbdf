#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "windows/ServerPagedList.h"

namespace nimbo {

/// A friend or an enemy.
struct RelationList {
    int8_t stateFlag = 0;  ///< 0 online; anything else offline, drawn grey and marked.
    int32_t playerId = 0;
    std::string name;
    int8_t job = 0;
    uint8_t level = 0;
    int8_t look = 0;  ///< The first digit of the portrait, the job the second.
    int8_t shielded = 0;
    int32_t charm = 0;
    int32_t otherValue = 100;
    int8_t spareFlag = 0;  ///< Kept, never shown.
    int8_t charmGiven = 0;

    bool online() const { return stateFlag == 0; }
    bool isShielded() const { return shielded == 1; }
    /// The server counts what has been given today; any count above 0 says so.
    bool charmWasGiven() const { return charmGiven > 0; }

    static RelationList read(BuffPacket& packet);
};

/// A player near the own one, as both the nearby tab and the team tab list him.
struct NearbyList {
    int32_t playerId = 0;
    std::string name;
    uint8_t level = 0;
    int8_t job = 0;
    int8_t spareByte = 0;  ///< Kept, never shown; the wire sends it before the job.
    int8_t teamFlag = 0;   ///< 1: he is in a team.

    bool inTeam() const { return teamFlag == 1; }

    static NearbyList read(BuffPacket& packet);
};
using TeamNearbyList = NearbyList;

/// A member of the own team.
struct TeamMemberInfo {
    int32_t playerId = 0;
    std::string name;
    int8_t hpPercent = 0;
    int8_t look = 0;
    uint8_t spareByte = 0;  ///< Kept, never shown.
    int8_t job = 0;
    int8_t leader = 0;

    bool isLeader() const { return leader != 0; }

    static TeamMemberInfo read(BuffPacket& packet);
};

// The replies.

/// 1340: the friends or the enemies, in the server's order.
struct FriendList {
    std::vector<RelationList> relations;

    static FriendList read(BuffPacket& packet);
};

/// 1341: the player has left the list when the result is 1; otherwise the reply carries no id.
struct RelationOperation {
    int8_t result = 0;
    std::optional<int32_t> removed;

    static RelationOperation read(BuffPacket& packet);
};

/// 1342.
struct ShieldChange {
    int32_t playerId = 0;
    int8_t shielded = 0;

    static ShieldChange read(BuffPacket& packet);
};

/// 1207.
struct CharmChange {
    int32_t playerId = 0;
    int32_t charm = 0;

    static CharmChange read(BuffPacket& packet);
};

/// 1343, and the tail of 1462: one page of the players nearby.
using NearbyPage = ServerPage<NearbyList>;

/// 1462: the own team, and the first page of the players who might join it.
struct TeamView {
    std::vector<TeamMemberInfo> members;
    NearbyPage nearby;

    static TeamView read(BuffPacket& packet);
};

/// The own role's place in a team.
enum class TeamState { none = 0, member = 1, leader = 2 };

/// From the role's state bits: leading (value 4) whatever else, else a member (value 2); without a role, none.
TeamState teamStateOf(std::optional<int64_t> actionStatus);

}  // namespace nimbo
