/*
 * Supplies the wording for friends, rankings, flowers, mail and chat as compile-time constants.
 * Formats take their arguments in the order of their placeholders, and the two arrays at the end
 * are read by position.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Friends.
inline constexpr std::string_view friendLevel = "<html><t>%d级<t/><c>255,255,13<c/><m>88,55,27<m/><html/>";
inline constexpr std::string_view enterRoleId = "输入角色ID:";
inline constexpr std::string_view askDeleteFriend = "是否删除该好友";
inline constexpr std::string_view noFriendsYet = "您还没有好友，请尽快添加!";
inline constexpr std::string_view noEnemiesYet = "您还没有任何仇人!";
inline constexpr std::string_view idMustNotBeEmpty = "ID不能为空";
/// The nearby players' page label before the first page has come.
inline constexpr std::string_view firstPageOfOne = "第1页/第1页";

// Rankings.
inline constexpr std::string_view timesCount = "%d次";
inline constexpr std::string_view rankingRefreshHint = "每天晚上0:00刷新排名";
inline constexpr std::string_view maxHpGained = "已获生命上限";

// Flowers and charm.
inline constexpr std::string_view ownCharmGain = "你的魅力+%d";
// The plus is fixed text, as in the line above, so the gain is passed without a sign: 9 reads
// "对方魅力+9".
inline constexpr std::string_view theirCharmGain = "对方魅力+%d";
// Takes a string, so amount and unit arrive together: "9朵鲜花" gives "消耗9朵鲜花".
inline constexpr std::string_view flowerCost = "消耗%s";
inline constexpr std::string_view flowersLeft = "剩余：%d";
inline constexpr std::string_view theirCharm = "他的魅力值：%d";
// Only the v mark is filled in; the i mark stays at 0.
inline constexpr std::string_view charmRankingLink = "<html><t>查看魅力排行<t/><c>0,0,255<c/><m>255,255,255<m/><u>1<u/><i>0<i/><v>%s<v/><html/>";
inline constexpr std::string_view lackingFlowersCostGold = "背包鲜花不足，将消耗%d金币";
// The count comes first and the name second; each sits in its own coloured run inside plain text.
inline constexpr std::string_view flowerGreeting = "您捧着<html><t>%d<t/><c>255,0,0<c/><html/>朵鲜花，对着<html><t>%s<t/><c>255,0,0<c/><html/>说：";
inline constexpr std::string_view tapToEnterGreeting = "点击此处输入你想说的话";

// Mail.
inline constexpr std::string_view mailUnread = "(未读)";
inline constexpr std::string_view mailRead = "(已读)";
inline constexpr std::string_view mailExpiryHint = "邮件保存7天,逾期将被删除,包括物品";

// A row of a ranking.
inline constexpr std::string_view rankingRow = "<p>%s<p/><html><t>%d<t/><c>246,226,198<c/><m>76,33,13<m/><html/><p>%s<p/><html><t> \n   \n               <t/><c>255,249,153<c/><m>48,31,24<m/><html/><p>%s<p/>";

// A name is found by its index alone: 0 is "综合", 7 is "GM", 15 is "商城信息". An entry put in the
// middle would shift the names after it.
inline constexpr std::array<std::string_view, 16> chatChannelNames{
    "综合",
    "世界",
    "队伍",
    "公会",
    "喇叭",
    "系统",
    "私聊",
    "GM",
    "离线",
    "跑马灯",
    "右下角消息",
    "中间滚动",
    "掉落",
    "副本",
    "地图",
    "商城信息",
};
// The counts 9, 99 and 999 are written into the texts, so they do not follow a number changed
// elsewhere.
inline constexpr std::array<std::string_view, 3> flowerBundles{
    "<html><t>9朵鲜花<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>99朵鲜花<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
    "<html><t>999朵鲜花<t/><c>246,226,198<c/><m>76,33,13<m/><html/>",
};

// clang-format on

}  // namespace nimbo::text
