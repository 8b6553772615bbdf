/*
 * Decides from the stored player records whether the own player may attack another, and which
 * colour the other's name gets. The colour comes from a table by both attack modes and is then
 * corrected for team, guild and attack value. Both answers read GameData at the time of the call,
 * so a record has to be changed before its name is coloured again.
 */
#include "world/objects/NameColours.h"

#include <algorithm>
#include <utility>

#include "core/data/GameData.h"
#include "world/MapInfo.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

constexpr Rgb plain{246, 226, 198}, yellow{255, 255, 0}, blue{0, 0, 255}, red{255, 0, 0}, black{0, 0, 0};

/// By the own mode (-2, then 0 to 4) and the other's (0 to 4, then -2).
constexpr Rgb colourTable[6][6] = {
    {blue, plain, plain, plain, plain, blue},      {plain, plain, plain, plain, plain, blue},
    {plain, yellow, yellow, yellow, yellow, blue}, {plain, yellow, yellow, yellow, plain, blue},
    {plain, yellow, yellow, yellow, plain, blue},  {plain, plain, plain, plain, plain, blue},
};

// Mode -2 takes row 0 and modes 0 to 4 take rows 1 to 5. Mode -1 would also land on row 0, so
// callers rule it out first.
int rowOf(int mode) {
    return mode == -2 ? 0 : mode + 1;
}
int columnOf(int mode) {
    return mode == -2 ? 5 : mode;
}

bool sameGuild(const MemberOfPlayer& own, const MemberOfPlayer& other) {
    // Two players without a guild both have an empty name and must not count as guild mates.
    return !own.confName.empty() && own.confName == other.confName;
}

}  // namespace

bool NameColours::inTeam(int32_t playerId) const {
    const WorldHud* shown = hud();
    // The team is known only through the HUD; without one, nobody counts as a team mate.
    if (!shown) return false;
    const auto team = shown->getShortcutAsTeamVtr();
    return std::ranges::find(team, playerId) != team.end();
}

bool NameColours::isAttackOtherPlayer(int16_t playerId) const {
    const GameData& data = GameData::getInstance();
    const MemberOfPlayer* other = data.otherPlayers.GetFromMap(playerId);
    if (!other || !data.ownPlayer) return false;
    // A safe zone forbids attacks in all modes, so it is tested before them.
    if (const MapInfoStruct* map = world().getCurMapInfoStruct(); map && map->safeZone != 0) return false;
    const MemberOfPlayer& own = *data.ownPlayer;
    const bool attackable = other->pkMode != -2 && other->pkMode != 0;
    switch (own.pkMode) {
        case -2:
        case 0: return false;
        case -1: return true;
        case 1: return attackable;
        case 2: return attackable && !inTeam(other->playerId);
        case 3: return attackable && !sameGuild(own, *other);
        // Mode 4 allows only targets in mode 1 with an attack value of at least 3, the same value
        // from which their names turn red.
        case 4: return other->pkMode == 1 && other->pkValue > 2;
        default: return true;
    }
}

void NameColours::updateOnePlayerNameColor(GameRole& role) {
    std::as_const(*this).updateOnePlayerNameColor(role);
}

void NameColours::updateOnePlayerNameColor(GameRole& role) const {
    const GameData& data = GameData::getInstance();
    const MemberOfPlayer* other = data.otherPlayers.GetFromMap(role.playerID);
    if (!other || !data.ownPlayer) return;
    const MemberOfPlayer& own = *data.ownPlayer;
    const int mode = own.pkMode;
    // Modes outside the table leave the name's colour as it is.
    if (mode < -2 || mode == -1 || mode > 4) return;
    if (other->pkMode != -2 && (other->pkMode < 0 || other->pkMode > 4)) return;

    // Own mode 1 against mode 3 reads row 2, column 3, which is yellow.
    Rgb colour = colourTable[rowOf(mode)][columnOf(other->pkMode)];
    if (mode == 2 && inTeam(other->playerId)) colour = plain;
    if (mode == 3 && sameGuild(own, *other)) colour = plain;
    // In mode 4 a value of 2 keeps the table's colour, 3 to 9 give red and 10 or more black.
    if (mode == 4 && other->pkMode == 1) {
        if (other->pkValue > 9) {
            colour = black;
        } else if (other->pkValue >= 3) {
            colour = red;
        }
    }
    role.updateNameColor(colour);
}

void NameColours::updateAllOtherPlayerNameColor() const {
    GameSpriteManage* sprites = this->sprites();
    if (!sprites || !sprites->layer(GameSpriteManage::otherPlayerLayer)) return;
    for (const auto& [id, record] : GameData::getInstance().otherPlayers) {
        // A record may have no actor on the map; it is then passed over.
        if (auto* role = sprites->inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, id)) {
            updateOnePlayerNameColor(*role);
        }
    }
}

}  // namespace nimbo
