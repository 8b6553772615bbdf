/*
 * Turns three kinds of server reply into animation, target changes, hit points and floating
 * numbers. Each reply is read from its packet into a small struct and handed to its callback. An
 * action replay first runs the attacker and then applies the damage, while an extra hit applies
 * damage alone. Hits on monsters from both meet in hitMonster, which queues the hit, changes hp
 * and starts the number; when that number's turn comes, attributeCallBack makes the monster flinch
 * and takes the hit off the queue. Actors are looked up by id in the manager's layers, and a blow
 * on an actor without a node there is dropped.
 */
#include "world/sprites/CombatReplies.h"

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/UiCommand.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/HudTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"
#include "widgets/Pictures.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/TargetAttack.h"

namespace nimbo {
namespace {

// The values are compared with the raw bytes of the packet, so they are fixed by the wire format.
// A kind that is not listed falls to the default branches and is ignored.
enum AttackerKind { playerAttacker = 1, monsterAttacker = 2, petAttacker = 6 };
enum TargetKind { ownTarget = 0, playerTarget = 1, monsterTarget = 2 };
constexpr int monsterDigits = 8;
// Seconds between the starts of two numbers queued on the same actor.
constexpr float numberGap = 0.2f;
constexpr int reviveCountdown = 10;

// Any direction but left gives left, so Direction::none turns into left too.
Direction opposite(Direction dir) {
    return dir == Direction::left ? Direction::right : Direction::left;
}

bool hidesOthersEffects() {
    return GameDataBase::getInstance().isOption(OptionKey::hideOthersEffects);
}

}  // namespace

// onGetActionReplayCallBack unpacks the fields by position. Most are plain integers, so swapping
// two of them here would still compile there and mix up their meaning.
struct CombatReplies::Blow {
    int attackerKind = 0;
    int32_t attackerId = 0;
    int targetKind = 0;
    int32_t targetId = 0;
    bool skill = false;
    int type = 0;
    int32_t value = 0;
    int attackIndex = 0;
    int32_t skillId = 0;

    // The reads must stay in wire order, one per statement. skillId is read only when the skill
    // flag is 1; for a plain blow it stays 0 and nothing more is consumed.
    static Blow read(BuffPacket& packet) {
        Blow blow{.attackerKind = packet.ReadInt8()};
        blow.attackerId = packet.ReadInt32();
        blow.targetKind = packet.ReadInt8();
        blow.targetId = packet.ReadInt32();
        blow.skill = packet.ReadInt8() == 1;
        blow.type = packet.ReadInt8();
        blow.value = packet.ReadInt32();
        blow.attackIndex = packet.ReadInt8();
        if (blow.skill) blow.skillId = packet.ReadInt32();
        return blow;
    }
};

// Unpacked by position in onGetExtraHitCallBack, so the field order matters here as well.
struct CombatReplies::ExtraHit {
    int targetKind = 0;
    int32_t targetId = 0;
    int type = 0;
    int32_t value = 0;

    static ExtraHit read(BuffPacket& packet) {
        ExtraHit hit{.targetKind = packet.ReadInt8()};
        hit.targetId = packet.ReadInt32();
        hit.type = packet.ReadInt8();
        hit.value = packet.ReadInt32();
        // Consumes a two-byte field whose value is not used.
        packet.ReadInt16();
        return hit;
    }
};

struct CombatReplies::Revive {
    uint8_t status = 0;

