/*
 * Brings the own role to the selected target and acts on it there. selectSprite picks a handler by
 * the kind of target; out of reach, the handler sets a route and returns, and OwnRoleMover calls
 * selectSprite again once that route is walked. An attack moves the requested skill from
 * manage_.skillFrameID into the role's skillFrameId, where 0 is a plain attack, a positive value a
 * skill and -1 none. While that is not -1 the role neither walks nor starts another attack.
 * actionPlayAttCallBack sends the hit, and attackEndLogic leads through a pause to
 * calcAutoAttlogic, which frees the role and may choose the next skill.
 */
#include "world/sprites/TargetAttack.h"

#include <algorithm>
#include <cstdlib>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/time/Clock.h"
#include "widgets/popup/GameGc.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameEffectManange.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/registry/WindowRegistry.h"
#include "world/sprites/ActionLogic.h"
#include "world/sprites/OwnRoleMover.h"

namespace nimbo {
namespace {

// From this type of map upwards auto-combat asks the server for its next monster. The world's
// ordinary maps, as OwnRoleMover counts them, end one below.
constexpr int instanceMapType = 6;
constexpr int gatherReach = 29;
constexpr float hangFindDelay = 1.0f;
constexpr float plainPause = 0.1f;
constexpr std::string_view hangFindTimer = "hang find";

int64_t nowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(gameClock().timeOfDay()).count();
}

}  // namespace

struct TargetAttack::FoundMonster {
    int16_t id = -1;  ///< -1 for none.

    static FoundMonster read(BuffPacket& packet) { return {.id = packet.ReadInt16()}; }
};

// Both callbacks hold this object, so it has to live for as long as the listening does.
TargetAttack::TargetAttack(GameSpriteManage& manage) : manage_(manage) {
    // A reply cut short finds nothing, but ends the search all the same, or auto-combat would never search again.
    listenForReply<FoundMonster>(
        manage_, msg::autoCombatFindMonster, [this](const FoundMonster& found) { onGetHangMonsterFindCallBack(found); },
        [this] {
            endHangFind();
            GameGc::disappear(msg::autoCombatFindMonster);
        });
}

// In cells; the callers turn it into a distance and add half a tile.
int TargetAttack::jobRange(int job) {
    return job == 0 ? 2 : 3;
}

// Depends on the skill still waiting in manage_.skillFrameID, so it has to be asked before
// armSkill clears that. An unknown skill falls back to the range of the job.
int TargetAttack::attackRange() const {
    if (manage_.skillFrameID > 0) {
        if (const Skill_Conf* skill = GameData::getInstance().getSkillConfData(manage_.skillFrameID)) {
            return skill->attDis;
        }
    }
    const GameRole* role = manage_.role();
    return jobRange(role ? role->job : 0);
}

// At the same x neither test holds and the role keeps its facing.
void TargetAttack::faceTarget(GameAction& role, int targetX) {
    if (targetX < role.x) role.setDirection(Direction::left);
    if (targetX > role.x) role.setDirection(Direction::right);
}

// Scans down from the row of y. With a tile of 32, y = 100 is in row 3; if the first floor is in
// row 6 the result is its middle, 208. When row 3 is floor itself, or no floor follows, y comes
// back unchanged.
int TargetAttack::floorBeneath(int x, int y) const {
    const GameMap* map = manage_.map();
    const int tile = manage_.tile();
    if (!map || tile <= 0) return y;
    const int col = x / tile;
    for (int row = y / tile; row < map->rows(); ++row) {
        if (map->getMapAisle(row, col)) return row == y / tile ? y : row * tile + tile / 2;
    }
    return y;
}

void TargetAttack::walkTo(int x, int y) {
    const int tile = manage_.tile();
    // A cell is passed rather than a touch, since a touch would drop the selection that this walk
    // serves.
    manage_.findingRoutePoint({x / tile, y / tile}, false);
    manage_.chasing = true;
}

