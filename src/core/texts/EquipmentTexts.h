/*
 * Gives the game its wording for equipment work, wings, use states, slots and gem draws, as
 * constants fixed at compile time. Texts with a percent conversion are templates for `fill`, which
 * takes the values from left to right, so moving a conversion means moving the matching argument
 * at the caller. In the marked-up texts a block holds the words in its t part, the colour as red,
 * green, blue in c, and the outline colour in m; an ending mark has its slash after the letter.
 * The arrays at the end reuse named texts and therefore have to stand below them.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Enhancing, refining, re-rolling, inheriting and gems.
inline constexpr std::string_view successRate = "<html><t>成功率:%d<t/><c>61,225,72<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view silverCost = "<html><t>消耗：%d银币<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view enhanceLevel = "<html><t>强化%d级<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view autoUseBlessing = "<html><t>自动使用祝福<t/><c>61,225,72<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view refineUpTo = "<html><t>精练至<t/><c>44,173,228<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view refineUsableBelowLevel = "可用于精练等级%d级以下装备";
// The doubled sign comes out of `fill` as one, so 45 gives 45%.
inline constexpr std::string_view percentValue = "<html><t>%d%%<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
// A block has a single colour, so this one sentence is cut into three blocks to show its middle
// words in red.
inline constexpr std::string_view refineHint = "<html><t>通过精练可以增加<t/><c>61,225,72<c/><m>76,33,13<m/><html/><html><t>装备属性<t/><c>255,0,0<c/><m>76,33,13<m/><html/><html><t>值<t/><c>61,225,72<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tapToBuyMaterials = "<html><t>没有材料点击直接购买<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view currentAttributes = "<html><t>当前属性<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view rerolledAttributes = "<html><t>洗练属性<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
// Ends in an open comma, so more words are expected to follow it.
inline constexpr std::string_view rerollStoneCost = "本次洗练消耗精练石：X %d，";
inline constexpr std::string_view rerollSilverCost = "     %d银";
inline constexpr std::string_view notActivated = "未激活";
inline constexpr std::string_view goldPriceTwoLines = "价格：\n%d金币";
inline constexpr std::string_view totalGoldCost = "<html><t>共计消费：%d金币<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view inheritScrollCost = "<html><t>需要消耗继承卷轴X%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view oldEquipment = "<html><t>旧装备<t/><c>221,228,48<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view newEquipment = "<html><t>新装备<t/><c>221,228,48<c/><m>76,33,13<m/><html/>";
// The price of 10 gold is part of the words, not a value, so a changed price needs a changed text
// here.
inline constexpr std::string_view lackingMaterialsCostGold = "<html><t>材料不足消耗10金币<t/><c>229,0,22<c/><m>76,33,13<m/><html/>";
// Takes seven values in this order: enhance level, refine level, then five words for the re-rolled
// attributes. With fewer words the last labels stay and have nothing after their colon.
inline constexpr std::string_view inheritSummary = "<html><t>强化等级+%d\n精练%d级\n洗练属性1:%s\n洗练属性2:%s\n洗练属性3:%s\n洗练属性4:%s\n洗练属性5:%s<t/><c>69,203,40<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view protectEnhanceLevel = "<html><t>消耗5金币保护强化等级<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view buyLackingMaterials = "<html><t>材料不足可花费金币购买<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view gemsInlaid = "已镶嵌%d个宝石";
// Reads on into the next text: this half names the five gems of equal level and attribute, the
// other the higher gem they make.
inline constexpr std::string_view gemSynthesisNeeds = "<html><t>五颗相同等级相同属性的宝石<t/><c>229,0,22<c/><m>0,0,0<m/><html/>";
inline constexpr std::string_view gemSynthesisGives = "<html><t>可以合成一颗更高级的宝石<t/><c>229,0,22<c/><m>0,0,0<m/><html/>";

// Wings and their growth.
inline constexpr std::string_view wingsStep = "<html><t>第%d阶<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
// Both values belong to the second block, the silver as a number first and then further words.
inline constexpr std::string_view wingsEnhanceCost = "<html><t>本次强化需要<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d银币，%s<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view wingsLevelLimit = "<html><t>人物等级限制：<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d级<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// Whole part and decimals are two separate integers: 12 and 5 give 12.5%. The second is printed
// without leading zeros.
inline constexpr std::string_view wingsExperience = "<html><t>经验值：<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d.%d%%<t/><c>0,226,226<c/><m>76,33,13<m/><html/>";

// Use states and slots.
inline constexpr std::string_view stateInactive = "<html><t>未激活<t/><c>188,188,188<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view stateUnused = "<html><t>未使用<t/><c>10,224,10<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view stateInUse = "<html><t>使用中<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view lifeBonusLine = "<html><t>生命：%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view slotNotOpen = "<html><t>暂未开放<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";

// Soul stars.
inline constexpr std::string_view soulStarLevel = "LV:%d";

// Gem draws.
inline constexpr std::string_view minutesAndSeconds = "%02d分%02d秒";
// Begins with the word for "after", so it makes sense behind a time such as the one above, where 3
// and 7 give 03分07秒.
inline constexpr std::string_view untilFreeDraw = "后免费抽";
inline constexpr std::string_view vipForAnotherDraw = "成为VIP%d就可以多抽一次";
// The line break sits inside the first block, which puts the red second block on a line of its
// own. Price and gem levels are fixed words here and in the next text.
inline constexpr std::string_view smallGemDrawOffer = "<html><t>消耗50金币购买一次\n<t/><c>0,0,0<c/><html/><html><t>赠送1-10级宝石1颗<t/><c>255,0,0<c/><html/>";
inline constexpr std::string_view largeGemDrawOffer = "<html><t>消耗500金币购买一次\n<t/><c>0,0,0<c/><html/><html><t>赠送5-10级宝石1颗<t/><c>255,0,0<c/><html/>";

// The index is not the level: index 0 is level 4, index 1 level 7 and index 2 level 10.
inline constexpr std::array<std::string_view, 3> refineLevels{"4级", "7级", "10级"};
// The order differs from the declarations above: 0 is unused, 1 in use, 2 inactive.
inline constexpr std::array<std::string_view, 3> useStates{stateUnused, stateInUse, stateInactive};
// Only the first entry has a conversion. `fill` ignores a surplus value, so the same call with a
// life bonus works for all four.
inline constexpr std::array<std::string_view, 4> lifeAndClosedSlots{
    lifeBonusLine,
    slotNotOpen,
    slotNotOpen,
    slotNotOpen,
};

// clang-format on

}  // namespace nimbo::text
