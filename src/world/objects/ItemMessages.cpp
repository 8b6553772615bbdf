#include "world/objects/ItemMessages.h"

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/GameWorld.h"

namespace nimbo {

/// An item given or changed: the place, as the wire numbers it, and the item with its slot.
struct ItemMessages::PlacedItem {
    int8_t place = 0;
    GoodsInfo item;

    static PlacedItem read(BuffPacket& packet) {
        PlacedItem placed{.place = packet.ReadInt8()};
        placed.item = GoodsInfo::read(packet);
        return placed;
    }
};

/// An item taken away: its place and slot.
struct ItemMessages::RemovedItem {
    int8_t place = 0;
    int16_t slot = 0;

    static RemovedItem read(BuffPacket& packet) {
        RemovedItem removed{.place = packet.ReadInt8()};
        removed.slot = static_cast<int16_t>(packet.ReadUInt16());
        return removed;
    }
};

namespace {

/// What the store holds in the slot now: a taken slot keeps its item, and a free one takes no change.
void tellWindows(ItemEvent::Change change, playerGoodsLocationType where, int16_t slot) {
    if (auto stored = GameData::getInstance().getGoodsMap(where).GetFromMap(slot)) {
        worldEvents().itemChanged.emit({change, where, *stored});
    }
}

/// Stores the item where the message places it; one of a place that the store lacks changes nothing.
void place(const GoodsInfo& item, int8_t place, ItemEvent::Change change) {
    const auto where = goodsLocationFromWire(place);
    if (!where) return;
    const int16_t slot = item.slot;
    GameData& data = GameData::getInstance();
    if (change == ItemEvent::added) {
        data.insertGoods(*where, slot, item);
    } else {
        data.chgGoods(*where, slot, item);
    }
    tellWindows(change, *where, slot);
}

}  // namespace

ItemMessages::ItemMessages(GameWorld& world) : WorldConcern(world) {
    onReply(msg::itemAdded, &ItemMessages::onItemAddCallBack);
    onReply(msg::itemDeleted, &ItemMessages::onItemDelCallBack);
    onReply(msg::itemChanged, &ItemMessages::onItemChgCallBack);
}

void ItemMessages::onItemAddCallBack(const PlacedItem& placed) {
    place(placed.item, placed.place, ItemEvent::added);
}

void ItemMessages::onItemChgCallBack(const PlacedItem& placed) {
    place(placed.item, placed.place, ItemEvent::changed);
}

void ItemMessages::onItemDelCallBack(const RemovedItem& removed) {
    const auto where = goodsLocationFromWire(removed.place);
    if (!where) return;
    GameData::getInstance().delGoods(*where, removed.slot);
    worldEvents().itemChanged.emit({ItemEvent::deleted, *where, GoodsInfo::emptyCell(removed.slot)});
}

}  // namespace nimbo
