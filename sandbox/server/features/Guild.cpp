// The guilds: the list of them, joining and founding one, and running it by office. The sandbox has neither a guild
// station nor impeachment, and asks no voucher to found a guild.

#include "sandbox/server/features/Guild.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <ranges>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int list = 1831, members = 1832, apply = 1833, applicants = 1834, accept = 1835, refuse = 1836;
constexpr int found = 1830, leave = 1838, expel = 1839, office = 1840, info = 1841, notice = 1842, dissolve = 1843;
constexpr int donate = 1844, ownInfo = 1845, handOver = 1846, impeach = 1848, station = 1850;
constexpr int checkIn = 1202, playerChange = 1228, questReport = 1553, requestFailed = 1102, told = 1601;
constexpr int question = 1602;
/// A question's answers come back as its command with this first and the question's argument after.
constexpr int yes = 1;
constexpr int8_t yesOrNo = 1;
constexpr int8_t guildChange = 2;
constexpr int guildsAPage = 5, membersAPage = 6;
/// An accepted applicant's player id is this and his key: ids that none of the people that the sandbox knows has.
constexpr int32_t newcomerIds = 9700;
/// Offices as the member list numbers them; the own player's record counts from 1.
constexpr int8_t chair = 0, viceChair = 1, elite = 2, ordinary = 3;

// A guild of the public list. These are constants: joining copies what is needed into an OwnGuild,
// and later changes touch only that copy.
struct Guild {
    int32_t id;
    const char* name;
    int8_t level;
    /// Without the player; the roster that he finds on joining has these and him.
    int16_t members;
    /// The chair, one of the guild chairs that the sandbox knows as people.
    int32_t chairId;
    const char* notice;
};

constexpr Guild guilds[] = {
    {101, "青龙会", 5, 23, 9501, "每晚八点公会战，准时上线！"},
    {102, "白虎堂", 4, 22, 9502, "只收五十级以上的勇士。"},
    {103, "朱雀阁", 4, 21, 9503, "欢迎新人，互帮互助。"},
    {104, "玄武门", 3, 20, 9504, "稳扎稳打，共同进步。"},
    {105, "落霞山庄", 3, 19, 9505, "山庄广纳贤才。"},
    {106, "听雨轩", 3, 18, 9506, "休闲公会，不强制活动。"},
    {107, "铁血盟", 2, 15, 9507, "打宝刷怪，一起发财。"},
    {108, "星辰殿", 2, 12, 9508, "仰望星空，脚踏实地。"},
    {109, "流云宗", 2, 9, 9509, "新公会，求壮大。"},
    {110, "碧水居", 1, 6, 9510, ""},
    {111, "风雷营", 1, 3, 9511, "刚刚成立，欢迎加入。"},
};
constexpr int guildCapacity = 50;
/// The player has applied here already, before the sandbox started.
constexpr int32_t appliedTo = 102;

// One row of the own guild's roster. Name and level are copies taken when the row is made.
struct Member {
    int32_t id;
    std::string name;
    uint8_t level;
    int8_t office;
    bool online;
    int8_t offlineDays;
};

// The key is what the client sends back to accept or refuse; on acceptance it also gives the
// member's id, so key 2 becomes 9702.
struct Applicant {
    int32_t key;
    std::string name;
    uint8_t level;
    int8_t job;
    int32_t minutesAgo;
};

/// The guild that the player has joined or founded, if any.
struct OwnGuild {
    std::string name;
    uint8_t level = 1;
    int32_t wealth = 0;
    int32_t wealthMax = 10000;
    std::string notice;
    std::vector<Member> members;
    std::vector<Applicant> applicants;
};

// The session's guild state. An empty optional means that the player is in no guild, and the
// handlers test for that before they touch the guild.
struct GuildDesk {
    std::optional<OwnGuild> own;
};

// The guild needs some name to show for a role that has none yet.
std::string ownName(Session& session) {
    const std::string& name = session.state<Role>().name;
    return name.empty() ? "云游" : name;
}

