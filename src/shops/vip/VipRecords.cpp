/*
 * Turns the VIP packets into records, field by field in wire order, and the order's JSON text into
 * a RechargeOrder.
 */
#include "shops/vip/VipRecords.h"

#include <charconv>

#include "core/wire/BuffPacket.h"
#include "engine/services/Value.h"

namespace nimbo {

VipViewInfo VipViewInfo::read(BuffPacket& packet) {
    // A braced list is evaluated from left to right, so the reads follow the order of the fields;
    // moving a line here changes what each field gets.
    return {.vipLevel = packet.ReadInt8(),
            .rechargeNow = packet.ReadInt32(),
            .rechargeNeed = packet.ReadInt32(),
            .onlineNow = packet.ReadInt32(),
            .onlineNeed = packet.ReadInt32()};
}

rechargeViewInfo rechargeViewInfo::read(BuffPacket& packet) {
    return {.rechargeId = packet.ReadInt8(),
            .goodsName = packet.ReadString(),
            .iconId = packet.ReadInt16(),
            .price = packet.ReadInt32(),
            .extra = packet.ReadInt32(),
            .markFlag = packet.ReadInt8(),
            .canBuy = packet.ReadInt8(),
            .extraByte = packet.ReadInt8(),
            .extraValue = packet.ReadInt32(),
            .description = packet.ReadString()};
}

RechargeOffers RechargeOffers::read(BuffPacket& packet) {
    return {readList(packet, packet.ReadInt8(), rechargeViewInfo::read)};
}

RechargeOrder RechargeOrder::read(BuffPacket& packet) {
    // The values are not used, but the reads move the packet on to the JSON string.
    packet.ReadInt8();
    packet.ReadInt8();
    packet.ReadInt16();
    return parse(packet.ReadString());
}

RechargeOrder RechargeOrder::parse(std::string_view json) {
    const Value order = parseJson(json);
    RechargeOrder taken;
    // Only the types that the server sends count: an amount written as a number is not taken.
    if (const Value& amount = order["amount"]; amount.isString()) {
        const std::string text = amount.asString();
        double value = 0;
        // An amount of "12.50" gives 12.5, whatever the locale. Text that does not start with a
        // number, or one out of range, leaves amount at 0, and payable() then refuses the order.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc()) taken.amount = static_cast<float>(value);
    }
    if (const Value& server = order["serverId"]; server.isNumber()) taken.serverId = server.asInt();
    if (const Value& id = order["orderId"]; id.isString()) taken.orderId = id.asString();
    if (const Value& role = order["roleId"]; role.isNumber()) taken.roleId = role.asInt64();
    return taken;
}

}  // namespace nimbo
