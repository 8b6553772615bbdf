#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;
struct Item;

/// Server-wide: the level at which each session's character begins, which `nimbo-sandbox --level` sets.
struct FirstLevel {
    int8_t level = 12;
};

/// What the character sheet shows of a player, as the sandbox keeps it.
struct Character {
    int8_t level = 12;  ///< The server's `FirstLevel` from the first check-in on; kills raise it.
    /// The level that the figures below stand at: they start at level 12's and `grow` follows the level.
    int8_t grownTo = 12;
    bool checkedIn = false;
    /// The life that the worn wings give is part of `maxHp`, as are the achievements' bonuses once taken.
    int32_t hp = 860, maxHp = 1000;
    int32_t wingsLife = 0;
    int32_t mp = 400, maxMp = 400;
    int32_t exp = 300, maxExp = 1000;
    /// The four that training changes: strength, agility, stamina, intellect.
    std::array<int16_t, 4> trained{18, 16, 15, 12};
    /// A training result that waits to be saved.
    std::array<int16_t, 4> pending{};
    bool hasPending = false;
    int32_t trainings = 0;
    int8_t pkMode = 0;
    int32_t money = 52000, gold = 300;
    int32_t repute = 800;
    /// What the world shows of the player and what the VIP window counts from; the sandbox takes no money, so it never
    /// rises.
    int8_t vipLevel = 2;
    std::set<int16_t> titles{1, 2, 8};
    int16_t wornTitle = 0;
    /// Weapon, cloth, wings, hair, face, tiara, mask. The clothes, hair and face are the career's and sex's own from
    /// the first look on (`pushLook`).
    std::array<int8_t, 7> avatar{1, 1, 0, 1, 1, 0, 0};

    /// The ten derived attributes, from the trained ones and what is worn.
    std::array<int32_t, 10> derived(Session& session) const;
    /// The same, in the given equipment.
    std::array<int32_t, 10> derivedWith(const std::map<int16_t, Item>& worn) const;
    /// The combat power, which the sheet calls the rating: it grows with the level, what is worn and the life.
    int32_t rating(Session& session) const;
    /// Brings life, mana, the trained values and the experience that the next level takes to what the level gives,
    /// keeping what wings, achievements and training added.
    void grow();
    /// Takes the new life of the worn wings into `maxHp`.
    void wearWingsLife(int32_t life);
};

/// The figure's weapon for a weapon's picture, in the kind that the career wields: the figures have three swords, three
/// guns and three staves.
int8_t weaponModel(const Item& weapon, int8_t career);
/// Tells the player of his new look and the sheet of his new attributes.
void pushLook(Session& session);
/// Tells the world and the sheet of what the player's figures are now: life, level and combat power, and the sheet's
/// attributes. Whatever changes one of them pushes this.
void pushFigures(Session& session);
/// The player reaches that level: his figures and the features that open on the way are pushed.
void raiseLevel(Session& session, int8_t level);
/// Of the gold and silver.
void pushAssets(Session& session);

}  // namespace sandbox
