/*
 * Decodes the merchant messages from a BuffPacket into plain records. The view and the trade
 * reader take their own figures and call the smaller readers for their lists, each headed by an
 * int8 count. Every read moves the packet on, so the order of the statements is the format, and a
 * swapped read shifts all the fields behind it.
 */
#include "shops/businessman/BusinessmanRecords.h"

#include <charconv>

#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

BusinessInfo BusinessInfo::read(BuffPacket& packet) {
    // A braced list is evaluated from left to right, so ID leaves the packet before Name.
    BusinessInfo goods{.ID = packet.ReadInt32(), .Name = packet.ReadString()};
    goods.Extra1 = packet.ReadInt16();
    goods.Count = packet.ReadInt32();
    goods.Icon = packet.ReadInt16();
    goods.Extra2 = packet.ReadInt8();
    goods.Frame = packet.ReadInt8();
    goods.Effect = packet.ReadInt16();
    goods.Description = packet.ReadString();
    goods.BuyPrice = packet.ReadInt32();
    return goods;
}

BusinessInfo BusinessInfo::readCarried(BuffPacket& packet) {
    BusinessInfo goods = read(packet);
    goods.SellPrice = packet.ReadInt32();
    return goods;
}

MerchantPosition MerchantPosition::read(BuffPacket& packet) {
    MerchantPosition position{.linkId = packet.ReadInt32()};
    position.linkText = packet.ReadString();
    position.caption = packet.ReadString();
    return position;
}

MerchantView MerchantView::read(BuffPacket& packet) {
    MerchantView view{.npcId = packet.ReadInt16(), .runsDone = packet.ReadInt8(), .runsAllowed = packet.ReadInt8()};
    view.money = packet.ReadInt32();
    view.target = packet.ReadInt32();
    view.maxTarget = packet.ReadInt32();
    view.seconds = packet.ReadInt32();
    view.positions = readList(packet, packet.ReadInt8(), MerchantPosition::read);
    // The byte after each record picks its list: flags 0, 1, 0 leave two in normal and one in
    // speciality.
    for (int8_t count = packet.ReadInt8(); count > 0 && !packet.overran(); --count) {
        BusinessInfo goods = BusinessInfo::read(packet);
        const bool speciality = packet.ReadInt8() != 0;
        // Drops a record that the packet's end cut short, instead of listing it half read.
        if (packet.overran()) break;
        (speciality ? view.speciality : view.normal).push_back(std::move(goods));
    }
    view.carried = readList(packet, packet.ReadInt8(), BusinessInfo::readCarried);
    view.viewOnly = packet.ReadInt8() != 0;
    return view;
}

MerchantTrade MerchantTrade::read(BuffPacket& packet) {
    MerchantTrade trade{.money = packet.ReadInt32()};
    trade.carried = readList(packet, packet.ReadInt8(), BusinessInfo::readCarried);
    return trade;
}

}  // namespace nimbo
