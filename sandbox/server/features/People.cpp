/*
 * Holds the fixed cast of other characters and works out the figures shown for them. The cast
 * lives in constant tables, each built on its first use and shared by all sessions, and findPerson
 * searches them all by id. Charm is the one thing that changes: it is kept per session, starts
 * from a figure derived from the person and is then raised through the reference that charmOf
 * returns. Power and looks are computed anew on each call from the id, level, career and sex.
 */
#include "sandbox/server/features/People.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {

// Two walkers are written out and fifteen more are generated by index, so the crowd is the same on
// every run. Index 0 gives 白云1 with id 9101, level 15 and full health; index 14 gives 陆月15 with id
// 9115, level 29 and 58 per cent.
const std::vector<Person>& nearby() {
    static const std::vector<Person> people = [] {
        std::vector<Person> all{{.id = 9001, .name = "流浪剑客", .job = 0, .sex = 0, .level = 22, .hp = 80},
                                {.id = 9002, .name = "小法师", .job = 2, .sex = 1, .level = 24, .hp = 65}};
        constexpr std::string_view surnames[] = {"白", "林", "赵", "苏", "陆"};
        constexpr std::string_view given[] = {"云", "风", "月"};
        // Five surnames and three given names repeat together only after fifteen steps, so each
        // pairing occurs once. Health drops by 3 a step and would fall below zero from index 34
        // on.
        for (int index = 0; index < 15; ++index) {
            all.push_back({.id = 9101 + index,
                           .name = fmt::format("{}{}{}", surnames[index % 5], given[index % 3], index + 1),
                           .job = static_cast<int8_t>(index % 3),
                           .sex = static_cast<int8_t>(index % 2),
                           .level = static_cast<uint8_t>(15 + index),
                           .hp = static_cast<int8_t>(100 - 3 * index)});
        }
        return all;
    }();
    return people;
}

// Nothing sorts this table, so a new leader has to be put in at the place his level gives him.
const std::vector<Person>& leaders() {
    static const std::vector<Person> people{{.id = 9401, .name = "青锋客", .job = 0, .sex = 0, .level = 80},
                                            {.id = 9402, .name = "月下独酌", .job = 2, .sex = 1, .level = 78},
                                            {.id = 9403, .name = "铁拳王", .job = 1, .sex = 0, .level = 75},
                                            {.id = 9404, .name = "风无痕", .job = 0, .sex = 0, .level = 71},
                                            {.id = 9405, .name = "踏雪寻梅", .job = 2, .sex = 1, .level = 66},
                                            {.id = 9406, .name = "孤星", .job = 1, .sex = 1, .level = 58},
                                            {.id = 9407, .name = "紫电", .job = 0, .sex = 1, .level = 47},
                                            {.id = 9408, .name = "南山客", .job = 1, .sex = 0, .level = 36}};
    return people;
}

const std::vector<Person>& guildFolk() {
    static const std::vector<Person> people{{.id = 9303, .name = "铁匠学徒", .job = 1, .sex = 0, .level = 18},
                                            {.id = 9304, .name = "采药人", .job = 2, .sex = 1, .level = 15},
                                            {.id = 9305, .name = "老猎户", .job = 1, .sex = 0, .level = 33},
                                            {.id = 9306, .name = "牧羊女", .job = 2, .sex = 1, .level = 11},
                                            {.id = 9307, .name = "说书人", .job = 0, .sex = 0, .level = 25},
                                            {.id = 9308, .name = "守夜人", .job = 0, .sex = 0, .level = 30}};
    return people;
}

