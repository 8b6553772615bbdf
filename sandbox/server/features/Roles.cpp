/*
 * Admits accounts, creates their roles and carries both over a restart in a text file. One
 * `Registry` on the server ties accounts to sessions and holds the names in use. `keepRolesIn`
 * loads the file into `kept` and has to run before the first log-in, or `admit` would take known
 * accounts for new ones. `admit` moves a kept record into its live session; from there
 * `queryPlayer` reports the role or proposes one, and `create` makes it. `keepRoles` writes every
 * account back, from its session or, if it has not logged in since the start, from `kept`.
 */
#include "sandbox/server/features/Roles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Quests.h"

namespace sandbox {
namespace {

constexpr int playerQuery = 1200, createRole = 1201, randomName = 1205, requestFailed = 1102;
constexpr int careers = 3, sexes = 2;
constexpr size_t longestName = 6;  // characters

/// A role as the file keeps it, with the figures that the world has changed since its creation.
struct KeptRole {
    Role role;
    int8_t level = 0;  ///< 0 for a role that has not come into the world yet.
    int32_t exp = 0;
    std::string quests;  ///< As `questsKept` writes them.
    std::string guild;   ///< As `guildKept` writes it.
};

/// Who has logged in, and the names that roles have taken.
struct Registry {
    // Entries are never removed: the size of the map numbers the next session and user.
    std::map<std::string, std::string> sessionOfAccount;
    std::set<std::string> names;
    int32_t lastPlayerId = 1000;
    // Goes up with each draw for either sex, so successive proposals walk through the names.
    int drawn = 0;
    /// What a server started before this one knew, by session id, until the account logs in again.
    std::map<std::string, KeptRole> kept;
    // Empty until `keepRolesIn` names a file; until then `keepRoles` does nothing.
    std::string file;
};

constexpr std::array<std::array<std::string_view, 6>, sexes> namesBySex{{
    {"铁山", "孤鸿", "啸天", "青锋", "云翔", "破军"},
    {"紫萱", "灵儿", "月华", "清歌", "雪舞", "落霞"},
}};

// Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10: a name of two
// Chinese characters has six bytes and counts as 2.
size_t characters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Proposes a name that no role has, without reserving it: two players may be offered the same one,
// so `create` checks again.
std::string drawName(Server& server, int sex) {
    Registry& registry = server.state<Registry>();
    // The comparison turns whatever byte the client sent into row 0 or 1.
    const auto& names = namesBySex[static_cast<size_t>(sex == 1)];
    for (int tries = 0;; ++tries) {
        std::string name(names[static_cast<size_t>(registry.drawn++) % names.size()]);
        // After six taken names a number is added. With all six taken on a fresh counter, the
        // seventh try returns to the first name and adds 7. The counter keeps rising, so the loop
        // ends.
        if (tries >= std::ssize(names)) name += std::to_string(registry.drawn);
        if (!registry.names.contains(name)) return name;
    }
}

/// The first UI command on the game port: the token of the log-in shows who has come.
void queryPlayer(Session& session, const Command&) {
    Role& role = session.state<Role>();
    if (role.created()) return session.reply(playerWithRole(role.userId, role.playerId));
    // Derived from the user id, so the same user is offered the same career and sex each time: id
    // 5 gives career 2 (5 % 3) and sex 1 (5 / 3 % 2).
    const int career = role.userId % careers;
    const int sex = role.userId / careers % sexes;
    session.reply(playerWithoutRole(role.userId, static_cast<int8_t>(career), static_cast<int8_t>(sex),
                                    drawName(session.server(), sex)));
}

void create(Session& session, FieldReader& in) {
    in.str();  // the session id, which the frame carries anyway
    in.i32();
    const std::string name = in.str();
    const int8_t career = in.i8();
    const int8_t sex = in.i8();

    Role& role = session.state<Role>();
    Registry& registry = session.server().state<Registry>();
    std::string_view refusal;
    // The first reason that applies is the one told, and nothing is changed until all have been
    // passed. A `userId` of 0 marks a session that no log-in has filled.
    if (role.userId == 0)
        refusal = "请先登录";
    else if (role.created())
        refusal = "已经创建过角色";
    else if (name.empty() || characters(name) > longestName)
        refusal = "名字须为1到6个字";
    else if (registry.names.contains(name))
        refusal = "名字已被使用";
    else if (career < 0 || career >= careers || sex < 0 || sex >= sexes)
        refusal = "职业或性别不对";
    if (!refusal.empty()) return session.push(requestFailed, requestError(createRole, refusal));

    registry.names.insert(name);
    role.name = name;
    role.career = career;
    role.sex = sex;
    // The first role of a new registry gets 1001. From here `created()` is true, which bars a
    // second role.
    role.playerId = ++registry.lastPlayerId;
    session.server().log(
        fmt::format("{} creates {} ({}, {}) as player {}", role.account, name, career, sex, role.playerId));
    // Saved before the client is told, so the new role outlasts a restart right after it.
    keepRoles(session.server());
    session.push(playerQuery, playerWithRole(role.userId, role.playerId));
}

const Feature roles([](Handlers& on) {
    on.command(playerQuery, queryPlayer);
    on.message(randomName, [](Session& session, FieldReader& in) {
        session.reply(Fields().str(drawName(session.server(), in.i8())));
    });
    on.message(createRole, create);
});

}  // namespace

// The id is built before the insertion and `userId` is read after it, so both carry the same
// number: the first account gets "s1" and 1. For a known account `try_emplace` leaves the old id
// in place.
std::string admit(Server& server, const std::string& account) {
    Registry& registry = server.state<Registry>();
    const auto [known, isNew] =
        registry.sessionOfAccount.try_emplace(account, fmt::format("s{}", registry.sessionOfAccount.size() + 1));
    Session& session = server.session(known->second);
    Role& role = session.state<Role>();
    // Happens once per account after a start. A later log-in finds neither a kept record nor a new
    // account, and leaves the live role as it is.
    if (const auto kept = registry.kept.find(known->second); kept != registry.kept.end()) {
        role = kept->second.role;
        if (kept->second.level > 0) {
            Character& character = session.state<Character>();
            character.level = kept->second.level;
            character.exp = kept->second.exp;
            // Without this flag `keepRoles` would write level 0 and the restored level would be
            // lost at the next start.
            character.checkedIn = true;
        }
        keepQuests(session, kept->second.quests);
        keepGuild(session, kept->second.guild);
        // From now on `keepRoles` reads the live session instead of this record. It comes last, as
        // it destroys what `kept` points to.
        registry.kept.erase(kept);
    } else if (isNew) {
        role.account = account;
        role.userId = static_cast<int32_t>(registry.sessionOfAccount.size());
    }
    return known->second;
}

void keepRolesIn(Server& server, const std::string& path) {
    Registry& registry = server.state<Registry>();
    registry.file = path;
    // A missing file yields no lines, and the path is remembered all the same, so the first new
    // role creates it.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string account, sessionId;
        KeptRole kept;
        // Read as `int`, since a stream reads an `int8_t` as a single character, not as a number.
        int career = 0, sex = 0, level = 0;
        if (!(fields >> std::quoted(account) >> std::quoted(sessionId) >> kept.role.userId >> kept.role.playerId >>
              std::quoted(kept.role.name) >> career >> sex >> level >> kept.exp))
            continue;
        // A file of a server that kept no quests or guilds has none to give back.
        fields >> std::quoted(kept.quests) >> std::quoted(kept.guild);
        kept.role.account = account;
        kept.role.career = static_cast<int8_t>(career);
        kept.role.sex = static_cast<int8_t>(sex);
        kept.level = static_cast<int8_t>(level);
        // Restores the account's old session id and keeps the count going, so that new accounts
        // are numbered after the loaded ones.
        registry.sessionOfAccount[account] = sessionId;
        // An account without a role has an empty name and player id 0, and neither belongs among
        // those in use.
        if (kept.role.created()) {
            registry.names.insert(kept.role.name);
            // Raised to the highest id in the file, so that `create` does not give out one that is
            // taken.
            registry.lastPlayerId = std::max(registry.lastPlayerId, kept.role.playerId);
        }
        registry.kept[sessionId] = kept;
    }
    if (!registry.kept.empty()) server.log(fmt::format("{} roles kept in {}", registry.kept.size(), path));
}