// May be called every frame: a running attack, a flight or a vanishing role makes it return at
// once, and a target out of reach merely gets a new route.
void TargetAttack::selectSprite() {
    GameRole* role = manage_.role();
    SpriteWorld* world = manage_.world();
    if (!world || !role || role->skillFrameId >= 0 || role->isFlying() || role->isVanishing()) return;
    GameData& data = GameData::getInstance();

    if (data.select == SelectKind::monster && data.selectID == GameData::noTarget) {
        if (role->getActorState(actorState::autoCombat)) {
            // The flag lets one search run at a time. Without it, each frame spent without a
            // target would ask again; endHangFind clears it when the reply arrives.
            if (world->mapType() >= instanceMapType && !manage_.isSendHangFind) {
                manage_.isSendHangFind = true;
                manage_.after(
                    hangFindDelay, [] { GameApp::send_Hang_MonsterFind(); }, hangFindTimer);
            }
        } else {
            role->switchAction(ActionType::stand);
            if (world->mapType() >= instanceMapType) data.selectStatus = false;
        }
        return;
    }

    switch (data.select) {
        case SelectKind::player: attackPlayer(*role, data.selectID); break;
        case SelectKind::monster: attackMonster(*role, data.selectID); break;
        case SelectKind::collectable: gather(*role, data.selectID); break;
        case SelectKind::npc: talk(*role, data.selectID); break;
        default: manage_.route.clear(); break;
    }
}

// The requested skill is handed to the role and cleared, so one request gives one attack. actFrame
// counts from 1 and attackStatus from 0: an actFrame of 3 becomes 2, the value that
// actionPlayAttCallBack later compares.
void TargetAttack::armSkill(GameRole& role) {
    const Skill_Conf* skill =
        manage_.skillFrameID > 0 ? GameData::getInstance().getSkillConfData(manage_.skillFrameID) : nullptr;
    if (!skill) {
        // An unknown skill is a plain attack.
        manage_.skillFrameID = 0;
        role.skillFrameId = 0;
        return;
    }
    role.attackStatus = skill->actFrame - 1;
    role.skillFrameId = manage_.skillFrameID;
    manage_.skillFrameID = 0;
}

// Distances come from the player's record; the node is needed just to know that the player is on
// the map and not vanishing.
void TargetAttack::attackPlayer(GameRole& role, int32_t id) {
    const MemberOfPlayer* record = GameData::getInstance().otherPlayers.GetFromMap(static_cast<int16_t>(id));
    if (!record) return manage_.route.clear();
    const int tile = manage_.tile();
    // The extra half tile allows for positions off the middle of a cell: a range of 2 with a tile
    // of 32 reaches 80. Height must differ by less than two tiles, and a route still under way is
    // renewed rather than cut short.
    const int reach = attackRange() * tile + tile / 2;
    const int dx = role.x - record->x;
    if (std::abs(dx) > reach || std::abs(role.y - record->y) >= 2 * tile || !manage_.route.empty()) {
        return walkTo(record->x, record->y);
    }
    auto* node = manage_.inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, static_cast<int16_t>(id));
    if (!node) return manage_.route.clear();
    if (node->isVanishing()) return role.switchAction(ActionType::stand);
    if (!manage_.world()->isAttackOtherPlayer(static_cast<int16_t>(id))) return;

    armSkill(role);
    faceTarget(role, record->x);
    role.switchAction(ActionType::attack);
    // Positions go out doubled and in 16 bits, so coordinates up to 16383 fit.
    GameApp::send_Action_Attack(static_cast<int16_t>(id), 1, static_cast<int16_t>(std::max(role.skillFrameId, 0)),
                                static_cast<int8_t>(role.dir()), static_cast<int16_t>(role.x * 2),
                                static_cast<int16_t>(role.y * 2));
}

