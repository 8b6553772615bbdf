#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;

/// A monster on the map the player is on. Its id is its place in the map's list, as the client numbers them.
struct Monster {
    int16_t id = 0;
    int16_t type = 0;
    int col = 0;
    int row = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    bool dead = false;
    bool angry = false;  ///< Struck by the player, so it strikes back while he is near.
    double respawnAt = 0;
    double nextBlow = 0;
    int towerX = -1;  ///< On the tower's map, where it has walked to, in server pixels; -1 elsewhere.
};

/// Something to gather, or what a monster dropped.
struct Gathering {
    uint16_t id = 0;
    uint16_t model = 0;  ///< 1 herb, 2 ore, 3 chest.
    std::string name;
    int col = 0;
    int row = 0;
    uint8_t state = 0;  ///< 1: gathered.
    bool regrows = true;
    double regrowAt = 0;
};

/// Another player who walks up and down the town.
struct Walker {
    int32_t id = 0;
    std::string name;
    int8_t sex = 0;
    int8_t job = 0;
    int col = 0;
    int row = 0;
    int fromCol = 0;
    int toCol = 0;
    int32_t life = 0;  ///< Where set, the life he comes with, whole; else his level's, as hurt as he is.
};

/// Who is on the map that the player has last entered, and how he fares.
struct Population {
    int32_t mapId = 0;
    std::vector<Monster> monsters;
    std::vector<Gathering> gatherings;
    std::vector<Walker> walkers;
    double nextWalk = 0;
    /// The own role, in server pixels, as its uploads give it.
    int x = 0;
    int y = 0;
    bool dead = false;
    bool autoCombat = false;  ///< The server fights for the player.
    int blows = 0;            ///< Struck by the player, to vary the damage.
    int64_t teamBits = 0;     ///< The state bits of the player's place in a team, which the social feature keeps.
    int64_t tradeBits = 0;    ///< The state bit of a trading run, which the merchant keeps.
    bool escorting = false;   ///< A convoy walks beside the role.
};

/// A cell's middle in server pixels: 64 a cell, the cell's middle.
constexpr int pixelOf(int cell) {
    return 64 * cell + 32;
}
/// The position word: x in bits 0-11, y in bits 12-23, the direction in bits 24-31.
constexpr int64_t positionWord(int col, int row, int dir = 1) {
    return pixelOf(col) | int64_t{pixelOf(row)} << 12 | int64_t{dir} << 24;
}

/// The kind of a monster, by its type.
struct MonsterKind {
    int16_t type;
    uint8_t model;
    const char* name;
    int16_t level;
    int32_t maxHp;
    int8_t rank;     ///< Above 2 a boss.
    int16_t height;  ///< Of its speech bubble.
    int16_t reach;   ///< Server pixels.
    int32_t damage;  ///< Of each blow it strikes.
    int32_t exp;
};
const MonsterKind* monsterKind(int16_t type);

/// A player who comes into sight: 1231, with the name of his guild under his figure, empty for none.
Fields walkerComes(const Walker& walker, std::string_view guild);
/// The own player's state bits, as 1222 and 1228 of kind 21 carry them.
int64_t stateBits(const Population& population);
/// The own player's HP, MP and state bits: 1222.
Fields ownState(Session& session);
/// 1228 of kind 0: the own level, gauges and combat power, as the character sheet shows them.
Fields ownStats(Session& session);
/// The kinds of monster and where those of the map stand: 1221 of kind 2.
Fields monsterPage(const Population& population);
/// A monster's HP, and whether it is dead: 1223.
Fields monsterState(const Monster& monster, std::string_view shout = {});
/// Something to gather, or gone: 1229.
Fields gathering(const Population& population, const Gathering& each);
/// The map's columns, for cell numbers.
int columnsOf(int32_t mapId);
/// The row that the map's ground lies on.
int groundOf(int32_t mapId);

/// An answer that another feature adds to what an NPC says.
struct NpcOption {
    std::string text;
    std::string command;  ///< Sent as a command when it is chosen.
    int16_t waitId = 0;
    int8_t guide = 0;
};
using NpcOptionMaker = std::function<std::vector<NpcOption>(Session&, int16_t npcId)>;
/// Each is asked, for every NPC talked to, which answers it adds before the farewell.
std::vector<NpcOptionMaker>& npcOptionMakers();

}  // namespace sandbox