    static Revive read(BuffPacket& packet) { return {.status = packet.ReadUInt8()}; }
};

// Runs from the manager's initialiser list, before its numbers_ and steering_ are set up. Only the
// handlers are registered here; nothing may ask for the manager's layers yet.
CombatReplies::CombatReplies(GameSpriteManage& manage) : manage_(manage) {
    listenForReply<ExtraHit>(manage_, msg::extraHit, [this](const ExtraHit& hit) { onGetExtraHitCallBack(hit); });
    listenForReply<Blow>(manage_, msg::actionReplay, [this](const Blow& blow) { onGetActionReplayCallBack(blow); });
    listenForReply<Revive>(manage_, msg::revive, [this](const Revive& revive) { onGetReviveCallBack(revive); });
}

// The two steps are independent: when the attacker has no node on this map, the damage to the
// target is still applied.
void CombatReplies::onGetActionReplayCallBack(const Blow& blow) {
    const auto& [attackerKind, attackerId, targetKind, targetId, skill, type, value, attackIndex, skillId] = blow;
    attackerStrikes(attackerKind, attackerId, targetKind, targetId, skill, attackIndex, skillId);
    // A skill's damage on a monster comes with 1302.
    damage(attackerKind, attackerId, targetKind, targetId, type, value, !skill);
}

// Animates the attacker and, when the target is the own role, may make the attacker the new
// selection. For skills attackIndex is shifted down by one: an index of 3 sets attackStatus 2.
void CombatReplies::attackerStrikes(int attackerKind, int32_t attackerId, int targetKind, int32_t targetId, bool skill,
                                    int attackIndex, int32_t skillId) {
    GameData& data = GameData::getInstance();
    const bool atOwn = targetKind == ownTarget;
    const int tile = manage_.tile();
    switch (attackerKind) {
        case monsterAttacker: {
            // The search uses the low 16 bits of the id, read as signed: an id of 40000 looks for
            // tag -25536. The same narrowing is applied to the id of a player or a target.
            auto* node = manage_.inLayer<GameMonster>(GameSpriteManage::monsterLayer, static_cast<int16_t>(attackerId));
            if (!node) return;
            node->attackStatus = skill ? attackIndex - 1 : 0;
            node->switchAction(ActionType::attack);
            if (atOwn) strikeBackAt(*node, SelectKind::monster);
            return;
        }
        case petAttacker: {
            // The own pet is left out here; damage() hands it its target instead.
            if (skill || (data.ownPet && data.ownPet->petId == attackerId)) return;
            // The blow names the pet, but pet nodes hang under their owners. So the owner is
            // searched for by pet id first, and the pet is then taken as a child of the owner's
            // node.
            for (const auto& [owner, pet] : data.pets) {
                if (pet.petId != attackerId) continue;
                auto* node = manage_.inLayer<GameAction>(GameSpriteManage::otherPlayerLayer, owner);
                if (auto* shown = node ? node->childAs<GamePet>(GameSpriteManage::playerPetTag) : nullptr) {
                    shown->switchAction(ActionType::attack);
                }
                return;
            }
            return;
        }
        case playerAttacker: {
            auto* node =
                manage_.inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, static_cast<int16_t>(attackerId));
            if (!node) return;
            if (skill) {
                // With the effects of others hidden, a skill ends here, so it does not change the
                // selection either. A plain blow below loses only its animation and can still be
                // struck back at.
                if (hidesOthersEffects()) return;
                node->attackStatus = attackIndex - 1;
                node->switchAction(ActionType::attack);
                const Skill_Conf* row = skillId >= 1 ? data.getSkillConfData(skillId) : nullptr;
                // The range counts cells, and the reach adds half a cell: a range of 3 with a tile
                // of 40 gives 140 map points. Without a skill row the range of the attacker's job
                // stands in.
                const int range = row ? row->attDis : TargetAttack::jobRange(node->job);
                snapOutOfReach(*node, range * tile + tile / 2);
                manage_.attacker().actionSkillEffect(*node, node->dir(), targetKind, targetId, skillId);
                if (atOwn) {
                    // The old ring has to be hidden before the selection changes, because
                    // touchActionSelect finds it through the current selection.
                    manage_.touchActionSelect(-1);
                    showIf(node->actionSelectFlag(), true);
                    data.select = SelectKind::player;
                    data.selectID = attackerId;
                }
                return;
            }
            if (!hidesOthersEffects()) node->switchAction(ActionType::attack);
            if (atOwn) strikeBackAt(*node, SelectKind::player);
            return;
        }
        default: return;
    }
}

// Selects the attacker and strikes it, unless it is selected already. A player always takes over
// the selection. A monster does so when nothing is selected, or when the role is not attacking and
// the selected monster either has no record left or is of the attacker's type. With a living
// monster of type 9 selected, a blow from type 7 changes nothing.
void CombatReplies::strikeBackAt(GameAction& attacker, SelectKind kind) {
    GameData& data = GameData::getInstance();
    GameRole* role = manage_.role();
    if (!role || (data.select == kind && data.selectID == attacker.tag())) return;
    if (kind == SelectKind::monster) {
        bool strike = data.selectID == GameData::noTarget;
        if (!strike && data.select == SelectKind::monster && !role->isAttAck()) {
            const MemberOfMonster* selected = data.monsters.GetFromMap(static_cast<int16_t>(data.selectID));
            const MemberOfMonster* own = data.monsters.GetFromMap(static_cast<int16_t>(attacker.tag()));
            strike = !selected || (own && selected->typeId == own->typeId);
        }
        if (!strike) return;
        // The walk under way is dropped, or the role would go on to its old goal instead of
        // striking.
        manage_.route.clear();
        manage_.touchActionSelect(-1);
    } else {
        manage_.route.clear();
        manage_.touchActionSelect(-1);
        auto* player = dynamic_cast<GameRole*>(&attacker);
        snapOutOfReach(attacker,
                       TargetAttack::jobRange(player ? player->job : 0) * manage_.tile() + manage_.tile() / 2);
    }
    showIf(attacker.actionSelectFlag(), true);
    data.select = kind;
    data.selectID = attacker.tag();
    // The blow back goes at the attacker, not the way the role happened to look.
    TargetAttack::faceTarget(*role, attacker.x);
    role->switchAction(ActionType::attack);
}

