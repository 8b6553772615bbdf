#include "character/bag/BagRecords.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"

namespace nimbo {

BagView BagView::read(BuffPacket& packet) {
    BagView view;
    // A bag holds no more cells than can be opened; a larger count would build tens of thousands of them.
    view.cells = std::clamp<int16_t>(packet.ReadInt16(), 0, mostOpenBagCells);
    view.openCells = packet.ReadInt16();
    view.screenID = packet.ReadInt16();
    view.openTime = packet.ReadUInt32();
    return view;
}

SortedBag SortedBag::read(BuffPacket& packet) {
    SortedBag sorted;
    sorted.cells = std::clamp<int16_t>(packet.ReadInt16(), 0, mostOpenBagCells);
    sorted.openCells = packet.ReadInt16();
    sorted.entries = readList(packet, std::min(sorted.openCells, sorted.cells), GoodsInfo::readListed);
    return sorted;
}

CellOpened CellOpened::read(BuffPacket& packet) {
    return {.seconds = packet.ReadInt32()};
}

}  // namespace nimbo
