#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;

/// A skill that a pet has learnt.
struct PetSkill {
    int16_t id = 0;
    std::string name;
    int16_t icon = 0;
    int8_t level = 1;
    std::string description;
};

/// A pet as the server keeps it. Models 11 to 14 are the young forms, and evolving adds 10.
struct Pet {
    int32_t id = 0;
    std::string name;
    uint8_t model = 11;
    uint8_t state = 0;  ///< 0 resting, 1 fighting, 2 guarding.
    uint8_t happiness = 60;
    uint8_t level = 1;
    uint8_t exp = 0;
    uint8_t quality = 1;
    std::array<int16_t, 4> aptitudes{};
    std::array<int32_t, 8> attributes{};
    std::array<int32_t, 4> combat{};  ///< The wire's values 9 to 12.
    int8_t openSkillSlots = 1;
    std::vector<PetSkill> skills;
    int16_t extraAptitude = 20;  ///< "培养次数": the cultivations that the pet has had.
    int8_t perfection = 4;       ///< The stars towards a sure quality-up, out of ten.
    /// A cultivation that waits to be kept or dropped.
    std::array<int16_t, 4> pending{};
    bool hasPending = false;
    int cultivations = 0;

    int32_t power() const;
};

/// The player's pets, the open pet slots and the handbook entries that he has activated.
struct Kennel {
    std::vector<Pet> pets;
    int8_t openSlots = 5;
    std::set<int16_t> activated;

    Kennel();
    Pet* find(int32_t id);
    /// The one at the role's side, or null.
    const Pet* fighting() const;
};

/// Hatches a pet egg into a free slot of the kennel and tells the player; false when every open slot is taken.
bool hatchEgg(Session& session);

/// The pet that walks beside every other player.
const Pet& strangersPet();
/// The pet list's entry of a pet.
Fields petEntry(const Pet& pet);

}  // namespace sandbox
