/*
 * Reads pets, their skills and the pet list out of a packet. The fields carry no names on the
 * wire, so the order of the reads is the format: one read moved, dropped or of another width
 * shifts everything after it. A list reads its pets one by one, and each pet ends with a skill
 * block that is turned into five slots.
 */
#include "pets/PetRecords.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

PetSkillInfo readSkill(BuffPacket& packet) {
    PetSkillInfo skill{.isOpen = true, .isEmpty = false};
    skill.skillId = packet.ReadInt16();
    skill.name = packet.ReadString();
    skill.skillKind = packet.ReadInt8();
    skill.iconId = packet.ReadInt16();
    skill.level = packet.ReadInt8();
    skill.description = packet.ReadString();
    return skill;
}

}  // namespace

PetSkillBlock PetSkillBlock::read(BuffPacket& packet) {
    PetSkillBlock block;
    // The count is held to the slots there are: -1 becomes 0 and 9 becomes 5.
    block.openCount = std::clamp<int>(packet.ReadInt8(), 0, petSkillSlots);
    const int count = packet.ReadInt8();
    // A packet that runs out ends the loop early, whatever count it announced.
    for (int index = 0; index < count && !packet.overran(); ++index) {
        PetSkillInfo skill = readSkill(packet);
        if (index < petSkillSlots) block.skills.push_back(std::move(skill));
    }
    return block;
}

PetSkillSlots PetSkillBlock::slots() const {
    PetSkillSlots fresh{};
    applyTo(fresh);
    return fresh;
}

void PetSkillBlock::applyTo(PetSkillSlots& slots) const {
    for (int index = 0; index < petSkillSlots; ++index) {
        // Skills come before the open count. With three open and two skills, slots 0 and 1 are
        // filled, 2 is open and empty, and 3 and 4 are left alone.
        if (index < static_cast<int>(skills.size())) {
            slots[index] = skills[index];
        } else if (index < openCount) {
            // The whole slot is assigned, so a skill that was there before is cleared.
            slots[index] = {.isOpen = true};
        }
    }
}

void openSkillSlots(PetSkillSlots& slots, int count) {
    // Only the flag changes; a skill already in the slot stays.
    for (int index = 0; index < std::min(count, petSkillSlots); ++index) slots[index].isOpen = true;
}

void readPetValues(BuffPacket& packet, MemberOfPet& pet) {
    for (int32_t& value : pet.attributes) value = packet.ReadInt32();
    pet.combatValues[0] = packet.ReadInt32();
    pet.combatValues[2] = packet.ReadInt32();
    pet.combatValues[3] = packet.ReadInt32();
    pet.combatValues[1] = packet.ReadInt32();
    pet.combatPower = packet.ReadInt32();
}

MemberOfPet MemberOfPet::read(BuffPacket& packet) {
    MemberOfPet pet;
    pet.petId = packet.ReadInt32();
    pet.name = packet.ReadString();
    pet.attType = packet.ReadUInt8();
    pet.modelID = packet.ReadUInt8();
    pet.state = static_cast<PetState>(packet.ReadUInt8());
    pet.happyValue = packet.ReadUInt8();
    pet.level = packet.ReadUInt8();
    pet.expPercent = packet.ReadUInt8();
    pet.quality = packet.ReadUInt8();
    for (int16_t& aptitude : pet.aptitudes) aptitude = packet.ReadInt16();
    readPetValues(packet, pet);
    pet.fullBonus = packet.ReadUInt8() != 0;
    pet.cultivateCost0 = packet.ReadInt32();
    pet.cultivateCost1 = packet.ReadInt8();
    pet.cultivateCost2 = packet.ReadInt8();
    pet.skills = PetSkillBlock::read(packet).slots();
    pet.aptitudeExtra = packet.ReadInt16();
    return pet;
}

PetList PetList::read(BuffPacket& packet) {
    PetList list;
    // The count is an argument, so its byte is read before the first pet.
    list.pets = readList(packet, packet.ReadUInt8(), &MemberOfPet::read);
    list.packNum = packet.ReadInt8();
    return list;
}

}  // namespace nimbo
