#pragma once

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;
struct Command;

// The dragon tower shares its messages with the colosseum, which hands it those of kind 2.

inline constexpr int8_t dragonTowerKind = 2;

Fields dragonTowerView(Session& session);
void challengeDragonTower(Session& session, const Command& command);
void resetDragonTower(Session& session);
void sweepDragonTower(Session& session);

/// Pays for a beaten foe: experience and silver, told to the player.
void payFor(Session& session, int32_t experience, int32_t silver);

}  // namespace sandbox
