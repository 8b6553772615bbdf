/*
 * Keeps monsters, NPCs and collectables on the map in step with the data store, which holds the
 * truth while the nodes only display it. Server replies write into the store first and then adjust
 * the matching node, and the per-frame logic methods read the store to show, hide, place and
 * animate nodes. Monster and NPC nodes are made by the add methods and start from their records,
 * whereas collectable nodes come and go with the view inside the frame logic. Touch callbacks
 * write the selection into the store, where the frame logic finds it to light markers and to fill
 * or take down the target frame.
 */
#include "world/sprites/MapActors.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/ActionLogic.h"
#include "world/sprites/MonsterRules.h"

namespace nimbo {
namespace {

// Mask for the low fifteen bits of an update's first word, which carry the monster id. The bit it
// leaves out, 0x8000, is the one that says the monster is dead.
constexpr int16_t deadFlag = 0x7FFF;
constexpr Size npcSize{100, 100};

bool isMonster(SelectKind kind) {
    return kind == SelectKind::monster;
}

/// Of a monster's record, for its target frame; `shown` is false for a node out of sight.
float monsterPercent(const MemberOfMonster& record, bool shown) {
    const float percent = percentOfMaximum(record.hp, record.maxHp);
    if (record.dead || percent > 100 || percent <= 0 || !shown) return 0;
    return percent < 1 ? 1 : percent;
}

}  // namespace

// One monster's state as the server sends it. The first word packs the id and the death bit
// together and is taken apart in the callback, not here.
struct MapActors::MonsterUpdate {
    int16_t word = 0;
    int32_t mark = 0;
    int32_t hp = 0;
    std::string shout;
    int8_t untargetable = 0;
    /// Only while tower defence runs, in half points.
    std::optional<int16_t> towerX;

    // The reads must keep this order, because the packet has no field names to resynchronise on.
    // The trailing coordinate is present only during tower defence, so the caller has to pass the
    // state of the world at the time of reading.
    static MonsterUpdate read(BuffPacket& packet, bool towerDefence) {
        MonsterUpdate update{.word = packet.ReadInt16()};
        update.mark = packet.ReadInt32();
        update.hp = packet.ReadInt32();
        // This byte is not used, but it has to be consumed or the shout and everything after it
        // would be read one byte early.
        packet.ReadInt8();
        update.shout = packet.ReadString();
        update.untargetable = packet.ReadInt8();
        if (towerDefence) update.towerX = packet.ReadInt16();
        return update;
    }
};

// Visibility switch for one NPC; a hidden value of 0 means he is shown.
struct MapActors::NpcShown {
    int16_t id = 0;
    int8_t hidden = 0;

    static NpcShown read(BuffPacket& packet) {
        NpcShown shown{.id = packet.ReadInt16()};
        shown.hidden = packet.ReadInt8();
        return shown;
    }
};

// State change of one collectable. The id travels unsigned, while the store is looked up with a
// signed 16-bit key, hence the cast in the callback.
struct MapActors::CollectUpdate {
    uint16_t id = 0;
    uint8_t state = 0;

