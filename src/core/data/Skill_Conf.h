#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

class CSVFile;

/// One level of one skill. The fields are named after the columns of the skill tables.
struct Skill_Conf {
    int32_t ID = 0;
    int32_t buffID = 0;
    std::string sName = "skill";
    int16_t level = 0;
    int32_t career = 0;
    int32_t upgrade = 0;
    int32_t attType = 0;
    int32_t attDis = 0;
    int32_t cTime = 0;
    int32_t reTime = 0;
    int32_t cdTime = 0;  ///< Seconds.
    std::string des = "des";
    std::string nextDes = "nextDes";
    int32_t target = 0;
    int16_t levelMax = 0;
    int32_t effect = 0;
    int16_t buffCase = 0;
    int32_t costPhy = 0;
    int32_t costMagic = 0;
    int32_t costItem = 0;
    int32_t mEffectID = 0;
    int32_t tEffectID = 0;
    int32_t icon = 0;  ///< "props/%d".
    int32_t probability = 0;
    int32_t costSilverCoins = 0;
    int32_t costBindingCoins = 0;
    int32_t costGoldCoins = 0;
    int32_t needBooks = 0;
    int32_t colorPlance = 0;
    int16_t buffType = 0;
    int32_t actFrame = 0;  ///< The attack animation, from 1.
    int32_t mFirstFrame = 0;
    int32_t tFirstFrame = 0;
    int16_t skillType = 0;  ///< 2 is passive.
    int16_t skillevel = 0;
    int16_t intalskill = 0;  ///< Equal for all levels of one skill.
    int32_t processActionID = 0;
    int32_t tag = 0;
    int32_t magicactionid = 0;
    int32_t tag1 = 0;
    int32_t processActionType = 0;
    int32_t processActionTime = 0;
    int32_t endActionID = 0;
    int32_t endActionTime = 0;
    int32_t out_time = 0;
    int32_t effecttime = 0;
    int16_t nextlevel = 0;
    int32_t nextcostSilverCoins = 0;
    int16_t zerolevel = 0;
    int32_t zerocostSilverCoins = 0;
    std::string zeroexplain;
    std::string nextexplain;

    /// The table's current row; a missing cell leaves its default.
    static Skill_Conf read(const CSVFile& table);
};

}  // namespace nimbo
