/*
 * Supplies the wording of the guild window: its figures, hints, limits, donation rates and rank
 * names. Templates get their values through `fill`, in the order in which the conversions stand.
 * Many texts are white with a brown outline, given by the c and m parts of the markup, while the
 * short notices are plain text without any. The ranks are found by position, the chair at 0 and
 * the ordinary member at 3, so their order must not change on its own.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// The guild window.
inline constexpr std::string_view guildListChair = "<html><t>公会会长:%s<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildNoticeTitle = "<html><t>公会公告<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildName = "<html><t>公会名称: %s<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildLevel = "<html><t>公会等级: %d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildExperience = "<html><t>当前经验: %d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildExperienceNeeded = "<html><t>升级所需: %d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
// Two numbers in this order: 12 and 50 read 12/50. Swapped arguments would still print, since
// nothing checks their meaning.
inline constexpr std::string_view guildMembers = "<html><t>公会成员: %d/%d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildWealth = "<html><t>公会财富: %d/%d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
// Differs from `guildListChair` only by the space after the colon.
inline constexpr std::string_view guildChair = "<html><t>公会会长: %s<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
// The spaces between the characters stretch this three-character label towards the width of its
// four-character neighbours.
inline constexpr std::string_view guildSkillTowerLevel = "<html><t>技 能 塔: %d级<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildAltar = "<html><t>公会祭坛: %d级<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildAltarLevel = "<html><t>祭坛等级: %d级<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildUpgradeCost = "<html><t>升级需要消耗: %d银币<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
// Has no m part, so this hint names no outline colour, unlike the one below.
inline constexpr std::string_view guildSkillTowerHint = "<html><t>技能塔等级决定公会技能等级，玩家可刷新技能获得新的技能<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view guildFoundingHint = "<html><t>公会创建需求：创建公会需要消耗公会创建凭证*1<t/><c>255,0,0<c/><m>255,255,255<m/><html/>";
inline constexpr std::string_view guildNameLimit = "最多%d个字";
inline constexpr std::string_view offlineDays = "离线%d天";
inline constexpr std::string_view minutesAgo = "%d分钟前";
inline constexpr std::string_view noPermission = "您没有权限进入该界面";
// The rate is fixed wording: 10000 silver earn 1 contribution and 1 guild wealth, the same as 1
// gold in the next text. Neither follows a change of the actual rates.
inline constexpr std::string_view guildSilverDonationRate = "<html><t>10000银币=1贡献+1公会财富<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view guildGoldDonationRate = "<html><t>1金币=1贡献+1公会财富<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";

/// Highest first.
inline constexpr std::array<std::string_view, 4> guildRanks{"会长", "副会长", "精英", "普通成员"};

// clang-format on

}  // namespace nimbo::text
