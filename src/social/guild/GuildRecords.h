#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

class BuffPacket;

/// A guild on a page of the guild list.
struct Consortia {
    int32_t consortiaId = 0;
    std::string name;
    int8_t level = 0;
    int16_t memberCount = 0;
    int16_t memberMax = 0;
    bool applied = false;  ///< The player has applied to it already.

    static Consortia read(BuffPacket& packet);
};

/// One guild's leader and notice, as the list shows them beside the page.
struct ConsortiaNotice {
    std::string leaderName;
    std::string notice;

    static ConsortiaNotice read(BuffPacket& packet);
};

/// The own guild.
struct ConstortiaInfo {
    std::string name;
    uint8_t level = 0;
    int32_t wealth = 0;
    int32_t wealthMax = 0;
    int16_t memberCount = 0;
    int16_t memberMax = 0;
    int32_t extraValue = 0;  ///< Kept; nothing shows it.
    std::string notice;
    std::string leaderName;

    static ConstortiaInfo read(BuffPacket& packet);
};

/// A guild's offices as the member list numbers them, highest first. The own player's record counts them from 1,
/// and 0 there is no guild.
enum class GuildOffice : int8_t { chair = 0, viceChair = 1, elite = 2, member = 3 };

/// The office's name; none for a code outside them.
std::string_view officeName(int office);

/// A member on a page of the member list.
struct MemberOfConstortia {
    int32_t playerId = 0;
    std::string name;
    uint8_t level = 0;
    int8_t office = 0;  ///< By `GuildOffice`.
    bool online = false;
    int8_t offlineDays = 0;

    static MemberOfConstortia read(BuffPacket& packet);
};

/// An application to join the own guild.
struct ReviewInfo {
    int32_t applyKey1 = 0;  ///< Both keys go back unchanged with the answer.
    int32_t applyKey2 = 0;
    std::string name;
    uint8_t level = 0;
    int8_t job = 0;
    int32_t minutesAgo = 0;

    static ReviewInfo read(BuffPacket& packet);
};

/// Whether an own office code (1 chair to 4 member, 0 none) holds `office` or a higher one: 1 is the chair alone, 2
/// the chair and the vice-chairs.
bool isGetConfPermission(int ownCode, int office);

/// What the member menu may do to a member.
enum class MemberAction {
    handOver,
    setViceChair,
    setElite,
    setMember,
    view,
    addFriend,
    whisper,
    inviteToTeam,
    command1839,
};

/// The menu's buttons, top to bottom, for an own office code and a target's (its office + 1).
std::vector<MemberAction> memberActions(int ownCode, int targetCode);

/// The two currencies that the guild takes.
enum class Donation : int8_t { silver = 0, gold = 1 };

/// How much of the currency one unit of a donation costs.
int32_t donationUnit(Donation currency);
/// The most units that can be given out of what is owned; at most 99 and never below 0.
int64_t donationMaximum(Donation currency, int64_t owned);

}  // namespace nimbo
