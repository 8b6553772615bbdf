/*
 * Applies one change of one player to the stored records, the actor and the HUD. Change::read
 * decodes the message by its kind, and the callback switches on the same kind, so the two switches
 * must agree on which fields are filled. The own id leads to the own record and role, another id
 * to otherPlayers and their layer. Record, actor and HUD can each be missing, so a branch tests
 * what it uses. Own stats go on to ownStats and own state bits to GameWorldUpdata, which handles
 * death and revival.
 */
#include "world/objects/PlayerUpdate.h"

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/requests/UiCommand.h"
#include "core/texts/HudTexts.h"
#include "core/texts/QuestTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"
#include "widgets/GameEffectCache.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/QuestStore.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/objects/NameColours.h"

namespace nimbo {
namespace {

// On maps of this type the slow state leaves the role's speed alone.
constexpr int tiltMapType = 20;
constexpr int levelUpEffect = 1085;
// Other players below this level are stored with protectedMode, whatever mode the message gives.
constexpr int protectedLevel = 20;
constexpr int8_t protectedMode = -2;

// The kinds of a change as the wire numbers them. In Change::read the members stats, pet and
// skills hide the enumerators of the same name, which is why those are written with Kind:: there.
enum Kind {
    stats = 0,
    assets = 1,
    guild = 2,
    title = 3,
    experience = 4,
    position = 5,
    pet = 6,
    attackValue = 7,
    avatar = 8,
    attackMode = 12,
    vip = 14,
    skills = 16,
    combat = 18,
    levelUp = 20,
    stateBits = 21,
    hair = 23,
    body = 24,
    weapon = 25,
    wings = 26,
};

// Builds the command that a revive button carries; the choice travels as text.
std::string reviveChoice(std::string_view choice) {
    return uiCommand(msg::revive, 0, std::string(choice));
}

// Searches the quest lists of all kinds, so it doesn't matter in which one the quest stands.
bool holdsQuest(const GameWorld& world, int32_t quest) {
    for (const auto& [kind, list] : world.quests().lists()) {
        for (const MemberOfMission& mission : list) {
            if (mission.missionId == quest) return true;
        }
    }
    return false;
}

// The ids come as weapon, body, wings, hair, face, tiara and mask. The first number of each pair
// below is the place in that order, so the body, at place 1, is set first.
void setAvatar(GameRole& role, const int8_t (&parts)[7]) {
    // The body goes first, so that the parts are laid over it.
    constexpr std::pair<int, AvatarPart> order[] = {
        {1, AvatarPart::body}, {2, AvatarPart::wings}, {0, AvatarPart::weapon}, {3, AvatarPart::hair},
        {4, AvatarPart::face}, {5, AvatarPart::tiara}, {6, AvatarPart::mask}};
    for (const auto& [index, part] : order) role.setAvatar(parts[index], part);
}

}  // namespace

// ownStats unpacks this struct by position. Moving a member here gives the names there other
// values without an error, because most of them share a type.
struct PlayerUpdate::Stats {
    uint8_t level = 0;
    int32_t hp = 0, maxHp = 0, mp = 0, maxMp = 0, exp = 0, maxExp = 0, combatValue = 0;

    static Stats read(BuffPacket& packet) {
        // The level is one unsigned byte, so levels above 127 stay positive.
        Stats stats{.level = packet.ReadUInt8()};
        stats.hp = packet.ReadInt32();
        stats.maxHp = packet.ReadInt32();
        stats.mp = packet.ReadInt32();
        stats.maxMp = packet.ReadInt32();
        stats.exp = packet.ReadInt32();
        stats.maxExp = packet.ReadInt32();
        stats.combatValue = packet.ReadInt32();
        return stats;
    }
};

/// One change of one player; which fields it carries depends on its kind.
struct PlayerUpdate::Change {
    int kind = 0;
    int32_t playerId = 0;
    Stats stats;
    int32_t money = 0, gold = 0, point = 0, repute = 0;
    std::string guildName;
    /// The guild's icon, a part's id, the attack mode or the VIP level.
    int8_t small = 0;
    int16_t label = 0;
    /// Experience, the attack value or the combat value.
    int32_t value = 0;
    int32_t x = 0, y = 0;
    MemberOfGamePet pet;
    int8_t parts[7]{};
    int64_t bits = 0;
    std::vector<uint16_t> skills;

