#include "world/objects/ItemMessages.h"

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/GameWorld.h"

namespace nimbo {
namespace {

/// An item given or changed: the place, as the wire numbers it, and the item with its slot.
struct PlacedItem {
    int8_t place = 0;
    GoodsInfo item;

    static PlacedItem read(BuffPacket& packet) {
        PlacedItem placed{.place = packet.ReadInt8()};
        placed.item = GoodsInfo::read(packet);
        return placed;
    }
};

/// An item taken away: its place and slot.
struct RemovedItem {
    int8_t place = 0;
    int16_t slot = 0;

    static RemovedItem read(BuffPacket& packet) {
        RemovedItem removed{.place = packet.ReadInt8()};
        removed.slot = static_cast<int16_t>(packet.ReadUInt16());
        return removed;
    }
};

/// What the store holds in the slot now: a taken slot keeps its item, and a free one takes no change.
void tellWindows(ItemEvent::Change change, playerGoodsLocationType where, int16_t slot) {
    if (auto stored = GameData::getInstance().getGoodsMap(where).GetFromMap(slot)) {
        worldEvents().itemChanged.emit({change, where, *stored});
    }
}

/// Stores a whole item where the message places it; one cut short, or of a place that the store lacks, changes nothing.
void place(BuffPacket& packet, ItemEvent::Change change) {
    auto placed = readWhole<PlacedItem>(packet);
    const auto where = placed ? goodsLocationFromWire(placed->place) : std::nullopt;
    if (!where) return;
    const int16_t slot = placed->item.slot;
    GameData& data = GameData::getInstance();
    if (change == ItemEvent::added) {
        data.insertGoods(*where, slot, std::move(placed->item));
    } else {
        data.chgGoods(*where, slot, std::move(placed->item));
    }
    tellWindows(change, *where, slot);
}

}  // namespace

ItemMessages::ItemMessages(GameWorld& world) : WorldConcern(world) {
    onReply(msg::itemAdded, &ItemMessages::onItemAddCallBack);
    onReply(msg::itemDeleted, &ItemMessages::onItemDelCallBack);
    onReply(msg::itemChanged, &ItemMessages::onItemChgCallBack);
}

void ItemMessages::onItemAddCallBack(BuffPacket& packet) {
    place(packet, ItemEvent::added);
}

void ItemMessages::onItemChgCallBack(BuffPacket& packet) {
    place(packet, ItemEvent::changed);
}

void ItemMessages::onItemDelCallBack(BuffPacket& packet) {
    const auto removed = readWhole<RemovedItem>(packet);
    const auto where = removed ? goodsLocationFromWire(removed->place) : std::nullopt;
    if (!where) return;
    GameData::getInstance().delGoods(*where, removed->slot);
    worldEvents().itemChanged.emit({ItemEvent::deleted, *where, GoodsInfo::emptyCell(removed->slot)});
}

}  // namespace nimbo
