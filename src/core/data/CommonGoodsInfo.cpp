/*
 * Turns the bytes of a reply into goods entries. The named readers choose a GoodsLayout, and
 * CommonGoodsInfo::read takes the fields off the packet in that order, with readCount and
 * readLooks handling the parts that vary. Nothing here checks the layout against the bytes, so a
 * wrong choice garbles the entry and shifts whatever is read after it. Fields that a shape lacks
 * keep the defaults of the struct.
 */
#include "core/data/CommonGoodsInfo.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

using Layout = GoodsLayout;

uint32_t readCount(BuffPacket& packet, Layout::Count width) {
    switch (width) {
        case Layout::Count::none: return 0;
        // A count is never negative: a byte of it goes up to 255.
        case Layout::Count::byte: return packet.ReadUInt8();
        // Clamped before the cast: a byte of -3 gives 0, where casting it directly would give
        // 4294967293.
        case Layout::Count::signedByte: return static_cast<uint32_t>(std::max<int8_t>(packet.ReadInt8(), 0));
        case Layout::Count::uint32: return packet.ReadUInt32();
    }
    return 0;
}

void readLooks(BuffPacket& packet, Layout layout, CommonGoodsInfo& goods) {
    goods.icon = packet.ReadInt16();
    if (layout.looks == Layout::Looks::frameFirst) {
        goods.frame = packet.ReadInt8();
        goods.quality = packet.ReadInt8();
    } else {
        goods.quality = packet.ReadInt8();
        goods.frame = packet.ReadInt8();
    }
    goods.effectId = packet.ReadInt16();
}

}  // namespace

CommonGoodsInfo CommonGoodsInfo::read(BuffPacket& packet, GoodsLayout layout) {
    CommonGoodsInfo goods;
    switch (layout.shape) {
        case Layout::Shape::full:
            goods.id = packet.ReadInt32();
            goods.name = packet.ReadString();
            goods.goodsType = packet.ReadInt16();
            // The count comes before the looks here, but after them in the kinded shape; the two
            // orders can't be merged.
            goods.count = readCount(packet, layout.count);
            readLooks(packet, layout, goods);
            goods.des = packet.ReadString();
            break;
        case Layout::Shape::brief:
            goods.id = packet.ReadInt32();
            goods.name = packet.ReadString();
            readLooks(packet, layout, goods);
            break;
        case Layout::Shape::kinded:
            goods.kind = packet.ReadInt8();
            goods.id = packet.ReadInt32();
            // A currency ends at its id, which is the amount: kind 1 with id 500 makes amount()
            // 500. Reading on would eat into the next entry.
            if (!goods.isItem()) break;
            goods.name = packet.ReadString();
            readLooks(packet, layout, goods);
            goods.count = readCount(packet, layout.count);
            break;
    }
    return goods;
}

CommonGoodsInfo CommonGoodsInfo::readFull(BuffPacket& packet) {
    return read(packet, {});
}

CommonGoodsInfo CommonGoodsInfo::readFullItem(BuffPacket& packet) {
    CommonGoodsInfo goods = readFull(packet);
    // Without this the kind stays silverKind and amount() returns the id: an entry with id 5001
    // and count 3 would show 5001 instead of 3.
    goods.kind = itemKind;
    return goods;
}

CommonGoodsInfo CommonGoodsInfo::readFullFrameFirst(BuffPacket& packet) {
    return read(packet, {.looks = Layout::Looks::frameFirst});
}

CommonGoodsInfo CommonGoodsInfo::readFullFrameFirstSignedCount(BuffPacket& packet) {
    return read(packet, {.count = Layout::Count::signedByte, .looks = Layout::Looks::frameFirst});
}

CommonGoodsInfo CommonGoodsInfo::readFullFrameFirstWideCount(BuffPacket& packet) {
    return read(packet, {.count = Layout::Count::uint32, .looks = Layout::Looks::frameFirst});
}

// The brief shape never consults the count width, so the count stays 0 whatever is given here.
CommonGoodsInfo CommonGoodsInfo::readShort(BuffPacket& packet) {
    return read(packet, {.shape = Layout::Shape::brief, .count = Layout::Count::none});
}

CommonGoodsInfo CommonGoodsInfo::readShortFrameFirst(BuffPacket& packet) {
    return read(packet,
                {.shape = Layout::Shape::brief, .count = Layout::Count::none, .looks = Layout::Looks::frameFirst});
}

CommonGoodsInfo CommonGoodsInfo::readKinded(BuffPacket& packet) {
    return read(packet, {.shape = Layout::Shape::kinded, .count = Layout::Count::none});
}

// The count's width comes from the default in GoodsLayout, a byte; changing that default changes
// this reader too.
CommonGoodsInfo CommonGoodsInfo::readKindedWithCount(BuffPacket& packet) {
    return read(packet, {.shape = Layout::Shape::kinded});
}

CommonGoodsInfo CommonGoodsInfo::readKindedFrameFirst(BuffPacket& packet) {
    return read(packet,
                {.shape = Layout::Shape::kinded, .count = Layout::Count::none, .looks = Layout::Looks::frameFirst});
}

// A flag of 0 is the whole record, with no count byte after it. Otherwise the count is read as an
// argument, so it is off the packet before readList starts on the goods.
std::vector<CommonGoodsInfo> readDemands(BuffPacket& packet, CommonGoodsInfo (*readGoods)(BuffPacket&)) {
    if (packet.ReadInt8() == 0) return {};
    return readList(packet, packet.ReadInt8(), readGoods);
}

}  // namespace nimbo
