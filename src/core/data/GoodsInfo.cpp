/*
 * Turns the item and shop records in the server's messages into `GoodsInfo` and `sGoods` values.
 * The fields carry no labels, so each reader must take them in the order and width in which they
 * were sent; one read too many or too few shifts whatever follows. Item entries come in two
 * layouts that treat an id below 1 differently, and shop offers in two that order their fields
 * differently.
 */
#include "core/data/GoodsInfo.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

// A plain cast would be wrong: code 1 means equipment here, but `playerGoodsLocationType` gives 1
// to storage and 2 to equipment.
std::optional<playerGoodsLocationType> goodsLocationFromWire(int8_t code) {
    switch (code) {
        case 0: return playerGoodsLocationType::bag;
        case 1: return playerGoodsLocationType::equipment;
        case 2: return playerGoodsLocationType::storage;
        default: return std::nullopt;
    }
}

GoodsInfo GoodsInfo::read(BuffPacket& packet) {
    const int32_t id = packet.ReadInt32();
    // For an id below 1 nothing after the id is read, so the cell comes back without a slot
    // number.
    if (id < 1) return emptyCell(noSlot);
    // Braced initialisers run from top to bottom, so the order of these lines is the order on the
    // wire.
    return {
        .goodsId = id,
        .name = packet.ReadString(),
        .slot = packet.ReadInt16(),
        .count = packet.ReadInt16(),
        .icon = packet.ReadInt16(),
        .kind = packet.ReadInt16(),
        .extraByte = packet.ReadInt8(),
        .nameColour = packet.ReadInt8(),
        .quality = packet.ReadInt8(),
        .salePrice = packet.ReadInt32(),
        .category = GoodsCategory{packet.ReadInt8()},
        .effectId = packet.ReadInt16(),
        .isEmpty = false,
        .cellState = CellState::open,
        .extraByte2 = packet.ReadInt8(),
        .extraByte3 = packet.ReadInt8(),
        .itemLevel = packet.ReadUInt8(),
        .batchUse = packet.ReadBool(),
    };
}

GoodsInfo GoodsInfo::readListed(BuffPacket& packet) {
    // The slot is read before the id is tested, so even an empty entry says which cell it
    // describes.
    GoodsInfo item{.goodsId = packet.ReadInt32(), .name = packet.ReadString(), .slot = packet.ReadInt16()};
    item.cellState = CellState::open;
    if (item.goodsId < 1) return item;
    item.count = packet.ReadInt16();
    item.icon = packet.ReadInt16();
    item.kind = packet.ReadInt16();
    item.extraByte = packet.ReadInt8();
    item.nameColour = packet.ReadInt8();
    item.quality = packet.ReadInt8();
    item.salePrice = packet.ReadInt32();
    item.category = GoodsCategory{packet.ReadInt8()};
    item.effectId = packet.ReadInt16();
    item.extraByte2 = packet.ReadInt8();
    item.extraByte3 = packet.ReadInt8();
    item.itemLevel = packet.ReadUInt8();
    item.batchUse = packet.ReadBool();
    // Set only here, so the early return above leaves the default `isEmpty`, true.
    item.isEmpty = false;
    return item;
}

void goodsInfoAttCpy(GoodsInfo& to, const GoodsInfo& from) {
    // Working on a copy lets both arguments be the same object. The slot comes from the source
    // too, and an empty cell stays marked empty until the caller changes that.
    GoodsInfo item = from;
    item.isEmpty = to.isEmpty;
    item.cellState = to.cellState;
    to = std::move(item);
}

sGoods sGoods::read(BuffPacket& packet) {
    return {
        .id = packet.ReadInt32(),
        .name = packet.ReadString(),
        .icon = packet.ReadInt16(),
        .quality = packet.ReadInt8(),
        .frame = packet.ReadInt8(),
        .price = packet.ReadInt32(),
        .extraValue = packet.ReadInt32(),
        .extraByte1 = packet.ReadInt8(),
        .extraByte2 = packet.ReadInt8(),
        .effect = packet.ReadInt16(),
        .description = packet.ReadString(),
    };
}

sGoods sGoods::readWithDemands(BuffPacket& packet) {
    sGoods offer = read(packet);
    // `read` stops right after the description, which is where the demands begin.
    offer.demands = readDemands(packet, CommonGoodsInfo::readFullFrameFirst);
    return offer;
}

sGoods sGoods::readQuickBuy(BuffPacket& packet) {
    sGoods offer{.id = packet.ReadInt32(), .name = packet.ReadString(), .icon = packet.ReadInt16()};
    offer.quality = packet.ReadInt8();
    offer.frame = packet.ReadInt8();
    // Here the effect precedes the price and the extra fields are absent, so `read` cannot be
    // reused.
    offer.effect = packet.ReadInt16();
    offer.price = packet.ReadInt32();
    return offer;
}

}  // namespace nimbo
