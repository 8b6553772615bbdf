/*
 * Builds a skill table and a sound table for each of three jobs out of a few compact arrays. The
 * painter at the end adds one callback per job; when it runs, writeTables walks numbers 1 to 8 and
 * levels 1 to 10 and asks skillRow for the cells of each pair. Numbers 1 to 6 pick from `skills`
 * and 7 and 8 from `passives`, so the array sizes, learntAt and the IDs all hang on this
 * numbering.
 */
#include <fmt/core.h>

#include "pack/Pack.h"

namespace sandbox::art {
namespace {

/// The tables' "processActionType".
enum class Delivery { projectile = 1, onTarget = 2, dash = 3, hop = 4 };

struct Skill {
    const char* name;
    Delivery delivery;
    int effect;
    int endEffect = 0;
};

using enum Delivery;

constexpr int jobs = 3, skillsPerJob = 6, passivesPerJob = 2, levels = 10;
// Indexed by number - 1: six entries for the skills, then two for the passives, so number 7 is
// learnt at 5.
constexpr int learntAt[skillsPerJob + passivesPerJob] = {1, 3, 6, 10, 15, 20, 5, 12};
constexpr int firstIcon = 601;
constexpr int firstSound = 9101;

constexpr Skill skills[jobs][skillsPerJob] = {
    {{"裂风斩", onTarget, 2001},
     {"疾风突刺", dash, 2001},
     {"烈焰斩", onTarget, 2002, 2005},
     {"寒冰刃", onTarget, 2003},
     {"震地击", onTarget, 2004, 2005},
     {"剑舞风暴", onTarget, 2002, 2009}},
    {{"穿甲弹", projectile, 2010},
     {"榴弹", hop, 2011, 2005},
     {"爆裂射击", onTarget, 2005},
     {"电磁脉冲", onTarget, 2006},
     {"毒气弹", onTarget, 2007},
     {"火力全开", onTarget, 2005, 2004}},
    {{"火球术", projectile, 2011},
     {"冰箭术", projectile, 2012},
     {"雷击术", onTarget, 2006},
     {"暗影爆", onTarget, 2008},
     {"圣光术", onTarget, 2009},
     {"陨星术", onTarget, 2008, 2005}},
};

/// Passive skills act through the plain attack's frames and are never cast.
constexpr Skill passives[jobs][passivesPerJob] = {
    {{"铁壁", onTarget, 2001}, {"坚韧", onTarget, 2001}},
    {{"精准", onTarget, 2001}, {"机械亲和", onTarget, 2001}},
    {{"冥想", onTarget, 2001}, {"法力涌动", onTarget, 2001}},
};

// Level takes the last two digits and number the hundreds, so IDs stay distinct while level is
// below 100 and number below 10. Job 2, number 8, level 10 gives 3000 + 800 + 10 = 3810.
int skillID(int job, int number, int level) {
    return (job + 1) * 1000 + 100 * number + level;
}

std::string description(int level) {
    return fmt::format("对目标造成{}点额外伤害", 20 + 10 * level);
}

/// Column names with their values.
std::vector<std::pair<std::string, std::string>> skillRow(int job, int number, int level) {
    const bool passive = number > skillsPerJob;
    // Both indexes count from 1: number 7 reads passives[job][0], and number 0 would read before
    // the array.
    const Skill& skill = passive ? passives[job][number - skillsPerJob - 1] : skills[job][number - 1];
    const int learnt = learntAt[number - 1];
    const bool top = level == levels;
    // Number 3 is learnt at 6, so its level 4 needs 6 + 4 - 1 = 9 and has 10 as nextlevel, the
    // value that level 5's own row holds. Icons of passives follow those of all 18 skills: job 0,
    // number 7 gets 601 + 18 + 0 + 7 - 6 - 1 = 619.
    const std::pair<const char*, int> numbers[] = {
        {"ID", skillID(job, number, level)},
        {"level", learnt + level - 1},
        {"career", job},
        {"attDis", skill.delivery == onTarget ? 3 : 4},
        {"cdTime", 2 * number},
        {"levelMax", levels},
        {"costMagic", 5 * number},
        {"icon", passive ? firstIcon + jobs * skillsPerJob + job * passivesPerJob + number - skillsPerJob - 1
                         : firstIcon + job * skillsPerJob + number - 1},
        {"costSilverCoins", 100 * level},
        {"actFrame", passive ? 1 : 3 + number},
        {"mFirstFrame", 3},
        {"skillType", passive ? 2 : 0},
        {"skillevel", level},
        {"intalskill", skillID(job, number, 1)},
        {"processActionID", skill.effect},
        {"tag", 1},
        {"processActionType", static_cast<int>(skill.delivery)},
        {"endActionID", skill.endEffect},
        {"out_time", 100},
        {"effecttime", 200},
        // The last level has none after it.
        {"nextlevel", top ? 0 : learnt + level},
        {"nextcostSilverCoins", top ? 0 : 100 * (level + 1)},
        {"zerolevel", learnt},
        {"zerocostSilverCoins", 100},
    };
    std::vector<std::pair<std::string, std::string>> row;
    // The order of `numbers` becomes the column order, and writeTables relies on the ID coming
    // first.
    for (const auto& [column, value] : numbers) row.emplace_back(column, std::to_string(value));
    // A passive skill's window tells under its level what learning or raising it costs, beside what it does.
    row.insert(row.end(), {{"sName", skill.name},
                           {"des", description(level)},
                           {"nextDes", description(level + 1)},
                           {"zeroexplain", fmt::format("学习消耗：{}银币", 100)},
                           {"nextexplain", fmt::format("升级消耗：{}银币", 100 * (level + 1))}});
    return row;
}

void writeTables(Output& out, int job) {
    const std::string sound = std::to_string(firstSound + job);
    std::vector<std::vector<std::string>> conf(1);
    std::vector<std::vector<std::string>> sounds{{"skillID", "soundID"}, {std::to_string(skillID(job, 0, 0)), sound}};
    for (const auto& [column, value] : skillRow(job, 1, 1)) conf.front().push_back(column);
    for (int number = 1; number <= skillsPerJob + passivesPerJob; ++number) {
        for (int level = 1; level <= levels; ++level) {
            auto& values = conf.emplace_back();
            for (const auto& [column, value] : skillRow(job, number, level)) values.push_back(value);
            // The front value is the ID. These rows share sound 9104, while the row for number 0
            // above them holds the job's own, 9101 to 9103.
            sounds.push_back({values.front(), std::to_string(firstSound + jobs)});
        }
    }
    out.table(fmt::format("skill/iskillConf_{}.csv", job), conf);
    out.table(fmt::format("skill/iskillSound_{}.csv", job), sounds);
}

const Painter painter([](Pack& pack) {
    for (int job = 0; job < jobs; ++job) {
        // Captured by value, because a reference to `job` would dangle once the loop has ended.
        pack.add(fmt::format("skill/{}", job), [job](Output& out) { writeTables(out, job); });
    }
});

}  // namespace
}  // namespace sandbox::art
