/*
 * Turns the server's wings replies into records and keeps the statuses in step when other wings
 * are put on. Each read takes the next bytes of the packet, so the order and width of the reads
 * are the message format itself.
 */
#include "equipment/wings/WingsRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

WingsInfo WingsInfo::read(BuffPacket& packet) {
    WingsInfo wings;
    wings.id = packet.ReadInt16();
    wings.name = packet.ReadString();
    wings.icon = packet.ReadInt16();
    // The byte is not checked against the known statuses, so users of the status must allow for
    // others.
    wings.status = static_cast<WingsStatus>(packet.ReadInt8());
    return wings;
}

WingsInfo WingsInfo::readPriced(BuffPacket& packet) {
    WingsInfo wings = read(packet);
    wings.price = packet.ReadInt16();
    return wings;
}

WingsStrengthening WingsStrengthening::read(BuffPacket& packet) {
    WingsStrengthening view;
    // The count is an unsigned byte, so a list holds 255 wings at most.
    view.wings = readList(packet, packet.ReadUInt8(), &WingsInfo::read);
    WingsData& data = view.data;
    data.hpNow = packet.ReadInt32();
    data.hpNext = packet.ReadInt32();
    data.stage = packet.ReadInt8();
    data.perfect = packet.ReadInt8();
    data.exp = packet.ReadInt16();
    data.cost = packet.ReadInt32();
    data.costText = packet.ReadString();
    data.levelLimit = packet.ReadUInt8();
    return view;
}

WingsStrengthenResult WingsStrengthenResult::read(BuffPacket& packet) {
    WingsStrengthenResult result{.result = packet.ReadInt8()};
    // The id is in the packet only when the result is not zero.
    if (result.result != 0) result.wingsId = packet.ReadInt16();
    return result;
}

WingsMetamorphosis WingsMetamorphosis::read(BuffPacket& packet) {
    return {.wings = readList(packet, packet.ReadUInt8(), &WingsInfo::readPriced)};
}

WingsPutOn WingsPutOn::read(BuffPacket& packet) {
    return {.wingsId = packet.ReadInt16()};
}

// With rows 4, 5 and 6 and 4 in use, putting on 5 makes row 0 owned and row 1 in use, and gives
// {1}. The default index of -1 matches no row, and inactive wings that are not chosen stay
// inactive.
std::vector<int> putOn(std::vector<WingsInfo>& wings, int32_t wingsId, int index) {
    std::vector<int> worn;
    for (int row = 0; row < static_cast<int>(wings.size()); ++row) {
        WingsInfo& one = wings[static_cast<size_t>(row)];
        if (row == index || one.id == wingsId) {
            one.status = WingsStatus::inUse;
            worn.push_back(row);
        } else if (one.status == WingsStatus::inUse) {
            one.status = WingsStatus::owned;
        }
    }
    return worn;
}

}  // namespace nimbo
