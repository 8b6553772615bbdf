/*
 * Reads a pet's detail view from a packet, field by field in the order of the wire, which the
 * statements must keep.
 */
#include "pets/info/PetInfoRecords.h"

#include "core/wire/BuffPacket.h"
#include "pets/PetRecords.h"

namespace nimbo {

LookMemberOfPet LookMemberOfPet::read(BuffPacket& packet) {
    LookMemberOfPet pet;
    pet.ownerName = packet.ReadString();
    pet.petName = packet.ReadString();
    pet.modelID = packet.ReadUInt8();
    pet.level = packet.ReadUInt8();
    // Capped before it is stored, so those who use the record need no check of their own for
    // larger qualities.
    pet.quality = static_cast<uint8_t>(cappedQuality(packet.ReadUInt8()));
    pet.attType = packet.ReadInt8();
    for (uint32_t& value : pet.attributes) value = packet.ReadUInt32();
    for (uint32_t& value : pet.combatValues) value = packet.ReadUInt32();
    pet.combatPower = packet.ReadUInt32();
    pet.evolveStage = packet.ReadInt8();
    return pet;
}

}  // namespace nimbo
