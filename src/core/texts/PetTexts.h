/*
 * Supplies the wording for pets: training, the pet window, fusion and quality, the lottery, and a
 * pet's states. Templates take their values through `fill` in reading order, and some texts join
 * several blocks to mix colours or to place a p part between words. Rules with fixed figures, such
 * as the lottery's hours, its limit of 9999 points and its thirtyfold reward, are plain words and
 * do not follow the real settings. The arrays at the end map an index to a text, and none of them
 * keeps the order of the declarations, so check the array and not the list above it.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Training.
inline constexpr std::string_view ordinaryTrainingCost = "<html><t>普通培养消耗<t/><html/><html><p>%s<p/><html/><html><t>X%d<t/><html/>";
// The training costs share one shape: words for the p part first, then the count. A count of 3
// ends the text with X3, and the middle block stays empty if its words are empty.
inline constexpr std::string_view goldenTrainingCost = "<html><t>黄金培养消耗<t/><html/><html><p>%s<p/><html/><html><t>X%d<t/><html/>";
inline constexpr std::string_view diamondTrainingCost = "<html><t>钻石培养消耗<t/><html/><html><p>%s<p/><html/><html><t>X%d<t/><html/>";
inline constexpr std::string_view goldCoinTrainingCost = "<html><t>金币培养消耗<t/><html/><html><p>%s<p/><html/><html><t>X%d<t/><html/>";
inline constexpr std::string_view platinumTrainingCost = "<html><t>白金培养消耗<t/><html/><html><p>%s<p/><html/><html><t>X%d<t/><html/>";
inline constexpr std::string_view supremeTrainingCost = "<html><t>至尊培养消耗<t/><html/><html><p>%s<p/><html/><html><t>X%d<t/><html/>";
inline constexpr std::string_view askSaveNewAttributes = "是否要保存新生成的属性?";
inline constexpr std::string_view enterPetName = "在此输入新的宠物名称";
inline constexpr std::string_view ordinaryTrainingSilverLabel = "普通培养需消耗游戏币：";
// The inner quotes are escaped for C++ and appear on screen as ordinary ones.
inline constexpr std::string_view magicFlipHint = "(点击\"魔力翻翻\"随机抽取buff状态)";
// The 10 gold are fixed in the words, as is the name of the feature.
inline constexpr std::string_view magicFlipCostHint = "(使用\"魔力翻翻\"将扣除10金币)";

// The pet window.
inline constexpr std::string_view petLevel = "<html><t>LV: %d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petCombatPower = "<html><t>战斗力: %d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
// The wider gap inside the word is the only difference from `petAptitudeLabel`. The spaces serve
// the layout, so trimming them moves the colon.
inline constexpr std::string_view petAptitudeWideLabel = "<html><t>资       质:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petAttackAptitudeLabel = "<html><t>攻击资质:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petHitAptitudeLabel = "<html><t>命中资质:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petCritAptitudeLabel = "<html><t>暴击资质:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// Only the current value is filled in. The maximum of 100 is part of the text.
inline constexpr std::string_view petHappiness = "<html><t>快乐值:     %d/100<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// The line break puts the amount under its label, here and in the silver text below.
inline constexpr std::string_view petGoldCost = "<html><t>消耗金币:\n%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petSilverCost = "<html><t>消耗银币:\n%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// Two blocks parted by a plain space, yellow for the label and white for the chance. The value 35
// shows as 35%, because `fill` turns the doubled sign into one.
inline constexpr std::string_view petEvolveChance = "<html><t>进化概率<t/><c>255,255,0<c/><m>76,33,13<m/><html/> <html><t>%d%%<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petAptitudeLabel = "<html><t>资   质:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petAttackLabel = "<html><t>攻   击:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petHitLabel = "<html><t>命   中:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petCritLabel = "<html><t>暴   击:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view askSaveTraining = "培养结果未保存，是否保存？";
inline constexpr std::string_view askReleasePet = "确认放生该宠物？";
inline constexpr std::string_view firstPet = "宠物一";
inline constexpr std::string_view secondPet = "宠物二";
inline constexpr std::string_view afterFusion = "融合后";
inline constexpr std::string_view choosePet = "请选择宠物";
inline constexpr std::string_view choosePetLook = "请选择形象";
inline constexpr std::string_view choosePetSkill = "请选择宠物技能:";
inline constexpr std::string_view askForgetSkill = "是否遗忘技能:%s";
// The opening words stand outside any block and so carry no colour of their own; only the price in
// brackets is red.
inline constexpr std::string_view autoBuySecondPet = "自动购买通用副宠<html><t>(消耗:%d金币)<t/><c>255,0,0<c/><html/>";
// Three lines of rules with one value, the chance, in a red block in the middle of the second
// line. The ten stars named before it are fixed words.
inline constexpr std::string_view petQualityRules = "升级品质必须使用相同品质的副宠才能进行，也可以使用通用型宠物进行升品\n当完美度达到十颗星时，下次升品成功率为<html><t>%d%%<t/><c>255,0,0<c/><html/>升到下个品质\n每次升品无论失败或成功，副宠与消耗材料都将消失";

// The pet lottery.
inline constexpr std::string_view petLotteryRules = "<html><t>活动规则:<t/><c>255,255,255<c/><m>76,33,13<m/><html/>\n<html><t>1.每日购买宠物的时间为0：00-22：00;2.购买后扣除积分，不给予返还，单个宠物最高可购买9999积分;3.每日22：01为收购时间;4.开奖后被收购的宠物将得到城主的奖励，本金X30倍奖励;5.奖励会以邮件的形式发放至玩家邮箱中<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petLotteryThisDraw = "<html><t>本期开奖:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petLotteryLastDraw = "<html><t>上期开奖:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petLotteryWinner = "<html><t>本期大奖得主:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petLotteryChooseQuality = "<html><t>请选择宠物品质:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view petLotteryExchangePoints = "<html><t>兑换积分:<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view petLotteryExchangeGold = "<html><t>兑换金币:<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view petLotteryTimeHeading = "<html><t>时间<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view petLotteryPetHeading = "<html><t>购买宠物<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view petLotteryPointsHeading = "<html><t>购买积分<t/><c>255,0,0<c/><html/>";
// Plain text without markup, unlike the headings above.
inline constexpr std::string_view pointsAmount = "%d积分";

// States.
inline constexpr std::string_view petFighting = "出战";
inline constexpr std::string_view petGuarding = "守护";
inline constexpr std::string_view petResting = "休息";
// Takes a word and not a number: with `petFighting` the second block reads 出战. The state words
// carry no markup themselves, so the block gives them their colour.
inline constexpr std::string_view petStatus = "<html><t>状态:<t/><c>246,226,198<c/><m>76,33,13<m/><html/> <html><t>%s<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";

// Index 1 is the gold coin text, not the similarly named `goldenTrainingCost`. The golden and
// platinum texts have no place in this array.
inline constexpr std::array<std::string_view, 4> trainingCosts{
    ordinaryTrainingCost,
    goldCoinTrainingCost,
    diamondTrainingCost,
    supremeTrainingCost,
};
// Runs in reverse to the declarations: 0 is crit, 1 hit, 2 attack and 3 aptitude. Values shown
// beside these labels must follow the same order.
inline constexpr std::array<std::string_view, 4> petAptitudeLabels{
    petCritLabel,
    petHitLabel,
    petAttackLabel,
    petAptitudeLabel,
};
// Resting comes first, so state 0 is a resting pet, 1 a fighting and 2 a guarding one.
inline constexpr std::array<std::string_view, 3> petStates{petResting, petFighting, petGuarding};

// clang-format on

}  // namespace nimbo::text