// The drawn monster's position is preferred and the record's is the fallback, so the role can set
// out for a monster that has no node. No attack is sent from here; actionPlayAttCallBack does that
// when the animation reaches its hit frame.
void TargetAttack::attackMonster(GameRole& role, int32_t id) {
    GameData& data = GameData::getInstance();
    auto* node = manage_.inLayer<GameMonster>(GameSpriteManage::monsterLayer, static_cast<int16_t>(id));
    const MemberOfMonster* record = data.monsters.GetFromMap(static_cast<int16_t>(id));
    if (!node && !record) return;
    const int x = node ? node->x : record->x;
    const int y = node ? node->y : record->y;
    // A target without a position yet is left alone, or the role would walk to the corner of the
    // map.
    if (x <= 0 && y <= 0) return;
    // The remaining route would otherwise send the role on walking below, and the check for a
    // vanishing target would not be reached.
    if (node && node->isVanishing()) manage_.route.clear();

    const int tile = manage_.tile();
    const int reach = attackRange() * tile + tile / 2;
    const int dx = role.x - x;
    // The walk ends on the floor beneath a monster that stands in the air, so that is where it is reached from:
    // measured from the monster itself, the role would stand under it and walk on the spot for ever.
    const int dy = role.y - floorBeneath(x, y);
    if (std::abs(dx) > reach || std::abs(dy) >= 2 * tile || !manage_.route.empty()) return walkTo(x, y);

    if ((node && node->isVanishing()) || (record && record->untargetable == 1)) {
        ActionLogic::updataAutoAttack(manage_);
        return;
    }
    armSkill(role);
    faceTarget(role, x);
    if (!role.isAttAck()) role.switchAction(ActionType::attack);
}

// The first call in reach starts the progress bar; the next finds it running and ends the calls by
// dropping selectStatus. Kind and id stay, because OwnRoleMover::objectLogic needs them to stop
// the bar when the role moves.
void TargetAttack::gather(GameRole& role, int32_t id) {
    GameData& data = GameData::getInstance();
    const MemberOfCollect* record = data.collectables.GetFromMap(static_cast<int16_t>(id));
    const GameMap* map = manage_.map();
    if (!record || !map) return manage_.route.clear();
    const Point spot = coverBlockToPostion(record->block, map->cols(), manage_.tile(), true);
    const int x = static_cast<int>(spot.x), y = static_cast<int>(spot.y);
    if (std::abs(role.x - x) > gatherReach || std::abs(role.y - y) > gatherReach) return walkTo(x, y);
    auto* node = manage_.inLayer<GameCollect>(GameSpriteManage::collectLayer, static_cast<int16_t>(id));
    if (!node) return;
    if (node->loding()) {
        data.selectStatus = false;
    } else {
        node->progressBar();
    }
}

void TargetAttack::talk(GameRole& role, int32_t id) {
    GameData& data = GameData::getInstance();
    const MemberOfNpc* record = data.npcs.GetFromMap(static_cast<int16_t>(id));
    const GameMap* map = manage_.map();
    if (!record || !map) return manage_.route.clear();
    const Point spot = coverBlockToPostion(record->block, map->cols(), manage_.tile(), false);
    const int x = static_cast<int>(spot.x), y = static_cast<int>(spot.y);
    if (std::abs(role.x - x) > gatherReach || std::abs(role.y - y) > gatherReach) return walkTo(x, y);
    // The selection is kept, so the request follows once the dialogue is closed. After the request
    // it is dropped, or the NPC would be asked again every frame.
    if (manage_.world()->taskDialogueOpen()) return;
    otherGuiClear();
    setOtherGuiStatus();
    GameApp::send_Request_Npc(record->mapId, record->npcId);
    data.selectStatus = false;
}

// Flag and timer go together: the flag alone would allow a second search while the first is still
// waiting to be sent.
void TargetAttack::endHangFind() {
    manage_.isSendHangFind = false;
    manage_.stopTimer(hangFindTimer);
}

