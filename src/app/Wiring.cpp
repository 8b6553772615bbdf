/*
 * Joins the layers of the game at run time, so that the lower ones can reach windows, scenes and
 * the world without including their headers. The wiring itself mostly stores functions in shared
 * tables: the message handler's listener, the HUD's hooks, the scene factories and the world's
 * plug-ins. Those functions run later, and the ones that need the world look it up on every call
 * instead of keeping a pointer. A world may therefore be absent or replaced between two calls, and
 * each hook has an answer for having none.
 */
#include "app/Wiring.h"

#include <algorithm>

#include "character/CharacterWindows.h"
#include "core/GameManage.h"
#include "core/net/PublicMsgHandler.h"
#include "dungeons/DungeonWindows.h"
#include "engine/services/Audio.h"
#include "equipment/EquipmentWindows.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/guide/GameGuideManage.h"
#include "login/GameCSRole.h"
#include "login/GameLogo.h"
#include "login/GameMenu.h"
#include "login/GameVideoController.h"
#include "pets/PetWindows.h"
#include "rewards/RewardWindows.h"
#include "shops/ShopWindows.h"
#include "social/SocialWindows.h"
#include "tutorial/Lessons.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/GameReconnect.h"
#include "world/GameTouchControl.h"
#include "world/GameWorld.h"
#include "world/LinkWatch.h"
#include "world/TextNotices.h"
#include "world/WorldAudio.h"
#include "world/WorldHud.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/objects/BetterItemOffers.h"
#include "world/objects/ChatStore.h"

