/*
 * Shows the growth fund's price and buy button above a scrolling list of its levels, each with a
 * button that asks for that level's payment. Opening the tab builds the panel from a fund kept
 * earlier, or from placeholders, and then asks for the view; the reply replaces fund_ and redraws
 * the price and the rows. A paid level comes back as a row number alone, so that reply changes one
 * record and one button in place. The list's rows, receive_ and fund_->Levels share one index,
 * which the requests send too.
 */
#include "rewards/receive/GrowthFundTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size boxSize{310, 86};
constexpr Size listView{300, 150};
constexpr Size rowSize{300, 64};
constexpr Point priceCellCentre{45, GoodsCell::side / 2 + 25};
/// Before the fund comes, empty rows stand for its levels.
constexpr int placeholderRows = 3;

ButtonCaptions receiveCaptions(int8_t state) {
    return ButtonCaptions::pair(1563, state != FundLevelInfo::notReached ? 1656 : 1654);
}

}  // namespace

GrowthFundTab::GrowthFundTab(GameRewardRecieve& window) : RewardTab(window, RewardsTab::growthFund) {
    onReply(msg::levelFundView, &GrowthFundTab::onGetFundLevelCallBack);
    onReply(msg::levelFundGet, &GrowthFundTab::onGetFundLevelGetCallBack);
}

void GrowthFundTab::request() {
    makeGrowupFundsPanel();
    askAndWait(msg::levelFundView, &GameApp::send_FundLevel);
}

void GrowthFundTab::makeGrowupFundsPanel() {
    Node& panel = content();
    const Point boxCentre{tabPanelSize.width / 2, tabPanelSize.height - 10 - boxSize.height / 2};
    panel.add(makePanel(Panel::sheet, boxSize), {.at = boxCentre});
    title_ = panel.add(make<Node>(), {.at = boxCentre, .anchor = anchor::center});
    title_->setSize(boxSize);
    priceCell_ = title_->add(makeGoodsForm(nullptr), {.at = priceCellCentre, .anchor = anchor::center});
    title_->add(make<SkLabelExtHTML>(text::growthFund, rewardText(14)), {.at = {45, 20}, .anchor = anchor::top});
    title_->add(make<SkLabelExtHTML>(text::growthFundHint, rewardText(14, color::white, 168)),
                {.at = {75, 76}, .anchor = anchor::topLeft});
    buy_ = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1318), [this] {
        // The fund's id is known only once a view has come; until then a tap sends nothing.
        if (fund_) askAndWait(msg::fundPurchase, fund_->FundID, 0);
    });
    title_->add(buy_, {.at = {boxSize.width - 20 - buy_->width() / 2, 10 + buy_->height() / 2}});

    // The box's centre is at 266 - 10 - 43 = 213, so the list is put at 213 - 43 - 150 = 20 and
    // its top meets the box's lower edge.
    list_ = panel.add(make<ScrollList>(ScrollListOptions{.size = listView}),
                      {.at = {15, boxCentre.y - boxSize.height / 2 - listView.height}});
    // Both calls need title_ and list_ to be in place. With no fund kept, the first returns at
    // once and the second lays out the placeholder rows.
    updateGrowupTitleIcon();
    updateGrowupTablePanel();
}

// Builds one row; a null level gives a placeholder with level 0, an empty goods form and a
// disabled button. Each call appends its button to receive_, so rows have to be made in ascending
// order on a cleared vector, or fundButton would return another row's button.
Node* GrowthFundTab::getGrowupTableNode(const FundLevelInfo* level, int row) {
    auto* node = make<Node>();
    node->setSize(rowSize);
    // The rows lie on the window's light backing rather than on a dark sheet, so their text is dark like the VIP
    // tab's note on the same backing.
    auto* reach = node->add(
        make<SkLabelExtHTML>(text::fill(text::reachLevel, level ? level->Level : 0), rewardText(10, color::black)));
    placeCorner(reach, {10, 54 - reach->height()});
    node->add(makeGoodsForm(level ? &level->Goods : nullptr), {.at = {100, 32}, .anchor = anchor::center});
    const int8_t state = level ? level->State : int8_t{FundLevelInfo::notReached};
    SkButton* receive = makeCaptionedButton(ButtonLook::plain, receiveCaptions(state), [this, row] {
        if (!fund_) return;
        // The handler keeps the row number and reads fund_ at the tap, so it holds no pointer into
        // a record that the next view reply overwrites. The cast fits because the count of levels
        // is itself read as an int8_t.
        askAndWait(msg::levelFundGet, &GameApp::send_FundLevelGet, fund_->FundID, static_cast<int8_t>(row));
    });
    receive->setDisable(state != FundLevelInfo::receivable);
    node->add(receive, {.at = {rowSize.width - 20 - receive->width() / 2, rowSize.height / 2}});
    node->add(getSprite(npic(1062)), {.at = {rowSize.width / 2, 0}, .anchor = anchor::bottom});
    receive_.push_back(receive);
    return node;
}

void GrowthFundTab::updateGrowupTitleIcon() {
    if (!shown() || !fund_) return;
    // The goods form is made anew instead of altered, and priceCell_ must take the new node at
    // once, or the next update would discard a node already gone.
    discard(priceCell_);
    priceCell_ = title_->add(makeGoodsForm(&fund_->PriceGoods), {.at = priceCellCentre, .anchor = anchor::center});
}

void GrowthFundTab::updateGrowupTablePanel() {
    if (!shown()) return;
    // Without this, index 0 would still lead to a button of the previous rows, since new ones are
    // only appended.
    receive_.clear();
    std::vector<Node*> rows;
    if (!fund_) {
        for (int row = 0; row < placeholderRows; ++row) rows.push_back(getGrowupTableNode(nullptr, row));
    } else {
        for (size_t row = 0; row < fund_->Levels.size(); ++row) {
            rows.push_back(getGrowupTableNode(&fund_->Levels[row], static_cast<int>(row)));
        }
    }
    list_->setRows(rows);
}

// The row number comes from the reply, so it is checked before it is used as an index. The record
// changes even while the tab is hidden; only the button needs the tab shown, and the next opening
// draws the row from the record.
void GrowthFundTab::updateGrowupTableNodeWith(int row) {
    if (!fund_ || row < 0 || row >= static_cast<int>(fund_->Levels.size())) return;
    fund_->Levels[static_cast<size_t>(row)].State = FundLevelInfo::received;
    if (SkButton* receive = fundButton(row)) {
        recaption(*receive, ButtonLook::plain, receiveCaptions(FundLevelInfo::received));
        receive->setDisable(true);
    }
}

// The range is that of the drawn buttons, not of the fund's levels: before a fund comes, rows 0 to
// 2 return the disabled buttons of the placeholders.
SkButton* GrowthFundTab::fundButton(int row) const {
    if (!shown() || row < 0 || row >= static_cast<int>(receive_.size())) return nullptr;
    return receive_[static_cast<size_t>(row)];
}

void GrowthFundTab::onGetFundLevelCallBack(const GrowupFundInfo& fund) {
    // Stored first, because both updates read fund_. While the tab is hidden they do nothing and
    // the record waits for the next opening.
    fund_ = fund;
    updateGrowupTitleIcon();
    updateGrowupTablePanel();
}

void GrowthFundTab::onGetFundLevelGetCallBack(const PaidFundLevel& paid) {
    updateGrowupTableNodeWith(paid.row);
}

}  // namespace nimbo
