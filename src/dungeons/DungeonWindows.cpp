/*
 * Enters the dungeon windows in the WindowRegistry and the event maps' panels in worldPlugins(). A
 * window's entry holds its id, the function that makes it and, where the client must ask for the
 * contents, a request that sends the message and calls GameGc with a message id. Entries without a
 * request ask for nothing themselves. Registering builds no window or panel; it only stores the
 * functions that will.
 */
#include "dungeons/DungeonWindows.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "dungeons/arena/GameArana.h"
#include "dungeons/arenaroom/GameArenaRoom.h"
#include "dungeons/brawl/GameArenaWarLayer.h"
#include "dungeons/challenge/GameChallenge.h"
#include "dungeons/colosseum/GameColosseum.h"
#include "dungeons/convoy/GameConvoy.h"
#include "dungeons/dragontower/GameDragonTower.h"
#include "dungeons/droptreasure/GameEventDuplicate_DropTreasure.h"
#include "dungeons/duel/GameArenaLayer.h"
#include "dungeons/exit/GameDuplicateExit.h"
#include "dungeons/giftbubble/GameEventDuplicate_GiftBubble.h"
#include "dungeons/gold/GameEventDuplicate_Gold.h"
#include "dungeons/gold/GameInstanceGold.h"
#include "dungeons/lobby/GameMultiDuplicate.h"
#include "dungeons/quiz/GameAnswerLayer.h"
#include "dungeons/result/GameDuplicateScore.h"
#include "dungeons/towerdefence/GameEventDuplicate_TowerDefend.h"
#include "dungeons/towerlevels/GameTowerDefend.h"
#include "dungeons/treasure/GameTreasure.h"
#include "dungeons/worldboss/GameWorldBoss.h"
#include "widgets/popup/GameGc.h"
#include "world/MapInfo.h"
#include "world/WorldPlugins.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

// The arguments go unused, as in the other requests here: the same thing is asked for however the
// window is opened.
void askForTeamDungeons(const WindowArguments&) {
    GameApp::send_Duplicate_Team(1);
    GameGc::show(msg::teamDungeonList);
}

void askForTheLadder(const WindowArguments&) {
    GameGc::show(msg::rankChallengeView);
    GameApp::send_Rank_ChallengeView();
}

/// The first stage of the colosseum's first ladder (kind 0), or the dragon tower (kind 2).
WindowDescriptor::Request askForStages(int8_t kind) {
    // The kind is captured by value, so the function returned still holds it after this call has
    // ended.
    return [kind](const WindowArguments&) {
        GameGc::show(msg::colosseumInfo);
        GameApp::send_Instance_Colosseum(kind, 1);
    };
}

void askForGoldEntries(const WindowArguments&) {
    // The id comes from the window's own class, so that the request and the window can't name
    // different dungeons.
    GameApp::send_Instance_GetTimes(GameInstanceGold::dungeonId);
    GameGc::show(msg::goldDungeonTimes);
}

/// The result stands in the target's place: the one chosen before the run is chosen no more.
void forgetTheTarget() {
    // The selection lives in the shared GameData, so it is gone for all other code that reads it,
    // not just for the result window.
    GameData::getInstance().clearSelection();
}

}  // namespace

void registerDungeonWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add(
        {.id = WindowId::multiDuplicate, .make = makeWindow<GameMultiDuplicate>, .request = askForTeamDungeons});
    windows.add({.id = WindowId::duplicateExit, .make = makeWindow<GameDuplicateExit>});
    // The clearing hangs on the opened hook, not on the request, since this window asks the server
    // for nothing.
    windows.add({.id = WindowId::duplicateScore, .make = makeWindow<GameDuplicateScore>, .opened = forgetTheTarget});
    // The server opens the arena's hall and room itself, with what they show.
    windows.add({.id = WindowId::arena, .make = makeWindow<GameArana>});
    windows.add({.id = WindowId::arenaRoom, .make = makeWindow<GameArenaRoom>});
    windows.add({.id = WindowId::challenge, .make = makeWindow<GameChallenge>, .request = askForTheLadder});
    // The other entries leave setUp at the descriptor's default; this window names its order, so
    // the field must not be dropped as if it were redundant.
    windows.add({.id = WindowId::colosseum,
                 .make = makeWindow<GameColosseum>,
                 .setUp = SetUpOrder::initPlaceAdd,
                 .request = askForStages(0)});
    // Shares the colosseum's request and message id. Only the kind sent, 2 here and 0 there, tells
    // the two apart.
    windows.add({.id = WindowId::dragonTower, .make = makeWindow<GameDragonTower>, .request = askForStages(2)});
    // The quiz opens on its first question and the escort waits for its terms: the server starts both.
    windows.add({.id = WindowId::answerLayer, .make = makeWindow<GameAnswerLayer>});
    windows.add({.id = WindowId::convoy, .make = makeWindow<GameConvoy>});
    windows.add({.id = WindowId::instanceGold, .make = makeWindow<GameInstanceGold>, .request = askForGoldEntries});
    windows.add({.id = WindowId::treasure, .make = makeWindow<GameTreasure>});
    // The server opens the tower's levels itself, and sends them after.
    windows.add({.id = WindowId::towerDefend, .make = makeWindow<GameTowerDefend>});

    // Must stay a reference: a copy would take the panels and be lost at the end of the function.
    auto& panels = worldPlugins().instancePanels;
    // The map's kind is the key, so a second assignment to the same kind would replace the first.
    // Each call of a stored function makes a new panel.
    panels[MapInfoStruct::brawl] = [] { return make<GameArenaWarLayer>(); };
    panels[MapInfoStruct::duel] = [] { return make<GameArenaLayer>(); };
    panels[MapInfoStruct::fallingTreasure] = [] { return make<GameEventDuplicate_DropTreasure>(); };
    panels[MapInfoStruct::gold] = [] { return make<GameEventDuplicate_Gold>(); };
    panels[MapInfoStruct::worldBoss] = [] { return make<GameWorldBoss>(); };
    panels[MapInfoStruct::towerDefence] = [] { return make<GameEventDuplicate_TowerDefend>(); };
    panels[MapInfoStruct::giftBubble] = [] { return make<GameEventDuplicate_GiftBubble>(); };
}

}  // namespace nimbo