// Moves another player's node to its recorded point when it is drawn too far off for the blow to
// look right. The limit is reach sideways but one tile up or down. An actor without a record in
// otherPlayers stays where it is.
void CombatReplies::snapOutOfReach(GameAction& attacker, int reach) {
    const GameRole* role = manage_.role();
    const MemberOfPlayer* record =
        GameData::getInstance().otherPlayers.GetFromMap(static_cast<int16_t>(attacker.tag()));
    if (!role || !record) return;
    if (std::abs(role->x - attacker.x) > reach || std::abs(role->y - attacker.y) > manage_.tile()) {
        manage_.otherRoutes.clear();
        attacker.setXY(record->x, record->y);
        // The screen position derives from the map point and the view, so it is worked out again
        // after the jump.
        manage_.updataActionPos(attacker);
    }
}

// Applies value to the target. With monsters false a monster is left untouched, neither turned nor
// hit.
void CombatReplies::damage(int attackerKind, int32_t attackerId, int targetKind, int32_t targetId, int type,
                           int32_t value, bool monsters) {
    GameData& data = GameData::getInstance();
    SpriteWorld* world = manage_.world();
    switch (targetKind) {
        case monsterTarget: {
            if (!monsters) return;
            auto* node = manage_.inLayer<GameMonster>(GameSpriteManage::monsterLayer, static_cast<int16_t>(targetId));
            if (!node) return;
            // During tower defence and the gold event monsters keep their own direction; otherwise
            // the struck one is turned to face against the own role's direction.
            const bool eventRuns = world && (world->towerDefenceRuns() || world->goldEventRuns());
            if (const GameRole* role = manage_.role(); role && !eventRuns) node->setDirection(opposite(role->dir()));
            if (!node->isVanishing() && node->visible()) hitMonster(*node, type, value);
            if (attackerKind == petAttacker && data.ownPet && data.ownPet->petId == attackerId) {
                if (GamePet* pet = manage_.pet()) pet->targetAction = node;
            }
            return;
        }
        case ownTarget: {
            GameRole* role = manage_.role();
            // The id must also match, so a blow meant for another id never lowers the own role's
            // hp.
            if (role && role->playerID == static_cast<int16_t>(targetId)) role->delHp(type, value, 0);
            return;
        }
        case playerTarget: {
            if (targetId == -1) return;
            if (auto* node =
                    manage_.inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, static_cast<int16_t>(targetId))) {
                node->delHp(type, value, 0);
            }
            return;
        }
        default: return;
    }
}

void CombatReplies::onGetExtraHitCallBack(const ExtraHit& hit) {
    const auto& [targetKind, targetId, type, value] = hit;
    GameData& data = GameData::getInstance();
    switch (targetKind) {
        case playerTarget:
            if (auto* node =
                    manage_.inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, static_cast<int16_t>(targetId))) {
                node->delHp(type, value, 0);
            }
            return;
        case monsterTarget: {
            auto* node = manage_.inLayer<GameMonster>(GameSpriteManage::monsterLayer, static_cast<int16_t>(targetId));
            if (!node) return;
            SpriteWorld* world = manage_.world();
            const GameRole* role = manage_.role();
            const GameMap* map = manage_.map();
            if (role && map && !(world && (world->towerDefenceRuns() || world->goldEventRuns()))) {
                const int tile = manage_.tile();
                // The monster turns to the side on which the role stands. Only when both share the
                // same x does the map decide.
                if (role->x != node->x) {
                    node->setDirection(role->x > node->x ? Direction::right : Direction::left);
                } else if (map->getMapAisle(node->y / tile, node->x / tile + 1) &&
                           !map->getMapAisle((node->y - tile / 2) / tile, node->x / tile + 1)) {
                    node->setDirection(opposite(role->dir()));
                }
            }
            if (node->isVanishing() || !data.monsters.GetFromMap(static_cast<int16_t>(targetId))) return;
            hitMonster(*node, type, value);
            return;
        }
        case ownTarget: {
            // Only the own role: its children are no players.
            GameRole* role = manage_.role();
            if (role && role->playerID == static_cast<int16_t>(targetId)) role->delHp(type, value, 0);
            return;
        }
        default: return;
    }
}