void keepRoles(Server& server) {
    Registry& registry = server.state<Registry>();
    if (registry.file.empty()) return;
    // Written beside, then moved over, so that a server stopped halfway leaves the last whole file.
    const std::string draft = registry.file + ".draft";
    {
        // The stream lives in its own block, so that it is flushed and closed before the rename.
        std::ofstream out(draft);
        for (const auto& [account, sessionId] : registry.sessionOfAccount) {
            KeptRole kept;
            // An account that has not logged in since the start has an empty session; writing that
            // would wipe its role.
            if (const auto earlier = registry.kept.find(sessionId); earlier != registry.kept.end()) {
                kept = earlier->second;
            } else {
                Session& session = server.session(sessionId);
                const Character& character = session.state<Character>();
                // The level is written as 0 until the character has checked in, and `admit` then
                // leaves the character at its defaults.
                kept = {.role = session.state<Role>(),
                        .level = character.checkedIn ? character.level : int8_t{0},
                        .exp = character.exp,
                        .quests = questsKept(session),
                        .guild = guildKept(session)};
            }
            // The order must match the reads in `keepRolesIn`. Quoting keeps texts with spaces in
            // one piece, and `int{}` prints the small numbers as digits.
            out << std::quoted(account) << ' ' << std::quoted(sessionId) << ' ' << kept.role.userId << ' '
                << kept.role.playerId << ' ' << std::quoted(kept.role.name) << ' ' << int{kept.role.career} << ' '
                << int{kept.role.sex} << ' ' << int{kept.level} << ' ' << kept.exp << ' ' << std::quoted(kept.quests)
                << ' ' << std::quoted(kept.guild) << '\n';
        }
    }
    std::filesystem::rename(draft, registry.file);
}

// The leading 0 or 1 tells the two replies apart, as both go out under the id of the player query.
Fields playerWithoutRole(int32_t userId, int8_t career, int8_t sex, std::string_view name) {
    return Fields().i8(0).i32(userId).i8(career).i8(sex).str(name);
}

Fields playerWithRole(int32_t userId, int32_t playerId) {
    return Fields().i8(1).i32(userId).i32(playerId);
}

// `messageId` is the request that was refused, not the id under which the error is sent.
Fields requestError(int messageId, std::string_view text) {
    return Fields().i16(messageId).str(text);
}

}  // namespace sandbox
