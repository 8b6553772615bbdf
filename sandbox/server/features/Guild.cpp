// The guilds: the list of them, joining and founding one, and running it by office. The sandbox has neither a guild
// station nor impeachment, and asks no voucher to found a guild.

#include "sandbox/server/features/Guild.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int list = 1831, members = 1832, apply = 1833, applicants = 1834, accept = 1835, refuse = 1836;
constexpr int found = 1830, leave = 1838, office = 1840, info = 1841, notice = 1842, dissolve = 1843;
constexpr int donate = 1844, ownInfo = 1845, handOver = 1846, impeach = 1848, station = 1850;
constexpr int playerChange = 1228, questReport = 1553, requestFailed = 1102;
constexpr int8_t guildChange = 2;
constexpr int guildsAPage = 5, membersAPage = 6;
/// Offices as the member list numbers them; the own player's record counts from 1.
constexpr int8_t chair = 0, viceChair = 1, elite = 2, ordinary = 3;

struct Guild {
    int32_t id;
    const char* name;
    int8_t level;
    int16_t members;
    const char* leader;
    const char* notice;
};

constexpr Guild guilds[] = {
    {101, "青龙会", 5, 38, "龙啸天", "每晚八点公会战，准时上线！"},
    {102, "白虎堂", 4, 31, "虎啸林", "只收五十级以上的勇士。"},
    {103, "朱雀阁", 4, 27, "凤清歌", "欢迎新人，互帮互助。"},
    {104, "玄武门", 3, 24, "石坚", "稳扎稳打，共同进步。"},
    {105, "落霞山庄", 3, 20, "晚晴", "山庄广纳贤才。"},
    {106, "听雨轩", 3, 18, "雨眠", "休闲公会，不强制活动。"},
    {107, "铁血盟", 2, 15, "铁牛", "打宝刷怪，一起发财。"},
    {108, "星辰殿", 2, 12, "摘星", "仰望星空，脚踏实地。"},
    {109, "流云宗", 2, 9, "云起", "新公会，求壮大。"},
    {110, "碧水居", 1, 6, "碧瑶", ""},
    {111, "风雷营", 1, 3, "雷震", "刚刚成立，欢迎加入。"},
};
/// The player has applied here already, before the sandbox started.
constexpr int32_t appliedTo = 102;

struct Member {
    int32_t id;
    std::string name;
    uint8_t level;
    int8_t office;
    bool online;
    int8_t offlineDays;
};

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

struct GuildDesk {
    std::optional<OwnGuild> own;
};

std::string ownName(Session& session) {
    const std::string& name = session.state<Role>().name;
    return name.empty() ? "云游" : name;
}

/// The player, and with him the town's walkers and some more who are away, with the chair and the vice-chair among
/// them.
std::vector<Member> membersWith(Session& session, int8_t ownOffice, bool alone) {
    std::vector<Member> members{{session.state<Role>().playerId, ownName(session),
                                 static_cast<uint8_t>(session.state<Character>().level), ownOffice, true, 0}};
    if (alone) return members;
    struct Place {
        int32_t id;
        int8_t office;
        bool online;
        int8_t daysAway;
    };
    constexpr Place places[] = {{9001, chair, true, 0},    {9002, viceChair, true, 0}, {9303, ordinary, false, 2},
                                {9304, ordinary, true, 0}, {9305, elite, false, 7},    {9306, ordinary, false, 1},
                                {9307, ordinary, true, 0}, {9308, ordinary, false, 15}};
    for (const Place& place : places) {
        if (const Person* person = findPerson(place.id))
            members.push_back({person->id, person->name, person->level, place.office, place.online, place.daysAway});
    }
    return members;
}

std::vector<Applicant> waitingApplicants() {
    return {{1, "新来的", 12, 0, 5}, {2, "过路客", 16, 2, 42}};
}

void tellGuild(Session& session, const std::string& name, int8_t ownCode) {
    session.push(playerChange, Fields().i8(guildChange).i32(session.state<Role>().playerId).str(name).i8(ownCode));
}

/// A guild that the player founds has him alone until he takes someone in.
void join(Session& session, const std::string& name, int8_t ownOffice, bool alone) {
    OwnGuild guild{.name = name, .members = membersWith(session, ownOffice, alone)};
    if (ownOffice == chair) {
        guild.notice = "新公会成立，欢迎各位！";
    } else if (const auto* known = std::ranges::find(guilds, name, &Guild::name); known != std::end(guilds)) {
        guild.level = static_cast<uint8_t>(known->level);
        guild.wealth = 3200;
        guild.notice = known->notice;
    }
    guild.applicants = waitingApplicants();
    session.state<GuildDesk>().own = std::move(guild);
    tellGuild(session, name, static_cast<int8_t>(ownOffice + 1));
}

void quit(Session& session) {
    session.state<GuildDesk>().own.reset();
    tellGuild(session, "", 0);
}

Member* memberOf(OwnGuild& guild, int32_t id) {
    const auto found = std::ranges::find(guild.members, id, &Member::id);
    return found == guild.members.end() ? nullptr : &*found;
}

std::string leaderOf(const OwnGuild& guild) {
    const auto found = std::ranges::find(guild.members, chair, &Member::office);
    return found == guild.members.end() ? "" : found->name;
}

