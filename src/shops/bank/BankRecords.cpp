/*
 * Decodes the fund's replies: the list of plans and the id of a withdrawn deposit. A plan has no
 * length or tags of its own here, so each field must be read, even one no page uses, to reach the
 * next.
 */
#include "shops/bank/BankRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

WithdrawingInfo WithdrawingInfo::read(BuffPacket& packet) {
    WithdrawingInfo plan{.ID = packet.ReadInt16(), .Name = packet.ReadString(), .Kind = packet.ReadInt8()};
    plan.Amount = packet.ReadInt32();
    plan.Extra = packet.ReadInt32();
    plan.Term = packet.ReadInt8();
    plan.Description = packet.ReadString();
    plan.Saved = packet.ReadInt8();
    plan.DaysIn = packet.ReadInt8();
    plan.Gain = packet.ReadInt32();
    return plan;
}

FundSale FundSale::read(BuffPacket& packet) {
    return {.id = packet.ReadInt16()};
}

FundView FundView::read(BuffPacket& packet) {
    return {.plans = readList(packet, packet.ReadInt8(), WithdrawingInfo::read)};
}

}  // namespace nimbo
