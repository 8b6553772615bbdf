/*
 * Draws the month's check-in and sends the player's sign-in. A request draws the panel at once,
 * from the kept month or from empty cells, and asks for the view; the reply is stored and fills
 * title and grid again. Tapping the day due asks for the sign-in, whose reply moves the signed
 * count on and stamps that one cell without rebuilding the grid.
 */
#include "rewards/receive/CheckinTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "windows/Asking.h"
#include "windows/CellGrid.h"
#include "windows/ScrollList.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"

namespace nimbo {
namespace {

constexpr Size dayGridView{300, 220};
/// Before the month comes, empty cells stand for its days.
constexpr int placeholderDays = 20;

/// The sign-in the world last heard of is still to be made today.
bool checkInWaiting() {
    // Without a world no sign-in counts as waiting, so no day is framed or can be signed.
    const GameWorld* world = gameWorld();
    return world && world->features().haveCheckInOk != 0;
}

}  // namespace

CheckinTab::CheckinTab(GameRewardRecieve& window) : RewardTab(window, RewardsTab::checkin) {
    onReply(msg::signInView, &CheckinTab::onGetSignViewCallBack);
    onReply(msg::signInGet, &CheckinTab::onGetSignGetCallBack);
}

void CheckinTab::request() {
    makeCheckinPanel();
    askAndWait(msg::signInView, &GameApp::send_Sign_View);
}

void CheckinTab::makeCheckinPanel() {
    Node& panel = content();
    addSheet(panel);
    // Month 1 only stands in until the view comes; the label needs text now because the divider
    // and grid are placed by its height.
    title_ = panel.add(make<SkLabelExtHTML>(text::fill(text::monthSignInRewards, 1), rewardText(12, color::green)));
    const float titleBottom = placeUnder(panel, title_, tabPanelSize.height - 14);
    const float dividerBottom = addDivider(panel, titleBottom - 2);
    grid_ = panel.add(make<CellGrid>(CellGridOptions{.width = dayGridView.width,
                                                     .viewHeight = dayGridView.height,
                                                     .onTap = [this](int cell) { onTapDay(cell); }}),
                      {.at = {15, dividerBottom - dayGridView.height}});
    // Both updates write to the label and grid made above, so they come last.
    updateCheckinNode();
    updateCheckinTable();
}

void CheckinTab::updateCheckinNode() {
    if (shown() && checkin_) title_->setString(text::fill(text::monthSignInRewards, checkin_->Month));
}

void CheckinTab::updateCheckinTable() {
    // A reply may come while another tab is shown; the month is then kept and drawn by the next
    // request.
    if (!shown()) return;
    std::vector<Node*> cells;
    if (!checkin_) {
        for (int cell = 0; cell < placeholderDays; ++cell) cells.push_back(makeGoodsForm(nullptr));
    } else {
        // The day to sign today carries the selection frame, so that the player sees where to tap.
        const int today = checkInWaiting() ? checkin_->SignedDays : -1;
        // SignedDays is a count and also the index of the next day: with 5 signed, cells 0 to 4
        // are stamped and cell 5 is framed if a sign-in waits.
        for (size_t day = 0; day < checkin_->DayGoods.size(); ++day) {
            const int at = static_cast<int>(day);
            cells.push_back(makeGoodsForm(&checkin_->DayGoods[day], at == today, at < checkin_->SignedDays));
        }
    }
    grid_->setCells(cells);
}

void CheckinTab::onTapDay(int cell) {
    if (!checkin_ || cell >= static_cast<int>(checkin_->DayGoods.size())) return;
    const CommonGoodsInfo& goods = checkin_->DayGoods[static_cast<size_t>(cell)];
    if (cell == checkin_->SignedDays && checkInWaiting()) {
        // Cells count from 0 but the day sent counts from 1, so cell 5 asks for day 6.
        askAndWait(msg::signInGet, &GameApp::send_Sign_Get, 1, static_cast<int8_t>(cell + 1));
    } else if (goods.isItem()) {
        askItemDetails(goods);
    }
}

void CheckinTab::onGetSignViewCallBack(const RewardCheckinInfo& info) {
    checkin_ = info;
    updateCheckinNode();
    updateCheckinTable();
}

void CheckinTab::onGetSignGetCallBack(const SignedDays& signedDays) {
    if (!checkin_) return;
    // Stored before the check for a shown tab, so that a later drawing has the new count.
    checkin_->SignedDays = signedDays.days;
    if (!shown()) return;
    if (auto* cell = dynamic_cast<GoodsCell*>(grid_->cell(checkin_->SignedDays - 1))) {
        cell->setSelected(false);
        stampSigned(*cell);
    }
}

}  // namespace nimbo
