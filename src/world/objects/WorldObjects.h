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
    void onGetOtherPlayerAddCallBack(BuffPacket& packet);
    void onAddNpcCallBack(BuffPacket& packet);
    void onGetCollectChangeCallBack(BuffPacket& packet);
    void onGetNpcMarksCallBack(BuffPacket& packet);
    void onGetOwnStateCallBack(BuffPacket& packet);
};

}  // namespace nimbo