const std::vector<Person>& guildChairs() {
    static const std::vector<Person> people{{.id = 9501, .name = "龙啸天", .job = 0, .sex = 0, .level = 62},
                                            {.id = 9502, .name = "虎啸林", .job = 1, .sex = 0, .level = 57},
                                            {.id = 9503, .name = "凤清歌", .job = 2, .sex = 1, .level = 55},
                                            {.id = 9504, .name = "石坚", .job = 1, .sex = 0, .level = 49},
                                            {.id = 9505, .name = "晚晴", .job = 2, .sex = 1, .level = 46},
                                            {.id = 9506, .name = "雨眠", .job = 0, .sex = 1, .level = 44},
                                            {.id = 9507, .name = "铁牛", .job = 1, .sex = 0, .level = 40},
                                            {.id = 9508, .name = "摘星", .job = 2, .sex = 0, .level = 38},
                                            {.id = 9509, .name = "云起", .job = 0, .sex = 0, .level = 35},
                                            {.id = 9510, .name = "碧瑶", .job = 2, .sex = 1, .level = 31},
                                            {.id = 9511, .name = "雷震", .job = 1, .sex = 0, .level = 28}};
    return people;
}

// The first match wins, so an id must be unique across all five tables. The pointer stays good for
// the rest of the run, because the tables never change once built; an unknown id gives null, which
// callers have to check.
const Person* findPerson(int32_t id) {
    // These people belong to none of the public lists and can be reached only by id.
    static const std::vector<Person> others{{.id = 9003, .name = "铁匠之子", .job = 1, .sex = 0, .level = 19},
                                            {.id = 9004, .name = "夜行者", .job = 0, .sex = 1, .level = 27},
                                            {.id = 9201, .name = "黑风寨主", .job = 1, .sex = 0, .level = 33}};
    for (const auto* people : {&nearby(), &others, &leaders(), &guildFolk(), &guildChairs()}) {
        const auto found = std::ranges::find(*people, id, &Person::id);
        if (found != people->end()) return &*found;
    }
    return nullptr;
}

namespace {

/// What the session's world has done to the people's charms since it started.
struct Charms {
    // Holds an entry only for those whose charm has been asked for in this session.
    std::map<int32_t, int32_t> byId;
};

/// Before any gift: the walkers are the town's favourites, everyone else as his level goes.
int32_t startingCharm(int32_t id) {
    if (id == 9001) return 520;
    if (id == 9002) return 452;
    const Person* person = findPerson(id);
    // Someone of level 80 starts at 240; an id that nobody has starts at 0.
    return person ? 3 * person->level : 0;
}

}  // namespace

// The starting figure is filled in only when the entry is new, so later calls keep what gifts have
// added, even if the charm stands at 0. Map entries do not move, so the reference outlasts later
// insertions.
int32_t& charmOf(Session& session, int32_t id) {
    auto& byId = session.state<Charms>().byId;
    const auto [found, fresh] = byId.try_emplace(id, 0);
    if (fresh) found->second = startingCharm(id);
    return found->second;
}

// The player is asked for first, as his power comes from his live character and not from a table.
// For others the id adds 0 to 84 points, which sets people of one level apart: id 9401 at level 80
// has 3600 + 14 = 3614.
int32_t powerOf(Session& session, int32_t id) {
    if (id == session.state<Role>().playerId) return session.state<Character>().rating(session);
    const Person* person = findPerson(id);
    return person ? 45 * person->level + 7 * (id % 13) : 0;
}

// An out-of-range career is pulled to the nearest valid one, and any sex but 1 counts as 0, so
// cloth stays within 1 to 3, hair within 1 to 6 and face within 1 to 2.
Look careerLook(int8_t career, int8_t sex, int tier) {
    constexpr int careers = 3, tiers = 3;
    const int job = std::clamp<int>(career, 0, careers - 1);
    const int side = sex == 1 ? 1 : 0;
    // Each career owns three weapons in a row: 1 to 3, 4 to 6, 7 to 9. Career 2 with tier 3 gives
    // 1 + 6 + 2 = 9, and tier 4 wraps round to 7.
    return {.weapon = static_cast<int8_t>(tier <= 0 ? 0 : 1 + tiers * job + (tier - 1) % tiers),
            .cloth = static_cast<int8_t>(job + 1),
            .hair = static_cast<int8_t>(3 * side + job + 1),
            .face = static_cast<int8_t>(side + 1)};
}

}  // namespace sandbox
