/*
 * Backs the goods table with two lookups: one files items in the shared catalogue by id, the other
 * finds a ware by its name.
 */
#include "sandbox/server/features/Table.h"

#include <algorithm>

namespace sandbox {

// An id that is already in the catalogue keeps its first entry, since try_emplace does not
// overwrite; describing the same list twice therefore changes nothing.
void describeAll(std::span<const Item> items) {
    for (const Item& item : items) catalogue().try_emplace(item.id, item);
}

const Ware* wareNamed(std::string_view name) {
    // Pointers to the table's own constants, so the result stays valid for the whole run and
    // nothing is copied. A ware added to the header is found by name only once it is listed here
    // too.
    static constexpr std::array all{&ware::potion,
                                    &ware::greatPotion,
                                    &ware::antidote,
                                    &ware::woundSalve,
                                    &ware::phoenixFeather,
                                    &ware::returnScroll,
                                    &ware::lingzhi,
                                    &ware::ruby,
                                    &ware::sapphire,
                                    &ware::emerald,
                                    &ware::amethyst,
                                    &ware::dragonScale,
                                    &ware::refiningStone,
                                    &ware::enhancementStone,
                                    &ware::basicEnhancementStone,
                                    &ware::greatEnhancementStone,
                                    &ware::luckCharm,
                                    &ware::treasureMap,
                                    &ware::experiencePill,
                                    &ware::greatExperiencePill,
                                    &ware::experienceBook,
                                    &ware::ridingManual,
                                    &ware::mysteryChest,
                                    &ware::mountPack,
                                    &ware::festivalPack,
                                    &ware::petEgg,
                                    &ware::spiritEgg,
                                    &ware::petFood,
                                    &ware::wingFeather,
                                    &ware::honourMedal,
                                    &ware::arenaMedal,
                                    &ware::heroCoat,
                                    &ware::heroHeadwear};
    // Compares the text, not the pointers, and only a full match counts: "强化石" finds
    // enhancementStone, never "初级强化石", which merely contains it.
    const auto found = std::ranges::find(all, name, &Ware::name);
    // An unknown or empty name gives null, so callers must check before reading the ware.
    return found != all.end() ? *found : nullptr;
}

}  // namespace sandbox
