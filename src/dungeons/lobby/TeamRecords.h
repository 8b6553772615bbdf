#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// A team dungeon on offer.
struct DuplicateInfo {
    int32_t DuplicateID = 0;
    std::string DuplicateName;  ///< Mark-up.
    int8_t DuplicateFlag = 0;

    static DuplicateInfo read(BuffPacket& packet);
};

/// A member of a team.
struct DuplicateTeamInfo {
    int32_t PlayerID = 0;
    std::string PlayerName;  ///< Mark-up.
    uint8_t Level = 0;
    bool IsLeader = false;

    static DuplicateTeamInfo read(BuffPacket& packet);
};

/// By player id, lowest first.
using TeamMembers = std::map<int32_t, DuplicateTeamInfo>;

/// A signed-up team.
struct DuplicateTeamMapInfo {
    TeamMembers Members;
    int8_t TeamFlag = 0;

    static DuplicateTeamMapInfo read(BuffPacket& packet);
};

/// Reads a count and that many members into the map; a member already there keeps his entry.
void readMembers(BuffPacket& packet, TeamMembers& into);

/// The dungeons on offer, the whole list each time.
struct DungeonList {
    std::vector<DuplicateInfo> dungeons;

    static DungeonList read(BuffPacket& packet);
};

/// One team dungeon told at length.
struct MultiDuplicateExtInfo {
    int32_t DetailID = 0;
    std::string DetailTitle;  ///< Mark-up.
    std::string DetailText;   ///< Mark-up.
    std::vector<CommonGoodsInfo> Rewards;

    static MultiDuplicateExtInfo read(BuffPacket& packet);
};

/// A dungeon's teams, and where the player stands among them.
struct TeamsView {
    std::vector<DuplicateTeamMapInfo> teams;
    int8_t phase = 0;
    bool memberFlag = false;
    bool leaderFlag = false;

    static TeamsView read(BuffPacket& packet);
};

/// The members of the team that the player has signed up or joined; a join also says where he stands.
struct TeamMembersReply {
    TeamMembers members;
    bool memberFlag = false;
    bool leaderFlag = false;

    static TeamMembersReply readSignUp(BuffPacket& packet);
    static TeamMembersReply readJoin(BuffPacket& packet);
};

/// What the player may do in the lobby, which decides the buttons.
enum class DulplicateTeamState { none = 0, free = 1, leading = 2, leadingToSignUp = 3, member = 4, memberToSignUp = 5 };

/// The state after a team view or a join: phase 2 shows nothing; otherwise the leader's flag, then the member's, by
/// phase 1 or 0. A flag with another phase keeps the state.
DulplicateTeamState updateTeamState(DulplicateTeamState now, bool memberFlag, bool leaderFlag, int phase);

/// The first leader in id order, or 0.
int32_t getTeamLeaderPlayerId(const TeamMembers& members);
bool isInTeam(const TeamMembers& members, int32_t playerId);

}  // namespace nimbo
