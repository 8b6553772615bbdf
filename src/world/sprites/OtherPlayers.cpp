/*
 * Shows the other players on the map and walks them to where the server says they are. A moves
 * reply writes each destination into the data store and lays a route for the node, and the frame
 * logic then advances the node along that route. The routes live in the sprite manager and are
 * keyed by the full player id, whereas the store and the layer tags use its 16-bit form, so every
 * lookup must use the matching one. A leaving reply clears the record, the pet, the route and the
 * node together.
 */
#include "world/sprites/OtherPlayers.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/OwnRoleMover.h"
#include "world/sprites/TargetAttack.h"

namespace nimbo {

// One player's entry in a moves reply. The position arrives packed in a single 32-bit word that
// also holds the direction, and bits becomes the action status of both record and node.
struct OtherPlayers::Move {
    int32_t playerId = 0;
    MapPosition position;
    int64_t bits = 0;
    int32_t hp = 0;

    static Move read(BuffPacket& packet) {
        Move move{.playerId = packet.ReadInt32()};
        move.position = MapPosition::fromWord(packet.ReadUInt32());
        move.bits = packet.ReadInt64();
        move.hp = packet.ReadInt32();
        return move;
    }
};

struct OtherPlayers::Leaving {
    int32_t playerId = 0;

    static Leaving read(BuffPacket& packet) { return {.playerId = packet.ReadInt32()}; }
};

OtherPlayers::OtherPlayers(GameSpriteManage& manage) : manage_(manage) {
    listenForReply<Leaving>(manage_, msg::playerLeaves,
                            [this](const Leaving& leaving) { onGetOtherPlayerDelCallBack(leaving); });
    // Takes the raw packet instead of a parsed reply, because the list has to be applied as far as
    // it arrived.
    listenForReply(manage_, msg::playerMoves, [this](BuffPacket& packet) { onGetPlayerMovesCallBack(packet); });
}

// Needs the own role and the layer; without either the player gets no node, though his record is
// untouched.
void OtherPlayers::addOtherPlayer(const MemberOfPlayer& record) {
    Node* layer = manage_.layer(GameSpriteManage::otherPlayerLayer);
    if (!manage_.role() || !layer) return;
    const auto id = static_cast<int16_t>(record.playerId);
    // A second add of an id would leave the first node walking about as a ghost.
    layer->removeTagged(id);
    manage_.otherRoutes.erase(record.playerId);

    auto* node =
        make<GameRole>(roleModel(record.sex, record.job), record.nickname, record.label, true, record.vipLevel);
    node->playerID = id;
    node->actionID = id;
    node->sex = record.sex;
    node->job = record.job;
    layer->add(node, {.z = id, .tag = id});
    node->setXY(record.x, record.y);
    if (SpriteWorld* world = manage_.world()) world->updateOnePlayerNameColor(*node);
    node->registerHandler([this](GameAction& touched) { callBackOtherPlayer(touched); });
    node->disposable = true;
    const std::pair<int, AvatarPart> parts[] = {{record.body, AvatarPart::body},   {record.weapon, AvatarPart::weapon},
                                                {record.wings, AvatarPart::wings}, {record.hair, AvatarPart::hair},
                                                {record.face, AvatarPart::face},   {record.tiara, AvatarPart::tiara},
                                                {record.mask, AvatarPart::mask}};
    // Clothing is set here and not in copyRecord, so the per-frame copy does not pick up a changed
    // body, weapon or other part.
    for (const auto& [value, part] : parts) node->setAvatar(value, part);
    copyRecord(*node, record);
    // Stays hidden until logicOtherPlayer finds the player in view or a move arrives for him.
    node->setVisible(false);
}

// Runs for every player in view on each frame. The position is left out on purpose: the record
// holds the destination, and copying it would make a walking figure jump to the end of his route.
void OtherPlayers::copyRecord(GameRole& node, const MemberOfPlayer& record) {
    node.level = record.level;
    node.hp = record.hp;
    node.maxHp = record.maxHp;
    node.label = record.label;
    node.equipEffectID = record.equipEffect;
    node.vipLv = record.vipLevel;
    node.actionStatus = record.actionStatus;
    node.confIcon = record.confIcon;
    // Set only on a real change, which spares the setter a call on every frame.
    if (node.confName() != record.confName) node.setConfName(record.confName);
}

void OtherPlayers::logicOtherPlayer() {
    const GameMap* map = manage_.map();
    Node* layer = manage_.layer(GameSpriteManage::otherPlayerLayer);
    if (!manage_.world() || !map || !layer) return;
    GameData& data = GameData::getInstance();
    const bool hide = GameDataBase::getInstance().isOption(OptionKey::hidePlayers);
    const GameRole* own = manage_.role();

    // A copy, so that a change to the store during the loop cannot invalidate the iteration.
    std::vector<std::pair<int16_t, MemberOfPlayer>> records(data.otherPlayers.begin(), data.otherPlayers.end());
    for (const auto& [id, record] : records) {
        auto* node = layer->childAs<GameRole>(id);
        if (!node) continue;
        const bool wasVisible = node->visible();
        // A visible node is judged by where it has walked to, a hidden one by its record, since
        // its own coordinates may be long out of date. A figure at x 100 on the way to 300 is
        // tested at 100.
        const int x = wasVisible ? node->x : record.x;
        const int y = wasVisible ? node->y : record.y;
        if (!manage_.isScreen(x, y) || node->isVanishing() || record.hidden || hide) {
            node->setVisible(false);
            // Dropping the route means that a player who comes back into view starts at his
            // recorded place instead of resuming an old walk.
            manage_.otherRoutes.erase(record.playerId);
            continue;
        }
        if (data.select == SelectKind::player && data.selectID == record.playerId) {
            showIf(node->actionSelectFlag(), true);
        }
        if (own) node->collisionPos = own->position();
        copyRecord(*node, record);
        node->mapHeight = map->mapHeight();
        node->mapWidth = map->mapWidth();
        node->mapViewPosX = map->view().x;
        node->mapViewPosY = map->view().y;
        node->mapTile = manage_.tile();
        // Coming into view, the node is put straight at the recorded position, which is the newest
        // destination known.
        if (!wasVisible) {
            node->setXY(record.x, record.y);
            node->setVisible(true);
            // Drawn at once, so that the figure comes with the name over it rather than at the animation's next step.
            node->runActionCallBack();
        }
        manage_.updataActionPos(*node);

        if (!manage_.otherRoutes.empty()) {
            const auto found = manage_.otherRoutes.find(record.playerId);
            if (found == manage_.otherRoutes.end()) continue;
            Route& route = found->second;
            // A finished route stays in the map as an empty one and keeps the figure standing
            // until the next move replaces it.
            if (route.empty()) {
                node->switchAction(ActionType::stand);
            } else if (!wasVisible) {
                // The node has just been set down at its destination, so a route computed from its
                // former place no longer fits. Emptied here, it leads to standing on the next
                // frame.
                route.clear();
                continue;
            } else {
                manage_.mover().applyFloorRules(*node, Direction::none);
                // The route is a reference into the shared map, so whatever this call takes off it
                // is still gone on the next frame.
                manage_.mover().findingRoute(route, *node);
            }
        }
        followPet(*node, id);
    }
}

// Keeps the pet beside its owner as a child of his node, so it moves with him and needs only an
// offset. Pets are stored under the owner's id, and the pet's node is made the first time it is
// needed.
void OtherPlayers::followPet(GameRole& node, int16_t id) {
    const MemberOfGamePet* record = GameData::getInstance().pets.GetFromMap(id);
    if (!record) return;
    const int tile = manage_.tile();
    // The pet trails two tiles behind the owner's middle. With a width of 80 and a tile of 40, an
    // owner facing left has it at 40 + 80 = 120, and otherwise at 40 - 80 = -40.
    const float offset = node.dir() == Direction::left ? node.width() / 2 + 2 * tile : node.width() / 2 - 2 * tile;
    auto* pet = node.childAs<GamePet>(GameSpriteManage::playerPetTag);
    if (!pet) {
        pet = node.add(make<GamePet>(monsterModel(record->model), record->name),
                       {.at = {offset, 0}, .z = GameSpriteManage::playerPetTag, .tag = GameSpriteManage::playerPetTag});
        pet->attEffectID = record->attEffectId;
    } else {
        pet->setPosition({offset, 0});
        if (pet->actionName != record->name) pet->setNickName(record->name);
    }
    pet->actionID = static_cast<int16_t>(record->petId);
    pet->happyValue = record->happiness;
    pet->quality = record->quality;
    pet->setDirection(node.dir());
    // An attack is allowed to play out; otherwise the pet walks when its owner walks and stands
    // when he does not.
    if (!pet->isAttAck()) pet->switchAction(node.isWalk() ? ActionType::walk : ActionType::stand);
}

void OtherPlayers::onGetPlayerMovesCallBack(BuffPacket& packet) {
    SpriteWorld* world = manage_.world();
    const int32_t mapId = packet.ReadInt32();
    // The count is a signed byte, so one reply carries at most 127 moves.
    const int count = packet.ReadInt8();
    // The moves are applied as they come: a list cut short still moves everyone whose move arrived whole, and drops
    // only the move that it cut.
    if (packet.overran()) return GameNetEngine::getInstance().reportCutShort(packet.id());
    // Moves for another map are dropped, since their coordinates would mean nothing on this one.
    if (!world || mapId != world->mapId()) return;
    Node* layer = manage_.layer(GameSpriteManage::otherPlayerLayer);
    if (layer) {
        // Standing figures are made visible before the moves are applied; the frame logic hides
        // those out of view again. The children are copied first so that the loop does not depend
        // on the layer's own list.
        for (Node* child : std::vector<Node*>(layer->children().begin(), layer->children().end())) {
            if (auto* node = dynamic_cast<GameAction*>(child); node && node->isStand()) node->setVisible(true);
        }
    }
    for (const Move& move : readList(packet, count, &Move::read)) applyMove(move, layer);
    // Checked again after the list: the first check covers only the two header fields.
    if (packet.overran()) GameNetEngine::getInstance().reportCutShort(packet.id());
}

// Updates the target frame, then the record, then the node. Without a record nothing is stored,
// and without a node the new position waits in the record until one is shown.
void OtherPlayers::applyMove(const Move& move, Node* layer) {
    const auto& [playerId, position, bits, hp] = move;
    const auto id = static_cast<int16_t>(playerId);
    MemberOfPlayer* record = GameData::getInstance().otherPlayers.GetFromMap(id);

    SpriteHud* hud = manage_.hud();
    if (hud && record && hud->target().kind == static_cast<int8_t>(SelectKind::player) &&
        hud->target().id == playerId) {
        hud->updateTargetHp(resetProgressRatio(percentOfMaximum(hp, record->maxHp)));
    }
    if (!record) return;
    // This is the destination, not the place where the figure is now; the node gets there along
    // the route built below.
    record->x = static_cast<int16_t>(position.x);
    record->y = static_cast<int16_t>(position.y);
    record->dir = static_cast<int8_t>(position.dir);
    record->hp = hp;
    record->actionStatus = bits;
    auto* node = layer ? layer->childAs<GameRole>(id) : nullptr;
    if (!node) return;
    node->setVisible(true);
    // Stored before the death state is asked for, so that the answer reflects this move and not
    // the one before.
    node->actionStatus = bits;
    const bool dead = node->getActorState(actorState::dead);
    // Life and death are brought into line in both directions: a vanishing figure that is alive
    // stands up, and a dead one starts to vanish once, not again with each later move.
    if (!dead && node->isVanishing()) node->switchAction(ActionType::stand);
    if (dead && !node->isVanishing()) node->switchAction(ActionType::vanish);

    const bool shown = node->visible();
    // Out of view, vanishing or hidden, the player gets no route. His record already holds the new
    // position, which is where he will appear.
    if (!manage_.isScreen(shown ? node->x : record->x, shown ? node->y : record->y) || node->isVanishing() ||
        record->hidden) {
        return;
    }
    if (auto* pet = node->childAs<GamePet>(GameSpriteManage::playerPetTag)) pet->setDirection(position.dir);
    const int tile = manage_.tile();
    // Points are turned into cells by dividing by the tile: with a tile of 40, the point 230, 90
    // is cell 5, 2.
    Route route = manage_.mover().routeFor(*node, position.x / tile, position.y / tile);
    // A new route replaces the one being walked, while an empty result leaves the earlier one in
    // place.
    if (!route.empty()) manage_.otherRoutes[playerId] = std::move(route);
}

void OtherPlayers::onGetOtherPlayerDelCallBack(const Leaving& leaving) {
    const int32_t playerId = leaving.playerId;
    const auto id = static_cast<int16_t>(playerId);
    GameData& data = GameData::getInstance();
    if (data.otherPlayers.GetFromMap(id)) {
        data.otherPlayers.DelFromMap(id);
        // His route and his pet go with him.
        data.pets.DelFromMap(id);
        manage_.otherRoutes.erase(playerId);
        if (Node* layer = manage_.layer(GameSpriteManage::otherPlayerLayer)) {
            if (Node* node = layer->child(id)) {
                // The node's actions are stopped before it is removed, so none is still running on
                // it when it leaves the layer.
                node->stopActions();
                layer->remove(node);
            }
        }
    }
    // Done even when the store does not know the player, so the small map cannot keep a mark for
    // someone who has left.
    if (SpriteHud* hud = manage_.hud()) hud->deleteOtherPlayerInSmallMapPanel(playerId);
}

// Ignores a touched node that is not a role. The frame is filled from the node, whose health and
// level copyRecord keeps current.
void OtherPlayers::callBackOtherPlayer(GameAction& touched) {
    auto* node = dynamic_cast<GameRole*>(&touched);
    if (!node) return;
    manage_.touchActionSelect(-1);
    GameData& data = GameData::getInstance();
    Node* marker = node->actionSelectFlag();
    if (marker && !marker->visible()) {
        marker->setVisible(true);
        if (SpriteHud* hud = manage_.hud()) {
            hud->setTargetForm({.name = node->actionName,
                                .level = node->level,
                                .portrait = fmt::format("portrait/portrait_{:02d}", node->sex * 10 + node->job),
                                .hpPercent = resetProgressRatio(percentOfMaximum(node->hp, node->maxHp)),
                                .kind = static_cast<int8_t>(SelectKind::player),
                                .id = node->tag()},
                               false);
        }
    }
    data.select = SelectKind::player;
    data.selectID = node->tag();
    manage_.selectSprite();
}

}  // namespace nimbo