/// The player, and with him the town's walkers, some more who are away and, to fill a known guild to the members that
/// the list gives it, the town's crowd. A known guild's chair is its own; the town's guild has the swordsman.
std::vector<Member> membersWith(Session& session, int8_t ownOffice, bool alone, const Guild* known = nullptr) {
    // The player is always the first row; chairGuildOfTheTown counts on this when it passes over
    // him.
    std::vector<Member> members{{session.state<Role>().playerId, ownName(session),
                                 static_cast<uint8_t>(session.state<Character>().level), ownOffice, true, 0}};
    if (alone) return members;
    // The listed number leaves the player out, hence the one more: guild 101 with 23 members fills
    // up to 24 rows. Without a known guild there is no limit.
    const size_t wanted = known ? static_cast<size_t>(known->members) + 1 : SIZE_MAX;
    // Adds a person only if the id is known and there is still room, so the calls below need no
    // checks of their own, and those taken first have precedence in a small guild.
    auto take = [&](int32_t id, int8_t office, bool online, int8_t daysAway) {
        const Person* person = findPerson(id);
        if (person && members.size() < wanted)
            members.push_back({person->id, person->name, person->level, office, online, daysAway});
    };
    struct Place {
        int32_t id;
        int8_t office;
        bool online;
        int8_t daysAway;
    };
    constexpr Place places[] = {{9001, chair, true, 0},    {9002, viceChair, true, 0}, {9303, ordinary, false, 2},
                                {9304, ordinary, true, 0}, {9305, elite, false, 7},    {9306, ordinary, false, 1},
                                {9307, ordinary, true, 0}, {9308, ordinary, false, 15}};
    // A known guild has its own chair, and the swordsman, who chairs the town's, among its elite.
    if (known) take(known->chairId, chair, true, 0);
    // Guild 111 lists 3 members and so has room for 4: the player, its chair 9511, then 9001 as
    // elite and 9002 as vice chair, provided that all are known people. Everyone after them is
    // left out.
    for (const Place& place : places) {
        take(place.id, known && place.office == chair ? elite : place.office, place.online, place.daysAway);
    }
    // The town's own guild ends with the table above; the crowd only fills up listed guilds.
    if (!known) return members;
    int index = 0;
    for (const Person& person : nearby() | std::views::drop(2)) {
        // One in three is online. The others have been away 1 to 5 days: index 4 gives 5, index 5
        // gives 1 again.
        const bool online = index % 3 == 0;
        take(person.id, ordinary, online, static_cast<int8_t>(online ? 0 : 1 + index % 5));
        ++index;
    }
    return members;
}

// Each guild joined or founded starts with these same two, whose keys must differ, as accept and
// refuse find them by key.
std::vector<Applicant> waitingApplicants() {
    return {{1, "新来的", 12, 0, 5}, {2, "过路客", 16, 2, 42}};
}

/// Those about the player wear under their figures the guild that its roster has them in, once it changes.
void tellTheTown(Session& session) {
    // guildOf gives an empty name for a walker who is not in the roster, so this also clears the
    // name of someone who has left. The roster must be changed before the call.
    for (const Walker& walker : session.state<Population>().walkers) {
        session.push(playerChange, Fields().i8(guildChange).i32(walker.id).str(guildOf(session, walker.id)).i8(0));
    }
}

// ownCode is 0 for no guild and otherwise the office plus 1, so an ordinary member is 4. Call it
// after the guild state is changed, since both the town's names and the kept roles are taken from
// that state.
void tellGuild(Session& session, const std::string& name, int8_t ownCode) {
    session.push(playerChange, Fields().i8(guildChange).i32(session.state<Role>().playerId).str(name).i8(ownCode));
    tellTheTown(session);
    keepRoles(session.server());
}

/// A guild that the player founds has him alone until he takes someone in.
void join(Session& session, const std::string& name, int8_t ownOffice, bool alone) {
    // The guild is looked up by its name; a name that is not in the list leaves the pointer at the
    // end of the array.
    const auto* known = std::ranges::find(guilds, name, &Guild::name);
    // Someone who comes in as chair never takes over a listed guild's roster, level or notice,
    // even if he founds one under the same name.
    const Guild* listed = ownOffice != chair && known != std::end(guilds) ? known : nullptr;
    OwnGuild guild{.name = name, .members = membersWith(session, ownOffice, alone, listed)};
    if (ownOffice == chair) {
        guild.notice = "新公会成立，欢迎各位！";
    } else if (listed) {
        guild.level = static_cast<uint8_t>(known->level);
        guild.wealth = 3200;
        guild.notice = known->notice;
    }
    guild.applicants = waitingApplicants();
    // Replaces whatever guild was there, and has to come before tellGuild, which reads it.
    session.state<GuildDesk>().own = std::move(guild);
    tellGuild(session, name, static_cast<int8_t>(ownOffice + 1));
}

