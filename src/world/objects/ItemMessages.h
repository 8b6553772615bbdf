#pragma once

#include "core/wire/BuffPacket.h"
#include "world/WorldConcern.h"

namespace nimbo {

/// Items that are added, changed or deleted in the bag, the storage or the equipment worn: the data store keeps them,
/// and the open windows hear of each change with a copy of the item.
class ItemMessages : public WorldConcern {
public:
    explicit ItemMessages(GameWorld& world);

private:
    struct PlacedItem;
    struct RemovedItem;

    void onItemAddCallBack(const PlacedItem& placed);
    void onItemDelCallBack(const RemovedItem& removed);
    void onItemChgCallBack(const PlacedItem& placed);
};

}  // namespace nimbo
