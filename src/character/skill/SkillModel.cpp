/*
 * Turns rows of the skill table into the entries that the skill window lists, and works out which
 * of them the player can afford to learn or raise. The lists are built in three passes: the
 * low-level rows of the player's profession, then the learnt levels laid over them, then the bound
 * keys. The marks compare one entry with a purse of level and silver and keep no state.
 */
#include "character/skill/SkillModel.h"

#include <algorithm>

#include "core/data/GameData.h"

namespace nimbo {
namespace {

constexpr int16_t activeType = 0, passiveType = 2;
/// The first row of every profession's table only names the profession.
constexpr int32_t professionRowStep = 1000;

bool affords(const SkillPurse& purse, int16_t level, int32_t cost) {
    return purse.level >= level && purse.silver >= cost;
}

}  // namespace

SkillModel SkillModel::from(const Skill_Conf& row, Learnt learnt) {
    return {.id = row.ID,
            .icon = static_cast<int16_t>(row.icon),
            .level = static_cast<int8_t>(row.skillevel),
            .type = static_cast<int8_t>(row.skillType),
            .learnState = learnt,
            .colorFrame = 1,
            .effectId = static_cast<int16_t>(row.tEffectID),
            .des = row.des,
            .nextDes = row.nextDes,
            .name = row.sName,
            .seriesId = row.intalskill,
            .nextLevel = row.nextlevel,
            .nextCost = row.nextcostSilverCoins,
            .learnLevel = row.zerolevel,
            .learnCost = row.zerocostSilverCoins,
            .learnExplain = row.zeroexplain,
            .nextExplain = row.nextexplain};
}

SkillPurse SkillPurse::own() {
    const auto& player = GameData::getInstance().ownPlayer;
    return player ? SkillPurse{player->level, player->money} : SkillPurse{};
}

SkillMark openingMark(const SkillModel& skill, const SkillPurse& purse) {
    if (skill.empty()) return SkillMark::none;
    if (!skill.learnt())
        return affords(purse, skill.learnLevel, skill.learnCost) ? SkillMark::canLearn : SkillMark::none;
    if (skill.atTopLevel()) return SkillMark::none;
    return affords(purse, skill.nextLevel, skill.nextCost) ? SkillMark::canUpgrade : SkillMark::none;
}

// An unlearnt skill with next level 0 and next cost 0 gets no mark here, while openingMark still
// gives canLearn if the purse covers it.
SkillMark refreshedMark(const SkillModel& skill, const SkillPurse& purse) {
    if (!skill.learnt() && skill.atTopLevel()) return SkillMark::none;
    return openingMark(skill, purse);
}

SkillLists SkillLists::build(const std::map<int32_t, Skill_Conf>& table, const MemberOfPlayer& own,
                             const std::vector<uint32_t>& keySkills) {
    SkillLists lists;
    for (const auto& [id, row] : table) {
        if (row.skillevel >= 2 || row.career != own.job) continue;
        // Id 3000 leaves no remainder by 1000 and is skipped; 3001 is listed. Passive rows are not
        // put to this test.
        if (row.skillType == activeType && id % professionRowStep != 0) {
            lists.active.push_back(SkillModel::from(row, SkillModel::Learnt::no));
        } else if (row.skillType == passiveType) {
            lists.passive.push_back(SkillModel::from(row, SkillModel::Learnt::no));
        }
    }
    for (const uint16_t learntId : own.skillIdVtr) {
        const auto row = table.find(learntId);
        if (row == table.end()) continue;
        for (auto* list : {&lists.active, &lists.passive}) {
            // The learnt row replaces its series' entry in place, so the order of the list does
            // not change. Of two learnt ids in one series, the later one stays.
            const auto skill = std::ranges::find(*list, row->second.intalskill, &SkillModel::seriesId);
            if (skill != list->end()) *skill = SkillModel::from(row->second, SkillModel::Learnt::yes);
        }
    }
    // A key whose id has no row stays a default entry with id 0, and the keys after it keep their
    // slots.
    for (size_t slot = 0; slot < lists.keys.size() && slot < keySkills.size(); ++slot) {
        const auto row = table.find(static_cast<int32_t>(keySkills[slot]));
        if (row != table.end()) lists.keys[slot] = SkillModel::from(row->second, SkillModel::Learnt::yes);
    }
    return lists;
}

}  // namespace nimbo
