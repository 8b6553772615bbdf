#include "hud/quest/QuestRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/wire/BuffPacket.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

struct KindLook {
    int8_t type;
    const char* title;
    int badge;  ///< 0 for none.
};

constexpr std::array<KindLook, 13> kindLooks{{
    {3, "主", 1204},
    {4, "支", 1205},
    {5, "日", 1206},
    {6, "声望", 1207},
    {7, "珍", 1208},
    {8, "悬赏", 1209},
    {9, "公", 1210},
    {10, "护", 1211},
    {11, "环", 2030},
    {12, "赏金", 0},
    {13, "周环", 0},
    {14, "战", 0},
    {18, "狩猎", 1960},
}};

const KindLook* lookOf(int8_t type) {
    const auto found = std::ranges::find(kindLooks, type, &KindLook::type);
    return found == kindLooks.end() ? nullptr : &*found;
}

std::string stateText(int8_t state) {
    switch (state) {
        case TaskInfo::unfinished: return "未完成";
        case TaskInfo::finished: return "可提交";
        case TaskInfo::acceptable: return "可接受";
        default: return "";
    }
}

TaskInfo readRow(BuffPacket& packet) {
    TaskInfo row;
    row.id = packet.ReadInt32();
    row.name = packet.ReadString();
    row.type = packet.ReadInt8();
    packet.ReadInt8();
    packet.ReadInt8();
    row.typeTitle = getTitleNameWithType(row.type);
    return row;
}

}  // namespace

std::string getTitleNameWithType(int8_t type) {
    const KindLook* look = lookOf(type);
    return look ? look->title : "";
}

std::string getPicNameWithType(int8_t type) {
    const KindLook* look = lookOf(type);
    return look && look->badge ? npic(look->badge) : "";
}

std::optional<int> listPosition(int8_t type) {
    const auto found = std::ranges::find(listedTaskKinds, type);
    if (found == listedTaskKinds.end()) return std::nullopt;
    return static_cast<int>(found - listedTaskKinds.begin());
}

std::string TaskInfo::rowText() const {
    return fmt::format("【{}】  {}  ({})", typeTitle, name, stateText(state));
}

std::array<std::vector<TaskInfo>, 3> readTaskLists(BuffPacket& packet) {
    constexpr std::array<int8_t, 3> states{TaskInfo::finished, TaskInfo::unfinished, TaskInfo::acceptable};
    std::array<std::vector<TaskInfo>, 3> groups;
    for (size_t group = 0; group < groups.size(); ++group) {
        groups[group] = readList(packet, packet.ReadInt8(), readRow);
        for (TaskInfo& row : groups[group]) row.state = states[group];
    }
    return groups;
}

const std::vector<CommonGoodsInfo>& TaskDetail::shownGoods() const {
    if (!giveBonusVtr.empty()) return giveBonusVtr;
    if (!selectBonusVtr.empty()) return selectBonusVtr;
    return bonusByJobVtr;
}

int32_t TaskDetail::rewardIdFor(int shownIndex) const {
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
    for (auto* goods : {&detail.giveBonusVtr, &detail.selectBonusVtr, &detail.bonusByJobVtr}) {
        *goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFull);
    }
    return detail;
}

}  // namespace nimbo
