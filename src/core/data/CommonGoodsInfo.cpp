#include "core/data/CommonGoodsInfo.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

namespace {

void readLooks(BuffPacket& packet, CommonGoodsInfo& goods) {
    goods.icon = packet.ReadInt16();
    goods.quality = packet.ReadInt8();
    goods.frame = packet.ReadInt8();
    goods.effectId = packet.ReadInt16();
}

}  // namespace

CommonGoodsInfo CommonGoodsInfo::readFull(BuffPacket& packet) {
    CommonGoodsInfo goods{
        .id = packet.ReadInt32(),
        .name = packet.ReadString(),
        .goodsType = packet.ReadInt16(),
        .count = packet.ReadUInt8(),
    };
    readLooks(packet, goods);
    goods.des = packet.ReadString();
    return goods;
}

CommonGoodsInfo CommonGoodsInfo::readFullVariantFirst(BuffPacket& packet) {
    CommonGoodsInfo goods{
        .id = packet.ReadInt32(),
        .name = packet.ReadString(),
        .goodsType = packet.ReadInt16(),
        .count = packet.ReadInt8(),
        .icon = packet.ReadInt16(),
    };
    goods.frame = packet.ReadInt8();
    goods.quality = packet.ReadInt8();
    goods.effectId = packet.ReadInt16();
    goods.des = packet.ReadString();
    return goods;
}

CommonGoodsInfo CommonGoodsInfo::readShort(BuffPacket& packet) {
    CommonGoodsInfo goods{.id = packet.ReadInt32(), .name = packet.ReadString()};
    readLooks(packet, goods);
    return goods;
}

CommonGoodsInfo CommonGoodsInfo::readKinded(BuffPacket& packet) {
    const int8_t kind = packet.ReadInt8();
    auto goods = kind == itemKind ? readShort(packet) : CommonGoodsInfo{.id = packet.ReadInt32()};
    goods.kind = kind;
    return goods;
}

CommonGoodsInfo CommonGoodsInfo::readKindedWithCount(BuffPacket& packet) {
    auto goods = readKinded(packet);
    if (goods.isItem()) goods.count = packet.ReadUInt8();
    return goods;
}

}  // namespace nimbo
