#pragma once

#include "core/wire/BuffPacket.h"
#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// Who and what comes onto the map: other players, NPCs, collectables, and the NPCs' quest marks; and the own
/// player's HP, MP and state bits. The records go to the data store, the actors to the sprite manager.
class WorldObjects : public ObjectConcern {
public:
    explicit WorldObjects(GameWorld& world);

    void updateNpcTaskStatus(int16_t npcId, int8_t status);

private:
    struct NpcMarks;
    struct OwnState;

    void onGetOtherPlayerAddCallBack(const MemberOfPlayer& arriving);
    void onAddNpcCallBack(const MemberOfNpc& arriving);
    void onGetCollectChangeCallBack(const MemberOfCollect& record);
    void onGetNpcMarksCallBack(const NpcMarks& reply);
    void onGetOwnStateCallBack(const OwnState& state);
};

}  // namespace nimbo