    // Reads the fields that the kind carries and leaves the others at their defaults. Two kinds
    // are laid out differently for the own player, so GameData must hold the own id before a
    // message is read.
    static Change read(BuffPacket& packet) {
        Change change{.kind = packet.ReadInt8()};
        change.playerId = packet.ReadInt32();
        const bool own = change.playerId == GameData::getInstance().playerID;
        switch (change.kind) {
            case Kind::stats:
                // For another player nothing is read here, and the callback ignores the change.
                if (own) change.stats = Stats::read(packet);
                break;
            case assets:
                change.money = packet.ReadInt32();
                change.gold = packet.ReadInt32();
                change.point = packet.ReadInt32();
                change.repute = packet.ReadInt32();
                break;
            case guild:
                change.guildName = packet.ReadString();
                change.small = packet.ReadInt8();
                break;
            case title: change.label = packet.ReadInt16(); break;
            case experience:
            case attackValue:
            case combat: change.value = packet.ReadInt32(); break;
            case position:
                change.x = packet.ReadInt32();
                change.y = packet.ReadInt32();
                break;
            case Kind::pet:
                change.pet.petId = packet.ReadInt32();
                // A pet id of 0 means that the player has no pet now, and no further fields follow
                // it.
                if (change.pet.petId != 0) {
                    change.pet.name = packet.ReadString();
                    change.pet.model = packet.ReadInt8();
                    change.pet.happiness = packet.ReadUInt8();
                    change.pet.quality = packet.ReadUInt8();
                    change.pet.extraValue = packet.ReadInt16();
                    change.pet.attEffectId = packet.ReadInt16();
                }
                break;
            case avatar:
                for (int8_t& part : change.parts) part = packet.ReadInt8();
                break;
            case attackMode:
                // The own player's message has eight more bytes before the mode. They are read and
                // dropped, or the mode would be taken from the first of them.
                if (own) packet.ReadInt64();
                change.small = packet.ReadInt8();
                break;
            // Kinds 13 and 15 share this one-byte layout, but the callback does nothing with them.
            case 13:
            case 15:
            case vip:
            case hair:
            case body:
            case weapon:
            case wings: change.small = packet.ReadInt8(); break;
            case Kind::skills:
                for (const uint16_t id : readList(packet, packet.ReadInt8(), &BuffPacket::ReadUInt16)) {
                    // Ids that are multiples of 1000 are left out: 3000 is dropped and 3001 is
                    // kept.
                    if (id % 1000 != 0) change.skills.push_back(id);
                }
                break;
            // The values of this kind and of a level-up are read past and not stored.
            case 17: packet.ReadString(); break;
            case levelUp: packet.ReadInt16(); break;
            case stateBits: change.bits = packet.ReadInt64(); break;
            // An unknown kind reads nothing more, and the callback ignores it as well.
            default: break;
        }
        return change;
    }
};

PlayerUpdate::PlayerUpdate(GameWorld& world) : ObjectConcern(world) {
    onReply(msg::playerChange, &PlayerUpdate::onGetPlayerChangeCallBack);
}

void PlayerUpdate::onGetPlayerChangeCallBack(const Change& change) {
    const int kind = change.kind;
    const int32_t playerId = change.playerId;
    GameData& data = GameData::getInstance();
    const bool own = playerId == data.playerID;
    // Null until the own record has been filled.
    MemberOfPlayer* ownRecord = data.ownPlayer ? &*data.ownPlayer : nullptr;
    // Other players are keyed by 16-bit ids, both in the store and in the sprite layer, so the
    // wire's 32-bit id is narrowed for each lookup.
    MemberOfPlayer* record = own ? ownRecord : data.otherPlayers.GetFromMap(static_cast<int16_t>(playerId));
    GameSpriteManage* sprites = this->sprites();
    GameRole* role =
        own ? this->role()
            : (sprites ? sprites->inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, static_cast<int16_t>(playerId))
                       : nullptr);
    WorldHud* hud = this->hud();
    const NameColours* colours = world().concern<NameColours>();

