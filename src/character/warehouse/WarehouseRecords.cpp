/*
 * Reads the warehouse replies from a packet, field by field in wire order.
 */
#include "character/warehouse/WarehouseRecords.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"

namespace nimbo {

StorageView StorageView::read(BuffPacket& packet) {
    StorageView view;
    view.cells = packet.ReadInt16();
    view.openCells = packet.ReadInt16();
    return view;
}

SortedStorage SortedStorage::read(BuffPacket& packet) {
    SortedStorage sorted;
    sorted.view = StorageView::read(packet);
    // The list has no count of its own, so its length comes from the counts before it: 40 open of
    // 32 cells reads 32 entries.
    const int listed = std::min(sorted.view.openCells, sorted.view.cells);
    sorted.entries = readList(packet, listed, GoodsInfo::readListed);
    return sorted;
}

StorageExpansion StorageExpansion::read(BuffPacket& packet) {
    return {.cells = packet.ReadInt16()};
}

}  // namespace nimbo
