/*
 * Opens windows on the server's word. A reply that names a screen is looked up in a table, whose
 * row tells whether the other windows are cleared first and holds the function that opens the
 * screen. Replies that carry a window's contents are passed on unread to the window concerned. The
 * quiz has a subscription of its own that ends with the first answer, so it must be renewed
 * through awaitQuiz before another quiz is asked for.
 */
#include "world/WindowReplies.h"

#include <map>

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/popup/GameGc.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

/// The item and pet windows that open over another take touches before it.
constexpr int detailsPriority = -134;

// Puts up the wait for the given reply. The rows below send their request first and then call
// this.
void waitFor(int16_t reply) {
    GameGc::show(reply);
}

void dropTarget() {
    if (auto* sprites = worldChildAs<GameSpriteManage>(WorldChild::sprites)) sprites->touchActionSelect(-1);
}

/// The warehouse or the shop and the bag meet in the middle, so that nothing of the HUD shows between them and the
/// pair keeps clear of the screen's sides; on a taller screen they stand as high as on the game's own, over the HUD's
/// second row of icons.
constexpr float besideBagWidth = 236;
constexpr float pairHeight = 320;

// On a screen of 480 by 320 the left window stands at (4, 0) and the bag at (240, 0); at a height
// of 400 both move to y = 80 and keep their x.
Point leftOfBag() {
    const Size window = windowSize();
    return {window.width / 2 - besideBagWidth, window.height - pairHeight};
}
Point rightOfMiddle() {
    const Size window = windowSize();
    return {window.width / 2, window.height - pairHeight};
}

// One row of the table. Every row has to set open, because openServerScreen calls it without a
// null check.
struct Screen {
    bool closeAll = false;
    void (*open)() = nullptr;
};

// clang-format off
const std::map<int16_t, Screen>& screens() {
    // Built once, on the first call. The rows are lambdas without captures, as a plain function
    // pointer demands, so they reach the world and its windows through free functions and
    // singletons.
    static const std::map<int16_t, Screen> table{
        {3, {false, [] {
            // This row opens nothing: it ends the wait, unless the skill window is open and busy.
            const auto* skills = findWindow(WindowId::skill);
            if (!(isWindowOpen(WindowId::skill) && skills && skills->busy())) GameGc::disappear();
        }}},
        {4, {false, [] { gotoShop(leftOfBag()); gotoKnapsack(rightOfMiddle(), false); }}},
        {5, {false, [] { gotoStorage(leftOfBag()); gotoKnapsack(rightOfMiddle(), false); }}},
        {7, {false, [] {
            // A mall that is already open is refreshed in place, so the server can use the same
            // number to open it and to renew it.
            if (!isWindowOpen(WindowId::shoppingMall)) {
                gotoShoppingMall();
            } else if (WorldWindow* mall = findWindow(WindowId::shoppingMall)) {
                mall->refresh();
            }
        }}},
        {10, {true, [] { gotoTaskDialogue(); }}},
        {11, {false, [] { gotoLottery(); }}},
        {12, {false, [] { gotoConvoy(); }}},
        {13, {false, [] { gotoBusinessman(); }}},
        {14, {false, [] { dropTarget(); GameData::getInstance().selectStatus = false; }}},
        {15, {true, [] { gotoDuplicateScore(); }}},
        {16, {false, [] { gotoSendFlower(); }}},
        {17, {true, [] { askOnOpening(gotoColosseum()); }}},
        {18, {false, [] { makeInstanceDialogueCallBack(); }}},
        {19, {false, [] { gotoTowerDefend(); }}},
        {20, {false, [] { gotoMultiGiftBox(); }}},
        {21, {false, [] { gotoSevenDayGiftBox(); }}},
        {22, {true, [] { gotoReinforcement(2); }}},
        {23, {true, [] { gotoReinforcement(0); }}},
        {24, {true, [] { gotoPortrait({}, 2); }}},
        {25, {true, [] { gotoReinforcement(1); }}},
        {26, {true, [] { gotoGemstone(0); }}},
        {27, {true, [] { gotoGemstone(2); }}},
        {28, {true, [] { gotoGemstone(1); }}},
        {29, {true, [] { gotoReinforcement(3); }}},
        {30, {true, [] { gotoSkill(); GameGc::disappear(); }}},
        {31, {true, [] { askOnOpening(gotoPetBook(0)); }}},
        {32, {true, [] { gotoPetBook(1); }}},
        {33, {true, [] { gotoReinforcement(5); }}},
        {34, {true, [] { gotoRewardRecieve(0); }}},
        {35, {true, [] { askOnOpening(gotoWings()); }}},
        {36, {true, [] { askOnOpening(gotoExchangeSliver()); }}},
        {37, {true, [] { askOnOpening(gotoSocial(0)); }}},
        {38, {true, [] { askOnOpening(gotoChallenge()); }}},
        {39, {true, [] { askOnOpening(gotoExchange(0)); }}},
        {40, {true, [] { askOnOpening(gotoLuckybox()); }}},
        {41, {true, [] { gotoInstanceGold(); }}},
        {42, {true, [] { askOnOpening(gotoLdStoneView()); }}},
        {43, {true, [] { askOnOpening(gotoMultiDuplicate()); }}},
        {44, {true, [] { gotoRewardRecieve(2); }}},
        {45, {true, [] { gotoPortrait({}, 4); }}},
        {46, {true, [] { gotoPortrait({}, 5); }}},
        {47, {true, [] { gotoGemstone(3); }}},
        {48, {true, [] { askOnOpening(gotoRechargeGift()); }}},
        {50, {true, [] { gotoRewardRecieve(1); }}},
        {51, {true, [] { askOnOpening(gotoGifiBox()); }}},
        {52, {true, [] {
            // The quiz window opens with the answer; a quiz closed earlier must not stop this one.
            if (GameWorld* world = gameWorld()) world->concern<WindowReplies>()->awaitQuiz();
            // Sent only once the subscription is in place, so that the answer finds a handler.
            GameApp::send_Question_View();
            waitFor(msg::quizView);
        }}},
        {53, {true, [] { gotoArena(); }}},
        {54, {true, [] { gotoArenaRoom(); }}},
        {55, {false, [] {
            // With the window already open the whole row does nothing, and no second request goes
            // out. The check must come before any clearing, so closeAll is false here and the row
            // calls otherGuiClear itself.
            if (isWindowOpen(WindowId::consortiaTask)) return;
            otherGuiClear();
            gotoConsortiaTask();
            dropTarget();
            if (auto* role = GameData::getInstance().getPlayer()) role->switchAction(ActionType::stand);
            GameData::getInstance().selectStatus = false;
            GameApp::send_Conf_Mission();
            waitFor(msg::guildMissions);
        }}},
        {56, {true, [] { askOnOpening(gotoDragonTower()); }}},
    };
    return table;
}
// clang-format on

}  // namespace