    switch (kind) {
        case stats:
            if (own) return ownStats(change.stats);
            return;
        case assets: {
            if (!ownRecord) return;
            ownRecord->money = change.money;
            ownRecord->gold = change.gold;
            ownRecord->point = change.point;
            ownRecord->repute = change.repute;
            // Sent after all four sums are stored, so that a listener who reads the record finds
            // the new ones.
            worldEvents().assetsChanged.emit();
            return;
        }
        case guild: {
            const std::string& name = change.guildName;
            const int8_t icon = change.small;
            // The name over the actor changes for any player; the record, the icon and the event
            // below concern the own player only.
            if (role) role->setConfName(name);
            if (!own || !record) return;
            record->confIcon = icon;
            // Compared before the record takes the new name. Going from guild A to B counts as
            // joined, an empty name counts as left, and the same name again changes only the icon
            // and sends no event.
            const bool left = name.empty(), joined = !left && name != record->confName;
            record->confName = name;
            // Told whether the guild window is open or not, once the record says it: whoever shows the guild hears it.
            if (left || joined) worldEvents().guildChanged.emit(joined);
            return;
        }
        case title: {
            const int16_t label = change.label;
            if (record) record->label = label;
            // For the own player only the record changes here.
            if (!own && role) role->updateRoleTitle(label);
            return;
        }
        case experience: {
            const int32_t exp = change.value;
            if (ownRecord) ownRecord->exp = exp;
            // The bar belongs to the own player, so the own role is fetched here instead of using
            // the actor that the message names. The role supplies the maximum, since this message
            // brings only the current value.
            if (GameRole* ownRole = this->role(); hud && ownRole) {
                hud->setExpPercent(static_cast<int>(percentOfMaximum(exp, ownRole->maxExp)));
            }
            return;
        }
        case position: {
            int x = change.x, y = change.y;
            if (own) {
                // A position from the server ends the transfer. This comes before the test of the
                // role, so that it happens even while there is no actor.
                world().setTransfer(false);
                if (!role) return;
                // The coordinates are local copies because the correction changes them in place,
                // and it has to run before they are given to the actor.
                correctPosition(role->dir(), x, y);
                role->setXY(x, y);
                role->skillFrameId = -1;
                return;
            }
            // The record keeps map points, as every other reader of it expects.
            correctPosition(role ? role->dir() : static_cast<Direction>(record ? record->dir : 0), x, y);
            if (record) {
                record->x = static_cast<int16_t>(x);
                record->y = static_cast<int16_t>(y);
            }
            // The record is already up to date if there is no actor, so one created from it later
            // can start at the right place.
            if (role && sprites) {
                role->setXY(x, y);
                sprites->updataActionPos(*role);
            }
            return;
        }
        case pet: {
            const MemberOfGamePet& shown = change.pet;
            if (own) {
                GamePet* actor = sprites ? sprites->pet() : nullptr;
                if (shown.petId == 0) {
                    // The actor goes as well as the stored pet; either of them may already be
                    // missing.
                    if (actor) actor->detach();
                    data.clearPetManager();
                    return;
                }
                // Noted before the assignment below, after which a pet is always stored.
                const bool fresh = !data.ownPet;
                data.ownPet = shown;
                if (actor && actor->actionName != shown.name) actor->setNickName(shown.name);
                // The actor is built again for a first pet, a missing actor or another pet id. If
                // only the name differs, the new nickname above is enough.
                if (fresh || !actor || actor->modelID != shown.petId) world().maps().petInit();
                return;
            }
            if (shown.petId == 0) {
                // Another player's pet hangs on that player's actor under a fixed tag, while its
                // record is stored under the player's id, not the pet's.
                if (role) role->removeTagged(GameSpriteManage::playerPetTag);
                data.pets.DelFromMap(static_cast<int16_t>(playerId));
                return;
            }
            data.pets.AddToMap(static_cast<int16_t>(playerId), shown);
            return;
        }
        case attackValue: {
            const int32_t value = change.value;
            if (record) record->pkValue = static_cast<int8_t>(value);
            // Name colours depend on the other player's attack value and not on the own one, so an
            // own change needs no new colours.
            if (!own && role && colours) colours->updateOnePlayerNameColor(*role);
            return;
        }
        case avatar: {
            const auto& parts = change.parts;
            if (own && record) {
                // These pointers stand in the order of the wire, so one index serves both arrays.
                // Reordering them would store the ids under the wrong parts.
                int8_t* fields[] = {&record->weapon, &record->body,  &record->wings, &record->hair,
                                    &record->face,   &record->tiara, &record->mask};
                for (int index = 0; index < 7; ++index) *fields[index] = parts[index];
                logLine("world", "clothModel===={}", parts[1]);
            }
            // The actor is dressed for any player, even if there is no record.
            if (role) setAvatar(*role, parts);
            return;
        }
        case attackMode: {
            int8_t mode = change.small;
            if (!record) return;
            if (own) {
                record->pkMode = mode;
                // The own mode picks the row of the colour table for all names, so all of them are
                // coloured again. A change of another player's mode touches only that player's
                // name.
                if (colours) colours->updateAllOtherPlayerNameColor();
                return;
            }
            // A player of level 12 who reports mode 1 is stored with mode -2. Names and attack
            // rules then both treat the player as protected, since both read this record.
            if (record->level < protectedLevel) mode = protectedMode;
            record->pkMode = mode;
            // The colour is worked out from the record, so this has to follow the assignment.
            if (role && colours) colours->updateOnePlayerNameColor(*role);
            return;
        }
        case 13:
        case 15: return;
        case vip: {
            const int8_t level = change.small;
            if (record) record->vipLevel = level;
            // The own level is shown on the HUD, another player's over the actor.
            if (own && hud) hud->setVipLevel(level);
            if (!own && role) role->updateVipTitle(level);
            return;
        }
        case skills: {
            // The new list replaces the old one whole; an empty list leaves no skills.
            if (ownRecord) ownRecord->skillIdVtr = change.skills;
            return;
        }
        case 17: return;
        case combat: {
            const int32_t value = change.value;
            if (!own || !record) return;
            if (hud) {
                hud->setCombatValue(value);
                // The rise is measured against the record, which is why the record is overwritten
                // only afterwards: from 500 to 650 the effect shows 150. The comparison is
                // unsigned, so a value that reads as negative counts as larger than a positive
                // one.
                if (static_cast<uint32_t>(record->combatValue) < static_cast<uint32_t>(value)) {
                    hud->playCombatEffect(value - record->combatValue);
                }
            }
            record->combatValue = value;
            return;
        }
        case levelUp: {
            if (!role) return;
            // The actor's effect plays for any player. The own player also gets one in the middle
            // of the window, while the level itself arrives with the stats.
            role->playLevelUp();
            if (!own) return;
            const Size window = windowSize();
            GameEffectCache::playCartoon_Recycle(world().child(static_cast<int>(WorldChild::effects)), levelUpEffect,
                                                 {.at = {window.width / 2, window.height / 2}});
            return;
        }
        case stateBits: {
            const int64_t bits = change.bits;
            // State bits of other players are ignored.
            if (!own) return;
            if (record) record->actionStatus = bits;
            if (!role) return;
            // Read before the new bits are stored. Afterwards a fresh death couldn't be told from
            // one that has lasted since an earlier message.
            const bool oldDead = role->getActorState(actorState::dead);
            role->actionStatus = bits;
            GameWorldUpdata(*role, oldDead);
            return;
        }
        case hair:
        case body:
        case weapon:
        case wings: {
            const int8_t id = change.small;
            GameRole* ownRole = this->role();
            if (!ownRole) return;
            // The four kinds share this branch because each carries a single part id; the last arm
            // can only be the wings.
            const AvatarPart part = kind == hair     ? AvatarPart::hair
                                    : kind == body   ? AvatarPart::body
                                    : kind == weapon ? AvatarPart::weapon
                                                     : AvatarPart::wings;
            ownRole->setAvatar(id, part);
            return;
        }
        default: return;
    }
}

