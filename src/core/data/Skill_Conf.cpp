/*
 * Builds one `Skill_Conf` from a row of a skill table, one named cell per field. Each call pairs a
 * column name with the field that receives the value, so neither the order of the calls nor that
 * of the columns matters.
 */
#include "core/data/Skill_Conf.h"

#include "core/util/CSVFile.h"

namespace nimbo {

// The table is only read here, so the caller must have it standing on the wanted row. Loading
// several levels takes one call for each row.
Skill_Conf Skill_Conf::read(const CSVFile& table) {
    // Starts from the defaults in the struct, which show through wherever a cell is missing:
    // `sName` stays "skill" and `cdTime` stays 0.
    Skill_Conf skill;
    table.CSVRead("ID", skill.ID);
    table.CSVRead("buffID", skill.buffID);
    table.CSVRead("sName", skill.sName);
    // The field's declared type decides what is asked of the cell: `level` is 16 bits wide while
    // most numbers here are 32, so widening a field belongs in the struct.
    table.CSVRead("level", skill.level);
    table.CSVRead("career", skill.career);
    table.CSVRead("upgrade", skill.upgrade);
    table.CSVRead("attType", skill.attType);
    table.CSVRead("attDis", skill.attDis);
    table.CSVRead("cTime", skill.cTime);
    table.CSVRead("reTime", skill.reTime);
    table.CSVRead("cdTime", skill.cdTime);
    table.CSVRead("des", skill.des);
    table.CSVRead("nextDes", skill.nextDes);
    table.CSVRead("target", skill.target);
    table.CSVRead("levelMax", skill.levelMax);
    table.CSVRead("effect", skill.effect);
    table.CSVRead("buffCase", skill.buffCase);
    table.CSVRead("costPhy", skill.costPhy);
    table.CSVRead("costMagic", skill.costMagic);
    table.CSVRead("costItem", skill.costItem);
    table.CSVRead("mEffectID", skill.mEffectID);
    table.CSVRead("tEffectID", skill.tEffectID);
    table.CSVRead("icon", skill.icon);
    table.CSVRead("probability", skill.probability);
    table.CSVRead("costSilverCoins", skill.costSilverCoins);
    table.CSVRead("costBindingCoins", skill.costBindingCoins);
    table.CSVRead("costGoldCoins", skill.costGoldCoins);
    table.CSVRead("needBooks", skill.needBooks);
    // The name in quotes has to match the table's column letter for letter. Respelling it only
    // here would leave the field at its default.
    table.CSVRead("colorPlance", skill.colorPlance);
    table.CSVRead("buffType", skill.buffType);
    table.CSVRead("actFrame", skill.actFrame);
    table.CSVRead("mFirstFrame", skill.mFirstFrame);
    table.CSVRead("tFirstFrame", skill.tFirstFrame);
    table.CSVRead("skillType", skill.skillType);
    table.CSVRead("skillevel", skill.skillevel);
    table.CSVRead("intalskill", skill.intalskill);
    table.CSVRead("processActionID", skill.processActionID);
    table.CSVRead("tag", skill.tag);
    table.CSVRead("magicactionid", skill.magicactionid);
    table.CSVRead("tag1", skill.tag1);
    table.CSVRead("processActionType", skill.processActionType);
    table.CSVRead("processActionTime", skill.processActionTime);
    table.CSVRead("endActionID", skill.endActionID);
    table.CSVRead("endActionTime", skill.endActionTime);
    table.CSVRead("out_time", skill.out_time);
    table.CSVRead("effecttime", skill.effecttime);
    table.CSVRead("nextlevel", skill.nextlevel);
    table.CSVRead("nextcostSilverCoins", skill.nextcostSilverCoins);
    table.CSVRead("zerolevel", skill.zerolevel);
    table.CSVRead("zerocostSilverCoins", skill.zerocostSilverCoins);
    table.CSVRead("zeroexplain", skill.zeroexplain);
    table.CSVRead("nextexplain", skill.nextexplain);
    return skill;
}

}  // namespace nimbo