namespace nimbo {
namespace {

void wireLink() {
    PublicMsgHandler::getInstance().listener = {
        .showWait = [](MessageId awaited) { GameGc::show(awaited); },
        .hideWait = [] { GameGc::disappear(); },
        .showNotice = [](const std::string& text) { GamePopUp::notice(text); },
        .socketRestarted =
            [](bool reopened) {
                // The cast gives null both for no world layer and for one of another type. The
                // restart is then dropped, as it is when the world has no LinkWatch.
                auto* world = dynamic_cast<GameWorld*>(worldLayer());
                if (auto* watch = world ? world->concern<LinkWatch>() : nullptr) watch->socketRestarted(reopened);
            },
    };
}

/// The world on stage, found by its type, so that a stand-in world is never taken for one.
GameWorld* liveWorld() {
    return dynamic_cast<GameWorld*>(worldLayer());
}

void wireHud() {
    // The panel gets a context drawn from the world at the moment the HUD is made, not the world
    // itself.
    worldPlugins().makeHud = [](GameWorld& world) -> Node* {
        return make<GameControlPanel>(HudContext::fromWorld(world));
    };
    HudWorld& hud = hudWorld();
    // Without a world the test stops at the null pointer and answers false; inTransfer below works
    // the same way.
    hud.cartoonPlaying = [] { return liveWorld() && liveWorld()->features().functionCartoon; };
    hud.clearCounter = [](HudWorld::Counter counter) {
        GameWorld* world = liveWorld();
        if (!world) return;
        FeatureReplies& counts = world->features();
        // The HUD names a counter by its enum and does not see the world's fields. A new
        // enumerator needs a case here, or clearing it does nothing.
        switch (counter) {
            case HudWorld::Counter::mission: counts.haveMissionNum = 0; break;
            case HudWorld::Counter::activity: counts.haveActiveNum = 0; break;
            case HudWorld::Counter::hangMachine: counts.haveHangMachineNum = 0; break;
            case HudWorld::Counter::skill: counts.haveSkillNum = 0; break;
        }
    };
    hud.inTransfer = [] { return liveWorld() && liveWorld()->transfer(); };
    hud.stopFindPoint = [] {
        if (GameWorld* world = liveWorld()) world->stop_FindPoint();
    };
    // In a world the answer is the world's own music flag; outside one, as in the log-in scenes,
    // it is whether music is playing at the moment.
    hud.musicOn = [] { return liveWorld() ? liveWorld()->sound().music : audio().musicPlaying(); };
    hud.setMusic = [](bool on) {
        GameWorld* world = liveWorld();
        // With no world there is no flag to keep, so the audio is switched directly.
        if (!world) return on ? audio().resumeMusic() : audio().pauseMusic();
        // The flag has to change along with the sound, because musicOn reads it back.
        world->sound().music = on;
        on ? world->sound().resumeBackgroundMusic() : world->sound().pauseBackgroundMusic();
    };
    hud.offerTaken = [](int32_t itemId) {
        auto* offers = liveWorld() ? liveWorld()->concern<BetterItemOffers>() : nullptr;
        if (!offers) return;
        auto& list = offers->garbageVtr;
        // Removes the first entry with this item id and leaves any further ones in the list. An id
        // that isn't there changes nothing.
        if (auto found = std::ranges::find(list, itemId, &Garbage::itemId); found != list.end()) list.erase(found);
    };
    hud.loudspeakerLine = [](bool take) -> std::optional<ChatInfo> {
        auto* chat = liveWorld() ? liveWorld()->concern<ChatStore>() : nullptr;
        if (!chat || chat->getChatInfoRoamHornVec().empty()) return std::nullopt;
        auto& lines = chat->getChatInfoRoamHornVec();
        // Copied before the erase, which would leave a reference to the front line dangling.
        // Without `take` the line stays, so asking again gives the same one; with it, the next
        // call gives the line after.
        ChatInfo line = lines.front();
        if (take) lines.erase(lines.begin());
        return line;
    };
    hud.textPopup = [](std::string_view text) {
        if (GameWorld* world = liveWorld()) world->notices().playTextPopupWithContent(text, TextNotices::text);
    };
}

void wireLoginScenes() {
    auto& scenes = GameManage::getInstance();
    scenes.setSceneFactory(SceneType::logo, &GameLogo::scene);
    scenes.setSceneFactory(SceneType::menu, &GameMenu::scene);
    scenes.setSceneFactory(SceneType::roleCreation, &GameCSRole::scene);
    scenes.setSceneFactory(SceneType::video, &GameVideoController::scene);
    worldPlugins().makeReconnect = [] { return make<GameReconnect>(); };
    worldPlugins().makeMenuScene = [](bool loggedOut) {
        Scene* scene = GameMenu::scene();
        // Relies on GameMenu::scene having put the menu in as child 0; the result is used without
        // a null test. The starting page is set here, after the scene is built: the empty one
        // after a log-out, otherwise the main one.
        scene->childAs<GameMenu>(0)->gameInit(loggedOut ? GameMenu::Page::empty : GameMenu::Page::main);
        return scene;
    };
}

void wireFeatureTable() {
    worldPlugins().features = {
        .open =
            [](int8_t id, Point position) {
                // A feature without a picture has no icon to show, so nothing is added and the
                // caller is told false. The picture is looked up by the feature's id, and the two
                // numbers may differ: iconId stays the id, imageNo is the picture.
                const std::optional<int> picture = feature::picture(id);
                if (!picture) return false;
                featureIcons().addControlerIconItem({.position = position,
                                                     .imageNo = static_cast<int8_t>(*picture),
                                                     .iconId = id,
                                                     .isOpen = true,
                                                     .name = feature::name(id)});
                return true;
            },
        .isOpen = [](int8_t id) { return featureIcons().iconIsOpen(id); },
        .position = [](int8_t id) { return featureIcons().getControlerIconPosition(id); },
        .picture = [](int8_t id) { return feature::picture(id); },
        .addDefaults = [] { featureIcons().controlerIconMapInit(); },
        .clear = [] { featureIcons().clearControlIconMap(); },
    };
}

void wireWorld() {
    GameManage::getInstance().setSceneFactory(SceneType::world, &GameWorld::scene);
    wireFeatureTable();
    // No world gives an empty optional, which the touch control can tell apart from a world where
    // nothing is going on.
    GameTouchControl::worldState = []() -> std::optional<GameTouchControl::WorldState> {
        const GameWorld* world = gameWorld();
        if (!world) return std::nullopt;
        const WorldHud* hud = worldHud();
        // The countdown counts as running while seconds are left: 1 gives true, 0 gives false. A
        // world whose HUD is not there yet reports the joystick and the jump button as untouched.
        return GameTouchControl::WorldState{.countdown = world->countdowns().arena.seconds > 0,
                                            .joystickShown = hud && hud->isHRockerEntered(),
                                            .jumpHeld = hud && hud->isJumpBtnEntered()};
    };
}

void wireTutorial() {
    worldPlugins().tutorial = [] { return static_cast<WorldTutorial*>(&guide()); };
    // Appends where the other plug-ins are assigned, so running this twice on the same plug-ins
    // would list the guide's maker twice.
    worldPlugins().concerns.push_back(&makeGuideConcern);
    registerLessons();
}

}  // namespace

// Must be complete before the first scene is asked for, because the scene factories are set by
// wireLoginScenes and wireWorld near the end.
void wireGame() {
    wireLink();
    // One call a feature: each registers its windows, and what it makes for the others.
    registerHudWindows();
    registerCharacterWindows();
    registerEquipmentWindows();
    registerSocialWindows();
    registerPetWindows();
    registerDungeonWindows();
    registerShopWindows();
    registerRewardWindows();
    wireHud();
    wireLoginScenes();
    wireWorld();
    wireTutorial();
}

}  // namespace nimbo
