/*
 * Turns the check-in replies into records, reading fields in the order in which they arrive.
 * CheckinView::read takes the whole month with its goods and gifts, while CheckinSigned::read
 * takes the shorter state that follows a signing. Both read the days through readDay, and the
 * first also brings counts and weekdays into a range that the calendar can draw.
 */
#include "rewards/checkin/CheckInRecords.h"

#include <algorithm>
#include <iterator>

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

int8_t readDay(BuffPacket& packet) {
    return packet.ReadInt8();
}

std::vector<CheckinGoods> readGoods(BuffPacket& packet) {
    return readList(packet, packet.ReadInt8(), &CommonGoodsInfo::readKindedWithCount);
}

CheckInGift readGift(BuffPacket& packet) {
    CheckInGift gift{.Title = packet.ReadString()};
    gift.Items = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        CheckInGiftItem item{.Name = in.ReadString()};
        item.Count = in.ReadInt8();
        return item;
    });
    return gift;
}

}  // namespace

bool CheckinSignInfo::signedOn(int day) const {
    return std::ranges::find(SignedDayList, day) != SignedDayList.end();
}

CheckinSigned CheckinSigned::read(BuffPacket& packet) {
    CheckinSigned signedDays{.SignRow = packet.ReadInt8()};
    signedDays.SignedDays = packet.ReadInt8();
    signedDays.SignedDayList = readList(packet, packet.ReadInt8(), readDay);
    return signedDays;
}

CheckinView CheckinView::read(BuffPacket& packet) {
    CheckinView view;
    CheckinSignInfo& sign = view.sign;
    sign.SignRow = packet.ReadInt8();
    sign.SignedDays = packet.ReadInt8();
    // This byte is not kept, but it must be read for the fields after it to line up.
    packet.ReadInt8();
    sign.MonthDays = std::max<int8_t>(packet.ReadInt8(), 0);
    const int8_t weekday = packet.ReadInt8();
    // A weekday outside 0 to 6 becomes 0, so day 1 falls in the first row.
    sign.FirstWeekday = weekday >= 0 && weekday < weekDays ? weekday : 0;
    sign.SignedDayList = readList(packet, packet.ReadInt8(), readDay);

    // The groups may come in any order, and several of one type add to the same lists. The loop
    // also ends when the bytes run out, whatever count was announced.
    for (int8_t groups = packet.ReadInt8(); groups > 0 && packet.remaining() > 0; --groups) {
        const int8_t days = packet.ReadInt8();
        const int8_t type = packet.ReadInt8();
        if (type == 1) {
            std::ranges::move(readGoods(packet), std::back_inserter(view.GoodsVtr));
            std::ranges::move(readGoods(packet), std::back_inserter(view.NextGoodsVtr));
        } else if (type == 2) {
            for (CheckInGift& gift : readList(packet, packet.ReadInt8(), readGift)) {
                // The number of days stands in the group's head, so it is copied to each gift of
                // the group.
                gift.Days = days;
                view.CheckInGiftVtr.push_back(std::move(gift));
            }
        }
        if (packet.overran()) break;
    }
    return view;
}

}  // namespace nimbo
