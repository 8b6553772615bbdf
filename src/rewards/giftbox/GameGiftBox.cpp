/*
 * Shows a gift of goods with one button, in one of two states: a gift to take, or the wait for the
 * next. build() lays everything out anew from state_ and gifts_, while a view reply only refills
 * the cells through upDateGiftForm. Taking the gift sends the request, empties the goods, turns to
 * the counting state, builds again and asks for the next view.
 */
#include "rewards/giftbox/GameGiftBox.h"

#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size panelSize{191, 145};
constexpr Size tableSize{165, 55};
constexpr int columns = 3;
constexpr ButtonLook buttonLook{.normal = 5221, .pressed = 5220};

enum Child { shieldTag = 0, contentTag = 1 };
enum ContentChild { panelTag = 0, buttonTag = 3, tableTag = 4, closeTag = 5 };

// The caption follows the state, so a change of state_ shows only after build() has made the
// button again.
ButtonCaptions captionsFor(GameGiftBox::State state) {
    return state == GameGiftBox::State::take ? ButtonCaptions{.normal = npic(5223), .pressed = npic(5224)}
                                             : ButtonCaptions{.normal = npic(5225), .pressed = npic(5226)};
}

}  // namespace

GameGiftBox::GameGiftBox(const WindowArguments& arguments)
    : state_(arguments.tab == 1 ? State::counting : State::take) {
    onReply(msg::onlineGiftView, &GameGiftBox::onGetOnlineGiftViewCallBack);
    add(make<ColorLayer>(Rgba{0, 0, 0, 0}, size()), {.tag = shieldTag});
    // The box holds every touch while it is open; its close button is the way out, whether or not the gift is taken.
    claimTouches(priority::window);
}

void GameGiftBox::gameInit() {
    build();
}

void GameGiftBox::build() {
    // The old button and cells go with the content node, so closeButton_, button_ and cells_ are
    // all set again below.
    if (content_) remove(content_);
    content_ = add(make<ColorLayer>(Rgba{0, 0, 0, 0}, size()), {.tag = contentTag});
    const Point middle = size().center();
    Node* panel = content_->add(makePanel(Panel::outer, panelSize), {.at = middle, .tag = panelTag});
    // Written as the left or lower edge plus half the size: 6 + 90 is the middle of a panel 180
    // wide that starts at 6.
    panel->add(makePanel(Panel::inner, {180, 82}), {.at = {6 + 90, 48 + 41}});
    panel->add(makePanel(Panel::content, {174, 76}), {.at = {9 + 87, 51 + 38}});

    const float top = middle.y + panelSize.height / 2;
    const float bottom = middle.y - panelSize.height / 2;
    if (Sprite* plate = content_->add(getSprite(npic(1047)), {.at = {middle.x, top - 14}, .anchor = anchor::bottom})) {
        plate->add(getSprite(npic(5222)), {.at = plate->size().center() - Point{0, 4}, .anchor = anchor::center});
    }

    // A gift left untaken waits for the next opening.
    closeButton_ = makeCloseButton([] { exitGiftBox(); });
    content_->add(closeButton_, {.at = middle + Point{panelSize.width / 2 - 6, panelSize.height / 2 - 6},
                                 .anchor = anchor::center,
                                 .z = 2,
                                 .tag = closeTag});

    button_ = makeCaptionedButton(buttonLook, captionsFor(state_), [this] { onGetGiftBoxCallback(); });
    content_->add(button_, {.at = {middle.x, bottom + 8 + button_->height() / 2}, .tag = buttonTag});

    cells_ =
        content_->add(make<GameTableView>(TableOptions{
                          .frame = {{}, tableSize},
                          .swallows = true,
                          .notifyForIndex = [this](int previous, int current) { notifyForIndex(previous, current); }}),
                      {.at = middle + Point{0, 10}, .anchor = anchor::center, .tag = tableTag});
    // Needs cells_, so it comes last; it puts back the goods already known.
    upDateGiftForm();
}

void GameGiftBox::upDateGiftForm() {
    cells_->removeChildren();
    cells_->currentIndex = 0;
    for (size_t index = 0; index < gifts_.size(); ++index) {
        // The table is split in sixths across and halves upwards: gift 1 is centred at 82.5, 27.5,
        // and gift 3 starts the next row at 27.5, 82.5.
        const int at = static_cast<int>(index);
        // Three to a row; a further row goes above the one that shows, as the box has room for three.
        const Point centre{tableSize.width / 6 * ((at % columns) * 2 + 1),
                           tableSize.height / 2 * ((at / columns) * 2 + 1)};
        auto* cell = make<GoodsCell>(GoodsLook::ofIcon(gifts_[index]));
        cells_->add(cell, {.at = centre, .anchor = anchor::center, .tag = at});
    }
}

void GameGiftBox::onGetOnlineGiftViewCallBack(const OnlineGift& gift) {
    // A second view is the next gift, never more of the same one.
    gifts_ = gift.goods;
    upDateGiftForm();
}

void GameGiftBox::onGetGiftBoxCallback() {
    // While counting there is nothing to take, so the same button closes the box.
    if (state_ == State::counting) {
        exitGiftBox();
        return;
    }
    askAndWait(msg::onlineGiftGet, &GameApp::send_OnlineGift_Get);
    // The goods and the state change before build(), which reads both; otherwise the new content
    // would show the old goods and the caption for taking.
    gifts_.clear();
    state_ = State::counting;
    build();
    // Its reply fills the emptied cells with the next gift.
    askAndWait(msg::onlineGiftView, &GameApp::send_OnlineGift_View);
}

void GameGiftBox::notifyForIndex(int, int current) {
    // The table can be tapped while it holds no goods, as after a gift is taken, so the index is
    // checked first.
    if (current < 0 || current >= static_cast<int>(gifts_.size())) return;
    askItemDetails(gifts_[static_cast<size_t>(current)]);
}

}  // namespace nimbo
