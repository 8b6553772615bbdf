/*
 * Turns the server's replies about arrivals, quest marks and the own state into stored records,
 * then passes them on to sprites and HUD. The constructor ties each message to a reader and a
 * handler. The handlers for players and NPCs store the record first and build the sprite from the
 * stored one. Sprite manager, HUD and own role may each be absent, so they are tested before use,
 * and the stored record stands without them.
 */
#include "world/objects/WorldObjects.h"

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/objects/PlayerUpdate.h"

namespace nimbo {
namespace {

// The order of the reads is the layout of the packet: a read that is moved, dropped or given
// another width shifts every field after it. The same holds for the other readers here.
MemberOfPlayer readArrivingPlayer(BuffPacket& packet) {
    MemberOfPlayer record;
    record.playerId = packet.ReadInt32();
    record.nickname = packet.ReadString();
    record.sex = packet.ReadInt8();
    record.job = packet.ReadInt8();
    record.level = packet.ReadUInt8();
    record.hp = packet.ReadInt32();
    record.maxHp = packet.ReadInt32();
    record.label = packet.ReadInt16();
    // Eight single bytes, taken in the order of this list, so the list must not be re-sorted.
    for (int8_t* part : {&record.weapon, &record.body, &record.wings, &record.hair, &record.face, &record.tiara,
                         &record.mask, &record.equipEffect}) {
        *part = packet.ReadInt8();
    }
    record.x = packet.ReadInt16();
    record.y = packet.ReadInt16();
    record.dir = packet.ReadInt8();
    record.vipLevel = packet.ReadInt8();
    record.actionStatus = packet.ReadInt64();
    record.confName = packet.ReadString();
    record.confIcon = packet.ReadInt8();
    record.hidden = 0;
    return record;
}

MemberOfNpc readArrivingNpc(BuffPacket& packet) {
    MemberOfNpc record;
    record.npcId = packet.ReadInt16();
    record.name = packet.ReadString();
    record.level = packet.ReadInt8();
    record.extraByte1 = packet.ReadInt8();
    record.block = packet.ReadUInt16();
    record.extraByte2 = packet.ReadUInt8();
    record.extraByte3 = packet.ReadUInt8();
    record.model = packet.ReadInt8();
    record.hidden = packet.ReadInt8();
    return record;
}

MemberOfCollect readCollectable(BuffPacket& packet) {
    MemberOfCollect record;
    record.state = packet.ReadUInt8();
    record.mapId = packet.ReadUInt16();
    record.collectId = packet.ReadUInt16();
    record.model = packet.ReadUInt16();
    record.name = packet.ReadString();
    record.block = packet.ReadUInt16();
    // Only the value 1 counts as visible; 0 and anything above 1 do not.
    record.visible = packet.ReadUInt8() == 1;
    record.extraValue = packet.ReadUInt32();
    return record;
}

}  // namespace

struct WorldObjects::NpcMarks {
    struct Mark {
        int16_t npcId = 0;
        int8_t status = 0;

        static Mark read(BuffPacket& packet) {
            Mark mark{.npcId = packet.ReadInt16()};
            mark.status = packet.ReadInt8();
            return mark;
        }
    };

    int32_t mapId = 0;
    std::vector<Mark> marks;

    static NpcMarks read(BuffPacket& packet) {
        NpcMarks reply{.mapId = packet.ReadInt32()};
        // The count byte is read as an argument, so it is consumed before readList takes the first
        // mark.
        reply.marks = readList(packet, packet.ReadInt8(), &Mark::read);
        return reply;
    }
};

struct WorldObjects::OwnState {
    int32_t hp = 0;
    int32_t mp = 0;
    int64_t bits = 0;

