/*
 * Fits the general control panel to the game world by translating the world's data into the HUD's
 * own types. A new panel takes its starting values from the world once, through contextOf; later
 * changes arrive as calls on its methods, which convert them and pass them to the base panel, the
 * small map or the icons. Parts of the HUD that are not there are skipped, so a call may come
 * before they exist. wireHudWorld covers the other direction, giving the HUD functions that read
 * and change the world.
 */
#include "app/WorldControlPanel.h"

#include "hud/FeatureIcons.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/HudWorld.h"
#include "hud/SmallMap.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/QuestStore.h"
#include "world/TextNotices.h"
#include "world/WorldAudio.h"

namespace nimbo {
namespace {

QuestLists trackedOf(const MissionLists& lists) {
    QuestLists tracked;
    for (const auto& [kind, quests] : lists) {
        // Makes the entry before looking at the quests, so a kind without any still appears, with
        // an empty list.
        auto& into = tracked[kind];
        for (const MemberOfMission& quest : quests) {
            into.push_back(
                {.id = quest.missionId, .type = quest.acceptType, .state = quest.listKind, .text = quest.text});
        }
    }
    return tracked;
}

HudContext contextOf(const GameWorld& world) {
    HudContext context;
    // Without a current map the three map fields keep the defaults of HudContext.
    if (const MapInfoStruct* map = world.getCurMapInfoStruct()) {
        context.mapType = map->mapType;
        context.mapName = map->mapName;
        context.mapPicture = map->mapFileId;
    }
    const FeatureReplies& features = world.features();
    context.shortcutSkills = features.keySkills();
    context.quests = trackedOf(world.quests().lists());
    // Tells whether there are lists at all, not whether they hold quests: one kind with an empty
    // list already makes it true.
    context.hasQuestLists = !world.quests().lists().empty();
    context.giftCountdown = world.countdowns().record(Countdowns::onlineGift).seconds;
    context.checkInReady = features.haveCheckInOk != 0;
    // The world's flag has the opposite sense, hence the negation.
    context.firstTopUpDone = !features.isFirstTopup;
    context.activityCount = features.haveActiveNum;
    context.mailCount = features.haveMailNum;
    context.hangMachineCount = features.haveHangMachineNum;
    context.skillCount = features.haveSkillNum;
    return context;
}

}  // namespace

// The context is worked out before the base panel is constructed, which is why contextOf is a free
// function and uses nothing of the panel.
WorldControlPanel::WorldControlPanel(const GameWorld& world) : GameControlPanel(contextOf(world)) {}

Point WorldControlPanel::upperIconSlot(int slot) const {
    const Node* panel = child(upperIconsTag);
    const Point at = featureIcons().getFunctionPosXYPosition(slot);
    // The slot's position is relative to the upper panel, so it is converted through that panel.
    // While there is none, the unconverted position is returned.
    return panel ? panel->toWorld(at) : at;
}

// The two flags have no effect here. The count is narrowed to eight bits, so it has to stay within
// 127.
void WorldControlPanel::showIconCount(int8_t featureId, int count, bool, bool) {
    showCount(featureId, static_cast<int8_t>(count));
}

void WorldControlPanel::showFirstTopup(bool available) {
    // The middle panel's two pictures of the first top-up offer.
    constexpr int unavailableTag = 13, availableTag = 14;
    Node* middle = child(middleIconsTag);
    // Both pictures must be there before either is touched, so that exactly one of the two is set
    // visible and they never change singly.
    if (!middle || !middle->child(unavailableTag) || !middle->child(availableTag)) return;
    middle->child(unavailableTag)->setVisible(!available);
    middle->child(availableTag)->setVisible(available);
}

void WorldControlPanel::makeDownIconSkills(const std::vector<uint32_t>& skills, int) {
    // The qualified name picks the base panel's version, which takes no second argument; the
    // number passed here is dropped.
    GameControlPanel::makeDownIconSkills(skills);
}

void WorldControlPanel::onGetMissionListCallBack(const MissionLists& lists) {
    GameControlPanel::onGetMissionListCallBack(trackedOf(lists));
}

void WorldControlPanel::onGetMissionListUpCallBack(const MemberOfMission&) {
    // The world's lists already hold the new text.
    if (const GameWorld* world = gameWorld()) onGetMissionListCallBack(world->quests().lists());
}

void WorldControlPanel::resetMonsterInSmallMapPaenel() {
    // With no small map the call is dropped, and so are the two below; nothing is stored up for a
    // map made later.
    if (SmallMap* map = smallMap()) map->resetMonsterInSmallMapPaenel();
}

void WorldControlPanel::updateNpcStatusInSmallMap(int16_t npcId, int8_t status) {
    if (SmallMap* map = smallMap()) map->updateNpcStatusInSmallMap(npcId, status);
}

void WorldControlPanel::addOtherPlayerInSmallMapPanel(int32_t playerId) {
    if (SmallMap* map = smallMap()) map->addOtherPlayerInSmallMapPanel(playerId);
}

bool WorldControlPanel::isHRockerEntered() const {
    // A missing stick counts as one that isn't held, so callers need no test of their own.
    const HRocker* stick = rocker();
    return stick && stick->active();
}

bool WorldControlPanel::isJumpBtnEntered() const {
    const GameShortcut* buttons = pad();
    return buttons && buttons->isEnterJumpBtn();
}

void wireHudWorld() {
    using Counter = HudWorld::Counter;
    // Assigns the whole struct, so a hook that is not listed goes back to its default even if it
    // was set before. The functions ask for the world at each call and hold no pointer to it.
    hudWorld() = {
        .cartoonPlaying = [] { return gameWorld() && gameWorld()->features().functionCartoon; },
        .clearCounter =
            [](Counter counter) {
                GameWorld* world = gameWorld();
                if (!world) return;
                FeatureReplies& features = world->features();
                switch (counter) {
                    case Counter::mission: features.haveMissionNum = 0; break;
                    case Counter::activity: features.haveActiveNum = 0; break;
                    case Counter::hangMachine: features.haveHangMachineNum = 0; break;
                    case Counter::skill: features.haveSkillNum = 0; break;
                }
            },
        .inTransfer = [] { return gameWorld() && gameWorld()->transfer(); },
        .stopFindPoint =
            [] {
                if (GameWorld* world = gameWorld()) world->stop_FindPoint();
            },
        .musicOn = [] { return gameWorld() && gameWorld()->sound().music; },
        .setMusic =
            [](bool on) {
                // Changes the world's flag and makes no call to pause or resume the sound.
                if (GameWorld* world = gameWorld()) world->sound().music = on;
            },
        .textPopup =
            [](std::string_view text) {
                if (GameWorld* world = gameWorld()) world->notices().playTextPopupWithContent(text, TextNotices::text);
            },
    };
}

}  // namespace nimbo