// The push must come before playDelHp, which takes the number's delay from the length of the
// queue. value is signed and added: hp 500 with -120 gives 380.
void CombatReplies::hitMonster(GameAction& monster, int type, int32_t value) {
    monster.delHpVtr.push_back({type, value});
    monster.hp = saturatedSum(monster.hp, value);
    playDelHp(monster, type, value);
}

void CombatReplies::playDelHp(GameAction& actor, int kind, int32_t value) {
    Node* layer = manage_.layer(GameSpriteManage::numberLayer);
    if (!layer) return;
    // The number starts at half the actor's height above its position and does not follow the
    // actor afterwards. Both use the same coordinates, as gameInit places the number layer at the
    // manager's position.
    auto* box = layer->add(make<FloatingNumber>(kind, value, digitStrip(monsterDigits), false),
                           {.at = actor.position() + Point{0, actor.height() / 2}, .z = 0, .tag = actor.actionID});
    // Waits for the hits queued before this one: the third in the queue starts after 2 x 0.2 = 0.4
    // seconds. The empty case is taken apart because the unsigned size minus one would wrap.
    const float delay = actor.delHpVtr.empty() ? 0 : (actor.delHpVtr.size() - 1) * numberGap;
    // The actor may be removed during the wait; then the number still shows, but nobody flinches.
    Weak<GameAction> target = &actor;
    const auto takeTurn = act::sequence({act::wait(delay), act::call([this, box, target] {
                                             if (GameAction* shown = target.get()) attributeCallBack(*box, *shown);
                                             box->setVisible(true);
                                         })});
    if (kind == FloatingNumber::experienceKind) {
        box->run(act::sequence({takeTurn, act::moveBy(1.5f, {0, 50}), act::detach()}));
        return;
    }
    const Point end{30 + 20 * randomFloat(), 50 + 30 * randomFloat()};
    // Hidden until takeTurn shows it, so queued numbers do not pile up over the actor.
    box->setVisible(false);
    box->setScale(0.5f);
    box->run(act::sequence(
        {takeTurn,
         act::together({act::sineIn(act::curveBy(0.6f, {.control1 = {10, 10}, .control2 = {20, 20}, .end = end})),
                        act::scaleTo(0.6f, 1)}),
         act::wait(0.7f), act::detach()}));
    // The three spans add up to 1.3 seconds, as do the move of 0.6 and the wait of 0.7 above, and
    // both start after delay. Change them together.
    box->fadeContents(delay, 0.4f, 0.5f, 0.4f);
}

void CombatReplies::attributeCallBack(Node& box, GameAction& actor) {
    box.setVisible(true);
    int variant = 0;
    SpriteWorld* world = manage_.world();
    const MemberOfMonster* record = GameData::getInstance().monsters.GetFromMap(static_cast<int16_t>(actor.tag()));
    if (record && record->isBoss() && world && world->goldEventRuns()) {
        // A boss in the gold event flinches harder the less hp it has. At 50 percent 50 / 30 gives
        // 1 and variant 0, at 35 percent 2 and variant 1, at 10 percent 3 and variant 2.
        const int quotient = static_cast<int>((100 - percentOfMaximum(actor.hp, actor.maxHp)) / 30);
        if (quotient > 0) variant = quotient - 1;
    }
    actor.switchAction(ActionType::hit, variant);
    actor.eraseDelHpVtrBegin();
}

// While the world boss runs there is no prompt, and status 1 closes the pop-up that is open.
// Elsewhere the status is not looked at, and the timed question offers the same revive command as
// commandL and commandR.
void CombatReplies::onGetReviveCallBack(const Revive& revive) {
    GameGc::disappear();
    SpriteWorld* world = manage_.world();
    if (!world || !world->worldBossRuns()) {
        const std::string command = uiCommand(msg::revive, 0, "0");
        GamePopUp::add({.type = CueType::timedQuestion,
                        .delay = reviveCountdown,
                        .message = std::string(text::reviveWithoutGold),
                        .commandL = command,
                        .commandM = "",
                        .commandR = command});
    } else if (revive.status == 1) {
        GamePopUp::getInstance().disappear();
    }
}

}  // namespace nimbo