    static OwnState read(BuffPacket& packet) {
        OwnState state{.hp = packet.ReadInt32()};
        state.mp = packet.ReadInt32();
        state.bits = packet.ReadInt64();
        return state;
    }
};

WorldObjects::WorldObjects(GameWorld& world) : ObjectConcern(world) {
    // The first three name a free reader; the last two pass none, as NpcMarks and OwnState have a
    // read of their own.
    onReply(msg::playerComes, &readArrivingPlayer, &WorldObjects::onGetOtherPlayerAddCallBack);
    onReply(msg::npcComes, &readArrivingNpc, &WorldObjects::onAddNpcCallBack);
    onReply(msg::collectChange, &readCollectable, &WorldObjects::onGetCollectChangeCallBack);
    onReply(msg::npcMarks, &WorldObjects::onGetNpcMarksCallBack);
    onReply(msg::ownState, &WorldObjects::onGetOwnStateCallBack);
}

void WorldObjects::onGetOtherPlayerAddCallBack(const MemberOfPlayer& arriving) {
    MemberOfPlayer record = arriving;
    GameData& data = GameData::getInstance();
    // The own player's record is kept apart in ownPlayer, so an arrival under the own id is
    // dropped before it can become a second actor.
    if (record.playerId == data.playerID) return;
    // Has to come before the record is stored, since the sprite is built from the stored record.
    correctPosition(static_cast<Direction>(record.dir), record.x, record.y);
    const MemberOfPlayer& kept = data.otherPlayers.AddToMap(static_cast<int16_t>(record.playerId), record);
    if (GameSpriteManage* manage = sprites()) manage->addOtherPlayer(kept);
    if (WorldHud* hud = this->hud()) hud->addOtherPlayerInSmallMapPanel(record.playerId);
}

void WorldObjects::onAddNpcCallBack(const MemberOfNpc& arriving) {
    MemberOfNpc record = arriving;
    // The packet names no map, so the NPC is booked on the one that the world shows now.
    record.mapId = world().mapId();
    const MemberOfNpc& kept = GameData::getInstance().npcs.AddToMap(record.npcId, record);
    if (GameSpriteManage* manage = sprites()) manage->addNpc(kept);
    // The cast gives null both for a missing HUD and for one that is no SpriteHud, so one test
    // covers both.
    if (auto* shown = dynamic_cast<SpriteHud*>(hud())) shown->addNpcInSmallMapPanel(kept);
}

void WorldObjects::onGetCollectChangeCallBack(const MemberOfCollect& record) {
    GameData::getInstance().collectables.AddToMap(static_cast<int16_t>(record.collectId), record);
}

void WorldObjects::onGetNpcMarksCallBack(const NpcMarks& reply) {
    // While no map info is there the marks are taken for any map. After that the ids must match:
    // marks for map 12 are dropped while the world is on map 11.
    const bool here = !world().getCurMapInfoStruct() || world().mapId() == reply.mapId;
    if (!here) return;
    for (const auto& [npcId, status] : reply.marks) {
        // A mark without a stored record still goes on to the sprite and the small map.
        if (MemberOfNpc* record = GameData::getInstance().npcs.GetFromMap(npcId)) record->taskStatus = status;
        updateNpcTaskStatus(npcId, status);
    }
}

void WorldObjects::updateNpcTaskStatus(int16_t npcId, int8_t status) {
    if (GameSpriteManage* manage = sprites()) {
        // A manager without its NPC layer ends the update here, small map included; with no
        // manager at all the small map is still told.
        if (!manage->layer(GameSpriteManage::npcLayer)) return;
        if (auto* npc = manage->inLayer<GameNpc>(GameSpriteManage::npcLayer, npcId)) npc->updateNpcStatus(status);
    }
    if (WorldHud* hud = this->hud()) hud->updateNpcStatusInSmallMap(npcId, status);
}

void WorldObjects::onGetOwnStateCallBack(const OwnState& state) {
    const auto [hp, mp, bits] = state;
    GameData& data = GameData::getInstance();
    if (!data.ownPlayer) return;
    MemberOfPlayer& own = *data.ownPlayer;
    own.hp = hp;
    own.mp = mp;
    // The control panel that the next map builds reads the state from here, the merchant's icon among it.
    own.actionStatus = bits;

    GameRole* role = this->role();
    if (!role) return;
    role->hp = hp;
    role->mp = mp;
    // Must be read before the new bits overwrite the old ones. GameWorldUpdata gets the role with
    // its new state and this old value, and could not otherwise tell a fresh death from a role
    // that was dead already.
    const bool oldDead = role->getActorState(actorState::dead);
    role->actionStatus = bits;
    if (PlayerUpdate* updates = world().concern<PlayerUpdate>()) updates->GameWorldUpdata(*role, oldDead);

    WorldHud* hud = this->hud();
    if (!hud) return;
    hud->updatePortraitBuffer(bits);
    hud->setIconVisible(0, role->getActorState(actorState::headIcon));
    warnOfLowLife(role->getActorState(actorState::dead), hp, own.maxHp);
    // Gauge 0 shows HP and gauge 1 MP, each with a ratio cut to a whole number; only the HP ratio
    // passes through resetProgressRatio first. The maxima come from the stored record, because
    // this reply carries current values only.
    hud->setHaemalStand(static_cast<int>(resetProgressRatio(percentOfMaximum(hp, own.maxHp))), 0, hp, own.maxHp);
    hud->setHaemalStand(static_cast<int>(percentOfMaximum(mp, own.maxMp)), 1, mp, own.maxMp);
    // Runs on each reply that lacks the team bit, not just on the one that clears it.
    if (!role->getActorState(actorState::team)) hud->onTeamBeCancelCallBack();
}

}  // namespace nimbo
