/*
 * Shows what a VIP's daily draw may give, what the last draw gave, and a button that draws or, for
 * a player without VIP, opens the VIP page. Opening the tab builds the panel from the goods and
 * drawState_ kept so far and then asks for the view. The view reply fills the upper grid, while
 * the draw reply reveals and fills the lower one. Both set drawState_, which decides whether the
 * upper grid needs placeholders and whether the button is disabled.
 */
#include "rewards/receive/VipGiftsTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/FeatureSeams.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size boxSize{310, 145};
constexpr Size giftView{300, 110};
constexpr float rewardHeight = 55;
constexpr int rewardColumns = 4;
/// Before the goods come, empty cells stand for them.
constexpr int placeholderGifts = 10;
constexpr int placeholderRewards = 4;

/// A VIP draws; anyone else is asked to become one.
ButtonCaptions drawCaptions() {
    // A player not yet known has VIP level 0 and so gets the same caption as one without VIP.
    return ButtonCaptions::pair(ownVipLevel() > 0 ? 1632 : 1250, 1656);
}

// Placeholders are put before the goods, not in place of them. The callers ask for them only while
// there are no goods, which keeps a cell's index equal to its place in the vector, as onTapGoods
// needs.
void fill(CellGrid& grid, const std::vector<CommonGoodsInfo>& goods, int placeholders) {
    std::vector<Node*> cells;
    for (int cell = 0; cell < placeholders; ++cell) cells.push_back(makeGoodsForm(nullptr));
    for (const CommonGoodsInfo& each : goods) cells.push_back(makeGoodsForm(&each));
    grid.setCells(cells);
}

}  // namespace

VipGiftsTab::VipGiftsTab(GameRewardRecieve& window) : RewardTab(window, RewardsTab::vipGifts) {
    onReply(msg::vipGiftView, &VipGiftsTab::onGetVipGiftViewCallBack);
    onReply(msg::vipGiftList, &VipGiftsTab::onGetVipGiftCallBack);
}

void VipGiftsTab::request() {
    makeVipGiftPanel();
    askAndWait(msg::vipGiftView, &GameApp::send_Vip_GiftView);
}

void VipGiftsTab::makeVipGiftPanel() {
    Node& panel = content();
    const float boxTop = tabPanelSize.height - 10;
    panel.add(makePanel(Panel::sheet, boxSize), {.at = {tabPanelSize.width / 2, boxTop - boxSize.height / 2}});
    Sprite* title = panel.add(getSprite(npic(1932)),
                              {.at = {tabPanelSize.width / 2, tabPanelSize.height - 14}, .anchor = anchor::top});
    // With no title picture the height counts as 0, and the divider moves up to where the title
    // would begin.
    const float titleBottom = tabPanelSize.height - 14 - (title ? title->height() : 0);
    const float dividerBottom = addDivider(panel, titleBottom - 2);
    gifts_ = panel.add(make<CellGrid>(CellGridOptions{.width = giftView.width,
                                                      .viewHeight = giftView.height,
                                                      .onTap = [this](int index) { onTapGoods(false, index); }}),
                       {.at = {15, dividerBottom - 2 - giftView.height}});
    auto* hint = panel.add(make<SkLabelExtHTML>(text::vipExtraDrawHint, rewardText(10, color::black, 300)));
    // The hint starts at the box's lower edge, 256 - 145 = 111, and the reward grid and the button
    // are placed from its bottom, so a hint that wraps to more lines pushes both down.
    const float hintBottom = placeUnder(panel, hint, boxTop - boxSize.height, 15);
    rewards_ = panel.add(make<CellGrid>(CellGridOptions{.width = giftView.width,
                                                        .viewHeight = rewardHeight,
                                                        .columns = rewardColumns,
                                                        .onTap = [this](int index) { onTapGoods(true, index); }}),
                         {.at = {15, hintBottom - rewardHeight}});
    // What a draw gave shows once a draw comes.
    rewards_->setVisible(false);
    drawButton_ = makeCaptionedButton(ButtonLook::plain, drawCaptions(), [this] { onSelectReChargeBtnCallBack(); });
    panel.add(drawButton_, {.at = {tabPanelSize.width / 2, hintBottom - rewardHeight - drawButton_->height() / 2}});
    // These three come last because they write to the grids and the button made above. They bring
    // back what earlier replies left.
    upDateVipGiftTablePanel();
    upDateVipRewardTablePanel();
    upDateVipRewardBtn();
}

void VipGiftsTab::upDateVipGiftTablePanel() {
    if (!shown()) return;
    // The state decides here, not the vector: once a reply has come, an empty list shows as an
    // empty grid, not as ten placeholders.
    fill(*gifts_, VipGiftViewVtr_, drawState_ == DrawState::unknown ? placeholderGifts : 0);
}

void VipGiftsTab::upDateVipRewardTablePanel() {
    if (!shown()) return;
    // Here the vector itself decides, so a draw that gave nothing shows four empty cells.
    fill(*rewards_, VipGiftRewardVtr_, VipGiftRewardVtr_.empty() ? placeholderRewards : 0);
}

void VipGiftsTab::upDateVipRewardBtn() {
    if (!shown()) return;
    // After the draw the button keeps its caption and is only disabled. Otherwise the caption is
    // set again, as the VIP level may have changed since the button was made.
    if (drawState_ == DrawState::made) {
        drawButton_->setDisable(true);
    } else {
        recaption(*drawButton_, ButtonLook::plain, drawCaptions());
    }
}

void VipGiftsTab::onSelectReChargeBtnCallBack() {
    // The level is read at the tap and not taken from the caption, so a player who became a VIP
    // with the tab open draws at once. The answer to this request arrives in onGetVipGiftCallBack.
    if (ownVipLevel() > 0) {
        askAndWait(msg::vipGiftList, &GameApp::send_Vip_Gift);
        return;
    }
    openNestedVip(host(), VipPage::privileges);
}

// Passes the tapped grid first, then the other one, then the goods behind the tapped grid;
// `rewards` is true for the lower grid. The grid and the vector must be picked by the same flag,
// or the index would name goods from the wrong list.
void VipGiftsTab::onTapGoods(bool rewards, int index) {
    chooseGoods(*(rewards ? rewards_ : gifts_), rewards ? gifts_ : rewards_,
                rewards ? VipGiftRewardVtr_ : VipGiftViewVtr_, index);
}

void VipGiftsTab::onGetVipGiftViewCallBack(const VipGiftView& view) {
    VipGiftViewVtr_ = view.goods;
    // Set before the grid is filled: with the state still unknown, ten placeholders would stand
    // before the goods and shift their indexes.
    drawState_ = view.drawn ? DrawState::made : DrawState::open;
    upDateVipGiftTablePanel();
    upDateVipRewardBtn();
}

void VipGiftsTab::onGetVipGiftCallBack(const VipGiftDraw& draw) {
    VipGiftRewardVtr_ = draw.goods;
    drawState_ = draw.drawn ? DrawState::made : DrawState::open;
    // The goods and the state are kept even when the tab is hidden; the grid is a node of the
    // shown panel, so nothing below may run without it.
    if (!shown()) return;
    rewards_->setVisible(true);
    upDateVipRewardTablePanel();
    upDateVipRewardBtn();
}

}  // namespace nimbo
