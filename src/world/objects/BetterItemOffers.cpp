/*
 * Decodes an offer from the wire, appends it to the list and passes the whole list to the HUD.
 */
#include "world/objects/BetterItemOffers.h"

#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"

namespace nimbo {
namespace {}  // namespace

BetterItemOffers::BetterItemOffers(GameWorld& world) : ObjectConcern(world) {
    onReply(msg::betterItem, &BetterItemOffers::onGetGarbageCallBack);
}

Garbage Garbage::read(BuffPacket& packet) {
    // The reads follow the order of the wire, which differs from the order of the members.
    Garbage offer;
    offer.itemId = packet.ReadInt32();
    offer.iconId = packet.ReadInt16();
    // The byte after the icon is the carried one; the quality follows it.
    offer.extraByte = packet.ReadInt8();
    offer.quality = packet.ReadInt8();
    offer.effect = packet.ReadInt16();
    offer.name = packet.ReadString();
    offer.value = packet.ReadInt8();
    return offer;
}

void BetterItemOffers::onGetGarbageCallBack(const Garbage& offer) {
    garbageVtr.push_back(offer);
    // The newest offer is at the back, so a fourth one pushes out the front.
    if (garbageVtr.size() > kept) garbageVtr.erase(garbageVtr.begin());
    if (WorldHud* hud = this->hud()) hud->setGarbageShow(garbageVtr, true);
}

}  // namespace nimbo
