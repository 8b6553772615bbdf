/*
 * Turns the packets of the gem window's replies into records. Each reader takes its fields one
 * after another from the same BuffPacket, so the order and width of the reads are the wire format:
 * a field skipped or swapped shifts everything after it. The replies read their mode or success
 * byte first where they have one, then fill their lists through small entry readers, which start
 * from listed() and so yield cells that are open and not empty.
 */
#include "equipment/gems/GemRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

CharmGoods listed() {
    CharmGoods goods;
    goods.cellState = CellState::open;
    goods.isEmpty = false;
    return goods;
}

// Equipment and gems share this layout but for one byte: a gem carries its kind between quality
// and effect id, so withGemKind must match the entry sent or the fields after it are misread.
CharmGoods readItemEntry(BuffPacket& packet, bool withGemKind) {
    CharmGoods goods = listed();
    goods.goodsId = static_cast<int32_t>(packet.ReadUInt32());
    goods.name = packet.ReadString();
    goods.slot = static_cast<int16_t>(packet.ReadUInt16());
    goods.count = static_cast<int16_t>(packet.ReadUInt16());
    goods.icon = static_cast<int16_t>(packet.ReadUInt16());
    goods.kind = static_cast<int16_t>(packet.ReadUInt16());
    goods.extraByte = static_cast<int8_t>(packet.ReadUInt8());
    goods.nameColour = packet.ReadInt8();
    goods.quality = packet.ReadInt8();
    if (withGemKind) goods.gemKind = packet.ReadInt8();
    goods.effectId = static_cast<int16_t>(packet.ReadUInt16());
    goods.synopsis = packet.ReadString();
    return goods;
}

/// The gem set into a hole; an id of 0 is an empty hole, of which nothing more comes.
std::optional<CharmGoods> readHole(BuffPacket& packet) {
    const int32_t id = packet.ReadInt32();
    if (id == 0) return std::nullopt;
    CharmGoods gem = listed();
    gem.goodsId = id;
    gem.name = packet.ReadString();
    gem.icon = packet.ReadInt16();
    gem.nameColour = packet.ReadInt8();
    gem.quality = packet.ReadInt8();
    gem.effectId = static_cast<int16_t>(packet.ReadUInt16());
    gem.inlayValue = packet.ReadInt32();
    return gem;
}

/// The common head of a material: its id, icon and name.
CharmGoods readMaterialHead(BuffPacket& packet) {
    CharmGoods goods = listed();
    goods.goodsId = packet.ReadInt32();
    goods.icon = packet.ReadInt16();
    goods.name = packet.ReadString();
    return goods;
}

/// A synthesis lists a leading value before the count; a material is enough from the position in the list that the
/// value names on.
std::vector<CharmGoods> readSynthesisMaterials(BuffPacket& packet) {
    // Kept outside the lambda so that it counts across entries. It is compared, then raised: where
    // every entry carries 2, positions 0 and 1 are not enough, 2 and 3 are.
    int position = 0;
    return readList(packet, packet.ReadInt8(), [&position](BuffPacket& in) {
        CharmGoods goods = readMaterialHead(in);
        const int8_t first = in.ReadInt8();
        goods.count = in.ReadInt8();
        goods.isEnough = position++ >= first;
        return goods;
    });
}

std::vector<CharmGoods> readGems(BuffPacket& packet, int64_t count) {
    return readList(packet, count, readGemEntry);
}

}  // namespace

CharmGoods readEquipmentEntry(BuffPacket& packet) {
    return readItemEntry(packet, false);
}

CharmGoods readGemEntry(BuffPacket& packet) {
    return readItemEntry(packet, true);
}

// The icon comes before the name here, the reverse of readItemEntry, and no slot, count or
// synopsis is sent, so the two cannot share a reader.
CharmGoods readProductEntry(BuffPacket& packet) {
    CharmGoods goods = listed();
    goods.goodsId = packet.ReadInt32();
    goods.icon = packet.ReadInt16();
    goods.name = packet.ReadString();
    goods.nameColour = packet.ReadInt8();
    goods.quality = packet.ReadInt8();
    goods.effectId = packet.ReadInt16();
    return goods;
}

InlayData InlayData::read(BuffPacket& packet) {
    InlayData data{.mode = packet.ReadUInt8()};
    if (data.isList()) {
        data.worn = readList(packet, packet.ReadUInt8(), readEquipmentEntry);
        data.inBag = readList(packet, packet.ReadUInt8(), readEquipmentEntry);
        data.gems = readGems(packet, packet.ReadUInt8());
        return data;
    }
    const int8_t holes = packet.ReadInt8();
    // An empty hole is stored too, as nullopt, so that an entry's position stays the hole's
    // number.
    for (int hole = 0; hole < holes; ++hole) data.holes.push_back(readHole(packet));
    return data;
}

InlayResult InlayResult::read(BuffPacket& packet) {
    return {.success = packet.ReadInt8() != 0};
}

RemovalResult RemovalResult::read(BuffPacket& packet) {
    RemovalResult result{.success = packet.ReadInt8() != 0};
    // A refused removal leaves the gems empty, so onEquipStoneOutCallBack checks success before it
    // takes them as the new list.
    if (result.success) result.gems = readGems(packet, packet.ReadInt8());
    return result;
}

GemSynthesisData GemSynthesisData::read(BuffPacket& packet) {
    GemSynthesisData data{.mode = packet.ReadUInt8()};
    if (data.isList()) {
        data.gems = readGems(packet, packet.ReadUInt8());
        return data;
    }
    data.product = readProductEntry(packet);
    data.materials = readSynthesisMaterials(packet);
    data.silverCost = packet.ReadInt32();
    return data;
}

GemList GemList::read(BuffPacket& packet) {
    return {.gems = readGems(packet, packet.ReadInt8())};
}

PurifyData PurifyData::read(BuffPacket& packet) {
    PurifyData data{.mode = packet.ReadUInt8()};
    if (data.isList()) {
        data.offered = readGems(packet, packet.ReadUInt8());
        data.others = readGems(packet, packet.ReadUInt8());
        // Taken between the two reads: 3 gems and then 2 more give luckyIndex 3 in a list of 5.
        // With no more to come it equals the list's size.
        data.luckyIndex = static_cast<int>(data.others.size());
        for (CharmGoods& gem : readGems(packet, packet.ReadUInt8())) data.others.push_back(std::move(gem));
        return data;
    }
    data.product = readProductEntry(packet);
    data.materials = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        CharmGoods goods = readMaterialHead(in);
        goods.count = in.ReadInt8();
        const int8_t held = in.ReadInt8();
        // The count is the amount needed; the amount held is compared but not kept. 3 needed and 2
        // held is not enough.
        goods.isEnough = held >= goods.count;
        return goods;
    });
    return data;
}

PurifyResult PurifyResult::read(BuffPacket&) {
    return {};
}

PureSynthesisData PureSynthesisData::read(BuffPacket& packet) {
    PureSynthesisData data{.mode = packet.ReadInt8()};
    if (data.isList()) {
        data.gems = readGems(packet, packet.ReadInt8());
        return data;
    }
    // The same detail as a synthesis, but without a silver cost after the materials.
    data.product = readProductEntry(packet);
    data.materials = readSynthesisMaterials(packet);
    return data;
}

}  // namespace nimbo
