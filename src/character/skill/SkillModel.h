#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/data/Skill_Conf.h"

namespace nimbo {

struct MemberOfPlayer;

/// One skill as the skill window shows it, made from a row of the skill table.
struct SkillModel {
    enum class Learnt : int8_t { none = -1, no = 0, yes = 1 };

    int32_t id = 0;  ///< 0 in an empty key slot.
    int16_t icon = 0;
    int8_t level = 0;
    int8_t type = 0;  ///< 0 active, 2 passive; sent with a learn command.
    Learnt learnState = Learnt::none;
    int8_t colorFrame = -1;
    int16_t effectId = 0;
    std::string des;
    std::string nextDes;
    std::string name = "name";
    int32_t seriesId = 0;  ///< Shared by all levels of one skill.
    int16_t nextLevel = 0;
    int32_t nextCost = 0;  ///< Silver.
    int16_t learnLevel = 0;
    int32_t learnCost = 0;
    std::string learnExplain;
    std::string nextExplain;

    static SkillModel from(const Skill_Conf& row, Learnt learnt);

    bool empty() const { return id == 0; }
    bool learnt() const { return learnState == Learnt::yes; }
    bool atTopLevel() const { return nextLevel == 0 && nextCost == 0; }
    /// What the player must reach to take the next step: the level and the silver.
    int16_t requiredLevel() const { return learnt() ? nextLevel : learnLevel; }
    int32_t requiredCost() const { return learnt() ? nextCost : learnCost; }
};

/// The own player's level and silver, against which the requirements are measured.
struct SkillPurse {
    int level = 0;
    int64_t silver = 0;

    static SkillPurse own();
};

/// What the grid marks on a skill.
enum class SkillMark { none, canLearn, canUpgrade };

/// When the window opens, a skill that can be learnt shows so by its level and silver alone.
SkillMark openingMark(const SkillModel& skill, const SkillPurse& purse);
/// Later, and for the one-key run, a skill that has no further level is not learnable either.
SkillMark refreshedMark(const SkillModel& skill, const SkillPurse& purse);

/// The skills of the player's profession: the first level of each active and passive skill, raised to the level
/// learnt, and the seven shortcut keys in the order of the bound skills.
struct SkillLists {
    static constexpr int keyCount = 7;

    std::vector<SkillModel> active;
    std::vector<SkillModel> passive;
    std::array<SkillModel, keyCount> keys;

    static SkillLists build(const std::map<int32_t, Skill_Conf>& table, const MemberOfPlayer& own,
                            const std::vector<uint32_t>& keySkills);
};

}  // namespace nimbo