// Copies the own player's stats to the record, then to the actor, then to the HUD. Without a
// record nothing is copied; without an actor or a HUD the remaining steps still run.
void PlayerUpdate::ownStats(const Stats& stats) {
    const auto [level, hp, maxHp, mp, maxMp, exp, maxExp, combatValue] = stats;
    GameData& data = GameData::getInstance();
    // The first own stats ask for the server data, once. The flag is set before the request, and
    // both come before the test of the record, so a missing record doesn't hold the request back.
    if (!data.serverDataAsked) {
        data.serverDataAsked = true;
        GameApp::send_Get_ServerData();
    }
    if (!data.ownPlayer) return;
    MemberOfPlayer& own = *data.ownPlayer;
    // Kept for the HUD below, as the record is overwritten before the HUD is reached.
    const int32_t oldCombat = own.combatValue;
    own.level = level;
    own.hp = hp;
    own.maxHp = maxHp;
    own.mp = mp;
    own.maxMp = maxMp;
    own.exp = exp;
    own.maxExp = maxExp;
    own.combatValue = combatValue;
    if (GameRole* role = this->role()) {
        role->level = level;
        role->hp = hp;
        role->maxHp = maxHp;
        role->mp = mp;
        role->maxMp = maxMp;
        role->exp = exp;
        role->maxExp = maxExp;
        role->combatValue = static_cast<uint32_t>(combatValue);
    }
    WorldHud* hud = this->hud();
    if (!hud) return;
    // From 1000 to 1200 the HUD shows 1200 and plays the effect with 200; a fall to 900 only
    // changes the number.
    if (combatValue != oldCombat) {
        hud->setCombatValue(combatValue);
        if (combatValue > oldCombat) hud->playCombatEffect(combatValue - oldCombat);
    }
    hud->setExpPercent(static_cast<int>(resetProgressRatio(percentOfMaximum(exp, maxExp))));
    // The third argument picks the bar: 0 is for life and 1, in the next call, for mp.
    hud->setHaemalStand(static_cast<int>(resetProgressRatio(percentOfMaximum(hp, maxHp))), 0, hp, maxHp);
    hud->setHaemalStand(static_cast<int>(resetProgressRatio(percentOfMaximum(mp, maxMp))), 1, mp, maxMp);
    const GameRole* role = this->role();
    // A missing actor counts as not dead, so the warning then depends on the life alone: 10 of 100
    // shows it, 20 of 100 takes it away.
    warnOfLowLife(role && role->getActorState(actorState::dead), hp, maxHp);
    hud->setLevel(level);
}

