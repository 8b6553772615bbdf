#pragma once

#include "world/SystemRecords.h"
#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;

/// The quest lists that the HUD's quest panel shows, and the marker of the quest last accepted.
class QuestStore : public WorldConcern {
public:
    explicit QuestStore(GameWorld& world);

    /// Kinds 0, 1 and 4 once the first list has come.
    const MissionLists& lists() const { return lists_; }

    /// The quest last accepted, and whether its marker must be drawn again.
    int16_t curAcceptMissionID = 0;
    int8_t curAcceptType = 0;
    bool isChangeAcceptMission = false;

    void clearMemory() override;

private:
    struct QuestLines;
    struct QuestLineText;

    void onGetMissionListCallBack(const QuestLines& reply);
    void onGetMissionListUpDateCallBack(const QuestLineText& line);

    MissionLists lists_;
};

}  // namespace nimbo
