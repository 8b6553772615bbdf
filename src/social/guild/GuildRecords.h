#pragma once

#include <cstdint>
#include <optional>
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

/// A guild's offices, highest first, by the codes of the member list and of the office requests. The own player's
/// record counts the same offices from 1, with 0 for no guild (`ownOfficeOf`).
enum class GuildOffice : int8_t { chair = 0, viceChair = 1, elite = 2, member = 3 };

/// The office of a member list's code; none for a code outside them.
std::optional<GuildOffice> officeOf(int code);
/// The office of the own player's record's code; none without a guild.
std::optional<GuildOffice> ownOfficeOf(int code);
/// The office's name; none for no office.
std::string_view officeName(std::optional<GuildOffice> office);

/// A member on a page of the member list.
struct MemberOfConstortia {
    int32_t playerId = 0;
    std::string name;
    uint8_t level = 0;
    std::optional<GuildOffice> office;  ///< None for a code that names no office.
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

/// Whether the own office is `office` or a higher one: the chair's rights are the chair's alone, the vice-chair's
/// the chair's and the vice-chairs'. Without a guild there are none.
bool isGetConfPermission(std::optional<GuildOffice> own, GuildOffice office);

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

/// The menu's buttons, top to bottom, for the own office and the member's.
std::vector<MemberAction> memberActions(std::optional<GuildOffice> own, std::optional<GuildOffice> target);

/// The two currencies that the guild takes.
enum class Donation : int8_t { silver = 0, gold = 1 };

/// How much of the currency one unit of a donation costs.
int32_t donationUnit(Donation currency);
/// The most units that can be given out of what is owned; at most 99 and never below 0.
int64_t donationMaximum(Donation currency, int64_t owned);

}  // namespace nimbo
