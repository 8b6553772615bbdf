/*
 * Opens and closes feature windows by name. A goto packs its parameters into a `WindowArguments`
 * and hands it to `openWindow` with the window's id, while the matching exit needs the id alone.
 * The seven-day gift box and the dungeon's story take another path: they come from
 * `WindowRegistry` and hang directly in the world under a `WorldChild` slot, which also tells
 * whether one is open. Nothing is stored here, so the registry has to be filled before a goto can
 * open anything.
 */
#include "world/registry/Windows.h"

#include "world/WorldLayers.h"

namespace nimbo {

using enum WindowId;

// clang-format off
WorldWindow* gotoSocial(int tab, Point at) { return openWindow(social, {.at = at, .tab = tab}); }
// `closeWindow` does nothing for a window that is not open, so this exit and those down to
// `exitLdStoneView` may be called without asking first.
void exitSocial() { closeWindow(social); }
// The point comes first here, the other way round from `gotoSocial`. Designated initialisers have
// to follow the order in which `WindowArguments` declares its fields, whatever the order of the
// parameters: `at` before `tab`, `tab` before `priority`.
WorldWindow* gotoPortrait(Point at, int tab) { return openWindow(portrait, {.at = at, .tab = tab}); }
void exitPortrait() { closeWindow(portrait); }
// `implant` tells the bag that it lies inside the character sheet. Fields not named in the braces
// keep their defaults, so `tab` is 0 and `priority` is `priority::window`.
WorldWindow* gotoKnapsack(Point at, bool implant) { return openWindow(knapsack, {.at = at, .implant = implant}); }
void exitKnapsack() { closeWindow(knapsack); }
WorldWindow* gotoMail(Point at) { return openWindow(mail, {.at = at}); }
void exitMail() { closeWindow(mail); }
WorldWindow* gotoRanking(Point at) { return openWindow(ranking, {.at = at}); }
void exitRanking() { closeWindow(ranking); }
WorldWindow* gotoShop(Point at) { return openWindow(shop, {.at = at}); }
void exitShop() { closeWindow(shop); }
WorldWindow* gotoChat(Point at) { return openWindow(chat, {.at = at}); }
void exitChat() { closeWindow(chat); }
WorldWindow* gotoStorage(Point at) { return openWindow(storage, {.at = at}); }
void exitStorage() { closeWindow(storage); }
WorldWindow* gotoWorldMap(Point at) { return openWindow(worldMap, {.at = at}); }
void exitWorldMap() { closeWindow(worldMap); }
WorldWindow* gotoReinforcement(int tab) { return openWindow(rein, {.tab = tab}); }
void exitReinforcement() { closeWindow(rein); }
WorldWindow* gotoGemstone(int tab, Point at) { return openWindow(gemstone, {.at = at, .tab = tab}); }
void exitGemstone() { closeWindow(gemstone); }
WorldWindow* gotoShoppingMall(Point at) { return openWindow(shoppingMall, {.at = at}); }
void exitShoppingMall() { closeWindow(shoppingMall); }
WorldWindow* gotoChallenge(Point at) { return openWindow(challenge, {.at = at}); }
void exitChallenge() { closeWindow(challenge); }
WorldWindow* gotoMultiDuplicate(Point at) { return openWindow(multiDuplicate, {.at = at}); }
void exitMultiDuplicate() { closeWindow(multiDuplicate); }
WorldWindow* gotoDuplicateExit(Point at) { return openWindow(duplicateExit, {.at = at}); }
void exitDuplicateExit() { closeWindow(duplicateExit); }
WorldWindow* gotoDuplicateScore(Point at) { return openWindow(duplicateScore, {.at = at}); }
void exitDuplicateScore() { closeWindow(duplicateScore); }
WorldWindow* gotoTask(TaskFocus focus, Point at) { return openWindow(task, {.at = at, .task = focus}); }
void exitTask() { closeWindow(task); }
WorldWindow* gotoTaskDialogue(Point at) { return openWindow(taskDialogue, {.at = at}); }
void exitTaskDialogue() { closeWindow(taskDialogue); }
WorldWindow* gotoAchieve(Point at) { return openWindow(achieve, {.at = at}); }
void exitAchieve() { closeWindow(achieve); }
WorldWindow* gotoPetBook(int tab, Point at) { return openWindow(petBook, {.at = at, .tab = tab}); }
void exitPetBook() { closeWindow(petBook); }
WorldWindow* gotoVip(int page, Point at) { return openWindow(vip, {.at = at, .tab = page}); }
void exitVip() { closeWindow(vip); }
WorldWindow* gotoWelfare(Point at) { return openWindow(welfare, {.at = at}); }
void exitWelfare() { closeWindow(welfare); }
WorldWindow* gotoCheckin(Point at) { return openWindow(checkin, {.at = at}); }
void exitCheckin() { closeWindow(checkin); }
WorldWindow* gotoLuckybox(Point at) { return openWindow(luckybox, {.at = at}); }
void exitLuckybox() { closeWindow(luckybox); }
WorldWindow* gotoTreasure(TreasureSpot spot, Point at) { return openWindow(treasure, {.at = at, .treasure = spot}); }
void exitTreasure() { closeWindow(treasure); }
WorldWindow* gotoConvoy(Point at) { return openWindow(convoy, {.at = at}); }
void exitConvoy() { closeWindow(convoy); }
WorldWindow* gotoBusinessman(Point at) { return openWindow(businessman, {.at = at}); }
void exitBusinessman() { closeWindow(businessman); }
// The kind travels in the shared `tab` field, as the page does in `gotoVip`; the window has to
// read it accordingly.
WorldWindow* gotoExchange(int kind, Point at) { return openWindow(exchange, {.at = at, .tab = kind}); }
void exitExchange() { closeWindow(exchange); }
WorldWindow* gotoReputationShop(Point at) { return openWindow(reputationShop, {.at = at}); }
void exitReputationShop() { closeWindow(reputationShop); }
WorldWindow* gotoDragonTowerShop(Point at) { return openWindow(dragonTowerShop, {.at = at}); }
void exitDragonTowerShop() { closeWindow(dragonTowerShop); }
// Spelt `Gifi` here but `giftBox` in the id and `GiftBox` in the exit, so a search for one
// spelling misses the other. `gotoMultiGiftBox` and `gotoSevenDayGiftBox` open other windows, with
// ids of their own.
WorldWindow* gotoGifiBox(Point at) { return openWindow(giftBox, {.at = at}); }
void exitGiftBox() { closeWindow(giftBox); }
WorldWindow* gotoAnswerLayer(Point at) { return openWindow(answerLayer, {.at = at}); }
void exitAnswerLayer() { closeWindow(answerLayer); }
WorldWindow* gotoBank(Point at) { return openWindow(bank, {.at = at}); }
void exitBank() { closeWindow(bank); }
WorldWindow* gotoWings(Point at) { return openWindow(wings, {.at = at}); }
void exitWings() { closeWindow(wings); }
WorldWindow* gotoColosseum(Point at) { return openWindow(colosseum, {.at = at}); }
void exitColosseum() { closeWindow(colosseum); }
WorldWindow* gotoLottery(Point at) { return openWindow(lottery, {.at = at}); }
void exitLottery() { closeWindow(lottery); }
WorldWindow* gotoSoulStar(Point at) { return openWindow(soulStar, {.at = at}); }
void exitSoulStar() { closeWindow(soulStar); }
WorldWindow* gotoPetLottery(Point at) { return openWindow(petLottery, {.at = at}); }
void exitPetLottery() { closeWindow(petLottery); }
WorldWindow* gotoSendFlower(Point at) { return openWindow(sendFlower, {.at = at}); }
void exitSendFlower() { closeWindow(sendFlower); }
WorldWindow* gotoRechargeGift(Point at) { return openWindow(rechargeGift, {.at = at}); }
void exitRechargeGift() { closeWindow(rechargeGift); }
WorldWindow* gotoMultiGiftBox(Point at) { return openWindow(multiGiftBox, {.at = at}); }
void exitMultiGiftBox() { closeWindow(multiGiftBox); }
WorldWindow* gotoDailyActivity(Point at) { return openWindow(dailyActivity, {.at = at}); }
void exitDailyActivity() { closeWindow(dailyActivity); }
WorldWindow* gotoDailyEvent(Point at) { return openWindow(dailyEvent, {.at = at}); }
void exitDailyEvent() { closeWindow(dailyEvent); }
WorldWindow* gotoDailySchedule(Point at) { return openWindow(dailySchedule, {.at = at}); }
void exitDailySchedule() { closeWindow(dailySchedule); }
WorldWindow* gotoAdventureHelper(Point at) { return openWindow(adventureHelper, {.at = at}); }
void exitAdventureHelper() { closeWindow(adventureHelper); }
WorldWindow* gotoRewardRecieve(int tab, Point at) { return openWindow(rewardRecieve, {.at = at, .tab = tab}); }
void exitRewardRecieve() { closeWindow(rewardRecieve); }
WorldWindow* gotoArena(Point at) { return openWindow(arena, {.at = at}); }
void exitArena() { closeWindow(arena); }
WorldWindow* gotoArenaRoom(Point at) { return openWindow(arenaRoom, {.at = at}); }
void exitArenaRoom() { closeWindow(arenaRoom); }
WorldWindow* gotoConsortiaTask(Point at) { return openWindow(consortiaTask, {.at = at}); }
void exitConsortiaTask() { closeWindow(consortiaTask); }
WorldWindow* gotoDragonTower(Point at) { return openWindow(dragonTower, {.at = at}); }
void exitDragonTower() { closeWindow(dragonTower); }
WorldWindow* gotoSkill(Point at) { return openWindow(skill, {.at = at}); }
void exitSkill() { closeWindow(skill); }
WorldWindow* gotoTowerDefend() { return openWindow(towerDefend); }
void exitTowerDefend() { closeWindow(towerDefend); }
WorldWindow* gotoExchangeSliver() { return openWindow(exchangeSliver); }
void exitExchangeSliver() { closeWindow(exchangeSliver); }
// The priority has no default here, because this window opens over others and the caller has to
// choose one that suits what lies beneath.
WorldWindow* gotoEquipPreview(Point at, int priority) { return openWindow(equipPreview, {.at = at, .priority = priority}); }
void exitEquipPreview() { closeWindow(equipPreview); }
WorldWindow* gotoConsortia(Point at) { return openWindow(consortia, {.at = at}); }
void exitConsortia() { closeWindow(consortia); }
WorldWindow* gotoInstanceGold() { return openWindow(instanceGold); }
void exitInstanceGold() { closeWindow(instanceGold); }
WorldWindow* gotoPetInfo(int priority, Point at) { return openWindow(petInfo, {.at = at, .priority = priority}); }
void exitPetInfo() { closeWindow(petInfo); }
WorldWindow* gotoArticleInfo(int priority, Point at) { return openWindow(articleInfo, {.at = at, .priority = priority}); }
void exitArticleInfo() { closeWindow(articleInfo); }
WorldWindow* gotoGameOption() { return openWindow(gameOption); }
void exitGameOption() { closeWindow(gameOption); }
WorldWindow* gotoHangs() { return openWindow(hangs); }
void exitHangs() { closeWindow(hangs); }
WorldWindow* gotoLdStoneView() { return openWindow(ldStoneView); }
void exitLdStoneView() { closeWindow(ldStoneView); }
// clang-format on

void gotoTeam(Point) {}
// Neither team function does anything. `gotoTeam` returns void, so unlike the other gotos it
// cannot be passed to `askOnOpening`.
void exitTeam() {}

// Goes round `openWindow`, so `openedWith()` keeps its default values: that function is the only
// friend that may write them. The box sits in a layer of its own, and the presence of that layer
// decides between reopening and building.
WorldWindow* gotoSevenDayGiftBox(Point at) {
    // One number serves as z-order and tag when the box is added and as the key to find it again;
    // with different tags an open box would not be found.
    constexpr int boxTag = static_cast<int>(sevenDayGiftBox);
    if (Node* holder = worldChild(WorldChild::sevenDayGift)) {
        auto* open = holder->childAs<WorldWindow>(boxTag);
        if (open) {
            open->setPosition(at);
            open->reopen({.at = at});
        }
        // Once the holder exists nothing is built, and the answer is null if no window is found
        // under the tag.
        return open;
    }
    Node* world = worldLayer();
    // Built before the holder is added, so that an unregistered box leaves no empty layer behind;
    // such a layer would send every later goto into the branch above. Without a world nothing is
    // built.
    WorldWindow* box = world ? WindowRegistry::getInstance().build(sevenDayGiftBox, {.at = at}) : nullptr;
    if (!box) return nullptr;
    addToWorld(make<Layer>(), WorldChild::sevenDayGift)->add(box, {.z = boxTag, .tag = boxTag});
    box->gameInit();
    // Set after `gameInit`, so the caller's point prevails over a position chosen there.
    box->setPosition(at);
    return box;
}

// Takes away the holder and the box with it. `windowClosed` belongs to windows that leave through
// `closeWindow`, so its listeners should not be counted on here.
void exitSevenDayGiftBox() {
    removeFromWorld(WorldChild::sevenDayGift);
}

void makeInstanceDialogueCallBack() {
    const auto& factory = WindowRegistry::getInstance().instanceDialogue;
    // The story on show goes on with the lines that come; a second one would wait empty beneath it for a touch.
    if (!factory || !worldLayer() || worldChild(WorldChild::storyDialogue)) return;
    // The story gets default arguments. The result is used at once, so a factory that is set has
    // to give back a window.
    WorldWindow* dialogue = factory({});
    // Runs before the story enters the world, the reverse of the gift box, so this `gameInit`
    // cannot rely on having a parent yet.
    dialogue->gameInit();
    addToWorld(dialogue, WorldChild::storyDialogue);
}

// Frees the slot that `makeInstanceDialogueCallBack` tests; until then a further call shows no new
// story.
void exitInstanceDialogue() {
    removeFromWorld(WorldChild::storyDialogue);
}

}  // namespace nimbo
