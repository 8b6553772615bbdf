#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pets/PetRecords.h"

namespace nimbo {

class BuffPacket;

/// What training gave: nothing, or the pet's new level and experience.
struct PetTrained {
    struct Gain {
        uint8_t level = 0;
        int8_t expPercent = 0;
    };
    std::optional<Gain> gain;

    static PetTrained read(BuffPacket& packet);
};

/// The pet's happiness after a meal.
struct PetFed {
    int32_t petId = 0;
    int8_t happiness = 0;

    static PetFed read(BuffPacket& packet);
};

/// A cultivation's result, one change an aptitude; the record keeps its values until it is saved.
struct PetCultivated {
    int32_t petId = 0;
    std::array<int16_t, 4> changes{};

    static PetCultivated read(BuffPacket& packet);
};

/// Where the pet stands after it was sent to fight or recalled.
struct PetDeployed {
    PetState state = PetState::resting;

    static PetDeployed read(BuffPacket& packet);
};

/// How many of the pet's skill slots are open now.
struct PetSkillSlotsOpened {
    int8_t count = 0;

    static PetSkillSlotsOpened read(BuffPacket& packet);
};

/// What the pet has after a cultivation was saved or dropped.
struct PetCultivateSaved {
    int32_t petId = 0;
    std::array<int16_t, 4> aptitudes{};
    int32_t combatPower = 0;
    int16_t aptitudeExtra = 0;

    static PetCultivateSaved read(BuffPacket& packet);
};

/// What evolving would bring: the next form, the stage and stars, the chance and the aptitudes gained.
struct PetEvolutionView {
    std::vector<int> models;  ///< The next form's first.
    int8_t stage = 0;
    int8_t stars = 0;  ///< In half stars, 0 to 10.
    int8_t rate = 0;   ///< Percent.
    /// Gains g0 to g3; g0 goes to the fourth aptitude and g3 to the first.
    std::array<int16_t, 4> gains{};

    static PetEvolutionView read(BuffPacket& packet);
};

/// The pet after it has evolved.
struct PetEvolved {
    int model = 0;
    std::array<int16_t, 4> aptitudes{};
    MemberOfPet values;  ///< Only the thirteen values are read into it.

    static PetEvolved read(BuffPacket& packet);
    /// Writes the new model, aptitudes and values into the pet.
    void applyTo(MemberOfPet& pet) const;
};

/// A pet that could be given up to raise another's quality.
struct Pet_QualityData {
    int32_t petId = 0;
    uint8_t modelID = 0;
    uint8_t level = 0;
    uint8_t extraByte = 0;
    int32_t combatPower = 0;

    static Pet_QualityData read(BuffPacket& packet);
};

/// What raising the quality takes: the perfection so far, the partners to choose from, the price of the all-purpose
/// partner and the chance once the perfection is full.
struct PetQualityView {
    int perfection = 0;  ///< 0 to 10 stars.
    std::vector<Pet_QualityData> candidates;
    int32_t price = 0;
    int8_t rate = 0;

    static PetQualityView read(BuffPacket& packet);
};

}  // namespace nimbo
