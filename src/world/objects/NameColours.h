#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// Who may attack whom, by each player's attack mode, team, guild and attack value, and the name colours that say so.
class NameColours : public ObjectConcern, public PlayerRules {
public:
    using ObjectConcern::ObjectConcern;

    bool isAttackOtherPlayer(int16_t playerId) const override;
    void updateOnePlayerNameColor(GameRole& role) override;
    void updateOnePlayerNameColor(GameRole& role) const;
    void updateAllOtherPlayerNameColor() const;

private:
    bool inTeam(int32_t playerId) const;
};

}  // namespace nimbo