// Brings the own actor in line with its new state bits, which the caller has already stored in it.
// The earlier dead bit comes as a parameter, because the role no longer knows it.
void PlayerUpdate::GameWorldUpdata(GameRole& role, bool oldDead) {
    // The speed is set from the bit on each call, so it returns to full as soon as the slow state
    // ends.
    if (world().mapType() != tiltMapType) role.speedPer = role.getActorState(actorState::slow) ? 0.5f : 1.f;
    const bool stunned = role.getActorState(actorState::stun);
    // The effect is touched only when the bit differs from what the actor shows, as state messages
    // also arrive for other bits.
    if (stunned != role.vertigo) role.setAndPlayVertigoEffect(stunned);
    const bool dead = role.getActorState(actorState::dead);

    // A death leaves the role standing, hidden, so a revival is also known by the bit that has cleared; either way
    // the wait overlay of the revive choice goes.
    if (role.isVanishing() || (oldDead && !dead)) {
        GameGc::disappear();
        // An actor that is still vanishing can also be dead still; it must not be made to stand
        // then.
        if (!dead) role.switchAction(ActionType::stand);
    } else if (!oldDead && dead) {
        // This branch runs once for each death, since a later message with the dead bit still set
        // arrives with oldDead true. Otherwise the revive question would be queued again with each
        // one.
        role.switchAction(ActionType::vanish);
        if (role.getActorState(actorState::autoCombat)) GameApp::send_Hang_Over();
        if (GameSpriteManage* sprites = this->sprites()) {
            sprites->touchActionSelect(-1);
            // The route and the automatic walk both end here, so that the role doesn't set off
            // again after it has revived.
            sprites->route.clear();
        }
        role.isAuto = false;
        role.switchAction(ActionType::stand);
        GameData& data = GameData::getInstance();
        // The target is cleared as at the end of an automatic walk, so none stays selected through
        // the death.
        data.selectStatus = false;
        data.selectID = GameData::noTarget;
        data.select = SelectKind::none;
        queueReviveNotice();
        GamePopUp::isHavePopu();
        role.skillFrameId = -1;
    }

    // A dead role has no low-life warning, so passing true takes it off whatever the life values
    // are.
    if (dead) warnOfLowLife(true, role.hp, role.maxHp);
    // Visibility is matched to the bit outside the branches above, so it is also put right when
    // neither of them ran.
    if (dead && role.visible()) role.setVisible(false);
    if (!dead && !role.visible()) role.setVisible(true);

    GameSpriteManage* sprites = this->sprites();
    if (role.getActorState(actorState::convoy)) {
        // The convoy is built only if it isn't there yet; the bit stays set over many messages,
        // and each would otherwise build it anew.
        if (!sprites || !sprites->child(GameSpriteManage::convoyTag)) world().maps().convoyInit();
    } else {
        world().maps().convoyClear();
    }
}

