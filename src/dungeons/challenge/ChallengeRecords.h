#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// A player of the ladder, at the top or within reach.
struct ChallengeRoleInfo {
    int32_t playerId = 0;
    int16_t rank = 0;
    std::string name;
    uint8_t level = 0;
    int8_t job = 0;

    static ChallengeRoleInfo read(BuffPacket& packet);
};

/// Where the player stands on the ladder.
struct ChallengeTitleInfo {
    int16_t myRank = 0;
    int32_t extraValue = 0;
    int32_t reputation = 0;
    int8_t times = 0;      ///< Attempts left.
    int32_t coolTime = 0;  ///< Seconds until the next challenge.
    int8_t timesBase = 0;
};

/// The ladder as the window shows it (1451).
struct ChallengeView {
    ChallengeTitleInfo title;
    std::vector<ChallengeRoleInfo> goodRoles;       ///< The top players.
    std::vector<ChallengeRoleInfo> challengeRoles;  ///< Those the player may challenge.
    std::vector<std::string> messages;              ///< The log, in mark-up.

    static ChallengeView read(BuffPacket& packet);
};

/// How a challenge ended.
struct ChallengeOutcome {
    int8_t result = 0;

    static ChallengeOutcome read(BuffPacket& packet);
};

/// The attempts left after buying more.
struct ChallengeAttempts {
    int8_t times = 0;

    static ChallengeAttempts read(BuffPacket& packet);
};

/// The cool-down after clearing it, in seconds.
struct ChallengeCoolDown {
    int32_t coolTime = 0;

    static ChallengeCoolDown read(BuffPacket& packet);
};

/// The attempts still to be had for the day beyond those left; never below 0.
int attemptsToBuy(const ChallengeTitleInfo& title);
/// Minutes and seconds.
std::string coolDownText(int32_t seconds);

}  // namespace nimbo
