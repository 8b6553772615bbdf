/*
 * Decodes the welfare replies, field by field. Each read moves the packet on, so the order of the
 * reads is the wire layout: swapping two of them would misread those fields.
 */
#include "rewards/welfare/WelfareRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

WelfareView WelfareView::read(BuffPacket& packet) {
    // Braced initialisers are evaluated left to right, so the received flag is read before the
    // gift flag.
    WelfareView view{.info = {.offlineReceived = packet.ReadInt8() != 0, .vipGiftTaken = packet.ReadInt8() != 0}};
    view.info.offlineMinutes = packet.ReadInt32();
    view.info.offlineExp = packet.ReadInt32();
    view.goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFull);
    return view;
}

WelfareActiveLastestInfo WelfareActiveLastestInfo::read(BuffPacket& packet) {
    WelfareActiveLastestInfo event{.eventTitle = packet.ReadString(), .eventIcon = packet.ReadInt16()};
    event.eventText1 = packet.ReadString();
    event.eventText2 = packet.ReadString();
    event.eventText3 = packet.ReadString();
    return event;
}

NewestEvents NewestEvents::read(BuffPacket& packet) {
    return {.events = readList(packet, packet.ReadInt8(), WelfareActiveLastestInfo::read)};
}

WelfareAnnouncement WelfareAnnouncement::read(BuffPacket& packet) {
    return {.text = packet.ReadString()};
}

}  // namespace nimbo
