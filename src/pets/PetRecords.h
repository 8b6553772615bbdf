#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// Where a pet is: at rest, fighting beside the role, or in the second way of deploying it.
enum class PetState : uint8_t { resting = 0, fighting = 1, guarding = 2 };

/// One of a pet's five skill slots: closed, open and empty, or holding a skill.
struct PetSkillInfo {
    bool isOpen = false;
    bool isEmpty = true;
    int16_t skillId = 0;
    std::string name;
    int8_t skillKind = 0;
    int16_t iconId = 0;  ///< "props/%d".
    int8_t level = 0;
    std::string description;  ///< Mark-up.

    bool filled() const { return isOpen && !isEmpty; }
    bool operator==(const PetSkillInfo&) const = default;
};

inline constexpr int petSkillSlots = 5;
using PetSkillSlots = std::array<PetSkillInfo, petSkillSlots>;

/// The skill slots as the server sends them: how many are open, and the skills that fill the first ones. The pet list
/// ends each pet with it, and the skill replies consist of it.
struct PetSkillBlock {
    int openCount = 0;
    /// At most five: a server that sends more has its surplus read and dropped, so that what follows stays in step.
    std::vector<PetSkillInfo> skills;

    static PetSkillBlock read(BuffPacket& packet);
    /// Five new slots: the skills, then the open ones, then the closed.
    PetSkillSlots slots() const;
    /// Rewrites the slots that the block covers; a slot beyond both counts stays as it was.
    void applyTo(PetSkillSlots& slots) const;
};

/// Opens the first `count` slots, at most all five; the others keep their state.
void openSkillSlots(PetSkillSlots& slots, int count);

/// One of the player's own pets.
struct MemberOfPet {
    int32_t petId = 0;
    std::string name;
    uint8_t attType = 0;  ///< Non-zero for the attack kind that "npic/npic_1781" shows.
    uint8_t modelID = 0;  ///< "monster%d" and "portrait/monster%d".
    PetState state = PetState::resting;
    uint8_t happyValue = 0;  ///< 0 to 100.
    uint8_t level = 0;
    uint8_t expPercent = 0;  ///< 0 to 100.
    uint8_t quality = 0;     ///< 0 to 5.
    std::array<int16_t, 4> aptitudes{};
    std::array<int32_t, 8> attributes{};
    /// The wire's values 9, 12, 10 and 11, in this order.
    std::array<int32_t, 4> combatValues{};
    /// The attribute tab shows each attribute whole as the bonus that it gives, rather than a fifth of it.
    bool fullBonus = false;
    int32_t combatPower = 0;
    int32_t cultivateCost0 = 0;  ///< Silver.
    int8_t cultivateCost1 = 0;   ///< Gold.
    int8_t cultivateCost2 = 0;   ///< Gold.
    int16_t aptitudeExtra = 0;
    PetSkillSlots skills{};

    static MemberOfPet read(BuffPacket& packet);
    bool operator==(const MemberOfPet&) const = default;
};

/// The thirteen values that the pet list and the evolved pet carry: the attributes, the second section in the wire's
/// order 9, 10, 11, 12, and the combat power.
void readPetValues(BuffPacket& packet, MemberOfPet& pet);

/// The pet list: the own pets in the server's order, and how many pet slots are open.
struct PetList {
    std::vector<MemberOfPet> pets;
    int packNum = 0;

    static PetList read(BuffPacket& packet);
};

/// The quality above 5 that some replies carry counts as 5.
inline int cappedQuality(int quality) {
    return quality > 5 ? 5 : quality;
}

}  // namespace nimbo
