/*
 * Applies the server's small replies about features, icon counts and skills to the stored state
 * and then to the HUD, if there is one. Opening, positions and pictures come from the plugins'
 * feature table, whose entries may be empty. Features listed together are opened without
 * animation, while one opened singly may send an icon flying to the upper panel. Both ways of
 * showing a single one end in refreshIcons(), which redraws the panels and clears functionCartoon.
 */
#include "world/FeatureReplies.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/scene/Stage.h"
#include "engine/time/Action.h"
#include "widgets/Pictures.h"
#include "widgets/popup/GameGc.h"
#include "world/GameWorld.h"
#include "world/TextNotices.h"
#include "world/WorldHud.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/actors/GameAction.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int flyingIconTag = 13;
constexpr int16_t cashTreeNpc = 1064;
constexpr int cashTreeShares = 5;
// Valid ids run from 0 to 37, the highest in upperPanel; open() turns away an id beyond them, so a
// new feature needs this raised.
constexpr int featureCount = 38;

/// A count and where the HUD shows it.
struct Badge {
    int16_t message;
    // Points to the member that keeps this count, so that one handler can serve every row.
    int8_t FeatureReplies::*counter;
    int8_t feature;
    // Holds back only the icon while the feature is closed; the count is stored either way.
    bool mustBeOpen;
    bool showEffect;
    bool showCount;
};

// Each row ties a message to its counter and icon. Mail is the one row that is shown without
// asking whether its feature is open.
constexpr std::array<Badge, 6> badges{{
    {msg::questCount, &FeatureReplies::haveMissionNum, 2, true, false, true},
    {msg::skillCount, &FeatureReplies::haveSkillNum, 16, true, false, true},
    {msg::hangMachineCount, &FeatureReplies::haveHangMachineNum, 11, true, true, true},
    {msg::activityCount, &FeatureReplies::haveActiveNum, 4, true, true, false},
    {msg::checkInReady, &FeatureReplies::haveCheckInOk, 22, true, true, false},
    {msg::mailQuery, &FeatureReplies::haveMailNum, 5, false, true, true},
}};

const FeatureTable& table() {
    return worldPlugins().features;
}

/// The numbers that name no feature are let go.
bool isFeature(int id) {
    return id >= 0 && id < featureCount;
}

// False for an unknown id or when the table has no open function, so callers can take false as
// "nothing was opened". Without a position the default Point is passed on.
bool open(int8_t id, Point position = {}) {
    return isFeature(id) && table().open && table().open(id, position);
}

bool isOpen(int8_t id) {
    return table().isOpen && table().isOpen(id);
}

Point positionOf(int8_t id) {
    return table().position ? table().position(id) : Point{};
}

std::optional<int> pictureOf(int8_t id) {
    return table().picture ? table().picture(id) : std::nullopt;
}

/// A count on an icon.
struct Count {
    int8_t count = 0;

    static Count read(BuffPacket& packet) { return {.count = packet.ReadInt8()}; }
};

/// A shortcut key: a skill, an item or nothing; only the skills are kept.
std::optional<uint32_t> readKey(BuffPacket& packet) {
    constexpr int8_t skill = 1, item = 2;
    // Comes before the kind in each entry and must be consumed although its value is not used;
    // otherwise the kind would be read from the wrong byte.
    packet.ReadInt8();
    const int8_t kind = packet.ReadInt8();
    if (kind == skill) return static_cast<uint32_t>(packet.ReadInt32());
    if (kind == item) {
        // An item's four fields are read and dropped in their wire order, so that the next key
        // starts at the right byte.
        packet.ReadInt32();
        packet.ReadString();
        packet.ReadInt16();
        packet.ReadInt32();
    }
    // Reached by items and by kinds other than 1 and 2; for the latter just the two leading bytes
    // have been consumed.
    return std::nullopt;
}

}  // namespace

struct FeatureReplies::OpenedFeatures {
    std::vector<int8_t> ids;

    static OpenedFeatures read(BuffPacket& packet) {
        // The first byte is the number of ids that follow, one byte each.
        return {.ids = readList(packet, packet.ReadInt8(), &BuffPacket::ReadInt8)};
    }
};

