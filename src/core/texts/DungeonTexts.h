#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Escort.
inline constexpr std::string_view escortQualityHint = "<html><t>护送的品质越高，完成后的奖励越高<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view escortsLeft = "<html><t>(剩余护送次数:<t/><c>255,255,13<c/><m>76,33,13<m/><html/><html><t>%d<t/><c>252,0,255<c/><m>76,33,13<m/><html/><html><t>)<t/><c>255,255,13<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view escortQualityAndReward = "<html><t>当前品质:<t/><c>255,255,13<c/><m>76,33,13<m/><html/><html><t>%s<t/><c>255,255,255<c/><m>76,33,13<m/><html/>     <html><t>当前奖励: <t/><c>255,255,13<c/><m>76,33,13<m/<html/><html><t> %d银币<t/><c>255,255,255<c/><m>76,33,13<m/><html/><html><t>  %d声望<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";

// Stages and tower floors.
inline constexpr std::string_view stageNumber = "<html><t>第%d阶段<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view rewardNotesTitle = "<html><t>奖励说明<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view bossDropHint = "<html><t>Boss等级越高，掉落品质宠物图鉴几率越高<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view currentLabel = "<html><t>当前:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view floorNumber = "<html><t>第%d层<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view nextFloorChance = "<html><t>挑战下一层成功率%d%%<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";

// The quiz.
inline constexpr std::string_view questionsAnswered = "答题数量: （%2d/%2d）";

// Results and teams.
inline constexpr std::string_view clearTime = "<html><t>通关时间:<t/><c>255,255,13<c/><m>88,55,27<m/><html/> %02d:%02d";
inline constexpr std::string_view finalDamage = "<html><t>最终伤害:<t/><c>255,255,13<c/><m>88,55,27<m/><html/> %d";
inline constexpr std::string_view monstersKilled = "<html><t>杀怪数量:<t/><c>255,255,13<c/><m>88,55,27<m/><html/> %d";
inline constexpr std::string_view experienceGained = "<html><t>获得经验:<t/><c>255,255,13<c/><m>88,55,27<m/><html/> %d";
inline constexpr std::string_view silverGained = "<html><t>获得银币:<t/><c>255,255,13<c/><m>88,55,27<m/><html/> %d";
inline constexpr std::string_view resultChestHint = "宝箱可开启两次，前一次开启免费，第二次开启消耗5金币，点击开启宝箱。";
inline constexpr std::string_view clearRecord = "<html><t>%s<t/><c>255,255,13<c/><m>88,55,27<m/><html/>\n获通关用时%02d分%02d秒";
inline constexpr std::string_view teamHeadCount = "<html><t>人数:<t/><c>255,255,13<c/><m>88,55,27<m/><html/> (%d/5)";
inline constexpr std::string_view teamJoined = "<html><t>已加入<t/><c>0,255,0<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view teamNotJoined = "<html><t>未加入<t/><c>166,166,166<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view teamMemberLevel = "<html><t>LV: <t/><c>255,255,13<c/><m>88,55,27<m/><html/><html><t>%d<t/><c>0,255,0<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view teamLeader = "<html><t>队长<t/><c>255,0,0<c/><m>0,0,0<m/><html/>";
inline constexpr std::string_view teamMember = "<html><t>队员<t/><c>0,255,0<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view dungeonProgress = "<html><t>怪物数量：%d/%d<t/><html/>\n<html><t>BOSS：%s<t/><html/>\n<html><t>通关：%d/%d<t/><html/>";
inline constexpr std::string_view dungeonRewards = "<html><t>经验：<t/><c>255,0,0<c/><html/>%d<html><t>银币：<t/><c>255,0,0<c/><html/>%d";
inline constexpr std::string_view canEnter = "<html><t>(可进入)<t/><c>0,255,0<c/><html/>";
inline constexpr std::string_view cannotEnter = "<html><t>(无法进入)<t/><c>255,0,0<c/><html/>";

// Mini-games.
inline constexpr std::string_view miniGameTime = "时间 %d:%02d";
inline constexpr std::string_view miniGameScore = "分数: %d";
inline constexpr std::string_view miniGameOver = "游戏结束!";
inline constexpr std::string_view miniGameFinalScore = "得分: %d";
inline constexpr std::string_view suitsLabel = "花色: ";
inline constexpr std::string_view tapBubblesHint = "点击泡泡获得分数";
inline constexpr std::string_view collectSuitsHint = "收集四种花色获得额外分数";
inline constexpr std::string_view helpfulItemsHint = "有益道具,祝你获得更高分";
inline constexpr std::string_view harmfulItemsHint = "有害道具,记得要避开";
inline constexpr std::string_view tiltToMoveHint = "移动采用重力感应系统，左右倾斜手机即可进行移动";
inline constexpr std::string_view collectChestsHint = "收集宝箱可获得积分\n特殊宝箱可获得高级道具";

// Wave defence.
inline constexpr std::string_view waveAutoAdvance = "<html><t>自动闯关<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveItemsLabel = "<html><t>物品：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveExperience = "<html><t>经验：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view waveSilver = "<html><t>银币：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view wavePerfectRewardLabel = "<html><t>完胜奖励：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveNumber = "<html><t>波数：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view waveMonsterCount = "<html><t>数量：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view waveMonsterLevel = "<html><t>等级：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view waveMonsterName = "<html><t>怪物：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%s";
inline constexpr std::string_view waveLine = "<html><t>%s<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveItemRewardLabel = "<html><t>物品奖励：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveExperienceReward = "<html><t>经验奖励：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view waveSilverReward = "<html><t>银币奖励：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";
inline constexpr std::string_view waveRating = "<html><t>副本评价：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%s";
inline constexpr std::string_view askContinueDungeon = "<html><t>当前已达到任务要求，是否继续副本？<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveRewardsLabel = "<html><t>获得奖励：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveNextRewardsLabel = "<html><t>下关奖励：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveItems = "<html><t>物品：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%s";
inline constexpr std::string_view waveMonstersLeft = "<html><t>怪物数量：%d/%d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view wavesLeft = "<html><t>剩余波数：%d/%d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveInvasions = "<html><t>怪物入侵：%d/%d<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view nextWaveLabel = "<html><t>下波怪物：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view waveIncoming = "<html><t>第%d波怪物来袭<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view challengeFailed = "<html><t>挑战失败<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view damageDealt = "<html><t>造成伤害：<t/><c>255,255,255<c/><m>88,55,27<m/><html/>%d";

// World boss and gold dungeon.
inline constexpr std::string_view ownBossDamage = "你的伤害：%.2f%%    %s";
inline constexpr std::string_view bossDamageRow = "%d、%s      %.2f%%";
inline constexpr std::string_view attackStatueHint = "攻击石像可以获得大量银币";
inline constexpr std::string_view entriesToday = "今日进入次数：%d/%d(vip1+1次)";

inline constexpr std::array<std::string_view, 5> escortNames{"艾琳", "莉娜", "安娜", "凯莉", "艾丽丝"};

// clang-format on

}  // namespace nimbo::text
