/*
 * Supplies the words shown during play: auto-combat, hints, revival, attack modes, refused skills,
 * server lines, feature names and setting labels. Templates such as the line texts are filled by
 * `fill` from left to right, and the others are used as they stand. The two arrays at the end are
 * read by position, so a new entry in the middle would shift all later ones. With their sizes
 * written out, a forgotten entry still compiles and leaves an empty text at the end. Feature names
 * are not unique, as CIDTYPE_WELFARE stands at both 22 and 31, so a name cannot be turned back
 * into one id.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Auto-combat.
inline constexpr std::string_view autoCombatSkillsTitle = "<html><t>技能设置<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view autoCombatSkillsHint = "请选择挂机自动使用的技能（点击勾选）";
inline constexpr std::string_view autoCombatAcceptTeams = "挂机时自动接受【组队邀请】";
inline constexpr std::string_view autoCombatStopHint = "注：点击地图或方向键可停止挂机";

// Hints and revival.
inline constexpr std::string_view useCrystalsHint = "点击背包中的小包生命结晶,小包魔力结晶使用来恢复生命和魔力.";
inline constexpr std::string_view swipeSkillBarHint = "上下滑动切换技能栏";
inline constexpr std::string_view nearbyPlayersHint = "周边界面会显示同地图中的玩家,赶紧把他们都加为好友吧!";
inline constexpr std::string_view tapIconToEquip = "点击图标自动装备";
// Both tens, the seconds and the gold, are part of the words. A countdown or another price would
// need conversions here.
inline constexpr std::string_view reviveOffer = "10秒后复活，或消耗10金币立即复活";
inline constexpr std::string_view reviveWithoutGold = "您没有足够的金币，将自动在复活点虚弱复活";

// Attack modes.
inline constexpr std::string_view peaceMode = "和平模式";
inline constexpr std::string_view protectedModeHint = "不会受到任何玩家的攻击";
// Peace works both ways: the player can attack nobody and is attacked by nobody. The hint above
// promises only the second half.
inline constexpr std::string_view peaceModeHint = "无法攻击任何人，也不会受其他玩家攻击";
// The widest of three related rules: anyone who is neither under beginner protection nor in peace
// mode. The next two take the own team or the own guild out of the targets as well.
inline constexpr std::string_view freeModeHint = "可攻击新手保护外非和平状态玩家";
inline constexpr std::string_view teamModeHint = "可攻击除本队伍及新手保护外非和平状态玩家";
inline constexpr std::string_view guildModeHint = "可攻击除本公会及新手保护外非和平状态玩家";
// Goes by the target's red name and not by team or guild, and tells the player that red names can
// strike back.
inline constexpr std::string_view justiceModeHint = "可攻击红名玩家，也可被红名玩家攻击";

// Refused skills.
inline constexpr std::string_view notEnoughMp = "蓝药不足，无法释放技能";
inline constexpr std::string_view noAttacksInTown = "在主城内，不允许使用任何伤害技能";

// Server lines.
inline constexpr std::string_view lineNumber = "<html><t>%d 线<t/><c>35,249,90<c/><html/>";
inline constexpr std::string_view currentLocation = "<html><t>当前位置<t/><c>255,255,255<c/><m>0,0,0<m/><html/>";
// The number comes first, then one of the two state words below: 3 and `lineNormal` give "3 线
// [正常]".
inline constexpr std::string_view lineWithState = "<html><t>%d 线 %s<t/><c>35,249,90<c/><html/>";
// The brackets belong to the state words, so the template adds none.
inline constexpr std::string_view lineNormal = "[正常]";
inline constexpr std::string_view lineBusy = "[繁忙]";
// The value is shown as whole seconds; nothing here splits it into minutes.
inline constexpr std::string_view lineSwitchCooldown = "换线冷却时间剩余: %d秒";
inline constexpr std::string_view alreadyOnLine = "当前在%d线，请选择其他线路";

/// By feature id.
inline constexpr std::array<std::string_view, 38> featureNames{
    "CIDTYPE_MORE",
    "CIDTYPE_ROLE",
    "CIDTYPE_TASK",
    "CIDTYPE_GIFTBOX",
    "CIDTYPE_DAILY",
    "CIDTYPE_MAIL",
    "CIDTYPE_REPUTATIONSHOP",
    "CIDTYPE_EXCHANGE",
    "CIDTYPE_BANK",
    "CIDTYPE_BUSINESSMAN",
    "CIDTYPE_SHOPINGMALL",
    "CIDTYPE_HANG",
    "CIDTYPE_OPTIONS",
    "CIDTYPE_RECHARGEGIFT",
    "CIDTYPE_VIPRECHARGE",
    "CIDTYPE_VIP",
    "CIDTYPE_SKILL",
    "CIDTYPE_PET",
    "CIDTYPE_COMPOUNDTYPE",
    "CIDTYPE_SOCIAL",
    "CIDTYPE_WINGS",
    "CIDTYPE_GEMSTONE",
    "CIDTYPE_WELFARE",
    "CIDTYPE_LUCKYBOX",
    "CIDTYPE_MULTIDUPLICATE",
    "CIDTYPE_COLOSSEUM",
    "CIDTYPE_CHALLENGE",
    "CIDTYPE_PETLOTTERY",
    "CIDTYPE_SOULSTAR",
    "CIDTYPE_EXCHANGESLIVER",
    "CIDTYPE_DAILYSCHEDULE",
    "CIDTYPE_WELFARE",
    "CIDTYPE_RANKING",
    "CIDTYPE_UNION",
    "CIDTYPE_ARENA",
    "CIDTYPE_HITMONEY",
    "CIDTYPE_GETGEM",
    "CIDTYPE_DRAGONTOWER",
};
/// By `OptionKey`.
inline constexpr std::array<std::string_view, 6> settingLabels{
    "<html><t>背景音乐<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>游戏音效<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>屏蔽玩家<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>震屏效果<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>关闭他人效果<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>锁定方向键<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
};

// clang-format on

}  // namespace nimbo::text