void openServerScreen(int16_t screenId) {
    const auto found = screens().find(screenId);
    // A number without a row is ignored before anything is closed.
    if (found == screens().end()) return;
    // Clearing comes first, or it would also hit the window that the row is about to open.
    if (found->second.closeAll) otherGuiClear();
    found->second.open();
}

std::vector<int16_t> serverScreenIds() {
    std::vector<int16_t> ids;
    // Taken from the table itself, so a new row appears here without further work. The map's order
    // makes the numbers ascend, with gaps such as 6 and 49.
    for (const auto& [id, screen] : screens()) ids.push_back(id);
    return ids;
}

WindowReplies::WindowReplies(GameWorld& world) : WorldConcern(world) {
    onReply(msg::itemView, &WindowReplies::onItemViewCallBack);
    // Shares its handler with the item view: both messages fill the same details window.
    onReply(msg::forgeView, &WindowReplies::onItemViewCallBack);
    onReply(msg::petView, &WindowReplies::onPetViewCallBack);
    onReply(msg::fittingRoom, &WindowReplies::onGetFittingRoomCallBack);
    onReply(msg::openWindow, &WindowReplies::onGetOpenScreenCallBack);
    // Subscribes from the start, so that a quiz view that arrives before screen 52 was ever asked
    // for opens the window too.
    awaitQuiz();
}

void WindowReplies::awaitQuiz() {
    // A live subscription is kept, so repeated calls never leave two handlers that would each open
    // the quiz.
    if (quiz_) return;
    quiz_ =
        GameNetEngine::getInstance().subscribe(msg::quizView, [this](BuffPacket& packet) { onOpenAnsewer(packet); });
}

// A goto gives the window that is open already, so a second view refreshes the one window rather than stack another.

void WindowReplies::onItemViewCallBack(BuffPacket& packet) {
    if (WorldWindow* details = gotoArticleInfo(detailsPriority)) details->receiveForwarded(packet);
}

void WindowReplies::onPetViewCallBack(BuffPacket& packet) {
    if (windowContainer()) {
        if (WorldWindow* details = gotoPetInfo(detailsPriority)) details->receiveForwarded(packet);
    }
    // Stands outside the condition, so the wait ends even when there is no container and the view
    // is dropped.
    GameGc::disappear(msg::petView);
}

void WindowReplies::onOpenAnsewer(BuffPacket& packet) {
    // The quiz window hears the rest of the quiz itself.
    quiz_.cancel();
    if (WorldWindow* quiz = gotoAnswerLayer()) quiz->receiveForwarded(packet);
}

void WindowReplies::onGetFittingRoomCallBack(BuffPacket& packet) {
    // Looks the window up instead of opening it: a reply that comes after the preview was closed
    // is dropped and does not bring it back.
    if (WorldWindow* preview = findWindow(WindowId::equipPreview)) preview->receiveForwarded(packet);
}

void WindowReplies::onGetOpenScreenCallBack(const OpenScreen& asked) {
    openServerScreen(asked.screen);
}

}  // namespace nimbo