    static CollectUpdate read(BuffPacket& packet) {
        CollectUpdate update{.id = packet.ReadUInt16()};
        update.state = packet.ReadUInt8();
        return update;
    }
};

MapActors::MapActors(GameSpriteManage& manage) : manage_(manage) {
    // The monster reply gets a reader of its own because its length depends on whether tower
    // defence runs; without a world the short form is assumed. The handlers capture this object,
    // so it must stay at its address while they are registered.
    listenForReply<MonsterUpdate>(
        manage_, msg::monsterUpdate, [this](const MonsterUpdate& update) { onGetUpdateMonsterCallBack(update); }, {},
        [this](BuffPacket& packet) {
            const SpriteWorld* world = manage_.world();
            return MonsterUpdate::read(packet, world && world->towerDefenceRuns());
        });
    listenForReply<CollectUpdate>(manage_, msg::collectUpdate,
                                  [this](const CollectUpdate& update) { onGetCollectUpdateCallBack(update); });
    listenForReply<NpcShown>(manage_, msg::npcShown, [this](const NpcShown& shown) { onIsNpcViewCallBack(shown); });
}

void MapActors::addMonster() {
    for (const auto& [id, record] : GameData::getInstance().monsters) addMonster(record);
}

// Does nothing until both the layer and the map exist. The node's tag is the monster id, which is
// how the frame logic and the update callback find it again.
void MapActors::addMonster(const MemberOfMonster& record) {
    Node* layer = manage_.layer(GameSpriteManage::monsterLayer);
    if (!layer || !manage_.map()) return;
    layer->removeTagged(record.monsterId);
    auto* node = layer->add(make<GameMonster>(monsterModel(record.model), record.name, record.height),
                            {.z = record.monsterId, .tag = record.monsterId});
    node->registerHandler([this](GameAction& touched) { callBackMonster(touched); });
    const GameMap* map = manage_.map();
    node->mapWidth = map->mapWidth();
    node->mapHeight = map->mapHeight();
    node->mapTile = manage_.tile();
    node->mapViewPosX = map->view().x;
    node->mapViewPosY = map->view().y;
    // Nodes stand a quarter tile right of the recorded x: with a tile of 40, a record at 200 puts
    // the node at 210. The update callback applies the same shift when a monster comes back to
    // life.
    node->setXY(record.x + manage_.tile() / 4, record.y);
    node->setDirection(static_cast<Direction>(record.dir));
    node->actionID = record.monsterId;
    node->monsterID = record.monsterId;
    node->hp = record.hp;
    node->maxHp = record.maxHp;
    node->monsterLevel = record.level;
    node->level = record.level;
    node->monsterCamp = record.camp;
    node->isDraw = record.untargetable == 0;
    // Starts hidden; logicMonster or the next update shows it once its conditions are met, so a
    // monster out of view does not flash up on creation.
    node->setVisible(false);
}

void MapActors::delMonster() {
    if (Node* layer = manage_.layer(GameSpriteManage::monsterLayer)) layer->removeChildren();
}

void MapActors::addNpc() {
    for (const auto& [id, record] : GameData::getInstance().npcs) addNpc(record);
}

// As with monsters, the id serves as the tag, and an older node with that id is removed before the
// new one is added.
void MapActors::addNpc(const MemberOfNpc& record) {
    Node* layer = manage_.layer(GameSpriteManage::npcLayer);
    const GameMap* map = manage_.map();
    if (!layer || !map) return;
    layer->removeTagged(record.npcId);
    auto* node = layer->add(
        make<GameNpc>(npcModel(record.model), record.namePrefix, record.name, npcSize, record.mapId, record.taskStatus),
        {.z = record.npcId, .tag = record.npcId});
    node->registerHandler([this](GameAction& touched) { callBackNpc(touched); });
    const int tile = manage_.tile();
    node->mapViewPosX = map->view().x;
    node->mapViewPosY = map->view().y;
    // The block counts cells row by row, so the remainder gives the column and the quotient the
    // row. With 10 columns and a tile of 40, block 25 is column 5, row 2, which gives x = 5 * 40 +
    // 20 = 220 and y = 2 * 40 + 10 = 90.
    node->setXY(record.block % map->cols() * tile + tile / 2, record.block / map->cols() * tile + tile / 4);
    node->npcID = record.npcId;
    node->actionID = record.npcId;
    node->level = record.level;
    manage_.updataActionPos(*node);
}

// Built from the record rather than the node. The kind is stored along with the id because
// monsters, NPCs and players may share id values, and later comparisons check both.
TargetAsObject MapActors::targetOf(const MemberOfMonster& record, float percent) const {
    return {.name = record.name,
            .level = record.level,
            .portrait = fmt::format("portrait/monster{}", record.model),
            .hpPercent = percent,
            .kind = static_cast<int8_t>(SelectKind::monster),
            .id = record.monsterId};
}

// Per-frame pass in a fixed order: event rules, then the hidden cases that end the turn early,
// then target frames, then action and position. A monster without a node is skipped.
void MapActors::logicMonster(float dt) {
    Node* layer = manage_.layer(GameSpriteManage::monsterLayer);
    SpriteWorld* world = manage_.world();
    if (!layer || !world) return;
    GameData& data = GameData::getInstance();
    const bool eventRuns = world->towerDefenceRuns() || world->goldEventRuns();
    MonsterRules* rules = world->monsterRules();

    // The loop runs over a copy, since the event rules may erase monsters from the store and that
    // would invalidate an iterator into it. What the rules change in a record is therefore seen
    // from the next frame on.
    const std::vector<std::pair<int16_t, MemberOfMonster>> records(data.monsters.begin(), data.monsters.end());
    for (const auto& [id, record] : records) {
        auto* node = layer->childAs<GameMonster>(id);
        if (!node) continue;
        if (rules) {
            rules->monsterFrame(id, *node, dt);
            // If the rules took this monster off the map, its node may be gone as well, so the
            // pointer must not be touched after this point.
            if (!data.monsters.GetFromMap(id)) continue;
        }
        const auto marked = marks_.find(id);
        // No entry counts as mark 0, which lets the update callback erase marks instead of storing
        // zeros.
        const int32_t mark = marked == marks_.end() ? 0 : marked->second;
        if (node->isDie() || record.untargetable == 1) {
            node->setVisible(false);
            continue;
        }
        // Out of view and unmarked, the monster goes back to its recorded x, faces left and is
        // hidden, and its attack logic does not run. A mark of 1 or more skips this branch, so
        // such a monster goes on acting off screen.
        if (!manage_.isScreen(node->x, node->y) && mark < 1) {
            node->x = record.x;
            node->setDirection(Direction::left);
            manage_.updataActionPos(*node);
            if (record.dead && !node->isVanishing()) node->switchAction(ActionType::vanish);
            node->setVisible(false);
            continue;
        }

        const float percent = monsterPercent(record, node->visible());
        const bool boss = record.isBoss() && world->mapType() > 5;
        // Refreshed every frame while selected, so the frame follows health changes. During a map
        // crossing the selection is left alone.
        if (isMonster(data.select) && data.selectID == id && !world->crossMap()) {
            showIf(node->actionSelectFlag(), true);
            // For a boss the flag is true, the same value logicTargetFrame passes to take the
            // ordinary frame down; the boss frame below is used instead.
            if (SpriteHud* hud = manage_.hud()) hud->setTargetForm(targetOf(record, percent), boss);
        }
        if (boss) {
            if (SpriteHud* hud = manage_.hud()) hud->setBossTargetForm(targetOf(record, percent));
        }

        if (!record.dead) {
            if (record.untargetable == 0) node->setVisible(true);
            // Tower defence and the gold event switch the ordinary attack logic off; the monsters
            // are still shown and positioned.
            if (!eventRuns) ActionLogic::Attack_Monster_Logic(manage_, *node);
        } else if (!node->isVanishing()) {
            // Reached when the record says dead but the node has not begun to vanish. Passing the
            // current action index keeps that index through the switch.
            node->switchAction(ActionType::vanish, node->actionIndex());
        }
        manage_.updataActionPos(*node);
    }
}

// Updates the record first, then the target frame, the mark and finally the node, so the data is
// right even for a monster that has no node yet.
void MapActors::onGetUpdateMonsterCallBack(const MonsterUpdate& update) {
    const auto& [word, mark, hp, shout, untargetable, towerX] = update;
    SpriteWorld* world = manage_.world();
    // A word of 0x8007 gives id 7 and dead; 0x0007 is the same monster alive.
    const auto id = static_cast<int16_t>(word & deadFlag);
    const bool dead = (static_cast<uint16_t>(word) & 0x8000) != 0;
    GameData& data = GameData::getInstance();
    MemberOfMonster* record = data.monsters.GetFromMap(id);
    // An unknown id is ignored, and so is a second death notice, which would otherwise restart the
    // vanishing animation and pick a new random variant.
    if (!record || (record->dead && dead)) return;
    record->dead = dead;
    record->hp = hp;
    record->untargetable = untargetable;
    // The coordinate comes in half points, so 121 becomes 60 after integer division.
    if (towerX) record->x = static_cast<int16_t>(*towerX / 2);

    SpriteHud* hud = manage_.hud();
    if (hud && hud->target().kind == static_cast<int8_t>(SelectKind::monster) && hud->target().id == id) {
        hud->updateTargetHp(resetProgressRatio(percentOfMaximum(hp, record->maxHp)));
    }
    if (mark < 1) {
        marks_.erase(id);
    } else {
        marks_.try_emplace(id, mark);
    }

    auto* node = manage_.inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
    if (!node) return;
    if (dead) {
        // The dying monster turns toward the player's own role: right if the role is at a larger
        // x, otherwise left.
        if (const GameRole* role = manage_.role()) {
            node->setDirection(role->x > node->x ? Direction::right : Direction::left);
        }
        node->switchAction(ActionType::vanish, randomInt(0, 1));
        node->hp = hp;
        if (GamePet* pet = manage_.pet()) pet->switchAction(ActionType::stand);
    } else {
        // A living update for a node that is dead or vanishing means the monster is back. It is
        // put at the recorded place before it stands up, and the screen shakes if its record asks
        // for that.
        if (node->isDie() || node->isVanishing()) {
            node->setXY(record->x + manage_.tile() / 4, record->y);
            node->switchAction(ActionType::stand);
            if (record->shake && world) world->playVibrationScreen();
        }
        node->hp = hp;
        node->setVisible(untargetable == 0);
    }
    if (!shout.empty()) node->drawShout(shout);
}

// Makes the touched monster the selection. An attack under way is broken off first, so the role
// stands before the new target is handled.
void MapActors::callBackMonster(GameAction& node) {
    GameData& data = GameData::getInstance();
    if (GameRole* role = manage_.role(); role && role->isAttAck()) {
        role->upperLayerTouch = true;
        role->switchAction(ActionType::stand);
    }
    // Called before the marker is looked at in every touch callback here, so that marker handling
    // for the old selection is finished before the new one is lit.
    manage_.touchActionSelect(-1);
    const MemberOfMonster* record = data.monsters.GetFromMap(static_cast<int16_t>(node.tag()));
    Node* marker = node.actionSelectFlag();
    if (marker && !marker->visible()) {
        marker->setVisible(true);
        SpriteHud* hud = manage_.hud();
        SpriteWorld* world = manage_.world();
        if (hud && record) {
            const bool boss = record->isBoss() && world && world->mapType() > 5;
            // A touched node counts as shown, so the percentage is not forced to 0 for visibility.
            hud->setTargetForm(targetOf(*record, monsterPercent(*record, true)), boss);
        }
    }
    data.select = SelectKind::monster;
    data.selectID = node.tag();
    data.selectStatus = true;
    // Takes no argument, so the selection must already be in the store when it is called.
    manage_.selectSprite();
}

// NPCs get visibility, marker and position only. A missing world is tolerated and treated as not
// crossing maps.
void MapActors::logicNpc() {
    Node* layer = manage_.layer(GameSpriteManage::npcLayer);
    SpriteWorld* world = manage_.world();
    if (!layer) return;
    const GameData& data = GameData::getInstance();
    for (const auto& [id, record] : data.npcs) {
        auto* node = layer->childAs<GameNpc>(id);
        if (!node) continue;
        if (!manage_.isScreen(node->x, node->y) || record.hidden) {
            node->setVisible(false);
            continue;
        }
        node->setVisible(true);
        if (data.select == SelectKind::npc && data.selectID == id && !(world && world->crossMap())) {
            showIf(node->actionSelectFlag(), true);
        }
        manage_.updataActionPos(*node);
    }
}

void MapActors::onIsNpcViewCallBack(const NpcShown& shown) {
    const auto [id, hidden] = shown;
    MemberOfNpc* record = GameData::getInstance().npcs.GetFromMap(id);
    if (!record) return;
    record->hidden = hidden;
    // Takes effect at once for the node; logicNpc then rechecks it against the view on its next
    // pass.
    showIf(manage_.inLayer<Node>(GameSpriteManage::npcLayer, id), hidden == 0);
    // Called for hiding as well as showing, after the flag is stored, so the panel receives the
    // record with its new state.
    if (SpriteHud* hud = manage_.hud()) hud->addNpcInSmallMapPanel(*record);
}

void MapActors::callBackNpc(GameAction& node) {
    manage_.touchActionSelect(-1);
    Node* marker = node.actionSelectFlag();
    if (marker && !marker->visible()) {
        marker->setVisible(true);
        if (SpriteHud* hud = manage_.hud()) hud->setTargetForm(npcTarget(node), false);
    }
    GameData& data = GameData::getInstance();
    data.select = SelectKind::npc;
    data.selectID = node.tag();
    data.selectStatus = true;
    manage_.selectSprite();
}

// NPCs have no health to show, so the bar is fixed at 100 and the portrait is the same for all of
// them.
TargetAsObject MapActors::npcTarget(const GameAction& node) {
    return {.name = node.actionName,
            .level = node.level,
            .portrait = "portrait/portrait_00",
            .hpPercent = 100,
            .kind = static_cast<int8_t>(SelectKind::npc),
            .id = node.tag()};
}

// Compares what the frame shows with what is selected. No visible node takes the frame down, a
// match in kind and id leaves it alone, and a mismatch takes it down unless an NPC is chosen.
// Monsters and players fill the frame in their own code.
void MapActors::logicTargetFrame() {
    SpriteHud* hud = manage_.hud();
    if (!hud) return;
    const TargetAsObject& shown = hud->target();
    const GameData& data = GameData::getInstance();
    const auto* node = dynamic_cast<const GameAction*>(manage_.selectedNode());
    if (!node || !node->visible()) return hud->setTargetForm(shown, true);
    if (shown.kind == static_cast<int8_t>(data.select) && shown.id == node->tag()) return;
    // A route that ends at an NPC chooses him as a tap does.
    if (data.select == SelectKind::npc) return hud->setTargetForm(npcTarget(*node), false);
    hud->setTargetForm(shown, true);
}

// Nodes here exist only for collectables of this map that are shown and in view; the rest are
// removed rather than hidden, and built anew when they return.
void MapActors::logicCollectLayer() {
    Node* layer = manage_.layer(GameSpriteManage::collectLayer);
    SpriteWorld* world = manage_.world();
    const GameMap* map = manage_.map();
    if (!layer || !world || !map) return;
    const GameData& data = GameData::getInstance();
    const GameRole* role = manage_.role();
    for (const auto& [id, record] : data.collectables) {
        if (record.mapId != static_cast<uint16_t>(world->mapId())) continue;
        auto* node = layer->childAs<GameCollect>(record.collectId);
        const Point spot = coverBlockToPostion(record.block, map->cols(), manage_.tile(), true);
        if (!record.isShown() || !manage_.isScreen(static_cast<int>(spot.x), static_cast<int>(spot.y))) {
            if (node) layer->remove(node);
            continue;
        }
        // The node keeps its map position in x and y, while its place in the layer is the screen
        // point, which has to be renewed as the view scrolls.
        const Point screen = map->toScreen(static_cast<int>(spot.x), static_cast<int>(spot.y));
        if (!node) {
            node = layer->add(make<GameCollect>(record.model, record.name),
                              {.at = screen, .anchor = {0.5f, 0}, .z = record.collectId, .tag = record.collectId});
            node->collectID = record.collectId;
            node->x = static_cast<int>(spot.x);
            node->y = static_cast<int>(spot.y);
            node->registerHandler([this](GameCollect& touched) { callBackCollection(touched); });
        } else if (node->position() != screen) {
            node->setPosition(screen);
        }
        if (role) node->collisionPos = role->position();
        if (data.select == SelectKind::collectable && data.selectID == record.collectId && !world->crossMap()) {
            showIf(node->actionSelectFlag(), true);
        }
    }
}

void MapActors::onGetCollectUpdateCallBack(const CollectUpdate& update) {
    GameData& data = GameData::getInstance();
    if (MemberOfCollect* record = data.collectables.GetFromMap(static_cast<int16_t>(update.id))) {
        record->state = update.state;
        // What is gathered leaves the map: still chosen, it would take the sword's next press to a place with nothing.
        if (!record->isShown() && data.select == SelectKind::collectable && data.selectID == update.id) {
            data.clearSelection();
        }
    }
}

// While the node reports loding, the selection stays as it is and only selectSprite runs. No
// target frame is filled here; logicTargetFrame takes an old one down.
void MapActors::callBackCollection(GameCollect& node) {
    GameData& data = GameData::getInstance();
    if (!node.loding()) {
        manage_.touchActionSelect(-1);
        showIf(node.actionSelectFlag(), true);
        data.select = SelectKind::collectable;
        data.selectID = node.tag();
        data.selectStatus = true;
    }
    manage_.selectSprite();
}

}  // namespace nimbo
