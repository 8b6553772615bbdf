/*
 * Sets up the world layer and shares its work out among concerns, which it owns in one list and
 * addresses together. The constructor registers the world in GameData, makes the built-in concerns
 * and then the plugins' ones, and clears them all. entered() starts the timers and the check-in,
 * left() tells the concerns that the world is left, and the destructor clears them and withdraws
 * the global pointers. Many of the small methods only pass a question on to the concern or record
 * that holds the answer.
 */
#include "world/GameWorld.h"

#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "engine/draw/Caches.h"
#include "engine/services/Notifications.h"
#include "engine/services/Value.h"
#include "widgets/GameEffectCache.h"
#include "widgets/SkLayerExt.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GamePopUp.h"
#include "world/CloudLayer.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/LinkWatch.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/QuestStore.h"
#include "world/SystemReplies.h"
#include "world/TextNotices.h"
#include "world/WindowReplies.h"
#include "world/WorldAudio.h"
#include "world/WorldEntry.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/WorldUpdater.h"
#include "world/objects/AutoPath.h"
#include "world/objects/BetterItemOffers.h"
#include "world/objects/ChatStore.h"
#include "world/objects/ItemMessages.h"
#include "world/objects/NameColours.h"
#include "world/objects/PlayerUpdate.h"
#include "world/objects/PositionUpload.h"
#include "world/objects/WorldObjects.h"
#include "world/registry/WindowRegistry.h"
#include "world/sprites/MonsterRules.h"

