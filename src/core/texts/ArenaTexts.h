#pragma once

#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Arena and brawl.
inline constexpr std::string_view arenaSeatFree = "等你来占桩";
inline constexpr std::string_view awaitingChallenge = "等待挑战";
inline constexpr std::string_view arenaRange = "%d~%d";
inline constexpr std::string_view arenaCount = "%d/%d";
inline constexpr std::string_view arenaSeats = "(%lu/2)";
inline constexpr std::string_view arenaFirstRange = "1~40";
inline constexpr std::string_view arenaLaterRange = "30~39";
inline constexpr std::string_view arenaNoRooms = "0/30";
inline constexpr std::string_view enteringArenaIn = "%d秒后自动进入竞技场";
inline constexpr std::string_view brawlRules = "大乱斗每天开启时间为：20:00~20:30;\n在这个时间段可进入，不限玩家等级；\n进入后击杀其他玩家即可获得积分；\n积分可以参与排行；\n击杀1个玩家即可获得1点积分，被击杀玩家不扣除积分；";

// The rank ladder.
inline constexpr std::string_view ladderRank = "%d:";
inline constexpr std::string_view topLadderRank = "NO %d:";
inline constexpr std::string_view ladderLevel = "LV: %d";
inline constexpr std::string_view reputationOf = "声望%d";
inline constexpr std::string_view attemptsOfBase = "%d/%d";
inline constexpr std::string_view coolDown = "%02d:%02d";

// Duel records.
inline constexpr std::string_view duelAwards = "获得奖励";
inline constexpr std::string_view duelLevel = "<html><t>LV:%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view duelCombatPower = "<html><t>战斗力:%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view duelWins = "<html><t>胜利次数:%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view duelDraws = "<html><t>平局次数:%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view duelEscapes = "<html><t>逃跑次数:%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view duelsToday = "今日已完成次数：%d/%d";

// Tower and brawl rankings.
inline constexpr std::string_view dragonCoins = "龙币数量：%d";
inline constexpr std::string_view ownRank = "我的排名：%s";
inline constexpr std::string_view highestFloor = "最高位置：%d层";
inline constexpr std::string_view currentFloor = "当前位置：%d层";
inline constexpr std::string_view rewardLabel = "奖励：";
inline constexpr std::string_view towerRewards = "获得经验：%d\n获得银币：%d\n%s";
inline constexpr std::string_view towerFloor = "%s\n挑战本层可得：\n%s";
inline constexpr std::string_view towerClimbed = "%s\n已登顶，可重置后再次挑战";
inline constexpr std::string_view towerAward = "%sx%d";
inline constexpr std::string_view ownBrawlScore = "你的积分：%d    %s";
inline constexpr std::string_view brawlScoreRow = "%d、%s      %d";

// clang-format on

}  // namespace nimbo::text
