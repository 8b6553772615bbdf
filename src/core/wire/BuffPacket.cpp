/*
 * Builds a packet around a received payload, or stamps the id at the front of a request and passes
 * the packet to the transport.
 */
#include "core/wire/BuffPacket.h"

#include "core/net/PublicMsgHandler.h"

namespace nimbo {

BuffPacket::BuffPacket(MessageId id, ByteView payload) : ByteArray(usualCapacity), id_(id) {
    copy(payload);
}

void BuffPacket::Allocate(MessageId id) {
    id_ = id;
    write_short(id);
}

void BuffPacket::SendData() const {
    PublicMsgHandler::getInstance().send(*this);
}

}  // namespace nimbo