/// Asks the player yes or no; his answer comes back as `command` with `yes` or another number, then `argument`.
void ask(Session& session, int command, const std::string& argument, const std::string& text) {
    // With the argument "9303&1" the answer holds three values: the yes or no at 0, the id 9303 at
    // 1 and the mark at 2. The handlers of leave and expel tell a first request from an answer by
    // whether their mark is there.
    session.push(question, Fields().i8(0).i16(static_cast<int16_t>(command)).str(argument).i8(yesOrNo).str(text));
}

void quit(Session& session) {
    // Dropped first, so that guildOf finds no guild and every walker's name is cleared along with
    // the player's.
    session.state<GuildDesk>().own.reset();
    tellGuild(session, "", 0);
}

// Null when nobody has the id. The pointer leads into the roster and holds only until a member is
// added or removed, or the guild is dropped.
Member* memberOf(OwnGuild& guild, int32_t id) {
    const auto found = std::ranges::find(guild.members, id, &Member::id);
    return found == guild.members.end() ? nullptr : &*found;
}

// The first chair in the roster, or an empty name if it has none.
std::string leaderOf(const OwnGuild& guild) {
    const auto found = std::ranges::find(guild.members, chair, &Member::office);
    return found == guild.members.end() ? "" : found->name;
}

// One page of rows behind a head of page count, page shown and number of rows on it. The lists of
// guilds, members and applicants all go through here, and `write` adds the fields of a single row.
template <class Row, class Write>
Fields page(const std::vector<Row>& rows, int wanted, int perPage, Write write) {
    const int count = static_cast<int>(rows.size());
    // Rounded up: 11 guilds at five a page make (11 + 4) / 5 = 3 pages. An empty list still has
    // one page, which keeps the clamp below valid.
    const int pages = std::max((count + perPage - 1) / perPage, 1);
    // A page number out of range shows the nearest page; asking for page 9 of those 3 shows page
    // 2, counted from 0.
    const int shown = std::clamp(wanted, 0, pages - 1);
    // The last page may be short: page 2 of 11 guilds starts at row 10 and ends at 11, so it has
    // one row.
    const int first = shown * perPage, last = std::min(first + perPage, count);
    Fields fields = Fields().i8(pages).i8(shown).i8(last - first);
    for (int index = first; index < last; ++index) write(fields, rows[index]);
    return fields;
}

Fields guildPage(int wanted) {
    // Copied into a vector because page takes one.
    const std::vector<Guild> rows(std::begin(guilds), std::end(guilds));
    return page(rows, wanted, guildsAPage, [](Fields& fields, const Guild& guild) {
        fields.i32(guild.id).str(guild.name).i8(guild.level).i16(guild.members).i16(guildCapacity);
        fields.i8(guild.id == appliedTo ? 1 : 0);
    });
}

// Also used with an empty OwnGuild for a player without a guild, who then gets blank texts, level
// 1 and no members.
Fields ownGuildInfo(const OwnGuild& guild) {
    return Fields()
        .str(guild.name)
        .i8(static_cast<int8_t>(guild.level))
        .i32(guild.wealth)
        .i32(guild.wealthMax)
        .i16(static_cast<int16_t>(guild.members.size()))
        .i16(guildCapacity)
        .i32(0)
        .str(guild.notice)
        .str(leaderOf(guild));
}

/// Runs `work` on the player's guild, and answers the request either way, so that its wait ends.
template <class Work>
void withGuild(Session& session, Work work) {
    auto& own = session.state<GuildDesk>().own;
    // `work` runs before the reply and must not send one itself. The reply tells whether there is
    // a guild, not whether `work` changed anything.
    if (own) work(*own);
    session.reply(Fields().i8(own ? 1 : 0));
    keepRoles(session.server());
}

