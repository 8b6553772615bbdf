/*
 * Reads the schedule's records from a packet, where the order of the reads is the order of the
 * fields.
 */
#include "rewards/dailyschedule/DailyScheduleRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

ActiveViewInfo ActiveViewInfo::read(BuffPacket& packet) {
    // Braced initialisers run from left to right, so the ID is read before the name.
    ActiveViewInfo info{.ID = packet.ReadInt16(), .Name = packet.ReadString()};
    info.Text = packet.ReadString();
    info.Done = packet.ReadInt8();
    info.Limit = packet.ReadInt8();
    info.State = packet.ReadInt8();
    info.StateText = packet.ReadString();
    return info;
}

DailyScheduleInfo DailyScheduleInfo::read(BuffPacket& packet) {
    DailyScheduleInfo schedule{.kind = packet.ReadInt8()};
    schedule.Items = readList(packet, packet.ReadInt8(), ActiveViewInfo::read);
    return schedule;
}

}  // namespace nimbo
