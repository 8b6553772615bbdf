/*
 * Turns the server's quest replies into plain records and answers the windows' questions about
 * them, such as which rewards to show and which title or badge a kind has. The read functions take
 * the fields in the order of the wire; a read added, dropped or moved shifts everything that
 * follows it. Titles, badges and row states are not sent but worked out here, from the kind or
 * from the group that a row came in.
 */
#include "hud/quest/QuestRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/texts/CommonTexts.h"
#include "core/texts/QuestTexts.h"
#include "core/wire/BuffPacket.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

struct KindLook {
    int8_t type;
    std::string_view title;
    int badge;  ///< 0 for none.
};

// Kinds 12 to 14 have a title but badge 0, so getPicNameWithType gives them the same empty string
// as an unknown kind.
constexpr std::array<KindLook, 13> kindLooks{{
    {3, text::mainQuestMark, 1204},
    {4, text::sideQuestMark, 1205},
    {5, text::dailyQuestMark, 1206},
    {6, text::reputation, 1207},
    {7, text::treasureQuestMark, 1208},
    {8, text::wantedQuestMark, 1209},
    {9, text::guildQuestMark, 1210},
    {10, text::escortQuestMark, 1211},
    {11, text::ringQuestMark, 2030},
    {12, text::bountyQuestMark, 0},
    {13, text::weeklyRingQuestMark, 0},
    {14, text::battleQuestMark, 0},
    {18, text::huntQuestMark, 1960},
}};

const KindLook* lookOf(int8_t type) {
    // The result points into the constant table, so it stays valid for good; null means an unknown
    // kind.
    const auto found = std::ranges::find(kindLooks, type, &KindLook::type);
    return found == kindLooks.end() ? nullptr : &*found;
}

std::string stateText(int8_t state) {
    switch (state) {
        case TaskInfo::unfinished: return std::string(text::questUnfinished);
        case TaskInfo::finished: return std::string(text::questReadyToSubmit);
        case TaskInfo::acceptable: return std::string(text::questAvailable);
        // A state outside the three leaves the text empty, and rowText then ends in "()".
        default: return "";
    }
}

TaskInfo readRow(BuffPacket& packet) {
    TaskInfo row;
    row.id = packet.ReadInt32();
    row.name = packet.ReadString();
    row.type = packet.ReadInt8();
    // These two bytes are not kept but must still be consumed, or the next row's id would start
    // two bytes early.
    packet.ReadInt8();
    packet.ReadInt8();
    row.typeTitle = getTitleNameWithType(row.type);
    return row;
}

}  // namespace

std::string getTitleNameWithType(int8_t type) {
    const KindLook* look = lookOf(type);
    return std::string(look ? look->title : std::string_view());
}

std::string getPicNameWithType(int8_t type) {
    const KindLook* look = lookOf(type);
    return look && look->badge ? npic(look->badge) : "";
}

std::optional<int> listPosition(int8_t type) {
    const auto found = std::ranges::find(listedTaskKinds, type);
    if (found == listedTaskKinds.end()) return std::nullopt;
    // The place follows the array and not the number: kind 18 is at 8 and kind 11 at 9, while kind
    // 12 has none.
    return static_cast<int>(found - listedTaskKinds.begin());
}

std::string TaskInfo::rowText() const {
    return fmt::format("【{}】  {}  ({})", typeTitle, name, stateText(state));
}

TaskLists TaskLists::read(BuffPacket& packet) {
    // Rows carry no state of their own. The group's index gives it, so this order must match that
    // of the groups on the wire: rows of group 0 become finished, which is 1, and those of group 1
    // unfinished, which is 0.
    constexpr std::array<int8_t, 3> states{TaskInfo::finished, TaskInfo::unfinished, TaskInfo::acceptable};
    TaskLists lists;
    for (size_t group = 0; group < lists.groups.size(); ++group) {
        lists.groups[group] = readList(packet, packet.ReadInt8(), readRow);
        for (TaskInfo& row : lists.groups[group]) row.state = states[group];
    }
    return lists;
}

QuestAccepted QuestAccepted::read(BuffPacket& packet) {
    packet.ReadInt16();
    return {.questId = packet.ReadInt16()};
}

const std::vector<CommonGoodsInfo>& TaskDetail::shownGoods() const {
    // choosesReward tests the lists in this same order. Change both together, or rewardIdFor would
    // take an index into a list that is not the one on show.
    if (!giveBonusVtr.empty()) return giveBonusVtr;
    if (!selectBonusVtr.empty()) return selectBonusVtr;
    return bonusByJobVtr;
}

int32_t TaskDetail::rewardIdFor(int shownIndex) const {
    // 0 stands for no choice. With two rewards to choose from, index 1 gives the second one's id,
    // while -1 and 2 give 0; if there are given rewards, every index gives 0.
    if (!choosesReward() || shownIndex < 0 || shownIndex >= static_cast<int>(selectBonusVtr.size())) return 0;
    return selectBonusVtr[shownIndex].id;
}

TaskDetail TaskDetail::read(BuffPacket& packet) {
    TaskDetail detail;
    detail.id = packet.ReadInt32();
    detail.canLevelUp = packet.ReadInt8();
    detail.canVipFinish = packet.ReadInt8();
    detail.caption = packet.ReadString();
    detail.state = packet.ReadUInt8();
    detail.talk = packet.ReadString();
    detail.targetAlt = packet.ReadString();
    detail.target = packet.ReadString();
    detail.award = packet.ReadString();
    // The three lists follow one another, each behind its own count byte, in the order named here.
    for (auto* goods : {&detail.giveBonusVtr, &detail.selectBonusVtr, &detail.bonusByJobVtr}) {
        *goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFull);
    }
    return detail;
}

const std::vector<CommonGoodsInfo>& AdventureTaskInfo::shownRewards() const {
    for (const auto& list : rewards) {
        if (!list.empty()) return list;
    }
    // All the lists are empty here, so the last serves as the empty result and the returned
    // reference stays bound to the task.
    return rewards.back();
}

AdventureTasks AdventureTasks::read(BuffPacket& packet) {
    return {readList(packet, packet.ReadInt8(), AdventureTaskInfo::read)};
}

AdventureTaskInfo AdventureTaskInfo::read(BuffPacket& packet) {
    AdventureTaskInfo task;
    task.taskType = packet.ReadInt8();
    task.taskId = packet.ReadInt32();
    task.vipFlag1 = packet.ReadInt8();
    task.vipFlag2 = packet.ReadInt8();
    task.taskName = packet.ReadString();
    task.taskState = packet.ReadInt8();
    task.text1 = packet.ReadString();
    task.text2 = packet.ReadString();
    task.text3 = packet.ReadString();
    task.text4 = packet.ReadString();
    // This window's rewards carry no kind, so they keep the default one.
    for (auto& list : task.rewards) list = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFull);
    return task;
}

}  // namespace nimbo
