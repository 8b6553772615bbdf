/*
 * Turns the packets about a pet into plain records, one read function a record. Fields have no
 * names in the packet, so the order and width of the reads are the format: values that no record
 * keeps are still read, to bring the next field into place.
 */
#include "pets/layer/PetLayerRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

std::array<int16_t, 4> readAptitudes(BuffPacket& packet) {
    std::array<int16_t, 4> values{};
    for (int16_t& value : values) value = packet.ReadInt16();
    return values;
}

}  // namespace

PetTrained PetTrained::read(BuffPacket& packet) {
    PetTrained trained;
    // A leading zero means that training gave nothing: gain stays empty and no more is read.
    // Otherwise a level of 12 and 40 percent become a gain of {12, 40}.
    if (packet.ReadInt8() == 0) return trained;
    // Skipped, or the level would be taken from this number's bytes.
    packet.ReadInt32();
    Gain gain;
    gain.level = packet.ReadUInt8();
    gain.expPercent = packet.ReadInt8();
    trained.gain = gain;
    return trained;
}

PetFed PetFed::read(BuffPacket& packet) {
    PetFed fed;
    fed.petId = packet.ReadInt32();
    fed.happiness = packet.ReadInt8();
    return fed;
}

PetDeployed PetDeployed::read(BuffPacket& packet) {
    return {.state = static_cast<PetState>(packet.ReadUInt8())};
}

PetSkillSlotsOpened PetSkillSlotsOpened::read(BuffPacket& packet) {
    return {.count = packet.ReadInt8()};
}

PetCultivated PetCultivated::read(BuffPacket& packet) {
    PetCultivated result;
    result.petId = packet.ReadInt32();
    result.changes = readAptitudes(packet);
    return result;
}

PetCultivateSaved PetCultivateSaved::read(BuffPacket& packet) {
    PetCultivateSaved saved;
    saved.petId = packet.ReadInt32();
    saved.aptitudes = readAptitudes(packet);
    saved.combatPower = packet.ReadInt32();
    saved.aptitudeExtra = packet.ReadInt16();
    return saved;
}

PetEvolutionView PetEvolutionView::read(BuffPacket& packet) {
    PetEvolutionView view;
    // The count is read as an argument, so before the first model. Models are unsigned bytes: 200
    // stays 200.
    view.models = readList(packet, packet.ReadInt8(), [](BuffPacket& in) { return static_cast<int>(in.ReadUInt8()); });
    // These reads up to the string only move on to the stage.
    packet.ReadInt8();
    packet.ReadInt8();
    packet.ReadInt16();
    packet.ReadString();
    view.stage = packet.ReadInt8();
    view.stars = packet.ReadInt8();
    packet.ReadInt8();
    packet.ReadInt8();
    view.rate = packet.ReadInt8();
    view.gains = readAptitudes(packet);
    return view;
}

PetEvolved PetEvolved::read(BuffPacket& packet) {
    PetEvolved evolved;
    evolved.model = packet.ReadUInt8();
    evolved.aptitudes = readAptitudes(packet);
    readPetValues(packet, evolved.values);
    return evolved;
}

// Copies field by field because the rest of values holds only defaults: assigning the whole record
// would wipe the pet's name, level and happiness.
void PetEvolved::applyTo(MemberOfPet& pet) const {
    pet.modelID = static_cast<uint8_t>(model);
    pet.aptitudes = aptitudes;
    pet.attributes = values.attributes;
    pet.combatValues = values.combatValues;
    pet.combatPower = values.combatPower;
}

Pet_QualityData Pet_QualityData::read(BuffPacket& packet) {
    Pet_QualityData candidate;
    candidate.petId = packet.ReadInt32();
    candidate.modelID = packet.ReadUInt8();
    candidate.level = packet.ReadUInt8();
    candidate.extraByte = packet.ReadUInt8();
    candidate.combatPower = packet.ReadInt32();
    return candidate;
}

PetQualityView PetQualityView::read(BuffPacket& packet) {
    PetQualityView view;
    view.perfection = packet.ReadInt8();
    // The price and the rate follow the list, so Pet_QualityData::read must consume each candidate
    // whole, even the byte of no stated use.
    view.candidates = readList(packet, packet.ReadInt8(), &Pet_QualityData::read);
    view.price = packet.ReadInt32();
    view.rate = packet.ReadInt8();
    return view;
}

}  // namespace nimbo
