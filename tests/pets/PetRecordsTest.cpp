/*
 * Builds server messages field by field, reads them back through the records' own read functions
 * and checks the result, with no window involved. The order and width of the Fields calls are the
 * wire layout, so a changed call shifts whatever follows it. The helpers nest: a skill goes into a
 * skill block, the block into a pet, and the pet into a list. Values are mostly distinct, so that
 * a swapped or skipped field shows up as a wrong number. Replies that change existing data are
 * read first and then applied to a pet or a set of slots.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "pets/PetFixture.h"
#include "pets/PetRecords.h"
#include "pets/book/PetBookRecords.h"
#include "pets/info/PetInfoRecords.h"
#include "pets/layer/PetLayerRecords.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// The record type must be named at the call, since nothing in the arguments lets the compiler
// deduce it. The bytes sit in a local that lasts until the read is done.
template <class Record>
Record readFrom(const Fields& fields, int id = 1500) {
    const std::string bytes = fields.bytes();
    BuffPacket packet(static_cast<MessageId>(id), bytesOf(bytes));
    return Record::read(packet);
}

// The icon is the id plus 1000, so that the two can't be mistaken for each other: skill 7 has icon
// 1007.
Fields skill(int id, std::string_view name) {
    return Fields().i16(id).str(name).i8(1).i16(id + 1000).i8(3).str("描述");
}

/// A pet with the second section's wire values 9 to 12 at 1, 2, 3, 4 and the skill block that it is given.
Fields pet(int32_t id, std::string_view name, int model, const Fields& skills) {
    Fields fields = Fields().i32(id).str(name).i8(1).i8(model).i8(1).i8(80).i8(200).i8(45).i8(3);
    fields.i16(40).i16(38).i16(50).i16(41);
    // Eight values from 101 up, far from the 1 to 4 and the 999 that come after them, so a read
    // that is off by one field is noticed.
    for (int value = 101; value <= 108; ++value) fields.i32(value);
    fields.i32(1).i32(2).i32(3).i32(4).i32(999).i8(0).i32(5000).i8(10).i8(20);
    // The 33 comes after the skill block and reads correctly only if the block was consumed to its
    // exact end.
    return fields.add(skills).i16(33);
}

TEST(PetRecords, APetListKeepsTheWireOrderAndReadsEachSkillBlockWhole) {
    // Three open slots with one skill, then a pet whose server sends seven skills for five slots.
    Fields seven = Fields().i8(5).i8(7);
    for (int index = 0; index < 7; ++index) seven.add(skill(10 + index, "技能"));
    const PetList list = readFrom<PetList>(Fields()
                                               .i8(2)
                                               .add(pet(501, "小狼", 11, Fields().i8(3).i8(1).add(skill(7, "撕咬"))))
                                               .add(pet(502, "小鸡", 200, seven))
                                               .i8(5));

    ASSERT_EQ(list.pets.size(), 2u);
    const MemberOfPet& wolf = list.pets[0];
    EXPECT_EQ(wolf.petId, 501);
    EXPECT_EQ(wolf.name, "小狼");
    EXPECT_EQ(wolf.state, PetState::fighting);
    // Read as a signed byte, 200 would come out as -56.
    EXPECT_EQ(wolf.level, 200) << "a level is unsigned";
    EXPECT_THAT(wolf.aptitudes, ElementsAre(40, 38, 50, 41));
    // The record's order is not the wire's: the first value stays, the fourth moves up to second
    // place, and the second and third follow.
    EXPECT_THAT(wolf.combatValues, ElementsAre(1, 4, 2, 3));
    EXPECT_EQ(wolf.combatPower, 999);
    EXPECT_EQ(wolf.cultivateCost0, 5000);
    EXPECT_EQ(wolf.cultivateCost2, 20);
    EXPECT_EQ(wolf.aptitudeExtra, 33);
    EXPECT_TRUE(wolf.skills[0].filled());
    EXPECT_EQ(wolf.skills[0].name, "撕咬");
    EXPECT_EQ(wolf.skills[0].iconId, 1007);
    // Three slots are open and one skill came, which leaves slots 1 and 2 open but empty, and 3
    // and 4 closed.
    for (int slot : {1, 2}) EXPECT_TRUE(wolf.skills[slot].isOpen && wolf.skills[slot].isEmpty) << slot;
    for (int slot : {3, 4}) EXPECT_FALSE(wolf.skills[slot].isOpen) << slot;

    const MemberOfPet& chick = list.pets[1];
    EXPECT_EQ(chick.modelID, 200);
    // The seven skills have ids 10 to 16, so the last of the five slots holds 14, while 15 and 16
    // find no place.
    EXPECT_EQ(chick.skills[4].skillId, 14) << "the surplus skills are dropped";
    EXPECT_EQ(chick.aptitudeExtra, 33) << "and read, so that what follows them stays in step";
    EXPECT_EQ(list.packNum, 5);

    // With no pets the pack number follows the count directly and must still be read.
    const PetList none = readFrom<PetList>(Fields().i8(0).i8(4));
    EXPECT_TRUE(none.pets.empty());
    EXPECT_EQ(none.packNum, 4);
}

TEST(PetRecords, SkillRepliesRewriteTheSlotsTheyCoverAndOpenAtMostFive) {
    PetSkillSlots slots =
        readFrom<PetSkillBlock>(Fields().i8(2).i8(2).add(skill(1, "撕咬")).add(skill(2, "嚎叫")), 1526).slots();
    EXPECT_TRUE(slots[1].filled());

    // Two open slots and no skill: the second slot's skill goes, the closed slots stay closed.
    readFrom<PetSkillBlock>(Fields().i8(2).i8(0), 1526).applyTo(slots);
    // Compares the whole slot, so anything left over from the earlier skill would fail, not just
    // its id.
    EXPECT_EQ(slots[1], PetSkillInfo{.isOpen = true});
    EXPECT_FALSE(slots[2].isOpen);

    // Slots count from 0, so opening four reaches index 3 and leaves index 4 closed.
    openSkillSlots(slots, 4);
    EXPECT_TRUE(slots[3].isOpen);
    EXPECT_FALSE(slots[4].isOpen);
    // Nine is more than there are slots, so the opening stops at the fifth. The block read below
    // caps its own count in the same way.
    openSkillSlots(slots, 9);
    EXPECT_TRUE(slots[4].isOpen);
    EXPECT_EQ(readFrom<PetSkillBlock>(Fields().i8(9).i8(0), 1526).openCount, 5);
}

TEST(PetRecords, HandbookPagesKeyTheirCardsByModelAndKeepTheFirstOfTwo) {
    // Two entries, of qualities 1 and 2. Each ends in the flag that says whether it is active: 0
    // for the first and 1 for the second.
    const Fields entries =
        Fields().i8(2).i16(301).i8(1).i8(2).i8(1).i32(120).i8(0).i16(302).i8(2).i8(3).i8(99).i32(15).i8(1);
    const PetBookPage page = readFrom<PetBookPage>(Fields()
                                                       .i8(3)
                                                       .i8(0)
                                                       .i8(3)
                                                       .i8(200)
                                                       .i8(0)
                                                       .str("火狐")
                                                       .add(entries)
                                                       .i8(12)
                                                       .i8(0)
                                                       .str("小狼")
                                                       .i8(0)
                                                       .i8(12)
                                                       .i8(0)
                                                       .str("又一只狼")
                                                       .i8(0),
                                                   1511);
    EXPECT_EQ(page.allPages, 3);
    // Three cards were sent, for models 200, 12 and 12, and the repeated model adds none.
    ASSERT_EQ(page.cards.size(), 2u);
    // The cards are ordered by model and not by arrival: 200 was sent first, yet 12 leads. A model
    // read as signed would be -56 and come before it.
    EXPECT_EQ(page.cards.begin()->first, 12);
    EXPECT_EQ(page.cards.at(12).name, "小狼");
    const PetBookVtr& fox = page.cards.at(200);
    ASSERT_NE(fox.entry(2), nullptr);
    EXPECT_TRUE(fox.entry(2)->active);
    EXPECT_EQ(fox.entry(4), nullptr);
    EXPECT_EQ(bonusText(*fox.entry(1)), "宠物生命+120");
    EXPECT_EQ(bonusText(*fox.entry(2)), "玩家和宠物全部属性+15");
    // Neither this target nor this attribute has a word, so just the amount is left.
    EXPECT_EQ(bonusText({.target = 4, .attribute = 8, .value = 3}), "+3");
}

TEST(PetRecords, TheDetailViewReadsModelsUnsignedAndCapsTheQuality) {
    Fields fields = Fields().str("流浪剑客").str("火狐").i8(200).i8(130).i8(7).i8(1);
    // The first of the thirteen values is 3000000000, above the signed 32-bit limit of 2147483647;
    // the others equal their position.
    for (uint32_t value = 1; value <= 13; ++value) fields.i32(value == 1 ? 3000000000u : value);
    const LookMemberOfPet pet = readFrom<LookMemberOfPet>(fields.i8(2), 1530);
    EXPECT_EQ(pet.modelID, 200);
    EXPECT_EQ(pet.level, 130);
    // The wire says 7, and the reader lowers it to the highest quality, 5.
    EXPECT_EQ(pet.quality, 5);
    EXPECT_EQ(pet.attributes[0], 3000000000u);
    // Kept in wire order here, unlike in the pet list, where the same four would become 9, 12, 10,
    // 11.
    EXPECT_THAT(pet.combatValues, ElementsAre(9, 10, 11, 12));
    EXPECT_EQ(pet.combatPower, 13u);
    EXPECT_EQ(pet.evolveStage, 2);
}

TEST(PetRecords, TheEvolutionRepliesMapTheirValuesAsThePetListDoes) {
    const PetEvolutionView view = readFrom<PetEvolutionView>(evolutionView({200, 13}, 2, 5), 1520);
    EXPECT_THAT(view.models, ElementsAre(200, 13));
    EXPECT_EQ(view.stage, 2);
    EXPECT_EQ(view.stars, 5);
    EXPECT_EQ(view.rate, 60);
    EXPECT_THAT(view.gains, ElementsAre(4, 0, 2, 1));

    Fields evolved = Fields().i8(201).i16(31).i16(32).i16(33).i16(34);
    // Values 1 to 8 are the attributes, 9 to 12 the combat values that get reordered, and 13 the
    // combat power.
    for (int value = 1; value <= 13; ++value) evolved.i32(value);
    MemberOfPet pet{.petId = 501, .name = "小狼"};
    readFrom<PetEvolved>(evolved, 1515).applyTo(pet);
    EXPECT_EQ(pet.modelID, 201);
    EXPECT_THAT(pet.aptitudes, ElementsAre(31, 32, 33, 34));
    EXPECT_THAT(pet.attributes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(pet.combatValues, ElementsAre(9, 12, 10, 11));
    EXPECT_EQ(pet.combatPower, 13);
    // The reply carries no name, so applying it must leave the pet's own in place.
    EXPECT_EQ(pet.name, "小狼");
}

TEST(PetRecords, TrainingWithAZeroResultCarriesNothing) {
    // The message ends after the zero, so the reader must not go on to a pet id, level or
    // percentage.
    EXPECT_FALSE(readFrom<PetTrained>(Fields().i8(0), 1504).gain);
    const PetTrained trained = readFrom<PetTrained>(Fields().i8(1).i32(501).i8(140).i8(30), 1504);
    ASSERT_TRUE(trained.gain);
    // Also above 127, so a signed read would give -116.
    EXPECT_EQ(trained.gain->level, 140);
    EXPECT_EQ(trained.gain->expPercent, 30);
}

}  // namespace
}  // namespace nimbo
