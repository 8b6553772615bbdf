/*
 * Draws the two seats of a duel room and sends the requests to invite someone or to leave. The
 * constructor ties three replies to their handlers, and gameInit then builds the frame and the
 * content node on which the later drawing stands. A view reply replaces players_ whole and
 * rebuilds both seats from it, index 0 on the left and index 1 on the right. The two buttons only
 * send requests: an invitation's answer changes no seat, and an accepted exit closes the window.
 */
#include "dungeons/arenaroom/GameArenaRoom.h"

#include "core/requests/GameApp.h"
#include "core/texts/ArenaTexts.h"
#include "core/wire/MessageIds.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/AvatarPreview.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size bodySize{330, 240};
constexpr float bodyDrop = 10;
constexpr float seatWidth = 106;
constexpr Size modelArea{seatWidth - 8, 130};
constexpr Size bannerSize{64, 20};
constexpr float figureScale = 1.5f;
constexpr float feetHeight = 12;
constexpr RichTextStyle textStyle{.size = 10};

}  // namespace

GameArenaRoom::GameArenaRoom() {
    claimTouches(priority::window);
    onReply(msg::arenaView, &GameArenaRoom::onGetInstanceArenaViewCallBack);
    onReply(msg::arenaQuit, &GameArenaRoom::onGetInstanceArenaQuitCallBack);
    onReply(msg::arenaInvite, &GameArenaRoom::onGetInstanceArenaInviteCallBack);
}

// The content node needs its size before makeArenaRoomBasicPanel runs, since the seats, the middle
// picture and the buttons are placed from it. With the 330 by 240 body it measures 316 by 216.
void GameArenaRoom::gameInit() {
    addVeil();
    // This close control calls close() directly, without the exit request that the quit button
    // sends.
    frame_ = addWindowFrame(*this, {.size = bodySize, .offset = {0, -bodyDrop}, .onClose = [this] { close(); }});
    frame_->add(getCaptionedSprite(npic(1970), npic(1971)), {.at = {bodySize.width / 2, bodySize.height + 2}, .z = 3});
    content_ = frame_->add(make<Node>(), {.at = {7, 7}, .z = 1});
    content_->setSize({bodySize.width - 14, bodySize.height - 24});
    makeArenaRoomBasicPanel();
}

// Gives null until gameInit has made the content node. The seats are found by tag, and the tag is
// the Seat value itself.
Node* GameArenaRoom::seat(Seat seat) const {
    return content_ ? content_->child(seat) : nullptr;
}

void GameArenaRoom::onGetInstanceArenaViewCallBack(const ArenaRoomPlayers& room) {
    // The list must be stored before the redraw, which reads players_ and takes no argument.
    players_ = room.players;
    updateArenaRoomPanel();
    // The join that led here waits for this list.
    GameGc::disappear();
}

// A refused exit leaves the window open and asks for no list.
void GameArenaRoom::onGetInstanceArenaQuitCallBack(const Outcome& left) {
    if (left.success) {
        askAndWait(msg::arenaList, &GameApp::send_Instance_Arena_List);
        close();
    }
    GameGc::disappear();
}

void GameArenaRoom::onGetInstanceArenaInviteCallBack() {
    GameGc::disappear();
}

// Before a view reply has come players_ is empty, so this first drawing shows two empty seats.
// Tags 2 to 4 stay clear of 0 and 1, which the seats use, so that a redraw by tag leaves the
// middle picture and the buttons alone.
void GameArenaRoom::makeArenaRoomBasicPanel() {
    const Size size = content_->size();
    updateArenaRoomPanel();
    content_->add(getSprite(npic(1980)), {.at = {size.width / 2, size.height / 2 + 20}, .tag = 2});
    invite_ = content_->add(
        makeCaptionedButton(ButtonLook::accept, {.normal = npic(1984)}, [this] { onInvitePlayerCallBack(); }),
        {.at = {size.width / 2, 50}, .tag = 3});
    quit_ =
        content_->add(makeCaptionedButton(ButtonLook::plain, {.normal = npic(1986)}, [this] { onExitRoomCallBack(); }),
                      {.at = {size.width / 2, 16}, .tag = 4});
}

