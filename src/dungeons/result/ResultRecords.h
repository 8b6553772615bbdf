#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// One of the best clears of a dungeon run alone.
struct DuplicateScoreHeroInfo {
    int32_t playerId = 0;
    std::string name;
    std::string remark;
    int32_t clearSeconds = 0;
};

/// One member of a team's run.
struct DuplicateScoreTeamInfo {
    int32_t playerId = 0;
    std::string name;
    std::string remark;
    int16_t killCount = 0;
    int8_t job = 0;
    int8_t sex = 0;
};

/// How a run went.
struct DuplicateScoreSummary {
    int16_t killCount = 0;
    int32_t finalDamage = 0;
    int32_t clearSeconds = 0;
    int8_t grade = 0;
    int32_t silver = 0;
    int32_t experience = 0;
    std::vector<DuplicateScoreHeroInfo> heroes;  ///< Of a run alone.
    std::vector<DuplicateScoreTeamInfo> team;    ///< Of a team's run.
};

/// The account of a run, alone or with a team.
struct DungeonStatistics {
    enum Type : int8_t { single = 0, team = 1 };

    int8_t type = 0;
    std::optional<DuplicateScoreSummary> summary;  ///< Of a type that the window knows.

    static DungeonStatistics read(BuffPacket& packet);
};

}  // namespace nimbo
