#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Server;
class Session;

/// A way from one map to another. `block` is the cell, counted row after row from the top left.
struct Exit {
    int16_t block = 0;
    int32_t to = 0;
    int16_t arrival = 0;  ///< The cell that the player arrives at on the other map.
    std::string name;
};

struct MapLayout {
    int32_t id = 0;
    std::string name;
    int8_t type = 0;       ///< 5 the town, 6 and above instances.
    int32_t resource = 0;  ///< The pack's map that it is drawn as; 0 for the one of its own id.
    int cols = 0;
    int groundRow = 0;  ///< The row of the floor; players stand in the row above it.
    int8_t pkMode = 0;  ///< -1 where every player may strike every other.
    std::vector<Exit> exits;

    /// The cell in that column of the row that players stand in.
    int16_t standingBlock(int col) const { return static_cast<int16_t>((groundRow - 1) * cols + col); }
    /// The cell that the client counts a player standing in that column to be in: his feet are in the floor's row.
    int16_t footBlock(int col) const { return static_cast<int16_t>(groundRow * cols + col); }
};

/// The maps of the sandbox: a town, a field and a dungeon joined by exits. Server-wide.
struct Atlas {
    std::map<int32_t, MapLayout> maps;

    Atlas();
    const MapLayout* find(int32_t id) const;
};

inline constexpr int32_t townMap = 40001, fieldMap = 40002, dungeonMap = 40003;
/// The event maps, drawn as the pack's flat arenas.
inline constexpr int32_t brawlMap = 40012, fallingTreasureMap = 40020, duelMap = 40023;
inline constexpr int32_t towerDefenceMap = 40018, giftBubbleMap = 40019, goldMap = 40021, worldBossMap = 40022;
/// Where a colosseum's monster is fought, one at a time.
inline constexpr int32_t colosseumMap = 40024;
inline constexpr int mapCell = 32;  ///< Points.

/// Where a session's own role is, in map points.
struct Whereabouts {
    int32_t mapId = townMap;
    int x = 8 * mapCell + mapCell / 2;
    int y = 11 * mapCell;
    bool entered = false;  ///< Checked in.
};

/// Tells the player of the features that open at the levels above the old one up to the new.
void openFeaturesOnTheWay(Session& session, int oldLevel, int newLevel);

/// Takes the player to the cell in that column of a map's floor, as a portal would.
void travelTo(Session& session, int32_t mapId, int col);

// The replies, as the tests write them too.
Fields checkInReply(std::string_view sessionId, int32_t playerId, std::string_view name, int8_t job, int8_t sex,
                    const Whereabouts& place);
Fields mapRecord(const MapLayout& map, int16_t entryBlock);
Fields mapExits(const MapLayout& map);
/// The first page of a map's data. It carries no one: the creatures come in messages of their own.
Fields mapPage();

}  // namespace sandbox
