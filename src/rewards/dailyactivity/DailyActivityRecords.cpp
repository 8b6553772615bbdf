/*
 * Decodes the day's activities from a reply, in the order the packet holds its fields, so no read
 * may move. The list's reader hands each entry to the single activity's reader.
 */
#include "rewards/dailyactivity/DailyActivityRecords.h"

#include "core/wire/BuffPacket.h"
#include "windows/GoodsCell.h"

namespace nimbo {

std::string DailyActivityInfo::iconPicture() const {
    // IconType 3 with Icon 12 gives portrait/monster12.
    return IconType == 0 ? propsPicture(Icon) : "portrait/monster" + std::to_string(Icon);
}

DailyActivityInfo DailyActivityInfo::read(BuffPacket& packet) {
    DailyActivityInfo info{.Name = packet.ReadString()};
    info.IconType = packet.ReadUInt8();
    info.Icon = packet.ReadInt16();
    info.Detail = packet.ReadString();
    info.Summary = packet.ReadString();
    info.Note = packet.ReadString();
    info.PathKind = packet.ReadInt8();
    info.TargetID = packet.ReadInt32();
    // The count byte comes before the goods.
    info.Goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readKinded);
    return info;
}

LatestActivities LatestActivities::read(BuffPacket& packet) {
    return {.activities = readList(packet, packet.ReadInt8(), DailyActivityInfo::read)};
}

}  // namespace nimbo
