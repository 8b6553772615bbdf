#pragma once

#include "world/registry/WindowRegistry.h"

namespace nimbo {

// Each goto is `openWindow` with its window's id and arguments, and each exit `closeWindow`: what one window does
// otherwise (opening beside the bag, a tab read from the store, what its opening clears) is a field of its descriptor.
// A goto returns the window it opened, or null when that window is not registered. A goto of a window that is open
// gives that window, re-initialised with the new arguments (`WorldWindow::reopen`), never a second copy.

WorldWindow* gotoSocial(int tab, Point at = {});
void exitSocial();
WorldWindow* gotoPortrait(Point at, int tab);
void exitPortrait();
WorldWindow* gotoKnapsack(Point at, bool implant);
void exitKnapsack();
WorldWindow* gotoMail(Point at = {});
void exitMail();
WorldWindow* gotoRanking(Point at = {});
void exitRanking();
WorldWindow* gotoShop(Point at = {});
void exitShop();
WorldWindow* gotoChat(Point at = {});
void exitChat();
WorldWindow* gotoStorage(Point at = {});
void exitStorage();
WorldWindow* gotoWorldMap(Point at = {});
void exitWorldMap();
WorldWindow* gotoReinforcement(int tab);
void exitReinforcement();
WorldWindow* gotoGemstone(int tab, Point at = {});
void exitGemstone();
WorldWindow* gotoShoppingMall(Point at = {});
void exitShoppingMall();
WorldWindow* gotoChallenge(Point at = {});
void exitChallenge();
WorldWindow* gotoMultiDuplicate(Point at = {});
void exitMultiDuplicate();
WorldWindow* gotoDuplicateExit(Point at = {});
void exitDuplicateExit();
WorldWindow* gotoDuplicateScore(Point at = {});
void exitDuplicateScore();
WorldWindow* gotoTask(TaskFocus focus, Point at = {});
void exitTask();
WorldWindow* gotoTaskDialogue(Point at = {});
void exitTaskDialogue();
WorldWindow* gotoAchieve(Point at = {});
void exitAchieve();
WorldWindow* gotoPetBook(int tab, Point at = {});
void exitPetBook();
WorldWindow* gotoVip(int page, Point at = {});
void exitVip();
WorldWindow* gotoWelfare(Point at = {});
void exitWelfare();
WorldWindow* gotoCheckin(Point at = {});
void exitCheckin();
WorldWindow* gotoLuckybox(Point at = {});
void exitLuckybox();
WorldWindow* gotoTreasure(TreasureSpot spot, Point at = {});
void exitTreasure();
WorldWindow* gotoConvoy(Point at = {});
void exitConvoy();
WorldWindow* gotoBusinessman(Point at = {});
void exitBusinessman();
WorldWindow* gotoExchange(int kind, Point at = {});
void exitExchange();
WorldWindow* gotoReputationShop(Point at = {});
void exitReputationShop();
WorldWindow* gotoDragonTowerShop(Point at = {});
void exitDragonTowerShop();
WorldWindow* gotoGifiBox(Point at = {});
void exitGiftBox();
WorldWindow* gotoAnswerLayer(Point at = {});
void exitAnswerLayer();
WorldWindow* gotoBank(Point at = {});
void exitBank();
WorldWindow* gotoWings(Point at = {});
void exitWings();
WorldWindow* gotoColosseum(Point at = {});
void exitColosseum();
WorldWindow* gotoLottery(Point at = {});
void exitLottery();
WorldWindow* gotoSoulStar(Point at = {});
void exitSoulStar();
WorldWindow* gotoPetLottery(Point at = {});
void exitPetLottery();
WorldWindow* gotoSendFlower(Point at = {});
void exitSendFlower();
WorldWindow* gotoRechargeGift(Point at = {});
void exitRechargeGift();
WorldWindow* gotoMultiGiftBox(Point at = {});
void exitMultiGiftBox();
WorldWindow* gotoDailyActivity(Point at = {});
void exitDailyActivity();
WorldWindow* gotoDailyEvent(Point at = {});
void exitDailyEvent();
WorldWindow* gotoDailySchedule(Point at = {});
void exitDailySchedule();
WorldWindow* gotoAdventureHelper(Point at = {});
void exitAdventureHelper();
WorldWindow* gotoRewardRecieve(int tab, Point at = {});
void exitRewardRecieve();
WorldWindow* gotoArena(Point at = {});
void exitArena();
WorldWindow* gotoArenaRoom(Point at = {});
void exitArenaRoom();
WorldWindow* gotoConsortiaTask(Point at = {});
void exitConsortiaTask();
WorldWindow* gotoDragonTower(Point at = {});
void exitDragonTower();
WorldWindow* gotoSkill(Point at = {});
void exitSkill();
WorldWindow* gotoTowerDefend();
void exitTowerDefend();
WorldWindow* gotoExchangeSliver();
void exitExchangeSliver();
WorldWindow* gotoEquipPreview(Point at, int priority);
void exitEquipPreview();
/// On the list of guilds or on the own guild, as the own player's record says.
WorldWindow* gotoConsortia(Point at = {});
void exitConsortia();
WorldWindow* gotoInstanceGold();
void exitInstanceGold();
WorldWindow* gotoPetInfo(int priority, Point at = {});
void exitPetInfo();
WorldWindow* gotoArticleInfo(int priority, Point at = {});
void exitArticleInfo();
WorldWindow* gotoGameOption();
void exitGameOption();
WorldWindow* gotoHangs();
void exitHangs();
WorldWindow* gotoLdStoneView();
void exitLdStoneView();

/// The team has no window of its own.
void gotoTeam(Point at = {});
void exitTeam();

/// This one lies outside the container: it has no open flag and stays when the others are cleared. A second goto
/// gives the box that is open.
WorldWindow* gotoSevenDayGiftBox(Point at = {});
void exitSevenDayGiftBox();

/// The dungeon's story, likewise outside the container; while one is on show a second call makes nothing.
void makeInstanceDialogueCallBack();
void exitInstanceDialogue();

}  // namespace nimbo