void TargetAttack::onGetHangMonsterFindCallBack(const FoundMonster& found) {
    const int16_t id = found.id;
    endHangFind();
    // Nothing was found: the selection still has no target, so the next selectSprite starts
    // another search after the delay.
    if (id == -1) return;
    // Has to come before the new target is stored, since it also ends the selection.
    if (SpriteWorld* world = manage_.world()) world->stopFindPoint();
    GameData& data = GameData::getInstance();
    data.selectStatus = true;
    data.selectID = id;
    data.select = SelectKind::monster;
    GameGc::disappear(msg::autoCombatFindMonster);
}

// Works by exact frame numbers, so it relies on being called once for each frame of the animation;
// a second call on the hit frame would send a second attack.
void TargetAttack::actionPlayAttCallBack(GameAction& actor) {
    GameData& data = GameData::getInstance();
    if (actor.curState() != ActionType::attack || data.selectID == GameData::noTarget) return;
    auto* role = dynamic_cast<GameRole*>(&actor);
    const int frame = actor.actionFrameIndex();
    const int32_t pending = actor.skillFrameId;
    SpriteWorld* world = manage_.world();

    if (frame == 1 && pending <= 0 && role && world) {
        // A plain attack sounds by job: job 0 looks up 1000 and job 2 looks up 3000. A result of 0
        // plays nothing.
        if (const int32_t sound = data.getSkillSoundID((role->job + 1) * 1000)) world->playSound(sound);
    }
    if (data.select != SelectKind::player && data.select != SelectKind::monster) return;

    const Skill_Conf* skill = pending > 0 ? data.getSkillConfData(pending) : nullptr;
    // mFirstFrame counts from 1, the animation's index from 0: a skill with 4 hits on frame 3, a
    // plain attack on frame 2.
    const int hitFrame = skill ? skill->mFirstFrame - 1 : 2;
    if (frame != hitFrame) return;

    bool isSkill = false;
    // The hit counts as a skill only in the animation phase that the skill names. Otherwise no
    // effect or cooldown starts, and the message goes out as a plain attack.
    if (skill && skill->actFrame - 1 == actor.curAttackStatus()) {
        actionSkillEffect(actor, actor.dir(), static_cast<int>(data.select), data.selectID, pending);
        lastUse_[pending] = nowMilliseconds();
        if (SpriteHud* hud = manage_.hud()) hud->makeDownIconSkillCds(pending);
        manage_.skillFrameID = 0;
        isSkill = true;
    }
    if (skill && world) {
        if (const int32_t sound = data.getSkillSoundID(pending)) world->playSound(sound);
    }

    // Taken now and copied into the timer, so the message describes the moment of the hit even if
    // the role moves or selects something else during the delay.
    const SendInfo info{.sendSelectId = data.selectID,
                        .sendSelect = static_cast<int32_t>(data.select),
                        .sendIsSkill = isSkill,
                        .sendSkillId = pending,
                        .sendDir = static_cast<int8_t>(actor.dir()),
                        .sendPosX = static_cast<int16_t>(actor.x * 2),
                        .sendPosY = static_cast<int16_t>(actor.y * 2)};
    // The table holds milliseconds and the timer takes seconds: an out_time of 250 waits 0.25.
    const float delay = skill ? skill->out_time / 1000.f : plainPause;
    manage_.after(delay, [info] { sendAutoAttlogic(info); });
}

void TargetAttack::sendAutoAttlogic(const SendInfo& info) {
    GameApp::send_Action_Attack(static_cast<int16_t>(info.sendSelectId), static_cast<uint8_t>(info.sendSelect),
                                static_cast<int16_t>(info.sendIsSkill ? info.sendSkillId : 0), info.sendDir,
                                info.sendPosX, info.sendPosY);
}

void TargetAttack::attackEndLogic(GameAction& actor) {
    actor.switchAction(ActionType::stand);
    const Skill_Conf* skill =
        actor.skillFrameId >= 1 ? GameData::getInstance().getSkillConfData(actor.skillFrameId) : nullptr;
    // Until the pause is over skillFrameId is not reset, so the role stands still and starts no
    // new attack.
    manage_.after(skill ? skill->effecttime / 1000.f : plainPause, [this] { calcAutoAttlogic(); });
}