void GameArenaRoom::updateArenaRoomPanel() {
    // Both seats are made anew, so that one whose player has gone shows empty again.
    const Size size = content_->size();
    for (const Seat side : {left, right}) {
        content_->removeTagged(side);
        const auto index = static_cast<size_t>(side);
        // The list's order decides the side. With one player the left seat is filled and the right
        // gets null; entries past the second are not shown.
        const ArenaRoomPlayerInfo* player = index < players_.size() ? &players_[index] : nullptr;
        // In a content width of 316 the seats' centres lie at 53 and 263, which leaves 104 points
        // between them for the picture and the buttons.
        const float x = side == left ? seatWidth / 2 : size.width - seatWidth / 2;
        content_->add(getArenaRoomCombatNode({seatWidth, size.height}, side, player),
                      {.at = {x, size.height / 2}, .anchor = anchor::center, .tag = side});
    }
}

// Builds one seat from the top down: banner, figure, then the record lines. A null player means an
// empty seat. For a height of 216 the box top is 212, the banner's foot 192 and the model area's
// lower left corner (4, 62).
Node* GameArenaRoom::getArenaRoomCombatNode(Size size, Seat side, const ArenaRoomPlayerInfo* player) {
    // A default record stands in for a missing player, so that the null pointer is not followed.
    const ArenaRoomPlayerInfo shown = player ? *player : ArenaRoomPlayerInfo{};
    auto* seat = make<Node>();
    seat->setSize(size);
    seat->add(makePanel(Panel::inner, size), {.at = size.center()});
    const float boxTop = size.height - 4;
    seat->add(makePanel(Panel::content, {size.width - 8, 150}), {.at = {size.width / 2, boxTop - 75}});
    Node* banner = seat->add(getSkScale9Tile(npic(1859), bannerSize),
                             {.at = {(size.width - bannerSize.width) / 2, boxTop - bannerSize.height}, .z = 2});
    addCentered(banner, getSprite(npic(side == left ? 1983 : 1982)));

    const float modelTop = boxTop - bannerSize.height;
    const Point modelCorner{4, modelTop - modelArea.height};
    if (player) {
        // The figure stands 12 points above the area's bottom.
        seat->add(make<AvatarPreview>(shown.look(), modelArea, figureScale),
                  {.at = modelCorner - Point{0, AvatarPreview::feetHeight - feetHeight}, .z = 1, .tag = 3});
    } else {
        auto* empty = seat->add(make<Node>(), {.at = modelCorner, .z = 1, .tag = 3});
        empty->setSize(modelArea);
        GameEffectCache::playCartoon_UnRecycle(empty, AvatarPreview::glowEffect,
                                               {.at = modelArea.center(), .scale = figureScale});
    }

    // An empty seat shows its glow alone: a level and record of no one would read as someone's.
    if (!player) return seat;
    // The level and the name stand at the foot of the figure, clear of the notices that the world shows across the
    // screen's upper part, the duel's countdown among them.
    auto* level = seat->add(make<SkLabelExtHTML>(text::fill(text::duelLevel, shown.level), textStyle), {.z = 3});
    level->setPosition({modelCorner.x + 4, modelCorner.y + 1});
    auto* name = seat->add(make<SkLabelExtHTML>(shown.name, textStyle), {.z = 3});
    name->setPosition({48, level->position().y});

    // The four lines stack downwards from just under the model area, each a point below the last.
    // From a top of 58, a label 12 high stands at 46 and the next starts from 45.
    float top = modelCorner.y - 4;
    for (const std::string& line :
         {text::fill(text::duelCombatPower, shown.combatPower), text::fill(text::duelWins, shown.winCount),
          text::fill(text::duelDraws, shown.drawCount), text::fill(text::duelEscapes, shown.escapeCount)}) {
        auto* label = seat->add(make<SkLabelExtHTML>(line, textStyle), {.z = 3});
        label->setPosition({8, top - label->height()});
        top -= label->height() + 1;
    }
    return seat;
}

void GameArenaRoom::onInvitePlayerCallBack() {
    askAndWait(msg::arenaInvite, &GameApp::send_Instance_Arena_Invite);
}

void GameArenaRoom::onExitRoomCallBack() {
    askAndWait(msg::arenaQuit, &GameApp::send_Instance_Arena_Quit);
}

}  // namespace nimbo
