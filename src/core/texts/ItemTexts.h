/*
 * Supplies the wording for items: selling, context menus, names coloured by quality, and the
 * unlocking of bag cells. An item name is built in two steps, by choosing a name template and then
 * giving `fill` the name and an outline mark. The menu arrays at the end are put together from the
 * single entries, so the word for viewing or splitting is the same in each menu that has it.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Selling, and the menus of bag and storage.
inline constexpr std::string_view askSellPrefix = "是否出售";
// Starts with a comma because it continues a question that `askSellPrefix` opens.
inline constexpr std::string_view askSellGain = "，获得游戏币";
inline constexpr std::string_view menuStore = "存入";
inline constexpr std::string_view menuSplit = "拆分";
inline constexpr std::string_view menuDiscard = "丢弃";
inline constexpr std::string_view menuView = "查看";
inline constexpr std::string_view menuTakeOut = "取出";
inline constexpr std::string_view menuUnlock = "解锁";
inline constexpr std::string_view enterSplitCount = "请输入需要拆分的数量";

// Names by quality. The second "%s" takes the outline mark, or nothing.
inline constexpr std::string_view plainItemName = "<html><t>%s<t/><c>246,226,198<c/>%s<html/>";
// Goes in as the second value of `plainItemName`. An empty text there leaves a block without an
// outline. `fill` does not scan inserted values again, so the mark arrives as written.
inline constexpr std::string_view plainItemOutline = "<m>76,33,13<m/>";
inline constexpr std::string_view greenItemName = "<html><t>%s<t/><c>165,236,29<c/>%s<html/>";
inline constexpr std::string_view greenItemOutline = "<m>34,51,5<m/>";
inline constexpr std::string_view blueItemName = "<html><t>%s<t/><c>50,246,230<c/>%s<html/>";
inline constexpr std::string_view blueItemOutline = "<m>14,54,67<m/>";
inline constexpr std::string_view redItemName = "<html><t>%s<t/><c>238,47,45<c/>%s<html/>";
inline constexpr std::string_view redItemOutline = "<m>69,8,10<m/>";
inline constexpr std::string_view purpleItemName = "<html><t>%s<t/><c>252,74,210<c/>%s<html/>";
inline constexpr std::string_view purpleItemOutline = "<m>76,17,79<m/>";
// No outline mark for orange is declared here, yet the second place still has to be given a mark
// or an empty text.
inline constexpr std::string_view orangeItemName = "<html><t>%s<t/><c>255,128,0<c/>%s<html/>";
// Takes five values: the name, then red, green and blue, then the outline mark. Passing 255, 128
// and 0 gives the orange of the template above.
inline constexpr std::string_view colouredItemName = "<html><t>%s<t/><c>%d,%d,%d<c/>%s<html/>";

// Using items.
inline constexpr std::string_view noMoreThanOne = "不能超过一个";
inline constexpr std::string_view levelToUse = "使用等级:%d";

// Equipment menus.
inline constexpr std::string_view menuEquip = "装备";
inline constexpr std::string_view menuSell = "卖出";
inline constexpr std::string_view menuTakeOff = "卸下";

// Unlocking bag cells.
inline constexpr std::string_view cellOpensAfterCooldown = "冷却结束后，即可免费开启格子";
// The cell's number comes first, the minutes second; both are integers, so a swap would go
// unnoticed.
inline constexpr std::string_view cellTimeLeft = "<html><t>第【%d】格，剩余时间：%d分钟<t/><html/>";
inline constexpr std::string_view tapCellToHurry = "点击格子可以加速开启";
inline constexpr std::string_view itemCount = "<html><t>数量:%d<t/><html/>";

// The position in a menu array is the position of the entry, so code that acts on a chosen index
// depends on this order.
inline constexpr std::array<std::string_view, 4> bagItemMenu{menuStore, menuSplit, menuDiscard, menuView};
// Taking out replaces storing, and there is no entry for discarding.
inline constexpr std::array<std::string_view, 3> storageItemMenu{menuTakeOut, menuSplit, menuView};
// Index 0 is not worn and 1 is worn, so a bool can serve as the index.
inline constexpr std::array<std::string_view, 2> equipStates{"未装备", "已装备"};
// Equipment has no entry for splitting, and selling stands last.
inline constexpr std::array<std::string_view, 3> bagEquipmentMenu{menuEquip, menuView, menuSell};
inline constexpr std::array<std::string_view, 2> wornEquipmentMenu{menuTakeOff, menuView};

// clang-format on

}  // namespace nimbo::text
