#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "world/SystemRecords.h"
#include "world/objects/BetterItemOffers.h"
#include "world/objects/ChatStore.h"

namespace nimbo {

class BuffPacket;
class GameWorld;

/// The kinds of map that change what the control panel shows.
namespace maptype {
inline constexpr int8_t mainCity = 5;
inline constexpr int8_t firstInstance = 6;
inline constexpr int8_t giftBubble = 19, fallingTreasure = 20;

/// The tilt and bubble events leave the screen to themselves.
constexpr bool isEvent(int8_t type) {
    return type == giftBubble || type == fallingTreasure;
}
/// Maps with a way out through the dungeon exit and a countdown.
constexpr bool hasExit(int8_t type) {
    return type == 6 || (type >= 8 && type <= 17) || type >= 21;
}
}  // namespace maptype

/// A member of the player's team, as message 1227 gives it.
struct ShortcutAsTeam {
    int32_t id = 0;
    std::string name = "AAAA";
    int8_t hp = 40;  ///< Per cent.
    int8_t unused = 0;
    int8_t job = 0;
    int8_t sex = 0;

    int portrait() const { return sex * 10 + job; }

    static ShortcutAsTeam read(BuffPacket& packet);
};

/// The role's team as it stands now (1227); none when it has left one.
struct TeamShortcuts {
    std::vector<ShortcutAsTeam> members;

    static TeamShortcuts read(BuffPacket& packet);
};

/// Auto-combat has started, at the monster that the server chose.
struct HangStarted {
    int16_t target = 0;

    static HangStarted read(BuffPacket& packet);
};

/// What the world knows that the control panel shows when it is built.
struct HudContext {
    static HudContext fromWorld(const GameWorld& world);

    int8_t mapType = 0;
    std::string mapName;
    int mapPicture = 0;
    std::vector<uint32_t> shortcutSkills;
    std::vector<ChatInfo> chatRoll;
    std::vector<Garbage> offers;
    MissionLists quests;
    bool hasQuestLists = false;
    /// The quest just accepted, which the tracker shows first.
    std::optional<MemberOfMission> accepted;
    int giftCountdown = -1;  ///< Seconds until the online gift; -1 for none.
    bool checkInReady = false;
    bool firstTopUpDone = false;
    int8_t activityCount = 0;
    int8_t mailCount = 0;
    int8_t hangMachineCount = 0;
    int8_t skillCount = 0;
};

}  // namespace nimbo
