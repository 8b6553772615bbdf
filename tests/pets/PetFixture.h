#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/game/GameTest.h"

namespace nimbo {

class GamePetBook;
class GamePetLayer;

/// A skill of a pet, as the pet list and the skill replies carry it.
struct SkillSpec {
    int16_t id = 21;
    std::string name = "撕咬";
    int16_t icon = 601;
    int8_t level = 2;
    std::string description = "<html><t>撕咬：造成120%的物理伤害<t/><html/>";
};

/// A pet of the pet list.
struct PetSpec {
    int32_t id = 501;
    std::string name = "小狐";
    int attType = 1;
    int model = 11;
    int state = 0;
    int happiness = 45;
    int level = 12;
    int exp = 70;
    int quality = 2;
    std::array<int16_t, 4> aptitudes{40, 38, 50, 41};
    std::array<int32_t, 8> attributes{57, 60, 61, 62, -12, 64, 65, 66};
    /// The wire's values 9 to 12.
    std::array<int32_t, 4> combat{120, 60, 35, 18};
    int32_t power = 999;
    bool fullBonus = false;
    int32_t silverCost = 5000;
    int goldCost = 10, moreGoldCost = 20;
    int openSlots = 3;
    std::vector<SkillSpec> skills{SkillSpec{}};
    int16_t extra = 33;
};

Fields skillFields(const SkillSpec& skill);
Fields skillBlock(int openSlots, const std::vector<SkillSpec>& skills);
Fields petFields(const PetSpec& pet);
/// Reply 1500.
Fields petList(const std::vector<PetSpec>& pets, int openSlots = 5);
/// Reply 1520: the forms that evolving leads to, the stage and the half stars, a chance of 60 % and the gains 4, 0,
/// 2, 1.
Fields evolutionView(const std::vector<int>& models, int stage, int stars);
/// Three pets: the fox fighting, the chick and the dragon of the top quality.
std::vector<PetSpec> threePets();

/// The game with a stand-in world whose role is of the level given, and the handbook open on its pet list.
class PetTest : public GameTest {
protected:
    GamePetBook& openBook(int level = 50, const std::vector<PetSpec>& pets = threePets(), int openSlots = 5);
    /// The pet window of the pet at that place in the list, opened by a tap on its cell.
    GamePetLayer& openPet(GamePetBook& book, int index = 0);
};

}  // namespace nimbo