// Queues the one question or notice that fits the place of death. The world boss comes first, then
// the duel, which gets none, then a quest given up by dying, and last the common choice.
void PlayerUpdate::queueReviveNotice() {
    const GameData& data = GameData::getInstance();
    if (data.instancePanel == MapInfoStruct::worldBoss) {
        GamePopUp::add({.type = CueType::timedOffer,
                        .delay = 10,
                        .message = std::string(text::reviveOffer),
                        .commandM = reviveChoice("3"),
                        .commandR = reviveChoice("0"),
                        .imageRNormal = "npic/npic_5494",
                        .imageRPressed = "npic/npic_5494"});
        return;
    }
    // A death in a duel offers no revival here.
    if (data.instancePanel == MapInfoStruct::duel) return;
    const MapInfoStruct* map = world().getCurMapInfoStruct();
    // Without map data the file counts as 0, which matches neither quest map and leads to the
    // common question.
    const int32_t mapFile = map ? map->mapFileId : 0;
    // Map and quest have to match as a pair: on map file 40007 quest 1803 counts, while 1806 there
    // leads to the common question.
    const bool lostQuest =
        (mapFile == 40007 && holdsQuest(world(), 1803)) || (mapFile == 40009 && holdsQuest(world(), 1806));
    if (lostQuest) {
        // Only the middle button carries a command, and it sends choice 0, the same as the left
        // button of the common question.
        GamePopUp::add({.type = CueType::notice,
                        .delay = 10,
                        .message = std::string(mapFile == 40007 ? text::giveUpAskClint : text::giveUpAskChrom),
                        .commandL = "",
                        .commandM = reviveChoice("0"),
                        .commandR = ""});
        return;
    }
    // Left rises in town, as the countdown does when it runs out; right pays to rise on the spot. A timed question
    // shows no middle button, so the paid choice's caption goes on the right one, or it would read as a cancel.
    GamePopUp::add({.type = CueType::timedQuestion,
                    .delay = 10,
                    .message = std::string(text::reviveOffer),
                    .commandL = reviveChoice("0"),
                    .commandM = "",
                    .commandR = reviveChoice("1"),
                    .imageLNormal = "npic/npic_1345",
                    .imageLPressed = "npic/npic_1346",
                    .imageRNormal = "npic/npic_1347",
                    .imageRPressed = "npic/npic_1348"});
}

}  // namespace nimbo
