#pragma once

#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Skills.
inline constexpr std::string_view skillNameLabel = "<html><t>技能名称：<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view skillLevelLabel = "<html><t>等   级：<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view skillUpgradeCost = "升级条件：\n<html><t>角色等级：%d<t/><c>%d,%d,%d<c/><html/>\n<html><t>升级消耗：%d 银币<t/><c>%d,%d,%d<c/><html/>";
inline constexpr std::string_view skillUpgradeCondition = "升级条件：\n<html><t>角色等级：%d<t/><c>%d,%d,%d<c/><html/>\n<html><t>%s<t/><html/>";
inline constexpr std::string_view skillAtTopLevel = "<html><t>(已到达最高等级)<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view activeSkill = "(主动技能)";
inline constexpr std::string_view passiveSkill = "(被动技能)";
inline constexpr std::string_view skillDetails = "(技能详情)";
inline constexpr std::string_view tapSlotToSetSkill = "点击相应的格子来设置技能";
inline constexpr std::string_view askRaiseSkillsToTop = "是否将技能提升到目前可以学习的最高等级?";

// Attribute bonuses.
inline constexpr std::string_view hpBonus = "生命+";
inline constexpr std::string_view attackBonus = "攻击+";
inline constexpr std::string_view critBonus = "暴击+";
inline constexpr std::string_view critResistBonus = "免暴+";
inline constexpr std::string_view physicalDefenceBonus = "物防+";
inline constexpr std::string_view magicDefenceBonus = "魔防+";
inline constexpr std::string_view hitBonus = "命中+";
inline constexpr std::string_view dodgeBonus = "闪避+";
inline constexpr std::string_view noAttributeBonus = "无属性加成";

// Attribute names.
inline constexpr std::string_view hpName = "生命";
inline constexpr std::string_view maxAttackName = "最大攻击";
inline constexpr std::string_view physicalDefenceName = "物理防御";
inline constexpr std::string_view magicDefenceName = "魔法防御";
inline constexpr std::string_view hitName = "命中";
inline constexpr std::string_view dodgeName = "闪避";
inline constexpr std::string_view critName = "暴击";
inline constexpr std::string_view allAttributesName = "全部属性";

// clang-format on

}  // namespace nimbo::text
