/*
 * Draws the applications to join the guild and answers them. A request rebuilds the tab with its
 * bar of sub-tabs, selects the applications and asks for their first page; the reply fills list_
 * and ReviewVtr_. The host's MGuiType holds the sub-tab chosen, and together with shown() it
 * decides whether pages may be asked for and drawn. Accept or refuse sends the two keys of the
 * application, drops it from ReviewVtr_ and draws the remaining rows anew from there.
 */
#include "social/guild/GuildManagementTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GuildParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "windows/CaptionedButton.h"
#include "windows/ServerPagedList.h"
#include "windows/TabBar.h"

namespace nimbo {
namespace {

constexpr Size panelSize{404, 260};
constexpr float subTabHeight = 28;
constexpr TabLook subTabLook{.normal = 1174, .selected = 1173};
/// Of a row, what the two buttons take at its right.
constexpr float buttonsWidth = 136;
constexpr int careerCaption = 1536;

/// White, as on the member rows, whose dark ground they share.
TextLabel* rowText(std::string_view text) {
    return make<TextLabel>(text, TextStyle{.size = 12, .color = color::white});
}

}  // namespace

// Listening starts here, before anything is drawn, so a reply can come while list_ is still null.
GuildManagementTab::GuildManagementTab(GameConsortia& window) : GuildTab(window, GuildPage::management) {
    onReply(msg::guildApplicants, &GuildManagementTab::onGetConsoriaApplyListCallback);
}

bool GuildManagementTab::applicationsShown() const {
    return shown() && host().MGuiType() == applicationsTab;
}

void GuildManagementTab::request() {
    makeConsortiaDetail03();
}

void GuildManagementTab::makeConsortiaDetail03() {
    content().removeChildren();
    Node* panel = content().add(getSkScale9Tile(npic(1053), panelSize), {.tag = 0});
    // Sub-tabs are numbered from 0 in the order of the captions, so applicationsTab, which is 2,
    // is the third. The same number goes through onSelect into MGuiType.
    subTabs_ =
        panel->add(make<TabBar>(TabBarOptions{.captions = {{5475, 5468}, {5476, 5469}, {5477, 5470}},
                                              .look = subTabLook,
                                              .padding = 0,
                                              .selected = applicationsTab,
                                              .onSelect = [this](int tab) { onManagerSelectSignCallback(tab); }}),
                   {.z = 1, .tag = 1});
    subTabs_->setPosition({20, panelSize.height - subTabs_->height()});
    subPage_ = panel->add(make<Node>(), {.z = 2, .tag = 2});
    subPage_->setSize({panelSize.width, panelSize.height - subTabHeight});
    // The applications are the sub-tab shown, and their list pages from the start.
    host().setMGuiType(applicationsTab);
    makeConsortiaDetail03_02();
    // This comes after MGuiType is set, because the list's mayAsk reads it through
    // applicationsShown().
    list_->askFirst();
}

// Lays the sub-page out from its top down. The page is 232 high; a header of 24 has its centre at
// 218 and lowers top to 204, so the list gets a height of 180. Without the header picture top
// stays at 232 and the list grows to 208. The header's margin of 146 keeps the captions off the
// part where the rows have their buttons.
void GuildManagementTab::makeConsortiaDetail03_02() {
    subPage_->removeChildren();
    float top = subPage_->height();
    // The third column holds careers, so it is headed as the social window heads them, not by the members' office.
    if (Node* header = makeSignLabelForm(5420, {5441, 5413, careerCaption, 5471}, {146, 0})) {
        subPage_->add(header, {.at = {subPage_->width() / 2, top - 2 - header->height() / 2}, .tag = 0});
        top -= header->height() + 4;
    }
    list_ =
        subPage_->add(make<ServerPagedList>(ServerPagedListOptions{.size = {subPage_->width() - 14, top - 8 - 16},
                                                                   .onAsk =
                                                                       [](int page) {
                                                                           askAndWait(msg::guildApplicants,
                                                                                      &GameApp::send_Conf_Apply_List,
                                                                                      static_cast<int8_t>(page));
                                                                       },
                                                                   .mayAsk = [this] { return applicationsShown(); }}),
                      {.at = {7, 4}, .tag = 2});
}

// The sub-tab is stored before the branch, so that mayAsk and the reply handler already go by the
// new choice. The two sub-tabs that are not built only bring up the notice and leave the sub-page
// as it was; coming back to the applications builds a new list and asks from the first page.
void GuildManagementTab::onManagerSelectSignCallback(int subTab) {
    host().setMGuiType(subTab);
    if (subTab != applicationsTab) return GamePopUp::notice(text::featureNotOpen);
    makeConsortiaDetail03_02();
    list_->askFirst();
}

void GuildManagementTab::onGetConsoriaApplyListCallback(const ServerPage<ReviewInfo>& page) {
    // The applications are drawn only while they are the sub-tab shown.
    if (!applicationsShown() || !list_) {
        ReviewVtr_ = page.rows;
        return;
    }
    // A page the list turns down leaves ReviewVtr_ alone, since the rows are later redrawn from
    // it.
    if (list_->show<ReviewInfo>(page, [this](const ReviewInfo& review) { return makeReviewOne(review); })) {
        ReviewVtr_ = page.rows;
    }
}

Node* GuildManagementTab::makeReviewOne(const ReviewInfo& review) {
    Node* row = makeGuildRow(5462);
    // The four columns share what the buttons leave: a row 392 wide gives them 256, or 64 each.
    ColumnRow::even(4, {row->width() - buttonsWidth, 0})
        .fill(*row,
              {rowText(review.name), rowText(text::fill("%d", review.level)), rowText(text::careerName(review.job)),
               rowText(text::fill(text::minutesAgo, review.minutesAgo))},
              guildCells);
    // Both buttons hold a copy of the application, not a reference into ReviewVtr_, whose elements
    // move or vanish when a page comes or an answer is given.
    SkButton* accept = makeCaptionedButton(ButtonLook::accept, {.normal = npic(5472)},
                                           [this, review] { onReviewButtonCallBack(review, true); });
    SkButton* refuse = makeCaptionedButton(ButtonLook::refuse, {.normal = npic(5473)},
                                           [this, review] { onReviewButtonCallBack(review, false); });
    // Counted from the right edge, with 6 beside and between the buttons: at a width of 60 refuse
    // covers 6 to 66 and accept 72 to 132, which fits into buttonsWidth. Tags 10 and 11 stay clear
    // of the texts' 1 to 4.
    row->add(accept, {.at = {row->width() - (accept->width() * 1.5f + 12), row->height() / 2}, .tag = 10});
    row->add(refuse, {.at = {row->width() - (refuse->width() / 2 + 6), row->height() / 2}, .tag = 11});
    return row;
}

void GuildManagementTab::onReviewButtonCallBack(const ReviewInfo& review, bool accept) {
    if (accept) {
        askAndWait(msg::guildAccept, &GameApp::send_Conf_Argee, review.applyKey1, review.applyKey2);
    } else {
        askAndWait(msg::guildRefuse, &GameApp::send_Conf_Refuse, review.applyKey1, review.applyKey2);
    }
    // The application leaves at once; the server's answer is not awaited.
    std::erase_if(ReviewVtr_, [&](const ReviewInfo& each) {
        // Both keys must match: answering the application with keys 5 and 1 leaves one with 5 and
        // 2 in place.
        return each.applyKey1 == review.applyKey1 && each.applyKey2 == review.applyKey2;
    });
    std::vector<Node*> rows;
    for (const ReviewInfo& each : ReviewVtr_) rows.push_back(makeReviewOne(each));
    // The new rows are complete before this call. The review passed in lives in the pressed button
    // of an old row, so it must not be read after it.
    if (list_) list_->showRows(rows);
}

}  // namespace nimbo