void TargetAttack::calcAutoAttlogic() {
    GameRole* role = manage_.role();
    if (!role) return;
    GameData& data = GameData::getInstance();
    // Once the player has steered or tapped, no skill is chosen for him and the selection is not
    // switched back on.
    if (!role->upperLayerTouch) {
        if (manage_.skillFrameID == 0) {
            const int64_t now = nowMilliseconds();
            // A skill qualifies with enough magic and its cooldown over; one that comes later in
            // the list replaces an earlier one.
            for (const int32_t id : data.hangSkillList) {
                const Skill_Conf* skill = id > 0 ? data.getSkillConfData(id) : nullptr;
                if (!skill || skill->costMagic > role->mp) continue;
                const auto used = lastUse_.find(id);
                // cdTime is in seconds: a value of 5 blocks the skill for 5000 milliseconds after
                // its last use. The absolute difference keeps a clock that has jumped far back
                // from blocking it until the old time returns.
                if (used != lastUse_.end() && std::abs(now - used->second) < int64_t{skill->cdTime} * 1000) continue;
                role->attackStatus = skill->actFrame - 1;
                manage_.skillFrameID = static_cast<int16_t>(id);
            }
        }
        data.selectStatus = true;
    }
    // Reset on either path, since the role could otherwise neither walk nor attack again.
    role->skillFrameId = -1;
}

// Both an unknown skill and a target with no node give no effect. A skill without a process action
// shows its end effect right on the target; the others start from the process action and pass the
// end effect along.
void TargetAttack::actionSkillEffect(GameAction& attacker, Direction dir, int targetKind, int32_t targetId,
                                     int32_t skillId) {
    const Skill_Conf* skill = GameData::getInstance().getSkillConfData(skillId);
    if (!skill) return;
    GameAction* target = nullptr;
    if (targetKind == static_cast<int>(SelectKind::player)) {
        target = manage_.inLayer<GameAction>(GameSpriteManage::otherPlayerLayer, static_cast<int16_t>(targetId));
    } else if (targetKind == static_cast<int>(SelectKind::monster)) {
        target = manage_.inLayer<GameAction>(GameSpriteManage::monsterLayer, static_cast<int16_t>(targetId));
    }
    if (!target) return;

    const int tile = manage_.tile();
    SkillEffect effect{
        .facing = dir, .second = {skill->magicactionid, skill->tag1 != 0}, .endEffect = skill->endActionID};
    if (skill->processActionType < 1) {
        if (skill->endActionID < 1) return;
        effect.type = SkillEffectType::onTarget;
        effect.first = {skill->endActionID, skill->tag != 0};
        effect.aType = 1;
        effect.seconds = skill->endActionTime / 1000.f;
        effect.distance = skill->attDis;
    } else {
        // Types above 5 are treated as 5, so the cast gets nothing higher from the skill table.
        effect.type = static_cast<SkillEffectType>(std::min(skill->processActionType, 5));
        effect.first = {skill->processActionID, skill->tag != 0};
        effect.seconds = skill->processActionTime / 1000.f;
        int range = skill->attDis;
        if (effect.type == SkillEffectType::dash) {
            // A dash ends on the last floor ahead that has open air above it.
            const GameMap* map = manage_.map();
            const int s = dir == Direction::left ? -1 : 1;
            const int row = attacker.y / tile;
            const int col = attacker.x / tile;
            // Each landing place overwrites the one before, so the farthest wins, even beyond a
            // gap. With attDis 4 and landings at steps 1 and 2, the range is 2; with none it stays
            // 4.
            for (int step = 1; map && step <= skill->attDis; ++step) {
                if (map->getMapAisle(row, col + s * step) && !map->getMapAisle(row - 1, col + s * step)) range = step;
            }
        }
        effect.distance = range * tile;
    }
    GameEffectManange::create(&attacker, target, effect);
}

}  // namespace nimbo
