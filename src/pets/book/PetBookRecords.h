#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// Whom a handbook entry's bonus goes to.
enum class BonusTarget : int8_t { player = 1, pet = 2, playerAndPet = 3 };

/// One quality of a pet model in the handbook: what activating it adds, and whether the player has done so.
struct PetBookInfo {
    int16_t id = 0;        ///< Sent to activate it.
    int8_t quality = 0;    ///< 1 to 5.
    int8_t target = 0;     ///< A `BonusTarget`.
    int8_t attribute = 0;  ///< 1 HP, 2 maximum attack, 3 and 4 the defences, 5 hit, 6 dodge, 7 critical, 99 all.
    int32_t value = 0;
    bool active = false;

    static PetBookInfo read(BuffPacket& packet);
    bool operator==(const PetBookInfo&) const = default;
};

/// One pet model's card: its name and its entries, one a quality.
struct PetBookVtr {
    int model = 0;
    std::string name;
    std::vector<PetBookInfo> entries;

    /// The first entry of that quality, or null.
    const PetBookInfo* entry(int quality) const;
    PetBookInfo* entry(int quality);
    bool operator==(const PetBookVtr&) const = default;
};

/// One page of the handbook: the cards by model number, the lowest first. A model that comes twice keeps its first
/// card.
struct PetBookPage {
    int allPages = 0;
    int curPage = 0;
    std::map<int, PetBookVtr> cards;

    static PetBookPage read(BuffPacket& packet);
};

/// The pet list's open slots after one more was bought.
struct PetSlotsAdded {
    int8_t openSlots = 0;

    static PetSlotsAdded read(BuffPacket& packet);
};

/// The pet that has been given up.
struct PetReleased {
    int32_t petId = 0;

    static PetReleased read(BuffPacket& packet);
};

/// "宠物生命+120": whom, what and how much.
std::string bonusText(const PetBookInfo& entry);

}  // namespace nimbo