const Feature guild([](Handlers& on) {
    on.message(list, [](Session& session, FieldReader& in) {
        // The page number is the second value, so the first is read only to get past it.
        in.i8();
        session.reply(guildPage(in.i8()));
    });
    on.message(info, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        const auto* known = std::ranges::find(guilds, id, &Guild::id);
        // An unknown id is still answered, with blank texts, so that the request gets its reply.
        if (known == std::end(guilds)) return session.reply(Fields().i32(id).str("").str(""));
        const Person* leader = findPerson(known->chairId);
        session.reply(Fields().i32(id).str(leader ? leader->name : "").str(known->notice));
    });
    // An application is granted at once, and the player told so.
    on.message(apply, [](Session& session, FieldReader& in) {
        const auto* known = std::ranges::find(guilds, in.i32(), &Guild::id);
        // The reply goes out before the words and before the changes that join sends.
        session.reply(Fields().i8(known != std::end(guilds) ? 1 : 0));
        if (known == std::end(guilds)) return session.push(told, Fields().str("该公会不存在"));
        join(session, known->name, ordinary, false);
        session.push(told, Fields().str(fmt::format("申请已通过，你加入了{}", known->name)));
    });
    on.command(found, [](Session& session, const Command& command) {
        // The dialog waits on the quest report's id.
        session.push(questReport, Fields().i8(0));
        // The report above is sent even when nothing is founded, so this return leaves no dialog
        // waiting. An empty name founds nothing, and neither does a player who is in a guild.
        if (command.text(0).empty() || session.state<GuildDesk>().own) return;
        join(session, command.text(0), chair, true);
        session.server().log(fmt::format("{} founds the guild {}", session.id(), command.text(0)));
    });
    on.message(ownInfo, [](Session& session, FieldReader&) {
        const auto& own = session.state<GuildDesk>().own;
        session.reply(own ? ownGuildInfo(*own) : ownGuildInfo(OwnGuild{}));
    });
    on.message(members, [](Session& session, FieldReader& in) {
        const auto& own = session.state<GuildDesk>().own;
        // Without a guild the rows are empty, and page answers with a single blank page.
        const std::vector<Member> rows = own ? own->members : std::vector<Member>{};
        session.reply(page(rows, in.i8(), membersAPage, [](Fields& fields, const Member& member) {
            fields.i32(member.id).str(member.name).i8(static_cast<int8_t>(member.level)).i8(member.office);
            fields.i8(member.online ? 1 : 0).i8(member.offlineDays);
        }));
    });
    on.message(applicants, [](Session& session, FieldReader& in) {
        const auto& own = session.state<GuildDesk>().own;
        const std::vector<Applicant> rows = own ? own->applicants : std::vector<Applicant>{};
        session.reply(page(rows, in.i8(), membersAPage, [](Fields& fields, const Applicant& applicant) {
            fields.i32(applicant.key).i32(0).str(applicant.name).i8(static_cast<int8_t>(applicant.level));
            fields.i8(applicant.job).i32(applicant.minutesAgo);
        }));
    });
    // Accepting and refusing differ only in the new member; either way the application is gone
    // afterwards. The number is captured by value, as the handler outlives the loop.
    for (const int answer : {accept, refuse}) {
        on.message(answer, [answer](Session& session, FieldReader& in) {
            const int32_t key = in.i32();
            withGuild(session, [&](OwnGuild& guild) {
                const auto found = std::ranges::find(guild.applicants, key, &Applicant::key);
                // A key that is no longer there, such as one sent twice, changes nothing but still
                // gets the reply of withGuild.
                if (found == guild.applicants.end()) return;
                if (answer == accept)
                    guild.members.push_back({newcomerIds + key, found->name, found->level, ordinary, true, 0});
                // Erased last, since the new member's name and level are read through `found`.
                // Adding to the members leaves this iterator valid, as it belongs to the other
                // vector.
                guild.applicants.erase(found);
            });
        });
    }
    on.message(office, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        const int8_t code = in.i8();
        withGuild(session, [&](OwnGuild& guild) {
            // Only codes 1 to 3 are taken, so nobody becomes chair this way; that goes through
            // handOver.
            if (Member* member = memberOf(guild, id); member && code >= viceChair && code <= ordinary)
                member->office = code;
        });
    });
    on.message(handOver, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        withGuild(session, [&](OwnGuild& guild) {
            Member* heir = memberOf(guild, id);
            Member* self = memberOf(guild, session.state<Role>().playerId);
            // Only the chair can hand over, and only to someone in the roster.
            if (!heir || !self || self->office != chair) return;
            heir->office = chair;
            self->office = ordinary;
            // Sent after both offices are set, because the roles are kept in the same call. The
            // player's own code is now that of an ordinary member, 4.
            tellGuild(session, guild.name, ordinary + 1);
        });
    });
    on.message(notice, [](Session& session, FieldReader& in) {
        auto& own = session.state<GuildDesk>().own;
        // The text is read only when there is a guild to put it in.
        if (own) own->notice = in.str();
        session.reply(Fields().i8(own ? 1 : 0));
        keepRoles(session.server());
    });
    on.message(donate, [](Session& session, FieldReader& in) {
        const int8_t kind = in.i8();
        // Held to 0 to 99 before the cost is worked out, so a negative number can't add money, and
        // the highest cost, 990000, fits the type.
        const int32_t units = std::clamp(in.i32(), 0, 99);
        Character& character = session.state<Character>();
        // A reference, so that the check and the payment below serve both currencies. Kind 0 pays
        // silver, any other kind gold.
        int32_t& purse = kind == 0 ? character.money : character.gold;
        // A unit is 10000 silver or one gold, and each adds 1 to the wealth: 3 units of kind 0
        // cost 30000 silver and add 3.
        const int32_t cost = units * (kind == 0 ? 10000 : 1);
        withGuild(session, [&](OwnGuild& guild) {
            // All or nothing: a purse that cannot pay for all the units gives none.
            if (cost > purse) return;
            purse -= cost;
            guild.wealth = std::min(guild.wealth + units, guild.wealthMax);
            pushAssets(session);
        });
    });
    // Each handler captures its own number, as the failure has to name the request that it
    // answers.
    for (const int absent : {impeach, station}) {
        on.message(absent, [absent](Session& session, FieldReader&) {
            session.push(requestFailed, requestError(absent, "此功能暂未开放"));
        });
    }
    // Leaving is asked first; the answer names the argument of the question, "1", after itself.
    on.command(leave, [](Session& session, const Command& command) {
        if (!session.state<GuildDesk>().own) return session.push(told, Fields().str("你还没有加入公会"));
        // A first request has nothing at 1, while an answer brings back the "1" of the question.
        if (command.text(1).empty()) return ask(session, leave, "1", "确定要退出公会吗？");
        // Either answer ends the wait that it holds.
        session.reply(Fields().i8(command.number(0) == yes ? 1 : 0));
        if (command.number(0) == yes) quit(session);
    });
    // So is an expulsion, whose question carries the member and a mark that it has been asked.
    on.command(expel, [](Session& session, const Command& command) {
        auto& own = session.state<GuildDesk>().own;
        // The member's id stands at 1 in the first request as well as in the answer, so the checks
        // below run for both, and rights lost while the question was open count.
        const int32_t id = command.number(1);
        const Member* member = own ? memberOf(*own, id) : nullptr;
        const Member* self = own ? memberOf(*own, session.state<Role>().playerId) : nullptr;
        // Without a guild both pointers are null and end here, which is why `own` can be used
        // freely further down.
        if (!member || !self || member == self) return session.push(told, Fields().str("该成员不在公会中"));
        // A lower number is a higher office. A vice chair, 1, may expel elite, 2, and ordinary
        // members, 3, but neither the chair nor another vice chair; an elite member outranks the
        // ordinary ones and is still stopped by the second test.
        if (self->office >= member->office || self->office > viceChair)
            return session.push(told, Fields().str("你没有权限踢出该成员"));
        if (command.text(2).empty())
            return ask(session, expel, fmt::format("{}&1", id), fmt::format("确定要将{}踢出公会吗？", member->name));
        // A no gets a reply as well, so that the wait ends.
        if (command.number(0) != yes) return session.reply(Fields().i8(0));
        // Copied because erasing destroys or overwrites the row that `member` points to, and the
        // name is still needed for the message.
        const std::string name = member->name;
        std::erase_if(own->members, [&](const Member& each) { return each.id == id; });
        session.reply(Fields().i8(1));
        session.push(told, Fields().str(fmt::format("已将{}踢出公会", name)));
        // Needed after the erasure: the expelled member, if he walks the town, loses the guild's
        // name there.
        tellTheTown(session);
        keepRoles(session.server());
    });
    // A role that logs in again finds the guild that it had.
    on.after(checkIn, [](Session& session) {
        auto& own = session.state<GuildDesk>().own;
        if (!own) return;
        const Member* self = memberOf(*own, session.state<Role>().playerId);
        // If the roster does not have the player's id, he is shown as an ordinary member.
        tellGuild(session, own->name, static_cast<int8_t>((self ? self->office : ordinary) + 1));
    });
    on.message(dissolve, [](Session& session, FieldReader&) {
        session.reply(Fields().i8(1));
        quit(session);
    });
});

}  // namespace

