/*
 * Decodes the character sheet's messages field by field and merges a pushed change into a known
 * character. The small PortraitInfo readers each consume one run of fields, and the larger readers
 * chain them in the order of their message. All of them advance the same packet, so a call left
 * out or moved would shift every field after it.
 */
#include "character/sheet/PortraitInfo.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

// Gives the index for each value as it arrives: 10, 20, 30, 40 are stored as {10, 40, 30, 20}.
constexpr std::array<int, PortraitInfo::primaryCount> wireOrder{0, 3, 2, 1};
constexpr std::array<int, PortraitInfo::primaryCount> indexOrder{0, 1, 2, 3};

}  // namespace

AvatarParts AvatarParts::read(BuffPacket& packet) {
    AvatarParts parts;
    for (int8_t* part :
         {&parts.weapon, &parts.cloth, &parts.wings, &parts.head, &parts.face, &parts.hairAcc, &parts.faceAcc}) {
        *part = packet.ReadInt8();
    }
    return parts;
}

void PortraitInfo::readIdentity(BuffPacket& packet) {
    playerId = packet.ReadInt32();
    roleName = packet.ReadString();
    level = packet.ReadUInt8();
    job = packet.ReadInt8();
    infoText = packet.ReadString();
    rating = packet.ReadInt32();
}

void PortraitInfo::readGauges(BuffPacket& packet) {
    upperGauge = packet.ReadInt32();
    upperGaugeMax = packet.ReadInt32();
    lowerGauge = packet.ReadInt32();
    lowerGaugeMax = packet.ReadInt32();
}

void PortraitInfo::readPrimary(BuffPacket& packet, bool inIndexOrder) {
    for (int index : inIndexOrder ? indexOrder : wireOrder) primaryAttr[index] = packet.ReadInt16();
}

// Index 7 is missing because its value comes after that of 8; the callers read 7 and then 9
// themselves.
void PortraitInfo::readSecondaryToEight(BuffPacket& packet) {
    for (int index : {0, 1, 2, 3, 4, 5, 6, 8}) secondaryAttr[index] = packet.ReadInt32();
}

void PortraitInfo::readChange(BuffPacket& packet) {
    rating = packet.ReadInt32();
    readGauges(packet);
    readPrimary(packet, true);
    readSecondaryToEight(packet);
    secondaryAttr[7] = packet.ReadInt32();
    secondaryAttr[9] = packet.ReadInt32();
    avatar = AvatarParts::read(packet);
}

PortraitChange PortraitChange::read(BuffPacket& packet) {
    PortraitChange change;
    change.figures.readChange(packet);
    return change;
}

// Starts from the new figures and puts back what the change does not carry. A further identity
// field must be copied here too, or it falls back to its default.
PortraitInfo PortraitChange::appliedTo(const PortraitInfo& before) const {
    PortraitInfo after = figures;
    after.playerId = before.playerId;
    after.roleName = before.roleName;
    after.level = before.level;
    after.job = before.job;
    after.infoText = before.infoText;
    after.sex = before.sex;
    return after;
}

CharacterSheet CharacterSheet::read(BuffPacket& packet) {
    CharacterSheet sheet;
    PortraitInfo& info = sheet.info;
    info.readIdentity(packet);
    info.readGauges(packet);
    info.readPrimary(packet);
    info.readSecondaryToEight(packet);
    info.secondaryAttr[7] = packet.ReadInt32();
    info.secondaryAttr[9] = packet.ReadInt32();
    info.sex = packet.ReadInt8();
    info.avatar = AvatarParts::read(packet);
    sheet.worn = readList(packet, packet.ReadUInt8(), GoodsInfo::readListed);
    return sheet;
}

// Gauges and attributes keep their defaults, so both maxima are 1 here.
PortraitInfo readBagAttributes(BuffPacket& packet) {
    PortraitInfo info;
    info.readIdentity(packet);
    info.sex = packet.ReadInt8();
    info.avatar = AvatarParts::read(packet);
    return info;
}

// Slot 19 gives 2; slot 5 is not in the table and gives none.
std::optional<int> caseIndexOf(int16_t slot) {
    const auto found = std::ranges::find(equipmentSlots, slot);
    if (found == equipmentSlots.end()) return std::nullopt;
    return static_cast<int>(found - equipmentSlots.begin());
}

}  // namespace nimbo