struct FeatureReplies::OpenedFeature {
    int8_t id = 0;

    static OpenedFeature read(BuffPacket& packet) { return {.id = packet.ReadInt8()}; }
};

struct FeatureReplies::ShortcutKeys {
    std::vector<uint32_t> skills;

    static ShortcutKeys read(BuffPacket& packet) {
        ShortcutKeys keys;
        // The result is packed: skill 7, an item and skill 9 give {7, 9}, so an index into it is
        // not the position of the key.
        for (const std::optional<uint32_t>& key : readList(packet, packet.ReadInt8(), readKey)) {
            if (key) keys.skills.push_back(*key);
        }
        return keys;
    }
};

struct FeatureReplies::AutoCombatSkills {
    std::vector<int32_t> skills;
    bool team = false;

    static AutoCombatSkills read(BuffPacket& packet) {
        AutoCombatSkills chosen;
        // Six 16-bit ids are read whatever their values, because the team byte comes right after
        // the sixth.
        for (int i = 0; i < 6; ++i) chosen.skills.push_back(packet.ReadInt16());
        chosen.team = packet.ReadInt8() != 0;
        return chosen;
    }
};

struct FeatureReplies::FirstTopUp {
    bool offered = false;

    static FirstTopUp read(BuffPacket& packet) { return {.offered = packet.ReadInt8() != 0}; }
};

struct FeatureReplies::CashTree {
    int32_t gain = 0;

    static CashTree read(BuffPacket& packet) { return {.gain = packet.ReadInt32()}; }
};

FeatureReplies::FeatureReplies(GameWorld& world) : WorldConcern(world) {
    onReply(msg::featureMenu, &FeatureReplies::onInitFunctionCallBack);
    onReply(msg::featureOpened, &FeatureReplies::onFunctionCallBack);
    onReply(msg::shortcutKeys, &FeatureReplies::onGetKeyViewCallBack);
    onReply(msg::autoCombatRequest, &FeatureReplies::onHangRequestCallBack);
    onReply(msg::firstTopUp, &FeatureReplies::onSendFirstTopupCallBack);
    onReply(msg::treasureGet, &FeatureReplies::onGetTreasureCallBack);
    onReply(msg::cashTree, &FeatureReplies::onGetCashTreeCallBack);
    onReply(msg::smashEgg, [] {});
    for (const Badge& badge : badges) {
        // Keeping a reference to the row is sound because badges has static storage and outlives
        // every handler; a local copy of the row would not do.
        onReply<Count>(badge.message, [this, &badge](const Count& shown) {
            const int8_t count = shown.count;
            this->*badge.counter = count;
            WorldHud* hud = worldHud();
            if (hud && (!badge.mustBeOpen || isOpen(badge.feature))) {
                // A count of 0 turns the effect off even where the row asks for it. An activity
                // count of 3 shows the effect on icon 4 but no number.
                hud->showIconCount(badge.feature, count, badge.showEffect && count != 0, badge.showCount);
            }
        });
    }
}

void FeatureReplies::onInitFunctionCallBack(const OpenedFeatures& opened) {
    // The results are ignored, and the panels are rebuilt once after the whole list instead of
    // once per feature.
    for (const int8_t id : opened.ids) open(id);
    if (WorldHud* hud = worldHud()) {
        hud->upDataUpIconPanel();
        hud->upDataDownIconPanel();
    }
}

