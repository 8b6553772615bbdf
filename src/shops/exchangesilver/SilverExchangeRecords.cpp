/*
 * Reads the silver exchange records off a packet, field by field in wire order. Braced
 * initialisers run left to right in C++, so the reads there keep that order.
 */
#include "shops/exchangesilver/SilverExchangeRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

SilverExchangeView SilverExchangeView::read(BuffPacket& packet) {
    SilverExchangeView view{.allowed = packet.ReadInt16(), .available = packet.ReadInt16()};
    view.cost = packet.ReadInt32();
    view.yield = packet.ReadInt32();
    return view;
}

SilverExchangeResult SilverExchangeResult::read(BuffPacket& packet) {
    SilverExchangeResult result{.spent = packet.ReadInt32(), .gained = packet.ReadInt32()};
    result.critical = packet.ReadInt8();
    return result;
}

}  // namespace nimbo
