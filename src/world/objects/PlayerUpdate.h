#pragma once

#include "core/wire/BuffPacket.h"
#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// Reply 1228, the multiplexed change of a player: the own record, role and HUD, or another player's record and role;
/// and the state change of the own role, in which it may die.
class PlayerUpdate : public ObjectConcern {
public:
    explicit PlayerUpdate(GameWorld& world);

    /// After new state bits: speed, stun, death with the revive notice, visibility and the convoy.
    void GameWorldUpdata(GameRole& role, bool oldDead);

private:
    struct Change;
    struct Stats;

    void onGetPlayerChangeCallBack(const Change& change);
    void ownStats(const Stats& stats);
    void queueReviveNotice();
};

}  // namespace nimbo