template <class Row, class Write>
Fields page(const std::vector<Row>& rows, int wanted, int perPage, Write write) {
    const int count = static_cast<int>(rows.size());
    const int pages = std::max((count + perPage - 1) / perPage, 1);
    const int shown = std::clamp(wanted, 0, pages - 1);
    const int first = shown * perPage, last = std::min(first + perPage, count);
    Fields fields = Fields().i8(pages).i8(shown).i8(last - first);
    for (int index = first; index < last; ++index) write(fields, rows[index]);
    return fields;
}

Fields guildPage(int wanted) {
    const std::vector<Guild> rows(std::begin(guilds), std::end(guilds));
    return page(rows, wanted, guildsAPage, [](Fields& fields, const Guild& guild) {
        fields.i32(guild.id).str(guild.name).i8(guild.level).i16(guild.members).i16(50);
        fields.i8(guild.id == appliedTo ? 1 : 0);
    });
}

Fields ownGuildInfo(const OwnGuild& guild) {
    return Fields()
        .str(guild.name)
        .i8(static_cast<int8_t>(guild.level))
        .i32(guild.wealth)
        .i32(guild.wealthMax)
        .i16(static_cast<int16_t>(guild.members.size()))
        .i16(50)
        .i32(0)
        .str(guild.notice)
        .str(leaderOf(guild));
}

/// Runs `work` on the player's guild, and answers the request either way, so that its wait ends.
template <class Work>
void withGuild(Session& session, Work work) {
    auto& own = session.state<GuildDesk>().own;
    if (own) work(*own);
    session.reply(Fields().i8(own ? 1 : 0));
}

const Feature guild([](Handlers& on) {
    on.message(list, [](Session& session, FieldReader& in) {
        in.i8();
        session.reply(guildPage(in.i8()));
    });
    on.message(info, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        const auto* known = std::ranges::find(guilds, id, &Guild::id);
        if (known == std::end(guilds)) return session.reply(Fields().i32(id).str("").str(""));
        session.reply(Fields().i32(id).str(known->leader).str(known->notice));
    });
    // An application is granted at once.
    on.message(apply, [](Session& session, FieldReader& in) {
        const auto* known = std::ranges::find(guilds, in.i32(), &Guild::id);
        session.reply(Fields().i8(known != std::end(guilds) ? 1 : 0));
        if (known != std::end(guilds)) join(session, known->name, ordinary, false);
    });
    on.command(found, [](Session& session, const Command& command) {
        // The dialog waits on the quest report's id.
        session.push(questReport, Fields().i8(0));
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
    for (const int answer : {accept, refuse}) {
        on.message(answer, [answer](Session& session, FieldReader& in) {
            const int32_t key = in.i32();
            withGuild(session, [&](OwnGuild& guild) {
                const auto found = std::ranges::find(guild.applicants, key, &Applicant::key);
                if (found == guild.applicants.end()) return;
                if (answer == accept)
                    guild.members.push_back({9100 + key, found->name, found->level, ordinary, true, 0});
                guild.applicants.erase(found);
            });
        });
    }
    on.message(office, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        const int8_t code = in.i8();
        withGuild(session, [&](OwnGuild& guild) {
            if (Member* member = memberOf(guild, id); member && code >= viceChair && code <= ordinary)
                member->office = code;
        });
    });
    on.message(handOver, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        withGuild(session, [&](OwnGuild& guild) {
            Member* heir = memberOf(guild, id);
            Member* self = memberOf(guild, session.state<Role>().playerId);
            if (!heir || !self || self->office != chair) return;
            heir->office = chair;
            self->office = ordinary;
            tellGuild(session, guild.name, ordinary + 1);
        });
    });
    on.message(notice, [](Session& session, FieldReader& in) {
        if (auto& own = session.state<GuildDesk>().own) own->notice = in.str();
    });
    on.message(donate, [](Session& session, FieldReader& in) {
        const int8_t kind = in.i8();
        const int32_t units = std::clamp(in.i32(), 0, 99);
        Character& character = session.state<Character>();
        int32_t& purse = kind == 0 ? character.money : character.gold;
        const int32_t cost = units * (kind == 0 ? 10000 : 1);
        withGuild(session, [&](OwnGuild& guild) {
            if (cost > purse) return;
            purse -= cost;
            guild.wealth = std::min(guild.wealth + units, guild.wealthMax);
            pushAssets(session);
        });
    });
    for (const int absent : {impeach, station}) {
        on.message(absent, [absent](Session& session, FieldReader&) {
            session.push(requestFailed, requestError(absent, "此功能暂未开放"));
        });
    }
    on.command(leave, [](Session& session, const Command&) {
        session.reply(Fields().i8(1));
        quit(session);
    });
    on.message(dissolve, [](Session& session, FieldReader&) {
        session.reply(Fields().i8(1));
        quit(session);
    });
});

}  // namespace

void chairGuildOfTheTown(Session& session, const std::string& name) {
    join(session, name, chair, false);
    // The town's folk had a chair before him, who stays among the elite.
    auto& members = session.state<GuildDesk>().own->members;
    for (Member& member : members | std::views::drop(1)) {
        if (member.office == chair) member.office = elite;
    }
}

}  // namespace sandbox
