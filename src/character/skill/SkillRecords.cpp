#include "character/skill/SkillRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

SkillLearnt SkillLearnt::read(BuffPacket& packet) {
    return {.id = packet.ReadInt32()};
}

SkillKeySet SkillKeySet::read(BuffPacket& packet) {
    packet.ReadInt8();
    SkillKeySet set{.kind = packet.ReadInt8()};
    // A setting of the keys ends with a number that the window passes over.
    if (set.kind == keysSet) packet.ReadInt32();
    return set;
}

SkillRaised SkillRaised::read(BuffPacket& packet) {
    SkillRaised raised{.oldId = packet.ReadInt32()};
    raised.newId = packet.ReadInt32();
    raised.level = packet.ReadInt8();
    return raised;
}

}  // namespace nimbo
