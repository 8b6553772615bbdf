/*
 * Shows a grid of pictured top-up amounts, with a button to the VIP window and one to close. The
 * table reports a tap to notifyForIndex() with the previous and the new index, and that sends the
 * order request and moves the highlighted background. The same request goes out whichever amount
 * is tapped, and the reply is left unused. gameInit() builds the parts on a root centred in the
 * window.
 */
#include "shops/viprecharge/GameVipRecharge.h"

#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "windows/ScrollList.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size rootSize{480, 320}, contentSize{422, 256}, tableSize{422, 236};
constexpr int firstAmountPicture = 5032;
/// What every amount asks for: the server knows one top-up here.
constexpr int8_t orderKind = 0, orderOption = 10;

enum CellChild { backgroundTag = 0, pictureTag = 1 };

}  // namespace

GameVipRecharge::GameVipRecharge() {
    onReply(msg::recharge, &GameVipRecharge::onGetRechargeCallBack);
    makeModal(touchPriority);
}

void GameVipRecharge::gameInit() {
    addVeil();
    auto* root = add(make<Node>(), {.z = 1, .tag = 1});
    root->setSize(rootSize);
    root->setPosition({(width() - rootSize.width) / 2, (height() - rootSize.height) / 2});
    TexturePtr backdrop = getSkTexture(FIT_STR(npic(1791), "jpg"));
    // Taken before the texture is moved away in the next call. The tile is a third of the picture
    // each way; a missing picture gives an empty size.
    const Size tile = backdrop ? backdrop->size() / 3 : Size{};
    root->add(getSkScale9Tile(std::move(backdrop), tile, rootSize), {.tag = 0});

    auto* content = root->add(make<Node>(), {.tag = 2});
    content->setSize(contentSize);
    placeCorner(content, {(rootSize.width - contentSize.width) / 2, rootSize.height / 2 - 25 - contentSize.height / 2});
    amounts_ =
        content->add(make<GameTableView>(TableOptions{
                         .frame = {{}, tableSize},
                         .priority = touchPriority,
                         .notifyForIndex = [this](int previous, int current) { notifyForIndex(previous, current); }}),
                     {.at = {0, (contentSize.height - tableSize.height) / 2}, .tag = 0});
    for (int index = 0; index < amountCount; ++index) {
        auto* cell = make<Node>();
        Sprite* background = getSprite(pic(1068));
        const Size cellSize = background ? background->size() : Size{120, 100};
        cell->setSize(cellSize);
        cell->add(background, {.at = cellSize.center(), .tag = backgroundTag});
        cell->add(getSprite(pic(firstAmountPicture + index)), {.at = cellSize.center(), .z = 1, .tag = pictureTag});
        // Three columns and two rows, spread evenly.
        const float gapX = (tableSize.width - 3 * cellSize.width) / 4;
        // With cells of 120 by 100 the gaps are 15.5 and 12, so index 4, in column 1 and row 1, is
        // centred at 211, 62.
        const float gapY = (tableSize.height - 2 * cellSize.height) / 3;
        const Point centre{
            gapX + cellSize.width / 2 + static_cast<float>(index % 3) * (cellSize.width + gapX),
            tableSize.height - cellSize.height / 2 - gapY - static_cast<float>(index / 3) * (cellSize.height + gapY)};
        // Added in order and tagged with the index, by which amount() looks the cell up.
        amounts_->add(cell, {.at = centre, .anchor = anchor::center, .tag = index});
    }

    Sprite* vipFace = getCaptionedSprite(pic(1067), pic(5030));
    vipButton_ = make<SkButton>(touchPriority, [this] { onOpenVipPanelBtn(); });
    // The image is set before the button is placed, since the place uses its width.
    vipButton_->setImageForState(vipFace, ButtonState::normal);
    root->add(vipButton_, {.at = {10 + vipButton_->width() / 2, rootSize.height - 35}, .tag = 4});

    closeButton_ = make<SkButton>(touchPriority, [this] { close(); });
    closeButton_->setImageForState(getSprite(pic(1072)), ButtonState::normal);
    root->add(closeButton_,
              {.at = {rootSize.width - 5 - closeButton_->width() / 2, rootSize.height - 5 - closeButton_->height() / 2},
               .tag = 1});
}

void GameVipRecharge::onGetRechargeCallBack(const RechargeAnswer&) {
    // The order holds the account's and the order's ids: nothing of it is kept or written anywhere, and nothing is
    // paid from here.
}

Node* GameVipRecharge::amount(int index) const {
    return amounts_ ? amounts_->child(index) : nullptr;
}

// Swaps only the background, found by its tag; the picture's z of 1 keeps it above the one added
// later.
void GameVipRecharge::mark(int index, bool chosen) {
    Node* cell = amount(index);
    if (!cell) return;
    cell->removeTagged(backgroundTag);
    cell->add(getSprite(pic(chosen ? 1069 : 1068)), {.at = cell->size().center(), .tag = backgroundTag});
}

void GameVipRecharge::notifyForIndex(int previous, int current) {
    // Tapping the chosen amount again sends nothing. For previous 2 and current 4, cell 2 goes
    // back to picture 1068 and cell 4 gets 1069; a negative previous leaves nothing to unmark.
    if (current < 0 || previous == current) return;
    GameGc::show(msg::recharge);
    GameApp::send_Recharge_Common(orderKind, orderOption);
    if (previous >= 0) mark(previous, false);
    mark(current, true);
}

void GameVipRecharge::onOpenVipPanelBtn() {
    // An open VIP window is left as it is and this one just closes. Otherwise the view is asked
    // for here, because GameVIP does not ask for it in gameInit(); otherGuiClear() comes before
    // gotoVip() so that it cannot touch the window just opened.
    if (!isWindowOpen(WindowId::vip)) {
        otherGuiClear();
        gotoVip(0);
        GameGc::show(msg::vipView);
        GameApp::send_Vip_View();
    }
    close();
}

}  // namespace nimbo
