#pragma once

#include <array>
#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Resource check, update and server list.
inline constexpr std::string_view checkingResources = "验证资源";
inline constexpr std::string_view updatingResources = "资源更新:%d / %d";
inline constexpr std::string_view noUpdateNeeded = "无需更新";
inline constexpr std::string_view updateFinished = "更新完毕";
inline constexpr std::string_view unpackingResources = "资源解压%d / %d";
inline constexpr std::string_view unpackingFinished = "资源解压完毕";
inline constexpr std::string_view requestingServerList = "请求服务器列表";
inline constexpr std::string_view serverFullQueueing = "服务器己满，正在排队中";
inline constexpr std::string_view loadingFailed = "Error loading,reload";
inline constexpr std::string_view loadingFailedTitle = "error";
inline constexpr std::string_view lowMemory = "您的设备内存低于700MB，会影响您游戏的流畅性。";
inline constexpr std::string_view lowMemoryTitle = "提示";

// Account prompts.
inline constexpr std::string_view enterAccount = "请输入账号";
inline constexpr std::string_view enterNickname = "请输入呢称";
inline constexpr std::string_view enterPassword = "请输入密码";
inline constexpr std::string_view passwordsDiffer = "两次输入密码不正确";

// Log-in results and reconnection.
inline constexpr std::string_view cannotLogIn = "无法登入";
inline constexpr std::string_view loggedIn = "登陆成功";
inline constexpr std::string_view tapToSwitchServer = "(点击切换)";
inline constexpr std::string_view recommendedServerLabel = "<html><t>推荐登陆:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view recentServerLabel = "<html><t>最近登陆:<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view quickRegistrationHint = "<html><t>快速注册：输入密码即完成注册<t/><c>246,226,198<c/><m>76,33,13<m/><html/>";
inline constexpr std::string_view tapToReconnect = "点击重新连接";
inline constexpr std::string_view reconnecting = "正在重新连接...";

// Loading the world, and its steps once the map is known.
inline constexpr std::string_view loadingWorld = "loading....";
inline constexpr std::string_view loadingMap = "地图加载...";
inline constexpr std::string_view loadingSprites = "精灵加载...";
inline constexpr std::string_view loadingPets = "宠物加载...";
inline constexpr std::string_view loadingMapInfo = "更新地图信息...";
inline constexpr std::string_view loadingSettings = "请求配置...";
inline constexpr std::string_view loadingDone = "加载完毕...";

// The link.
inline constexpr std::string_view connectionFailed = "网络连接失败";

// The developers' choice of server.
inline constexpr std::string_view serverAddress = "服务器IP:%s:%d";

// Zones.
inline constexpr std::string_view zoneNumber = "第%d大区";

// The daily reminders.
inline constexpr std::string_view ruinsReminder = "云砂境5的仙境遗迹已经开启了，获得大量宝石提纯石的机会可别错过了！";
inline constexpr std::string_view quizReminder = "云砂境5的智慧之神又给各位冒险者出题了，答对即获大量经验，赶紧登录答题吧！";
inline constexpr std::string_view worldBossReminder = "世界boss‘洛图’开始进攻云砂境5的世界了，各位冒险家赶紧登录击杀boss吧！";

// Contact lines, each followed by its value from the settings.
inline constexpr std::string_view chatGroupLabel = "官方QQ群：";
inline constexpr std::string_view servicePhoneLabel = "客服电话：";

/// By career.
/// The opener of the career's detail page, and the word for a name that is cut.
inline constexpr std::string_view careerDetail = "职业介绍";
inline constexpr std::string_view nameCut = "名字最多六个字，已截去多余的字";
inline constexpr std::array<std::string_view, 3> careerIntroductions{
    "剑士职业介绍",
    "机械师职业介绍",
    "法师职业介绍",
};
/// By career.
inline constexpr std::array<std::string_view, 3> careerStrengths{
    "擅长打飞机",
    "擅长打炮",
    "擅长冰火两重天",
};

// clang-format on

}  // namespace nimbo::text
