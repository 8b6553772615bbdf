/*
 * Keeps the quest lists in step with two replies: a full list replaces everything held, while a
 * single line changes the text of a quest already there. The full list is sorted by kind into a
 * fresh map that then goes to the HUD, if there is one. A line update also searches the lists for
 * the last accepted quest, and sets or resets the marker fields by what it finds.
 */
#include "world/QuestStore.h"

#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/GameWorld.h"
#include "world/WorldHud.h"

namespace nimbo {
namespace {

constexpr std::array<int8_t, 3> listKinds{0, 1, 4};

}  // namespace

struct QuestStore::QuestLines {
    std::vector<MemberOfMission> quests;

    static QuestLines read(BuffPacket& packet) {
        return {.quests = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
                    MemberOfMission quest;
                    quest.missionId = in.ReadInt32();
                    quest.acceptType = in.ReadInt8();
                    quest.listKind = in.ReadInt8();
                    quest.text = in.ReadString();
                    return quest;
                })};
    }
};

struct QuestStore::QuestLineText {
    int32_t missionId = 0;
    std::string text;

    static QuestLineText read(BuffPacket& packet) {
        QuestLineText line{.missionId = packet.ReadInt32()};
        // The byte is read only to move past it; without this the string would be read from the
        // wrong place.
        packet.ReadInt8();
        line.text = packet.ReadString();
        return line;
    }
};

QuestStore::QuestStore(GameWorld& world) : WorldConcern(world) {
    onReply(msg::questLines, &QuestStore::onGetMissionListCallBack);
    onReply(msg::questLineText, &QuestStore::onGetMissionListUpDateCallBack);
}

void QuestStore::clearMemory() {
    lists_.clear();
}

void QuestStore::onGetMissionListCallBack(const QuestLines& reply) {
    clearMemory();
    MissionLists lists;
    // Indexing creates an empty list, so the HUD gets all three kinds even when the reply has no
    // quest for one, and the find below can tell these kinds from others.
    for (const int8_t kind : listKinds) lists[kind];
    for (const MemberOfMission& quest : reply.quests) {
        // Other kinds have no place in the panel.
        if (const auto list = lists.find(quest.listKind); list != lists.end()) list->second.push_back(quest);
    }
    lists_ = std::move(lists);
    if (WorldHud* hud = worldHud()) hud->onGetMissionListCallBack(lists_);
}

void QuestStore::onGetMissionListUpDateCallBack(const QuestLineText& line) {
    const auto& [missionId, text] = line;

    bool markerFound = false;
    for (auto& [kind, quests] : lists_) {
        for (MemberOfMission& quest : quests) {
            if (quest.missionId == missionId) {
                quest.text = text;
                if (WorldHud* hud = worldHud()) hud->onGetMissionListUpCallBack(quest);
                // Leaves the current list only: the other kinds are still searched, so a quest
                // held in two lists is updated in both.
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
