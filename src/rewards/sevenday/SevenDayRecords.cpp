/*
 * Decodes the streak's packets field by field in wire order; a list is a one-byte count followed
 * by its entries, so a read out of turn shifts all that follows.
 */
#include "rewards/sevenday/SevenDayRecords.h"

#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

SevenDayGiftItemsInfo SevenDayGiftItemsInfo::read(BuffPacket& packet) {
    // Braced initialisers run left to right, so the icon is read before the name.
    SevenDayGiftItemsInfo day{.Icon = packet.ReadInt32(), .Name = packet.ReadString()};
    day.Gifts = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readKindedFrameFirst);
    return day;
}

const SevenDayGiftItemsInfo* SevenDayGiftSummary::day(int index) const {
    // Negative places give null too, so a Today of -1 finds no day.
    return index >= 0 && index < static_cast<int>(Days.size()) ? &Days[static_cast<size_t>(index)] : nullptr;
}

SevenDayGiftSummary SevenDayGiftSummary::read(BuffPacket& packet) {
    SevenDayGiftSummary summary{.Today = packet.ReadInt8(), .CanReceive = packet.ReadInt8() != 0};
    summary.Days = readList(packet, packet.ReadInt8(), SevenDayGiftItemsInfo::read);
    return summary;
}

SevenDayGiftResult SevenDayGiftResult::read(BuffPacket& packet) {
    return {.received = packet.ReadInt8() != 0};
}

}  // namespace nimbo
