#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Digits and separators.
inline constexpr std::string_view argumentSeparator = "&";
inline constexpr std::string_view atSign = "@";

// Words that several screens share.
inline constexpr std::string_view enterContent = "请输入内容";
inline constexpr std::string_view featureNotOpen = "功能未开放";
inline constexpr std::string_view unranked = "未上榜";
inline constexpr std::string_view reputation = "声望";
inline constexpr std::string_view silver = "银币";
inline constexpr std::string_view silverAmount = "%d银币";
inline constexpr std::string_view noAnnouncement = "暂无公告";
inline constexpr std::string_view hoursMinutesSeconds = "%02d:%02d:%02d";
inline constexpr std::string_view perfectionLabel = "<html><t>完美度<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view vipLevelTooLow = "对不起，Vip等级不足";
inline constexpr std::string_view currentProgress = "<html><t>当前进度: <t/><c>255,255,255<c/><m>88,55,27<m/><html/><html><t>%d/%d<t/><html/>";
inline constexpr std::string_view noneYet = "暂无";

// Column titles.
inline constexpr std::string_view careerTitle = "职业";
inline constexpr std::string_view guildTitle = "公会";
inline constexpr std::string_view levelTitle = "等级";

// Careers.
inline constexpr std::string_view unknownCareer = "错误的";

// Currencies, prices and quantity.
inline constexpr std::string_view empty = "";
inline constexpr std::string_view points = "积分";
inline constexpr std::string_view gold = "金币";
inline constexpr std::string_view unitPrice = "<html><t>单价:%d<t/><i>%d<i/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view totalPrice = "<html><t>总价:%d<t/><i>%d<i/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view quantityLabel = "数量：";

// Targets, level and timers.
inline constexpr std::string_view targetPlayer = "玩家";
inline constexpr std::string_view targetPet = "宠物";
inline constexpr std::string_view targetPlayerAndPet = "玩家和宠物";
inline constexpr std::string_view levelValue = "等级:%d";
inline constexpr std::string_view ownersThing = "%s 的 %s";
inline constexpr std::string_view timeLeft = "剩余时间: %02d:%02d";

// Paging.
inline constexpr std::string_view pageOfPages = "第%d页/共%d页";
inline constexpr std::string_view swipeLeftForNextPage = "左滑显示下一页";
inline constexpr std::string_view swipeRightForPreviousPage = "右滑显示上一页";

inline constexpr std::array<std::string_view, 2> sexNames{"男", "女"};
/// By career; the last is for a value that is none.
inline constexpr std::array<std::string_view, 4> careerNames{"剑士", "机械师", "法师", unknownCareer};
/// "剑士"; a career that is none of the three reads as the word for none.
constexpr std::string_view careerName(int career) {
    const int none = static_cast<int>(careerNames.size()) - 1;
    return careerNames[static_cast<size_t>(career >= 0 && career < none ? career : none)];
}
/// Lowest first.
inline constexpr std::array<std::string_view, 5> qualityNames{"普通", "绿品", "蓝品", "紫品", "橙品"};
inline constexpr std::array<std::string_view, 2> onlineStates{"离线", "在线"};
inline constexpr std::array<std::string_view, 7> digits{"0", "1", "2", "3", "4", "5", "6"};

// clang-format on

}  // namespace nimbo::text