void FeatureReplies::onFunctionCallBack(const OpenedFeature& feature) {
    const int8_t id = feature.id;
    // A feature that was not opened gets neither a flight nor a refresh.
    if (!open(id, positionOf(id))) return;
    WorldHud* hud = worldHud();
    if (!hud || !hud->hasUpperPanel()) return;
    // An icon flies only for a feature of the upper panel that has a picture; any other, or a
    // sprite that cannot be had, goes straight to refreshIcons().
    const auto place = std::ranges::find(upperPanel, id);
    const std::optional<int> picture = pictureOf(id);
    Sprite* flying = place == upperPanel.end() || !picture
                         ? nullptr
                         : getSpriteWithFileNameFromCache(FIT_STR(fmt::format("csi_{}", *picture), "png"));
    if (!flying) {
        refreshIcons(id);
        return;
    }

    // Lands on the first free place of the panel, which shows no more than six; the More icon, first, is never
    // counted.
    const auto counted = upperPanel.begin() + 1;
    // The slot is the number of open features between the first entry and this one. For id 4, at
    // index 3, ids 3 and 22 are counted: both open gives slot 2. The test keeps id 0, which stands
    // before counted, from forming a backward range. A count of 8 is held to slot 5.
    const auto opened = place > counted ? std::count_if(counted, place, [](int8_t each) { return isOpen(each); }) : 0;
    const Point target = hud->upperIconSlot(std::min<int>(lastUpperSlot, static_cast<int>(opened)));
    functionCartoon = true;
    const Size window = windowSize();
    world().add(flying, {.at = {window.width / 2, window.height / 2}, .z = flyingIconTag, .tag = flyingIconTag});
    if (ParticleEmitter* sparks = ParticleEmitter::fromFile("effect/particle_00.plist", "effect/particle_00@2x.png")) {
        flying->add(sparks, {.at = flying->size().center()});
    }
    // The flight takes three seconds: one at the centre, one moving and one at rest on the slot.
    // Only then do the panels show the feature, through the call at the end.
    flying->run(act::sequence({act::wait(1), act::moveTo(1, target), act::wait(1),
                               act::call([this, id] { onFunctionCartoonRecycle(id); })}),
                0);
}

void FeatureReplies::onFunctionCartoonRecycle(int8_t id) {
    // The icon is found by its tag, since the closing call carries just the feature's id.
    if (Node* flying = world().child(flyingIconTag)) flying->detach();
    refreshIcons(id);
}

void FeatureReplies::refreshIcons(int8_t opened) {
    if (WorldHud* hud = worldHud()) {
        hud->upDataDownIconPanel();
        hud->upDataUpIconPanel();
        hud->reSetFunction(opened);
    }
    // Cleared outside the HUD test, so that the flag cannot stay set when the HUD is gone by the
    // time the flight ends.
    functionCartoon = false;
}

void FeatureReplies::onGetKeyViewCallBack(const ShortcutKeys& keys) {
    keySkills_ = keys.skills;
    if (WorldHud* hud = worldHud()) hud->makeDownIconSkills(keySkills_, 1);
}

// Takes the list over and redraws just as a shortcut-key reply does. Without a HUD the list is
// still kept for keySkills().
void FeatureReplies::setKeySkills(std::vector<uint32_t> skills) {
    keySkills_ = std::move(skills);
    if (WorldHud* hud = worldHud()) hud->makeDownIconSkills(keySkills_, 1);
}

void FeatureReplies::onHangRequestCallBack(const AutoCombatSkills& chosen) {
    GameData& data = GameData::getInstance();
    // Both values live in GameData, so clearMemory() of this class leaves them as they are.
    data.hangSkillList = chosen.skills;
    data.hangTeam = chosen.team;
}

void FeatureReplies::onSendFirstTopupCallBack(const FirstTopUp& topUp) {
    isFirstTopup = topUp.offered;
    if (WorldHud* hud = worldHud()) hud->showFirstTopup(isFirstTopup);
}

void FeatureReplies::onGetTreasureCallBack() {
    GameData::getInstance().clearTreasure();
    GameGc::disappear(msg::treasureGet);
}

void FeatureReplies::onGetCashTreeCallBack(const CashTree& tree) {
    // The division drops the remainder: a gain of 100 queues five notices of 20, and so does 103.
    const int32_t share = tree.gain / cashTreeShares;
    for (int i = 0; i < cashTreeShares; ++i) world().notices().queue(fmt::format("{}", share), TextNotices::gain);
    Node* sprites = worldChild(WorldChild::sprites);
    Node* npcs = sprites ? sprites->child(GameSpriteManage::npcLayer) : nullptr;
    // The sprite layer, its NPC layer and the tree itself may each be absent; the notices are
    // queued all the same. Inside this line tree is the NPC and hides the parameter.
    if (auto* tree = npcs ? npcs->childAs<GameAction>(cashTreeNpc) : nullptr) tree->switchAction(ActionType::walk);
}

}  // namespace nimbo
