#include "world/QuestStore.h"

#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/GameWorld.h"
#include "world/WorldHud.h"

namespace nimbo {
namespace {

constexpr std::array<int8_t, 3> listKinds{0, 1, 4};

}  // namespace

QuestStore::QuestStore(GameWorld& world) : WorldConcern(world) {
    onReply(msg::questLines, &QuestStore::onGetMissionListCallBack);
    onReply(msg::questLineText, &QuestStore::onGetMissionListUpDateCallBack);
}

void QuestStore::clearMemory() {
    lists_.clear();
}

void QuestStore::onGetMissionListCallBack(BuffPacket& packet) {
    clearMemory();
    MissionLists lists;
    for (const int8_t kind : listKinds) lists[kind];
    const int8_t count = packet.ReadInt8();
    for (int i = 0; i < count && !packet.overran(); ++i) {
        MemberOfMission quest;
        quest.missionId = packet.ReadInt32();
        quest.acceptType = packet.ReadInt8();
        quest.listKind = packet.ReadInt8();
        quest.text = packet.ReadString();
        // Other kinds have no place in the panel.
        if (const auto list = lists.find(quest.listKind); list != lists.end()) list->second.push_back(std::move(quest));
    }
    lists_ = std::move(lists);
    if (WorldHud* hud = worldHud()) hud->onGetMissionListCallBack(lists_);
}

void QuestStore::onGetMissionListUpDateCallBack(BuffPacket& packet) {
    const int32_t missionId = packet.ReadInt32();
    packet.ReadInt8();
    const std::string text = packet.ReadString();

    bool markerFound = false;
    for (auto& [kind, quests] : lists_) {
        for (MemberOfMission& quest : quests) {
            if (quest.missionId == missionId) {
                quest.text = text;
                if (WorldHud* hud = worldHud()) hud->onGetMissionListUpCallBack(quest);
                break;
            }
            if (quest.missionId == curAcceptMissionID) {
                curAcceptType = quest.acceptType;
                isChangeAcceptMission = true;
                markerFound = true;
                break;
            }
        }
    }
    if (!markerFound) {
        curAcceptMissionID = 0;
        curAcceptType = 0;
        isChangeAcceptMission = false;
    }
}

}  // namespace nimbo