bool inAGuild(Session& session) {
    return session.state<GuildDesk>().own.has_value();
}

// Empty if the player has no guild or the id is not in its roster. It knows the player's own guild
// only, so members of the listed guilds have no name here.
std::string guildOf(Session& session, int32_t id) {
    auto& own = session.state<GuildDesk>().own;
    return own && memberOf(*own, id) ? own->name : std::string();
}

// The guild as one line of text for keepGuild, which reads the values in just this order; a change
// to one of the two needs the same change in the other. No guild gives an empty text.
std::string guildKept(Session& session) {
    const auto& own = session.state<GuildDesk>().own;
    if (!own) return "";
    std::ostringstream out;
    // Names and the notice are quoted, as they may hold spaces or quotation marks that would
    // otherwise break up the values. The braces turn the small integers into int, which the stream
    // writes as numbers rather than as characters.
    out << std::quoted(own->name) << ' ' << int{own->level} << ' ' << own->wealth << ' ' << own->wealthMax << ' '
        << std::quoted(own->notice) << ' ' << own->members.size();
    for (const Member& member : own->members) {
        out << ' ' << member.id << ' ' << std::quoted(member.name) << ' ' << int{member.level} << ' '
            << int{member.office} << ' ' << int{member.online} << ' ' << int{member.offlineDays};
    }
    // Each list is led by its size, which tells the reader where it ends.
    out << ' ' << own->applicants.size();
    for (const Applicant& applicant : own->applicants) {
        out << ' ' << applicant.key << ' ' << std::quoted(applicant.name) << ' ' << int{applicant.level} << ' '
            << int{applicant.job} << ' ' << applicant.minutesAgo;
    }
    return out.str();
}

