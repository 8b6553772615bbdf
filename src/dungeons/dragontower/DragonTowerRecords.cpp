/*
 * Reads the tower's floors and sweep results, and works out which floor is current and how one
 * page of stairs looks.
 */
#include "dungeons/dragontower/DragonTowerRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

DragonTowerInfo DragonTowerInfo::read(BuffPacket& packet) {
    DragonTowerInfo floor;
    floor.id = packet.ReadInt32();
    floor.extraShort = packet.ReadInt16();
    floor.name = packet.ReadString();
    floor.state = packet.ReadInt8();
    floor.awards = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readFull);
    return floor;
}

DragonTowerView DragonTowerView::read(BuffPacket& packet) {
    DragonTowerView view;
    view.mode = packet.ReadInt8();
    view.floors = readList(packet, packet.ReadInt8(), DragonTowerInfo::read);
    return view;
}

// Searched from the top, so the highest floor with state 1 wins: states 0, 1, 0, 1 give 4. Floors
// count from 1; 0 means none.
int currentFloor(const std::vector<DragonTowerInfo>& floors) {
    for (int index = static_cast<int>(floors.size()) - 1; index >= 0; --index) {
        if (floors[static_cast<size_t>(index)].state == 1) return index + 1;
    }
    return 0;
}

DragonTowerSweep DragonTowerSweep::read(BuffPacket& packet) {
    DragonTowerSweep sweep;
    sweep.status = packet.ReadInt8();
    sweep.floorId = packet.ReadInt32();
    // The rewards are read for this status alone; otherwise their fields keep their defaults.
    if (sweep.status == swept) {
        sweep.experience = packet.ReadInt32();
        sweep.silver = packet.ReadInt32();
        sweep.goods = packet.ReadString();
    }
    return sweep;
}

TowerStairs towerStairs(int step, int floorCount, bool done) {
    TowerStairs page;
    if (step >= 1) {
        // Integer division rounds down to the page's first floor: step perPage + 1 gives floor
        // perPage and figure 0.
        page.firstFloor = (step - 1) / TowerStairs::perPage * TowerStairs::perPage;
        page.figure = (step - 1) % TowerStairs::perPage;
    }
    for (int stair = 0; stair < TowerStairs::perPage; ++stair) {
        const int floor = page.firstFloor + stair;
        // Here step counts from 1 and floor from 0. With done there is no current stair, and the
        // page's floors below floorCount are all passed.
        if (!done && floor == step - 1) {
            page.stairs[static_cast<size_t>(stair)] = TowerStairs::Look::current;
        } else if (floor < floorCount && (done || floor < step - 1)) {
            page.stairs[static_cast<size_t>(stair)] = TowerStairs::Look::passed;
        } else {
            page.stairs[static_cast<size_t>(stair)] = TowerStairs::Look::locked;
        }
    }
    return page;
}

}  // namespace nimbo
