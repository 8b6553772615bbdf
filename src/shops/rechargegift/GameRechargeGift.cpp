/*
 * Builds the window of first top-up gifts and redraws its grid when the server's reply comes.
 * gameInit() lays out the frame from the top down and fills the grid with blank cells; the reply
 * replaces gifts_ and has loadGiftContent() build the grid and the tip anew. A tap goes from the
 * grid to notifyForIndex(), which moves the tip or, on the gift already selected, asks for its
 * details. The panel's children are told apart by tag: 0 the caption, 1 the grid, 2 the tip.
 */
#include "shops/rechargegift/GameRechargeGift.h"

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/FeatureSeams.h"
#include "windows/GoodsCell.h"
#include "windows/GoodsSynopsis.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{350, 260};
constexpr Size innerSize{frameSize.width - 12, frameSize.height - 22};
constexpr Size giftPanelSize{innerSize.width - 6, 110};
constexpr Size gridSize{270, 110};
constexpr int perRow = 5;

}  // namespace

GameRechargeGift::GameRechargeGift() {
    onReply(msg::firstTopUpView, &GameRechargeGift::onGetGiftFirsttopupViewCallView);
    makeModal(priority::window);
}

void GameRechargeGift::gameInit() {
    frame_ = addWindowFrame(*this,
                            {.size = frameSize, .inner = innerSize, .innerBottom = 11, .onClose = [this] { close(); }});
    // The inner area is 338 by 238, so left is 6 + 3 = 9 and top starts at 11 + 238 - 3 = 246. A
    // banner lowers top by its height and 2 more; without one the gift panel moves up.
    const float left = (frameSize.width - innerSize.width) / 2 + 3;
    float top = 11 + innerSize.height - 3;
    if (Sprite* banner = getSkSprite(FIT_STR(npic(1761), "jpg"))) {
        frame_->add(banner, {.at = {frameSize.width / 2, top - banner->height() / 2}, .z = 1, .tag = 0});
        top -= banner->height() + 2;
    }
    giftPanel_ = frame_->add(getSkScale9Tile(npic(static_cast<int>(Panel::content)), giftPanelSize),
                             {.at = {left, top - giftPanelSize.height}, .z = 2, .tag = 1});
    if (Sprite* caption = getSprite(npic(1764))) {
        // The grid takes 270 of the panel's 332, so the caption is centred at 301, in the strip
        // left free on the right.
        giftPanel_->add(caption,
                        {.at = {(gridSize.width + giftPanelSize.width) / 2, giftPanelSize.height / 2}, .tag = 0});
    }
    makeGiftTable();

    rechargeButton_ = makeCaptionedButton(ButtonLook::accept, {.normal = npic(1762), .pressed = npic(1763)},
                                          [this] { onRechargeButtonCallback(); });
    const float bottom = giftPanel_->bounds().bottom();
    frame_->add(rechargeButton_,
                {.at = {frameSize.width - left - rechargeButton_->width() / 2 - 6, bottom / 2 + 6}, .z = 3});
    if (Sprite* hint = getSprite(npic(1760))) {
        frame_->add(hint, {.at = {left + 6, bottom / 2 + 6}, .anchor = anchor::left, .z = 3});
    }
}

void GameRechargeGift::makeGiftTable() {
    loadGiftContent(placeholderCells);
}

void GameRechargeGift::onRechargeButtonCallback() {
    openNestedVip(*this, VipPage::recharge, priority::window, vipZ);
}

void GameRechargeGift::loadGiftContent(int cells) {
    // Both go before the new grid is added, or a second reply would leave the old grid and tip
    // beside the new ones.
    giftPanel_->removeTagged(1);
    giftPanel_->removeTagged(2);
    grid_ = giftPanel_->add(make<CellGrid>(CellGridOptions{.width = gridSize.width,
                                                           .viewHeight = gridSize.height,
                                                           .columns = perRow,
                                                           .onTap = [this](int cell) { notifyForIndex(cell); }}),
                            {.z = 1, .tag = 1});
    std::vector<Node*> forms;
    for (int index = 0; index < cells; ++index) {
        const bool has = index < static_cast<int>(gifts_.size());
        forms.push_back(make<GoodsCell>(has ? GoodsLook::ofIcon(gifts_[static_cast<size_t>(index)]) : GoodsLook{}));
    }
    grid_->setCells(forms);
    // Puts an empty node in place of the tip removed above, so synopsis_ does not keep pointing at
    // it.
    showSynopsis(nullptr, -1);
}

void GameRechargeGift::onGetGiftFirsttopupViewCallView(const FirstTopUpGifts& gifts) {
    // A second view is the gifts anew, never more of them.
    gifts_ = gifts.gifts;
    loadGiftContent(static_cast<int>(gifts_.size()));
}

void GameRechargeGift::notifyForIndex(int cell) {
    // A blank placeholder has no gift behind it, so a tap on it ends here.
    if (cell < 0 || cell >= static_cast<int>(gifts_.size())) return;
    const CommonGoodsInfo& gift = gifts_[static_cast<size_t>(cell)];
    if (grid_->selected() == cell) {
        askItemDetails(gift);
        return;
    }
    grid_->select(cell);
    showSynopsis(&gift, cell);
}

void GameRechargeGift::showSynopsis(const CommonGoodsInfo* gift, int cell) {
    giftPanel_->removeTagged(2);
    synopsis_ = giftPanel_->add(gift ? makeGoodsSynopsis(gift->name, gift->des) : make<Node>(), {.z = 2, .tag = 2});
    // grid_ must be set by now: the lookup runs even when gift is null and cell is -1.
    const Node* tapped = grid_->cell(cell);
    if (!gift || !tapped) return;
    // The cell sits in the grid and the tip in the panel, so the cell's upper left corner goes
    // through world coordinates.
    placeCorner(synopsis_, giftPanel_->toLocal(tapped->toWorld({0, tapped->height()})));
}

}  // namespace nimbo
