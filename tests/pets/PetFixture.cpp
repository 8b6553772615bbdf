/*
 * Turns plain specs into the bytes of the server's pet replies and opens the pet windows on them.
 * The builders nest: petList calls petFields for each pet, which calls skillBlock, which calls
 * skillFields for each skill. The order and width of the calls are the wire format, so a field
 * moved or resized shifts what is read after it.
 */
#include "pets/PetFixture.h"

#include "core/wire/MessageIds.h"
#include "pets/book/GamePetBook.h"
#include "pets/layer/GamePetLayer.h"
#include "windows/PagedGrid.h"
#include "world/registry/Windows.h"

namespace nimbo {

Fields evolutionView(const std::vector<int>& models, int stage, int stars) {
    Fields fields = Fields().i8(static_cast<int64_t>(models.size()));
    for (const int model : models) fields.i8(model);
    // The last four values are gains for the aptitudes from the fourth back to the first: 4 goes
    // to the fourth and 1 to the first.
    return fields.i8(0).i8(0).i16(0).str("").i8(stage).i8(stars).i8(0).i8(0).i8(60).i16(4).i16(0).i16(2).i16(1);
}

Fields skillFields(const SkillSpec& skill) {
    return Fields().i16(skill.id).str(skill.name).i8(1).i16(skill.icon).i8(skill.level).str(skill.description);
}

// Open slots and skills are counted separately: skillBlock(2, {}) opens two slots and fills
// neither.
Fields skillBlock(int openSlots, const std::vector<SkillSpec>& skills) {
    Fields fields = Fields().i8(openSlots).i8(static_cast<int64_t>(skills.size()));
    for (const SkillSpec& skill : skills) fields.add(skillFields(skill));
    return fields;
}

Fields petFields(const PetSpec& pet) {
    Fields fields = Fields().i32(pet.id).str(pet.name).i8(pet.attType).i8(pet.model).i8(pet.state).i8(pet.happiness);
    fields.i8(pet.level).i8(pet.exp).i8(pet.quality);
    for (const int16_t aptitude : pet.aptitudes) fields.i16(aptitude);
    // Eight attributes, four combat values and the power make a run of thirteen 32-bit values, as
    // in the reply to an evolution.
    for (const int32_t value : pet.attributes) fields.i32(value);
    for (const int32_t value : pet.combat) fields.i32(value);
    fields.i32(pet.power).i8(pet.fullBonus ? 1 : 0).i32(pet.silverCost).i8(pet.goldCost).i8(pet.moreGoldCost);
    return fields.add(skillBlock(pet.openSlots, pet.skills)).i16(pet.extra);
}

Fields petList(const std::vector<PetSpec>& pets, int openSlots) {
    Fields fields = Fields().i8(static_cast<int64_t>(pets.size()));
    for (const PetSpec& pet : pets) fields.add(petFields(pet));
    // The slot count closes the message, so a list cut anywhere lacks it.
    return fields.i8(openSlots);
}

// Fields not named keep the defaults of PetSpec. Tests rely on the ids 501 to 503, on the states
// 1, 0 and 2, and on the chick's two skills.
std::vector<PetSpec> threePets() {
    return {
        PetSpec{.state = 1},
        PetSpec{
            .id = 502,
            .name = "小鸡",
            .attType = 0,
            .model = 12,
            .level = 8,
            .power = 640,
            .skills = {{.id = 22, .name = "啄击", .icon = 604, .level = 1}, {.id = 23, .name = "鸣叫", .icon = 605}}},
        PetSpec{.id = 503, .name = "小龙", .model = 14, .state = 2, .level = 15, .quality = 5, .power = 1300},
    };
}

GamePetBook& PetTest::openBook(int level, const std::vector<PetSpec>& pets, int openSlots) {
    showStandInWorld({.playerId = 7,
                      .nickname = "云游",
                      .weapon = 1,
                      .body = 1,
                      .hair = 1,
                      .face = 1,
                      .level = static_cast<uint8_t>(level)});
    auto* book = openWindowAs<GamePetBook>(WindowId::petBook, {.tab = 0});
    EXPECT_NE(book, nullptr);
    push(msg::petList, petList(pets, openSlots));
    // Drops what opening the window sent, so that a test's first check sees just its own messages.
    takeSent();
    return *book;
}

// The index must be that of a cell that holds a pet; an open slot without one opens no window.
GamePetLayer& PetTest::openPet(GamePetBook& book, int index) {
    tap(book.grid().cell(index));
    GamePetLayer* layer = book.petLayer();
    EXPECT_NE(layer, nullptr);
    return *layer;
}

}  // namespace nimbo
