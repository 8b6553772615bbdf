#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// The own player, or another one on the map.
struct MemberOfPlayer {
    int32_t playerId = 0;
    std::string nickname;
    int8_t job = 0;
    int8_t sex = 0;
    uint8_t checkInByte = 0;  ///< Kept as the check-in reply sends it.
    int32_t mapId = 0;        ///< Own player only: the map to enter.
    int16_t x = 0;            ///< Map points.
    int16_t y = 0;
    int8_t weapon = 0;
    int8_t body = 0;
    int8_t wings = 0;
    int8_t hair = 0;
    int8_t face = 0;
    int8_t tiara = 0;
    int8_t mask = 0;
    int8_t equipEffect = 0;
    int8_t dir = 0;
    int16_t label = 0;  ///< The worn title.
    uint8_t level = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    int32_t exp = 0;
    int32_t maxExp = 0;
    int32_t money = 0;  ///< Silver coins.
    int32_t gold = 0;
    int32_t point = 0;
    int32_t repute = 0;
    int8_t vipLevel = 0;
    int64_t actionStatus = 0;  ///< State bits.
    std::string confName;      ///< The guild; empty without one.
    int8_t confIcon = 0;       ///< Also the guild office: 0 none, 1 chair, 2 vice-chair, 3 elite, 4 member.
    int8_t hidden = 0;
    int8_t pkMode = 0;   ///< Attack mode; -2 for another player below level 20.
    int8_t pkValue = 0;  ///< Colours the name.
    int32_t combatValue = 0;
    std::vector<uint16_t> skillIdVtr;  ///< Own player only: the skills learnt.
};

struct MemberOfNpc {
    static constexpr int8_t noTask = -1;

    int32_t mapId = 0;
    int16_t npcId = 0;
    std::string name;
    int8_t level = 0;
    int8_t extraByte1 = 0;  ///< The extra bytes are kept as sent; nothing reads them.
    uint16_t block = 0;     ///< The map cell it stands in.
    uint8_t extraByte2 = 0;
    uint8_t extraByte3 = 0;
    int8_t model = 0;
    int8_t hidden = 0;
    int8_t taskStatus = noTask;  ///< The quest mark over its head.
    int8_t extraByte4 = 0;
    std::string namePrefix;
};

/// A monster on the map, or, without the fields from `monsterId` on, the kind that monsters are copied from.
struct MemberOfMonster {
    int16_t typeId = 0;
    uint8_t model = 0;
    std::string name;
    int16_t level = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int8_t camp = 0;
    int8_t kind = 0;
    int16_t height = 0;  ///< Of the speech bubble, above the feet.
    int8_t shake = 0;    ///< Not 0: the screen shakes when it comes back to life.
    int16_t attackRange = 0;
    int8_t untargetable = 0;     ///< Not 0 hides it; 1 also keeps auto-attack off it.
    int16_t invasionWeight = 0;  ///< What it costs in tower defence when it reaches the goal.

    int16_t monsterId = 0;  ///< Its key in the store and its actor's tag.
    int8_t dir = 0;
    int16_t x = 0;  ///< Map points; the spot it returns to.
    int16_t y = 0;
    bool dead = false;

    bool isBoss() const { return kind > 2; }
    /// Whether the maps mark it.
    bool isPresent() const { return untargetable == 0 && !dead; }

    /// A kind of monster as a map's data and a tower's waves bring it, with no HP of its own and its reach halved.
    static MemberOfMonster readKind(BuffPacket& packet);
};

/// The pet that a player has out.
struct MemberOfGamePet {
    int32_t petId = 0;
    std::string name;
    int8_t model = 0;
    uint8_t happiness = 0;
    uint8_t quality = 0;
    int16_t extraValue = 0;  ///< Kept as sent.
    int16_t attEffectId = 0;
};

/// Something on the map that can be gathered.
struct MemberOfCollect {
    uint8_t state = 0;
    uint16_t mapId = 0;
    uint16_t collectId = 0;
    uint16_t model = 0;
    std::string name;
    uint16_t block = 0;
    bool visible = false;     ///< Whether the server sent 1, which despite the name takes it off the map.
    uint32_t extraValue = 0;  ///< Kept as sent.

    bool isShown() const { return state != 1 && state != 2 && !visible; }
};

}  // namespace nimbo
