#pragma once

#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Achievements.
inline constexpr std::string_view roleAchievements = "角色成就";
inline constexpr std::string_view questAchievements = "任务成就";
inline constexpr std::string_view dungeonAchievements = "副本成就";
inline constexpr std::string_view petAchievements = "宠物成就";
inline constexpr std::string_view specialAchievements = "特殊成就";
inline constexpr std::string_view achievementProgress = "进度";

// The day's activeness.
inline constexpr std::string_view dailyLink = "<html><t>%s<t/><c>0,0,255<c/><m>255,255,255<m/><u>1<u/><i>%d<i/><html/>";

// Gift codes and announcements.
inline constexpr std::string_view giftCodeHint = "在此输入礼包兑换码，点击\"<html><t>领取礼包<t/><c>255,255,0<c/><m>76,17,79<m/><html/>\"";
inline constexpr std::string_view enterCardNumber = "请输入卡号:";
/// Said when a gift code is too long for the command, or holds its separator.
inline constexpr std::string_view giftCodeRefused = "兑换码无效";

// Gift boxes.
/// A gift's name on its plate.
inline constexpr std::string_view giftName = "<html><t>%s<t/><c>255,249,153<c/><m>48,31,24<m/><html/>";
/// A pack's old price between its pictures, and room below for the price now.
inline constexpr std::string_view packPrices = "<p>%s<p/><html><t>%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/><p>%s<p/><html><t> \n   \n               <t/><c>255,249,153<c/><m>48,31,24<m/><html/><p>%s<p/>";

// Offline experience.
inline constexpr std::string_view offlineExperienceAmount = "<html><t>%.0f<t/><c>%d,%d,%d<c/><m>%d,%d,%d<m/><html/>经验";
inline constexpr std::string_view claimOfflineExperience = "离线经验领取";
inline constexpr std::string_view recoverExperience = "经验找回";
inline constexpr std::string_view offlineMinutes = "当前累计离线<html><t>%d<t/><c>0,255,0<c/><html/>分钟";
inline constexpr std::string_view offlineGoldHint = "注:花费少量金币可领取更多经验";
inline constexpr std::string_view vipExtraDrawHint = "成为vip,即可每天抽取一次额外奖励，vip等级越高，奖励数量越多，内容越好";
inline constexpr std::string_view vipExperienceMultiple = "(当前<html><t>vip<t/><c>255,255,0<c/><html/>可领取%.1f倍经验)";

// Monthly sign-in and growth fund.
inline constexpr std::string_view monthSignInRewards = "%d月签到奖励";
inline constexpr std::string_view growthFund = "成长基金";
inline constexpr std::string_view growthFundHint = "50级之前可以购买成长基金购买后每10级可以获得高额金币返还";
inline constexpr std::string_view reachLevel = "达到%d级";
inline constexpr std::string_view signInDaysReward = "累计%d天,可得%s,包含";
inline constexpr std::string_view fullAttendanceReward = "全勤奖，可得%s,包含";

// Treasure boxes and jackpot.
inline constexpr std::string_view freeBoxOpensLeft = "剩余免费开启宝箱次数:<html><t>%d<t/><c><0,255,0><c/><html/>";
inline constexpr std::string_view tapAgainToOpen = "再次点击宝箱即可开启";
inline constexpr std::string_view openBoxForGold = "花费<html><t>%d<t/><c><255,0,0><c/><html/>金币开启宝箱";
inline constexpr std::string_view purchasesLeft = "剩余购买次数:<html><t>%d<t/><c><0,255,0><c/><html/>/<html><t>%d<t/><c><255,0,0><c/><html/>";
inline constexpr std::string_view jackpotWinner = "<html><t>%s<t/><c>0,0,255<c/><u>1<u/><html/>获得%.2f%%奖池奖金";
inline constexpr std::string_view silverPrize = "银币%d";

// clang-format on

}  // namespace nimbo::text
