/*
 * Supplies the short marks, state words, labels and give-up lines for quests. None of these texts
 * has a conversion or markup, so they can be shown as they are, and colour or brackets have to
 * come from whoever shows them.
 */
#pragma once

#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// Kind marks, states and labels.
inline constexpr std::string_view mainQuestMark = "主";
inline constexpr std::string_view sideQuestMark = "支";
inline constexpr std::string_view dailyQuestMark = "日";
// Two characters long where the marks above have one, so a mark's width is not constant.
inline constexpr std::string_view bountyQuestMark = "赏金";
inline constexpr std::string_view wantedQuestMark = "悬赏";
inline constexpr std::string_view ringQuestMark = "环";
// Contains the mark above it, so a search for the shorter one also finds this.
inline constexpr std::string_view weeklyRingQuestMark = "周环";
inline constexpr std::string_view escortQuestMark = "护";
inline constexpr std::string_view guildQuestMark = "公";
inline constexpr std::string_view battleQuestMark = "战";
inline constexpr std::string_view treasureQuestMark = "珍";
inline constexpr std::string_view huntQuestMark = "狩猎";
inline constexpr std::string_view questUnfinished = "未完成";
inline constexpr std::string_view questReadyToSubmit = "可提交";
inline constexpr std::string_view questAvailable = "可接受";
// The colon is part of this label and the next, so the text that follows needs none.
inline constexpr std::string_view questGoalLabel = "任务目标:";
inline constexpr std::string_view questRewardLabel = "任务奖励:";

// Giving up.
inline constexpr std::string_view giveUpAskClint = "这任务也太坑爹了吧,这么难完成,还是回去问问克林特有没有什么方法吧.";
// Has the same sense as the line above but sends the player to another character, whose name is
// fixed in the words.
inline constexpr std::string_view giveUpAskChrom = "这次的任务又这么坑爹,再待下去也没有什么意义,还是回去问问库洛姆有没有什么方法吧.";

// clang-format on

}  // namespace nimbo::text
