#include "world/objects/ItemMessages.h"

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/GameWorld.h"

namespace nimbo {
namespace {

/// What the store holds in the slot now: a taken slot keeps its item, and a free one takes no change.
void tellWindows(ItemEvent::Change change, playerGoodsLocationType where, int16_t slot) {
    if (auto stored = GameData::getInstance().getGoodsMap(where).GetFromMap(slot)) {
        worldEvents().itemChanged.emit({change, where, *stored});
    }
}

}  // namespace

ItemMessages::ItemMessages(GameWorld& world) : WorldConcern(world) {
    listenForReply(world, msg::itemAdded, &ItemMessages::onItemAddCallBack);
    listenForReply(world, msg::itemDeleted, &ItemMessages::onItemDelCallBack);
    listenForReply(world, msg::itemChanged, &ItemMessages::onItemChgCallBack);
}

void ItemMessages::onItemAddCallBack(BuffPacket& packet) {
    const auto where = goodsLocationFromWire(packet.ReadInt8());
    GoodsInfo item = GoodsInfo::read(packet);
    if (!where) return;
    const int16_t slot = item.slot;
    GameData::getInstance().insertGoods(*where, slot, std::move(item));
    tellWindows(ItemEvent::added, *where, slot);
}

void ItemMessages::onItemChgCallBack(BuffPacket& packet) {
    const auto where = goodsLocationFromWire(packet.ReadInt8());
    GoodsInfo item = GoodsInfo::read(packet);
    if (!where) return;
    const int16_t slot = item.slot;
    GameData::getInstance().chgGoods(*where, slot, std::move(item));
    tellWindows(ItemEvent::changed, *where, slot);
}

void ItemMessages::onItemDelCallBack(BuffPacket& packet) {
    const auto where = goodsLocationFromWire(packet.ReadInt8());
    const auto slot = static_cast<int16_t>(packet.ReadUInt16());
    if (!where) return;
    GameData::getInstance().delGoods(*where, slot);
    worldEvents().itemChanged.emit({ItemEvent::deleted, *where, GoodsInfo::emptyCell(slot)});
}

}  // namespace nimbo
