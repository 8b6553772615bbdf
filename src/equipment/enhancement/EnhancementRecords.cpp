/*
 * Turns the server's replies for the enhancement window into records by reading each packet from
 * front to back. The order of the reads is the format itself: a value that is not kept must still
 * be read, and moving one read shifts those after it. The data replies open with a kind that
 * decides how much follows, and a list reply returns early with the detail fields at their
 * defaults.
 */
#include "equipment/enhancement/EnhancementRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

/// An item as the details name it: open, not empty.
CharmGoods listedGoods(int32_t id, int16_t icon, std::string name) {
    CharmGoods goods;
    goods.cellState = CellState::open;
    goods.isEmpty = false;
    goods.goodsId = id;
    goods.icon = icon;
    goods.name = std::move(name);
    return goods;
}

SynthesisMaterial readMaterial(BuffPacket& packet) {
    // Id and icon go into locals first because C++ does not fix the order in which function
    // arguments are evaluated; with all three reads inside the call, they could change places.
    const int32_t id = packet.ReadInt32();
    const int16_t icon = packet.ReadInt16();
    SynthesisMaterial material{.goods = listedGoods(id, icon, packet.ReadString())};
    material.goods.count = packet.ReadUInt8();
    material.held = packet.ReadUInt8();
    material.unitPrice = packet.ReadInt32();
    // Must follow both count and held, from which missing() is worked out: 5 needed and 6 held
    // gives 0, hence enough.
    material.goods.isEnough = material.missing() == 0;
    return material;
}

WashLines readLines(BuffPacket& packet) {
    WashLines lines;
    for (WashLine& line : lines) line = WashLine::read(packet);
    return lines;
}

}  // namespace

std::vector<int8_t> readMarkedKinds(BuffPacket& packet) {
    // The count byte is read as an argument, so it is consumed before readList() takes the first
    // entry.
    return readList(packet, packet.ReadUInt8(), &BuffPacket::ReadInt8);
}

LevelUpData LevelUpData::read(BuffPacket& packet) {
    LevelUpData data{.kind = packet.ReadUInt8()};
    if (data.isList()) {
        data.markedKinds = readMarkedKinds(packet);
        return data;
    }
    // Two 16-bit values that the record does not keep; reading them moves the packet on to the
    // cost.
    packet.ReadUInt16();
    packet.ReadUInt16();
    data.silverCost = packet.ReadUInt32();
    data.successRate = packet.ReadUInt8();
    return data;
}

LevelUpResult LevelUpResult::read(BuffPacket& packet) {
    LevelUpResult result{.effectId = packet.ReadUInt16()};
    packet.ReadUInt16();
    result.silverCost = packet.ReadUInt32();
    result.successRate = packet.ReadUInt8();
    result.success = packet.ReadInt8() != 0;
    return result;
}

RefineData RefineData::read(BuffPacket& packet) {
    RefineData data{.kind = packet.ReadUInt8()};
    if (data.isList()) {
        data.markedKinds = readMarkedKinds(packet);
        return data;
    }
    data.successRate = packet.ReadInt8();
    data.description = packet.ReadString();
    data.refineLevel = packet.ReadInt8();
    packet.ReadInt16();
    const int32_t id = packet.ReadInt32();
    const int16_t icon = packet.ReadInt16();
    data.stone = listedGoods(id, icon, packet.ReadString());
    data.stone.count = packet.ReadUInt8();
    // The amount held is compared but not stored, and the count must already be set: with a count
    // of 3, a byte of 2 gives false and 3 gives true.
    data.stone.isEnough = packet.ReadUInt8() >= data.stone.count;
    data.stone.slot = packet.ReadInt16();
    data.stone.gemKind = packet.ReadInt8();
    data.stone.inlayValue = packet.ReadInt32();
    return data;
}

RefineResult RefineResult::read(BuffPacket& packet) {
    RefineResult result{.success = packet.ReadInt8() != 0};
    result.mode = packet.ReadInt8();
    return result;
}

SynthesisData SynthesisData::read(BuffPacket& packet) {
    SynthesisData data{.kind = packet.ReadUInt8()};
    if (data.isList()) {
        data.markedKinds = readMarkedKinds(packet);
        return data;
    }
    const int32_t id = packet.ReadInt32();
    const int16_t icon = packet.ReadInt16();
    data.product = listedGoods(id, icon, packet.ReadString());
    data.product.nameColour = packet.ReadInt8();
    data.product.effectId = packet.ReadInt16();
    data.materials = readList(packet, packet.ReadUInt8(), readMaterial);
    return data;
}

WashLine WashLine::read(BuffPacket& packet) {
    WashLine line{.state = packet.ReadInt8()};
    line.colour = packet.ReadInt8();
    line.text = packet.ReadString();
    return line;
}

BaptizeData BaptizeData::read(BuffPacket& packet) {
    BaptizeData data{.kind = packet.ReadUInt8()};
    // This list reply is read without marked kinds, unlike those of the other data replies that
    // share the check.
    if (data.isList()) return data;
    data.stoneCount = packet.ReadInt8();
    data.silverCost = packet.ReadInt32();
    data.lines = readLines(packet);
    return data;
}

ActivatedLine ActivatedLine::read(BuffPacket& packet) {
    ActivatedLine activated{.line = packet.ReadInt8()};
    // The state is not in the packet; an activated line is taken to be unlocked.
    activated.value.state = WashLine::unlocked;
    activated.value.colour = packet.ReadInt8();
    activated.value.text = packet.ReadString();
    return activated;
}

WashResult WashResult::read(BuffPacket& packet) {
    return {.lines = readLines(packet)};
}

InheritData InheritData::read(BuffPacket& packet) {
    InheritData data{.kind = packet.ReadInt8()};
    // A list, or any other kind than a preview, leaves all fields but the kind at their defaults.
    if (data.kind != preview) return data;
    data.enhanceLevel = packet.ReadUInt8();
    data.refineLevel = packet.ReadInt8();
    for (std::string& line : data.washed) line = packet.ReadString();
    return data;
}

}  // namespace nimbo