namespace nimbo {
namespace {

constexpr std::string_view logOutNotice = "GAMEUSERLOGINOUT";
constexpr Rgba backdropColour{255, 0, 255, 255};

}  // namespace

GameWorld::GameWorld() {
    GameData& data = GameData::getInstance();
    // Set before any concern is made, so that gameWorld() already finds this world while their
    // constructors run.
    data.world = this;
    data.worldScreen = this;
    // The previous world freed these as it ended; a world built over a living one starts from nothing too.
    data.ownPlayer.reset();
    data.clearPetManager();
    data.instancePanel.reset();
    // Both the function and the tutorial it returns may be absent.
    if (WorldTutorial* tutorial = worldPlugins().tutorial ? worldPlugins().tutorial() : nullptr) {
        tutorial->setOwner(this);
    }

    // The concerns assigned to members are also reached directly by the methods below; the list
    // owns them, so these pointers hold only as long as it does.
    entry_ = own(std::make_unique<WorldEntry>(*this));
    maps_ = own(std::make_unique<MapLoader>(*this));
    countdowns_ = own(std::make_unique<Countdowns>(*this));
    quests_ = own(std::make_unique<QuestStore>(*this));
    notices_ = own(std::make_unique<TextNotices>(*this));
    audio_ = own(std::make_unique<WorldAudio>(*this));
    features_ = own(std::make_unique<FeatureReplies>(*this));
    updater_ = own(std::make_unique<WorldUpdater>(*this));
    own(std::make_unique<SystemReplies>(*this));
    own(std::make_unique<WindowReplies>(*this));
    own(std::make_unique<CloudLayer>(*this));
    own(std::make_unique<PlayerUpdate>(*this));
    own(std::make_unique<WorldObjects>(*this));
    own(std::make_unique<NameColours>(*this));
    own(std::make_unique<ItemMessages>(*this));
    own(std::make_unique<ChatStore>(*this));
    own(std::make_unique<PositionUpload>(*this));
    own(std::make_unique<AutoPath>(*this));
    own(std::make_unique<BetterItemOffers>(*this));
    own(std::make_unique<LinkWatch>(*this));
    // Made after the built-in concerns, so a plugin's constructor can count on those being there,
    // and before the clearing below, which thus covers both.
    for (const auto& make : worldPlugins().concerns) own(make(*this));

    // The world starts with nothing of a previous one.
    forEachConcern([](WorldConcern& concern) { concern.clearMemory(); });
    transfer_ = false;

    // Behind the actors' layer, which shares the scene's priority and must see every tap whichever entered first.
    listenForTouches({.priority = priority::scene + 1, .swallows = true});
    add(make<ColorLayer>(backdropColour),
        {.z = static_cast<int>(WorldChild::backdrop), .tag = static_cast<int>(WorldChild::backdrop)});
}

GameWorld::~GameWorld() {
    // Done first, while GameData still names this world, so a concern that asks for gameWorld()
    // during its clearing gets it.
    clearMemory();
    if (GameData* data = GameData::existingInstance()) {
        // A newer world may have registered itself before this one ends. If B is built while A
        // lives, world points to B, and the end of A must leave it so.
        if (data->world == this) data->world = nullptr;
        if (data->worldScreen == this) data->worldScreen = nullptr;
    }
    if (WorldPlugins* plugins = WorldPlugins::existingInstance(); plugins && plugins->tutorial) {
        // The same rule holds for the tutorial: it is released only if no other world has taken it
        // over.
        if (WorldTutorial* tutorial = plugins->tutorial(); tutorial && tutorial->owner() == this) {
            tutorial->setOwner(nullptr);
        }
    }
    GameEffectCache::purgeInstance();
}

template <class T>
T* GameWorld::own(std::unique_ptr<T> concern) {
    // The pointer is taken before the move, which leaves concern empty. A null concern is not
    // listed, and null is returned.
    T* kept = concern.get();
    if (kept) concerns_.push_back(std::move(concern));
    return kept;
}

Scene* GameWorld::scene() {
    return makeScene(make<GameWorld>());
}

// Null while no player record is held. The pointer leads into GameData, so it must not be kept
// across the making of a new world, which resets that record.
const MemberOfPlayer* GameWorld::getMySelfStrcut() const {
    const auto& player = GameData::getInstance().ownPlayer;
    return player ? &*player : nullptr;
}

const MapInfoStruct* GameWorld::getCurMapInfoStruct() const {
    return maps_->current();
}

void GameWorld::stop_FindPoint() {
    forEachConcern([](WorldConcern& concern) { concern.stopAutoWalk(); });
}

void GameWorld::clearMemory() {
    forEachConcern([](WorldConcern& concern) { concern.clearMemory(); });
}

void GameWorld::entered() {
    // Looks for waiting popups first after half a second and then five times a second.
    startTimer("popups", {.interval = 0.2F, .firstDelay = 0.5F}, [](float) { GamePopUp::isHavePopu(); });
    // left() stops this timer by the same name, so the two strings must agree.
    every("server time", 60, &GameWorld::checkNetTime);
    entry_->checkIn();
    listen(notifications().named(logOutNotice), &GameWorld::onGetLoginOutNotificationCallBack);
    // The item messages fill them again.
    GameData& data = GameData::getInstance();
    data.clearGoodsMap();
}

void GameWorld::checkNetTime() {
    GameApp::send_SystemTime();
}

void GameWorld::onGetLoginOutNotificationCallBack() {
    // On the menu there is nothing to leave. Elsewhere the popups are dismissed before the change
    // to the menu.
    if (GameManage::getInstance().getcurScene() == SceneType::menu) return;
    if (GamePopUp* popUps = GamePopUp::existingInstance()) popUps->disappear();
    WorldEntry::backToMenu(true);
}

void GameWorld::left() {
    stopTimer("server time");
    forEachConcern([](WorldConcern& concern) { concern.worldLeft(); });
}

// Gives 0 when there is no current map, as mapId() does, so callers need no null test but must not
// take 0 for a loaded map.
int GameWorld::mapType() const {
    const MapInfoStruct* map = maps_->current();
    return map ? map->mapType : 0;
}

int32_t GameWorld::mapId() const {
    const MapInfoStruct* map = maps_->current();
    return map ? static_cast<int32_t>(map->mapId) : 0;
}

// Builds a new list on each call, in the order of the map's exits; it is empty if there are none.
std::vector<int> GameWorld::exitBlocks() const {
    std::vector<int> blocks;
    for (const MemberOfMapExit& exit : maps_->getMapExit()) blocks.push_back(exit.block);
    return blocks;
}

bool GameWorld::isLoading() const {
    return maps_->isLoading();
}

bool GameWorld::isCutMap() const {
    return maps_->isCutMap();
}

void GameWorld::cutMap(int /*kind*/, int /*exit*/) {
    maps_->cutMap();
}

bool GameWorld::isAttackOtherPlayer(int16_t playerId) const {
    // The rules are looked up by type among the concerns. If none provides them, no player counts
    // as open to attack, and the name colour below is left alone.
    const PlayerRules* rules = concern<PlayerRules>();
    return rules && rules->isAttackOtherPlayer(playerId);
}

void GameWorld::updateOnePlayerNameColor(GameRole& role) {
    if (PlayerRules* rules = concern<PlayerRules>()) rules->updateOnePlayerNameColor(role);
}

void GameWorld::playSound(int soundId) {
    // The audio concern takes names, so sound 12 is asked for as "12".
    audio_->playSound(fmt::format("{}", soundId));
}

void GameWorld::playVibrationScreen() {
    audio_->playVibrationScreen();
}

bool GameWorld::taskDialogueOpen() const {
    return isWindowOpen(WindowId::taskDialogue);
}

bool GameWorld::towerDefenceRuns() const {
    // An empty instancePanel equals no value, so this test and the two after it are false until a
    // panel is set.
    return GameData::getInstance().instancePanel == MapInfoStruct::towerDefence;
}

bool GameWorld::goldEventRuns() const {
    return GameData::getInstance().instancePanel == MapInfoStruct::gold;
}

bool GameWorld::worldBossRuns() const {
    return GameData::getInstance().instancePanel == MapInfoStruct::worldBoss;
}

MonsterRules* GameWorld::monsterRules() {
    // Null both when no instance HUD is up and when the one that is up does not implement
    // MonsterRules, so callers must test the result.
    return dynamic_cast<MonsterRules*>(child(static_cast<int>(WorldChild::instanceHud)));
}

GameWorld* gameWorld() {
    // Null once the registered world has been destroyed; with two alive, it is the one built last.
    return GameData::getInstance().world;
}

}  // namespace nimbo
