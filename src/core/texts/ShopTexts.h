/*
 * Supplies the wording for VIP, trading runs, reputation, deposits, the gold hand and prices as
 * compile-time constants. Some are finished texts; the others are printf-style formats, whose
 * arguments must match the placeholders in number, order and type. The markup closes a mark with
 * the slash after its name, so a edited text must keep that form and its pairs. Each view points
 * at a string literal, so it stays valid for the whole run. The arrays at the end are read by
 * position, and the last one borrows its entries from the one before it.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// VIP and top-up.
inline constexpr std::string_view topUpForNextVip = "<html><t>再充值%d<t/><html/><p>%s<p/><html><t>即可成为<t/><html/><p>%s<p/><html><t>%d<t/><html/>";
inline constexpr std::string_view vipAtTopLevel = "vip已达最高等级";
// Wants the minutes, the string for the p mark, then a number. The top-up format above takes one
// string more, right after its amount, so the two argument lists cannot be swapped.
inline constexpr std::string_view stayOnlineForNextVip = "<html><t>再在线%d分钟<t/><html/><html><t>即可成为<t/><html/><p>%s<p/><html><t>%d<t/><html/>";
// A whole number and no markup: 6 gives "6元".
inline constexpr std::string_view priceInYuan = "%d元";
inline constexpr std::string_view alreadyBought = "已购买";

// Trading runs.
inline constexpr std::string_view tradeItemName = "<html><t>物品名称:<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%s<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// The usual shape of a trading line: a label run in one c triple, then a value run in 255,255,255
// that holds the placeholder.
inline constexpr std::string_view tradeBuyPrice = "<html><t>买时单价:<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// The label run alone, with nothing to fill in.
inline constexpr std::string_view tradeCountLabel = "<html><t>数量：<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
// Both placeholders are whole numbers, so swapped arguments would go unnoticed: 3 and 10 read
// "3/10", the other way round "10/3".
inline constexpr std::string_view tradeTickets = "<html><t>跑商商票：<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d/%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tradeRewardLabel = "可获得奖励：";
inline constexpr std::string_view tradeRunsToday = "<html><t>今天跑商次数：<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d/%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// Opens with "后" ("after"), so it makes sense only behind a time: "05:00" and this read
// "05:00后刷新商品价格".
inline constexpr std::string_view tradePriceRefreshSuffix = "<html><t>后刷新商品价格<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tradeTicketValue = "<html><t>商票金额：<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tradeTargetValue = "<html><t>目标金额：<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// Takes a string, while the amounts just above take a whole number.
inline constexpr std::string_view tradeSpeciality = "<html><t>特产商品:<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%s<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tradeGoodsName = "<html><t>商品名称:<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%s<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tradeSellPrice = "<html><t>出售单价:<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";
// A profit or a loss. The minus comes from the number itself: bought at 120 and sold at 100, the
// value is -20 and prints as "-20"; a gain prints without a plus.
inline constexpr std::string_view tradeProfitEach = "<html><t>单个盈亏:<t/><c>246,226,198<c/><m>76,33,13<m/><html/><html><t>%d<t/><c>255,255,255<c/><m>76,33,13<m/><html/>";

// Reputation.
inline constexpr std::string_view myReputation = "我当前声望";
// Label and number share one run, so the price takes the label's c triple instead of the
// 255,255,255 of the trading values.
inline constexpr std::string_view reputationPrice = "<html><t>价格: %d<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";

// Deposits.
inline constexpr std::string_view chooseDepositAmount = "<html><t>请选择存入金额<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view chooseDepositTerm = "<html><t>请选择存入期限<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
// The string follows the number without a space, so it serves as the unit: 500 and "金币" give
// "500金币".
inline constexpr std::string_view depositAmount = "<html><t>%d%s<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view depositDays = "<html><t>%d天<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";

// The gold hand.
inline constexpr std::string_view goldHandTitle = "<html><t>点金手<t/><c>255,255,255<c/><m>88,55,27<m/><html/><html><t>(今日可兑用%d/%d)<t/><c>61,225,72<c/><html/>";
inline constexpr std::string_view goldHandHint = "<html><t>用少量的金币兑换大量的游戏币<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view goldHandUse = "<html><t>使用<t/><c>46,250,55<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view goldHandGet = "<html><t>获得<t/><c>46,250,55<c/><m>88,55,27<m/><html/>";
// One decimal is always printed, so 2.0 reads "暴击x2.0"; the argument has to be floating-point.
inline constexpr std::string_view goldHandCrit = "<html><t>暴击x%.1f<t/><c>240,78,150<c/><m>88,55,27<m/><html/>";
// The plus is part of the text: 300 reads "银币+300", and a negative number would read "+-300".
inline constexpr std::string_view goldHandSilverGain = "<html><t>银币+%d<t/><c>240,78,150<c/><m>88,55,27<m/><html/>";

// Progress and prices.
// The clock keeps a narrow colon: a full-width one reads as a gap between the hours and the minutes.
inline constexpr std::string_view limitedTimeLeft = "剩余时间：12:00";
// Forms a pair with the former price below; each takes one whole number of gold, and they differ
// in label and c triple.
inline constexpr std::string_view currentPrice = "<html><t>现价: %d金币<t/><c>41,225,42<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view formerPrice = "<html><t>原价: %d金币<t/><c>211,199,120<c/><m>88,55,27<m/><html/>";

// Counted from 1 in the text but from 0 in the array: position 3 is at index 2. Were an entry
// dropped without changing the 5, the last view would silently be empty.
inline constexpr std::array<std::string_view, 5> tradePositionLabels{
    "位置1：",
    "位置2：",
    "位置3：",
    "位置4：",
    "位置5：",
};
// The order is type, amount, term, days already held, gold to be had. The shorter list below picks
// by index, so moving an entry here changes that list too.
inline constexpr std::array<std::string_view, 5> depositHeadings{
    "<html><t>存款类型<t/><c>255,255,255<c/><m>88,55,27<m/><html/>",
    "<html><t>存款金额<t/><c>255,255,255<c/><m>88,55,27<m/><html/>",
    "<html><t>存款期限<t/><c>255,255,255<c/><m>88,55,27<m/><html/>",
    "<html><t>已在天数<t/><c>255,255,255<c/><m>88,55,27<m/><html/>",
    "<html><t>可得金币<t/><c>255,255,255<c/><m>88,55,27<m/><html/>",
};
// The first four headings, without the gold to be had. They are taken from the full list so that a
// change of wording reaches both.
inline constexpr std::array<std::string_view, 4> shortDepositHeadings{
    depositHeadings[0],
    depositHeadings[1],
    depositHeadings[2],
    depositHeadings[3],
};

// clang-format on

}  // namespace nimbo::text
