/*
 * Decodes the answer to an order; braced initialisers run left to right, so they keep wire order.
 */
#include "shops/viprecharge/VipRechargeRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

RechargeAnswer RechargeAnswer::read(BuffPacket& packet) {
    RechargeAnswer answer{.kind = packet.ReadInt8(), .state = packet.ReadInt8(), .code = packet.ReadInt16()};
    answer.order = packet.ReadString();
    return answer;
}

}  // namespace nimbo
