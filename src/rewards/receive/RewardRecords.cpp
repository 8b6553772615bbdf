/*
 * Reads the reward messages from a BuffPacket into plain records, one static read per record. Each
 * call takes the next bytes of the packet, so the order of the statements is the message's layout,
 * and moving one would give wrong values to the fields around it. A list starts with its count in
 * one signed byte, and readList then calls the entry's reader for each element.
 */
#include "rewards/receive/RewardRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

std::vector<CommonGoodsInfo> readVipGoods(BuffPacket& packet) {
    return readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFullItem);
}

}  // namespace

RewardCheckinInfo RewardCheckinInfo::read(BuffPacket& packet) {
    // Braced initialisers run from left to right, so the month is read before the signed days.
    RewardCheckinInfo info{.Month = packet.ReadInt8(), .SignedDays = packet.ReadInt8()};
    struct Day {
        int8_t value;
        CommonGoodsInfo goods;
    };
    for (Day& day : readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
             Day read{.value = in.ReadInt8()};
             // This byte is read only to step over it; without the call the goods would start one
             // byte too early.
             in.ReadInt8();
             read.goods = CommonGoodsInfo::readKindedWithCount(in);
             return read;
         })) {
        // Both vectors grow together, so one index means the same day in each.
        info.DayValues.push_back(day.value);
        info.DayGoods.push_back(std::move(day.goods));
    }
    return info;
}

SignedDays SignedDays::read(BuffPacket& packet) {
    return {.days = packet.ReadInt8()};
}

GiftLevelInfo GiftLevelInfo::read(BuffPacket& packet) {
    // The id comes first in the packet although Level is declared first, so the level is read by a
    // statement of its own.
    GiftLevelInfo gift{.GiftID = packet.ReadUInt8()};
    gift.Level = packet.ReadUInt8();
    gift.Goods = readList(packet, packet.ReadInt8(), &CommonGoodsInfo::readKindedWithCount);
    return gift;
}

LevelGifts LevelGifts::read(BuffPacket& packet) {
    return {readList(packet, packet.ReadInt8(), GiftLevelInfo::read)};
}

TakenGift TakenGift::read(BuffPacket& packet) {
    return {.GiftID = packet.ReadUInt8()};
}

OfflineExpInfo OfflineExpInfo::read(BuffPacket& packet) {
    OfflineExpInfo info{.Claimed = packet.ReadInt8() != 0};
    info.Minutes = packet.ReadInt32();
    info.Exp = packet.ReadInt32();
    return info;
}

FundLevelInfo FundLevelInfo::read(BuffPacket& packet) {
    FundLevelInfo level{.Level = packet.ReadUInt8()};
    level.Amount = packet.ReadInt16();
    level.State = packet.ReadInt8();
    // Not sent but derived: a currency carries its amount in id, so an Amount of 500 becomes goods
    // with id 500 and goldKind. The fund's price is treated the same way.
    level.Goods = {.id = level.Amount, .kind = CommonGoodsInfo::goldKind};
    return level;
}

GrowupFundInfo GrowupFundInfo::read(BuffPacket& packet) {
    GrowupFundInfo fund{.FundID = packet.ReadInt16()};
    fund.Price = packet.ReadInt16();
    fund.PriceGoods = {.id = fund.Price, .kind = CommonGoodsInfo::goldKind};
    fund.Levels = readList(packet, packet.ReadInt8(), &FundLevelInfo::read);
    return fund;
}

PaidFundLevel PaidFundLevel::read(BuffPacket& packet) {
    return {.row = packet.ReadInt8()};
}

VipGiftView VipGiftView::read(BuffPacket& packet) {
    VipGiftView view{.drawn = packet.ReadInt8() != 0};
    view.goods = readVipGoods(packet);
    return view;
}

VipGiftDraw VipGiftDraw::read(BuffPacket& packet) {
    // Here the goods come before the flag, the reverse of VipGiftView, so the two reads cannot be
    // shared.
    VipGiftDraw draw{.goods = readVipGoods(packet)};
    draw.drawn = packet.ReadInt8() != 0;
    return draw;
}

}  // namespace nimbo
