/*
 * Decodes the activeness window's one view reply into its summary. The summary's reader takes the
 * two totals and then five lists, each behind its own count byte, and passes the entries to the
 * readers above it. The packet is read strictly forward, so one field skipped or swapped shifts
 * all that follow.
 */
#include "rewards/dailyevent/DailyEventRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

DailyActivetyInfo DailyActivetyInfo::read(BuffPacket& packet) {
    // Braced initialisers run from left to right, so ID is read before Name.
    DailyActivetyInfo info{.ID = packet.ReadInt16(), .Name = packet.ReadString()};
    info.Value = packet.ReadInt8();
    info.Done = packet.ReadInt8();
    info.Limit = packet.ReadInt8();
    return info;
}

DailyGiftGoods DailyGiftGoods::read(BuffPacket& packet) {
    DailyGiftGoods gift{.GiftID = packet.ReadInt16(), .GiftText = packet.ReadString()};
    gift.goods = CommonGoodsInfo::readFull(packet);
    gift.State = packet.ReadInt8();
    return gift;
}

DailyTaskInfo DailyTaskInfo::read(BuffPacket& packet) {
    DailyTaskInfo info{.ID = packet.ReadInt16(), .Name = packet.ReadString()};
    // Value follows Done and Limit here, whereas an overview row has it before them.
    info.Done = packet.ReadInt8();
    info.Limit = packet.ReadInt8();
    info.Value = packet.ReadInt8();
    info.TargetID = packet.ReadInt32();
    info.LinkText = packet.ReadString();
    return info;
}

DailyActiveInfo DailyActiveInfo::read(BuffPacket& packet) {
    DailyActiveInfo info{.ID = packet.ReadInt16(), .Name = packet.ReadString()};
    info.Text = packet.ReadString();
    info.Value = packet.ReadInt8();
    info.TargetID = packet.ReadInt32();
    info.LinkText = packet.ReadString();
    return info;
}

DailyActiveSummary DailyActiveSummary::read(BuffPacket& packet) {
    DailyActiveSummary summary{.ActiveValue = packet.ReadInt16(), .ActiveMax = packet.ReadInt16()};
    summary.Activities = readList(packet, packet.ReadInt8(), DailyActivetyInfo::read);
    summary.Gifts = readList(packet, packet.ReadInt8(), DailyGiftGoods::read);
    summary.DailyTaskVtr = readList(packet, packet.ReadInt8(), DailyTaskInfo::read);
    // Instances share the task's record and reader, so a change to that layout affects both lists.
    summary.DailyInstanceVtr = readList(packet, packet.ReadInt8(), DailyInstanceInfo::read);
    summary.DailyActiveVtr = readList(packet, packet.ReadInt8(), DailyActiveInfo::read);
    return summary;
}

}  // namespace nimbo
