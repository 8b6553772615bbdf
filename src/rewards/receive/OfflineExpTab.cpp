/*
 * Shows the experience earned offline in three rows that offer it once, twice or four times, with
 * the minutes above them and two notes below. The panel is first laid out with zeros and disabled
 * buttons, and a record kept from an earlier opening is then applied to it. A view reply stores
 * offline_ and a successful claim marks it claimed; both then call updateOfflineExpPanel, which
 * carries the record over to the labels and buttons.
 */
#include "rewards/receive/OfflineExpTab.h"

#include <cmath>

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

namespace nimbo {
namespace {

constexpr Size optionSize{330, 55};
ButtonCaptions takeCaptions(bool claimed) {
    return ButtonCaptions::pair(1626, claimed ? 1656 : 1654);
}

}  // namespace

OfflineExpTab::OfflineExpTab(GameRewardRecieve& window) : RewardTab(window, RewardsTab::offlineExp) {
    onReply(msg::offlineView, &OfflineExpTab::onGetOfflineExpCallBack);
    onReply(msg::offlineClaim, &OfflineExpTab::onGetOfflineExpGetCallBack);
}

void OfflineExpTab::request() {
    makeOfflineExpPanel();
    askAndWait(msg::offlineView);
}

void OfflineExpTab::makeOfflineExpPanel() {
    Node& panel = content();
    addSheet(panel);
    auto* title = panel.add(make<SkLabelExtHTML>(text::claimOfflineExperience, rewardText(12, color::yellow)));
    // The layout runs downwards: each helper takes a top edge and returns the bottom edge of what
    // it placed, so the order of these calls is the order on the panel. The first top is 266 - 14
    // = 252.
    float bottom = placeUnder(panel, title, tabPanelSize.height - 14);
    bottom = addDivider(panel, bottom - 2);
    minutes_ = panel.add(make<SkLabelExtHTML>(text::fill(text::offlineMinutes, 0), rewardText(10)));
    bottom = placeUnder(panel, minutes_, bottom - 2, 25);
    bottom = addDivider(panel, bottom - 2);

    auto* rows = panel.add(make<Node>());
    rows->setSize({optionSize.width, optionSize.height * options});
    // The block of rows is positioned by its lower edge, so its height of 3 * 55 = 165 and a gap
    // of 2 come off before it is placed.
    bottom -= 2 + rows->height();
    rows->setPosition({0, bottom});
    for (int option = 0; option < options; ++option) {
        // Rows are placed by their lower edges too: option 0 at 165 - 55 = 110, option 1 at 55 and
        // option 2 at 0, which puts the smallest offer on top.
        rows->add(getOfflineExpCellNode(option), {.at = {0, rows->height() - (option + 1) * optionSize.height}});
    }
    // Red reads on the dark sheet by a light rim, as the red amount above it does.
    RichTextStyle noteStyle = rewardText(10, color::red);
    noteStyle.outline = color::white;
    auto* note = panel.add(make<SkLabelExtHTML>(text::offlineGoldHint, noteStyle));
    bottom = placeUnder(panel, note, bottom - 2, 30);
    // Drawn once, as the tab is built.
    auto* vip = panel.add(
        make<SkLabelExtHTML>(text::fill(text::vipExperienceMultiple, ownVipLevel() / 10.0 + 1), rewardText(12)));
    // The multiple shown grows by a tenth per VIP level: level 3 gives 3 / 10.0 + 1 = 1.3, and
    // level 0 gives 1. Dividing by 10.0 rather than 10 keeps the fraction.
    placeUnder(panel, vip, bottom - 2);
    // Must come after the rows, since it writes through minutes_ and rows_. With no record yet it
    // returns, and the zeros stay.
    updateOfflineExpPanel();
}

// Builds one row and stores its amount label and button in rows_, replacing the pointers of the
// previous opening. The option indexes rows_ unchecked, so it must be 0 to 2.
Node* OfflineExpTab::getOfflineExpCellNode(int option) {
    auto* row = make<Node>();
    row->setSize(optionSize);
    Sprite* picture = row->add(getSprite(npic(1635 + option)), {.at = {40, 10}, .anchor = anchor::bottomLeft});
    // The picture may be missing; the amount then starts at 40 + 5 = 45 and is centred on half the
    // row's height.
    const float pictureRight = picture ? 40 + picture->width() : 40;
    const float pictureMiddle = picture ? 10 + picture->height() / 2 : optionSize.height / 2;
    OptionRow& shown = rows_[static_cast<size_t>(option)];
    shown.amount = row->add(make<SkLabelExtHTML>(offlineExperienceText(0, option), rewardText(10)));
    placeCorner(shown.amount, {pictureRight + 5, pictureMiddle - shown.amount->height() / 2});
    auto* label = row->add(make<SkLabelExtHTML>(text::recoverExperience, rewardText(12)));
    placeCorner(label, {45, optionSize.height - 2 - label->height()});
    if (Sprite* line = getSprite(npic(1062)))
        row->add(line, {.at = {optionSize.width / 2, 0}, .anchor = anchor::bottom});
    // Options 0, 1 and 2 give factors 1, 2 and 4. The claim sends the factor, not the option's
    // number.
    const int factor = 1 << option;
    shown.take = makeCaptionedButton(ButtonLook::accept, takeCaptions(false),
                                     [factor] { GameApp::sendCommand(msg::offlineClaim, 0, factor); });
    // Stays disabled until a record with experience left to claim is applied.
    shown.take->setDisable(true);
    row->add(shown.take, {.at = {optionSize.width - 40 - shown.take->width() / 2, 12 + shown.take->height() / 2}});
    return row;
}

SkButton* OfflineExpTab::offlineButton(int option) const {
    return shown() && option >= 0 && option < options ? rows_[static_cast<size_t>(option)].take : nullptr;
}

void OfflineExpTab::updateOfflineExpPanel() {
    if (!shown() || !offline_) return;
    minutes_->setString(text::fill(text::offlineMinutes, offline_->Minutes));
    for (int option = 0; option < options; ++option) {
        const OptionRow& row = rows_[static_cast<size_t>(option)];
        row.amount->setString(offlineExperienceText(offline_->Exp, option));
        if (offline_->Claimed) recaption(*row.take, ButtonLook::accept, takeCaptions(true));
        // The three buttons change together, since there is a single claim for the whole amount:
        // with no experience, or once claimed, none can be tapped.
        row.take->setDisable(offline_->Exp == 0 || offline_->Claimed);
    }
}

void OfflineExpTab::onGetOfflineExpCallBack(const OfflineExpInfo& offline) {
    offline_ = offline;
    updateOfflineExpPanel();
}

void OfflineExpTab::onGetOfflineExpGetCallBack(const Outcome& claim) {
    // A failed claim leaves the record and the buttons as they were, so the player can try again.
    // A claim reply with no record to mark is ignored.
    if (!claim.success || !offline_) return;
    offline_->Claimed = true;
    updateOfflineExpPanel();
}

}  // namespace nimbo
