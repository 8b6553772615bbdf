/*
 * Decodes the ladder's view and spin replies field by field, so the order of the reads has to
 * match the packet's.
 */
#include "rewards/lottery/LotteryRecords.h"

#include <algorithm>
#include <utility>

#include "core/wire/BuffPacket.h"

namespace nimbo {

LotteryView LotteryView::read(BuffPacket& packet) {
    LotteryView view;
    const int8_t status = packet.ReadInt8();
    const int8_t floors = packet.ReadInt8();
    for (int floor = 0; floor < floors && !packet.overran(); ++floor) {
        auto prizes = readList(packet, packet.ReadUInt8(), CommonGoodsInfo::readFullFrameFirst);
        if (floor < ladderFloors) view.floors[static_cast<size_t>(floor)] = std::move(prizes);
    }
    if (status == 1) {
        Run run{.CanStep = packet.ReadInt8()};
        // Brings a floor outside the ladder to its nearest end, 9 to 6 and -1 to 0, since
        // LotteryLadder indexes its chances by this value without a test.
        run.CurStages = std::clamp<int8_t>(packet.ReadInt8(), 0, ladderFloors - 1);
        run.wonId = packet.ReadInt32();
        view.run = run;
    }
    return view;
}

SpinResult SpinResult::read(BuffPacket& packet) {
    SpinResult result{.CanStep = packet.ReadInt8()};
    result.wonId = packet.ReadInt32();
    return result;
}

}  // namespace nimbo