// Rebuilds the guild that guildKept wrote. It is put together in a local value and moved into the
// session only at the end, so a text that breaks off in the head or among the members leaves the
// session as it was.
void keepGuild(Session& session, const std::string& kept) {
    std::istringstream in(kept);
    OwnGuild guild;
    int level = 0;
    size_t count = 0;
    // An empty text, as kept for a player without a guild, fails at the first value and ends here.
    if (!(in >> std::quoted(guild.name) >> level >> guild.wealth >> guild.wealthMax >> std::quoted(guild.notice) >>
          count) ||
        guild.name.empty())
        return;
    guild.level = static_cast<uint8_t>(level);
    for (; count > 0; --count) {
        Member member;
        // Read as int, since the stream would take a single character for the narrow types.
        int memberLevel = 0, office = 0, online = 0, days = 0;
        if (!(in >> member.id >> std::quoted(member.name) >> memberLevel >> office >> online >> days)) return;
        member.level = static_cast<uint8_t>(memberLevel);
        // Any number outside 0 to 3 is brought to the nearest office, so the comparisons of rank
        // always meet a known one.
        member.office = static_cast<int8_t>(std::clamp(office, int{chair}, int{ordinary}));
        member.online = online != 0;
        member.offlineDays = static_cast<int8_t>(days);
        guild.members.push_back(std::move(member));
    }
    // Applicants are optional: a text that ends after the members still gives a guild, and a
    // broken entry ends the list but keeps those read before it.
    if (in >> count) {
        for (; count > 0; --count) {
            Applicant applicant;
            int applicantLevel = 0, job = 0;
            if (!(in >> applicant.key >> std::quoted(applicant.name) >> applicantLevel >> job >> applicant.minutesAgo))
                break;
            applicant.level = static_cast<uint8_t>(applicantLevel);
            applicant.job = static_cast<int8_t>(job);
            guild.applicants.push_back(std::move(applicant));
        }
    }
    session.state<GuildDesk>().own = std::move(guild);
}

// Makes the player chair of a guild with the town's people in it, unlike founding, which leaves
// him alone. As he comes in as chair, join uses no listed guild, even for a listed name.
void chairGuildOfTheTown(Session& session, const std::string& name) {
    join(session, name, chair, false);
    // The town's folk had a chair before him, who stays among the elite.
    auto& members = session.state<GuildDesk>().own->members;
    // The first row is the player himself, who has to stay chair. Of the rest, 9001 comes out of
    // the table as chair and is made elite, so one chair remains for leaderOf to find.
    for (Member& member : members | std::views::drop(1)) {
        if (member.office == chair) member.office = elite;
    }
}

}  // namespace sandbox
